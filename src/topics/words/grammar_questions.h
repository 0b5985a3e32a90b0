// The questions of every grammar game.
#pragma once

#include <optional>

#include "topics/words/word_sheet.h"

namespace vorby::words {

struct GrammarQuestion : Entry {
  std::string QuestionText;
  /// The sentence to work on; may be empty. A gap in it is a run of "_".
  std::string QuestionLine;
  /// Two to six, in the sheet's order, so shuffle them.
  std::vector<std::string> Options;
  /// One or more of the options. The question asks for all of them.
  std::vector<std::string> CorrectAnswers;

  bool IsRight(const std::string& option) const;
  std::vector<std::string> WrongOptions() const;
  /// The question, and its sentence on a line of its own.
  std::string BothLines() const;

  static GrammarQuestion From(const Cells& cells);
  std::string Fault() const;
};

const WordSheet<GrammarQuestion>& GrammarSheet();

/// Deals questions to a story game: those of the pupil's worksheet when there is one, else by level.
class GrammarGameQuestionGeneration {
 public:
  /// Takes the worksheet as it is now. One that has no grammar topic counts as none.
  GrammarGameQuestionGeneration();

  /// One of the worksheet's questions, or else one of the level, from 1, or of the nearest level that has any.
  GrammarQuestion NextQuestion(int level) const;
  /// One of the worksheet's questions; nothing when there are none.
  std::optional<GrammarQuestion> GetRandomQuestion() const;

 private:
  std::vector<GrammarQuestion> worksheetQuestions_;
};

}  // namespace vorby::words
