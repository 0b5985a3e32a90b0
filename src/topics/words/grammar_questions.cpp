#include "topics/words/grammar_questions.h"

#include <set>

#include "engine/core/run_state.h"

namespace vorby::words {
namespace {

enum Column { kQuestion = 5, kLine, kFirstOption, kLastOption = 12, kFirstAnswer, kLastAnswer = 16 };

struct Loaded {
  WordSheet<GrammarQuestion> sheet{"Vadoriraru/Grammar"};
};

}  // namespace

bool GrammarQuestion::IsRight(const std::string& option) const {
  return std::find(CorrectAnswers.begin(), CorrectAnswers.end(), option) != CorrectAnswers.end();
}

std::vector<std::string> GrammarQuestion::WrongOptions() const {
  std::vector<std::string> wrong = Options;
  std::erase_if(wrong, [&](const std::string& option) { return IsRight(option); });
  return wrong;
}

std::string GrammarQuestion::BothLines() const {
  return QuestionLine.empty() ? QuestionText : QuestionText + "\n" + QuestionLine;
}

GrammarQuestion GrammarQuestion::From(const Cells& cells) {
  return {EntryFrom(cells), CleanCell(cells, kQuestion), CleanCell(cells, kLine),
          FilledCells(cells, kFirstOption, kLastOption), FilledCells(cells, kFirstAnswer, kLastAnswer)};
}

std::string GrammarQuestion::Fault() const {
  if (QuestionText.empty()) return "it has no question";
  if (CorrectAnswers.empty()) return "it has no right answer";
  if (std::set(Options.begin(), Options.end()).size() != Options.size()) return "two of its options are the same";
  const size_t wrong = WrongOptions().size();
  if (wrong + CorrectAnswers.size() != Options.size()) return "a right answer is not among its options";
  if (wrong == 0) return "it has no wrong option";
  return EntryFault(*this);
}

const WordSheet<GrammarQuestion>& GrammarSheet() { return RunWide<Loaded>().sheet; }

GrammarGameQuestionGeneration::GrammarGameQuestionGeneration()
    : worksheetQuestions_(GrammarSheet().OfTopics(WorksheetKeys())) {}

GrammarQuestion GrammarGameQuestionGeneration::NextQuestion(int level) const {
  const std::optional<GrammarQuestion> set = GetRandomQuestion();
  return set ? *set : Random().Pick(GrammarSheet().AtLevel(level));
}

std::optional<GrammarQuestion> GrammarGameQuestionGeneration::GetRandomQuestion() const {
  if (worksheetQuestions_.empty()) return std::nullopt;
  return Random().Pick(worksheetQuestions_);
}

}  // namespace vorby::words
