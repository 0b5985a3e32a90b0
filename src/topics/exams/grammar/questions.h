// The papers of the grammar assessment.
#pragma once

#include <string>
#include <vector>

namespace vorby::exams {

struct GrammarQuestion {
  int Q_no = 0;
  std::string Instruction;
  /// Each "?" is a gap.
  std::string Sentence;
  /// All of the correct ones must be chosen, and no other.
  std::vector<std::string> Options, CorrectAnswers;
};

/// The id names a year, a type and a paper: "grammar_2_Baseline_PaperA". Empty when there is no such paper.
std::vector<GrammarQuestion> GrammarPaper(const std::string& id);

}  // namespace vorby::exams
