// Helps to read the papers in content/sheets/Vadoriraru/Exams.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "texts/sheet.h"
#include "texts/sheet_reader.h"

namespace vorby::exams {

inline std::string ExamSheet(std::string_view name) { return fmt::format("Vadoriraru/Exams/{}", name); }

/// Orders a paper by its questions' numbers; equal ones keep the sheet's order.
template <class Question>
std::vector<Question> InOrder(std::vector<Question> questions, int Question::*number) {
  std::stable_sort(questions.begin(), questions.end(),
                   [number](const Question& a, const Question& b) { return a.*number < b.*number; });
  return questions;
}

/// The items of a JSON file of the form {"questions": [...]}.
inline std::vector<Json> ListedQuestions(std::string_view sheet) {
  const std::optional<Json> file = Json::Parse(ReadSheetText(sheet).value_or(""));
  if (!file) log::Error("{} is missing or is not JSON", sheet);
  return file ? (*file)["questions"].items() : std::vector<Json>();
}

}  // namespace vorby::exams
