// Turns question lists into script lines for the web pages, one array push a question.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace vorby::tools {

/// One question of a question file; every member is text.
struct RTPQuestion {
  std::string Year, QuestionID, Layout, ImageName, Question, QuestionLine2, InputType, Units, CorrectAnswer,
      WrongAnswer1, WrongAnswer2, WrongAnswer3;
  void Fields(JsonFields& f);
};

/// A question file: {"questions": [...]}.
struct RTPQuestions {
  std::vector<RTPQuestion> questions;
  void Fields(JsonFields& f) { f("questions", questions); }
};

/// One year's or one paper's lines, each ending with a line feed. A group that nothing filled has no name.
struct AutoCreateCode {
  std::string name, code;
};

/// A fixed paper as parallel lists, one entry a question.
struct ExportPaper {
  std::string name;
  std::vector<std::string> questionText, Answers, unit;
  std::vector<int> InputType, marks;
};

enum class AssessmentSeason { Summer, Autumn, Spring };

/// The input cannot be exported; the message says which question or paper.
struct ExportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Seven groups, for years 0 to 6, from the text of a question file.
std::vector<AutoCreateCode> ExportQuestionFile(const std::string& text);
/// One group a paper. Block mode names each array after its paper, else after the year and the season.
std::vector<AutoCreateCode> ExportPapers(const std::vector<ExportPaper>& papers, bool blockMode,
                                         AssessmentSeason season = AssessmentSeason::Summer);
/// The groups as one script: each named group under a comment with its name.
std::string ScriptOf(const std::vector<AutoCreateCode>& groups);

/// The fixed maths papers, filled as the game fills them; the area that holds them registers this.
struct FixedPapers {
  using Source = std::function<std::vector<ExportPaper>()>;
  explicit FixedPapers(Source source) { Registered() = std::move(source); }
  static Source& Registered();
};

}  // namespace vorby::tools
