/*
 * Reads grammar questions from their sheet and deals them to story games. From passes the cells
 * through GrammarCell, and Fault checks that options and answers agree. The generator gathers the
 * worksheet's questions once, when it is made, and falls back on the whole sheet by level when
 * there are none.
 */
#include "topics/words/grammar_questions.h"

#include <set>

#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace vorby::words {
namespace {

// Counting on from 5 puts the line at 6, the options at 7 to 12 and the answers from 13, so a row
// has room for six options and four answers.
enum Column { kQuestion = 5, kLine, kFirstOption, kLastOption = 12, kFirstAnswer, kLastAnswer = 16 };

/// Trimmed, and without the quotes round it, unless it holds "said" or "say" (in any case, and also inside a longer
/// word), where they are the speech marks that the question is about. A cell of only quotes and spaces is empty.
std::string GrammarCell(const Cells& cells, int column) {
  // A row may be shorter than the sheet is wide; a column beyond its end reads as empty.
  const std::string cell = column < std::ssize(cells) ? Trim(cells[column]) : "";
  const std::string lower = Lower(cell);
  const bool quoted = cell.starts_with('"') && cell.ends_with('"');
  if (!quoted || Contains(lower, "said") || Contains(lower, "say")) return cell;
  // Every quote at either end goes, not just one pair. A cell of nothing but quotes has no first
  // character to start from, so it must return before the cut.
  const size_t first = cell.find_first_not_of('"');
  if (first == std::string::npos) return "";
  const std::string inside = cell.substr(first, cell.find_last_not_of('"') - first + 1);
  return Trim(inside).empty() ? "" : inside;
}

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
  // The values fill the base and then the members in the order they are declared, so a change to
  // that order must be made here too.
  return {EntryFrom(cells, GrammarCell), GrammarCell(cells, kQuestion), GrammarCell(cells, kLine),
          FilledCells(cells, kFirstOption, kLastOption, GrammarCell),
          FilledCells(cells, kFirstAnswer, kLastAnswer, GrammarCell)};
}

std::string GrammarQuestion::Fault() const {
  if (QuestionText.empty()) return "it has no question";
  if (CorrectAnswers.empty()) return "it has no right answer";
  if (std::set(Options.begin(), Options.end()).size() != Options.size()) return "two of its options are the same";
  const size_t wrong = WrongOptions().size();
  // This count relies on the options being distinct, which is checked above. Four options with one
  // right answer leave three wrong, and 3 + 1 = 4; if the answer is not among them, all four are
  // wrong, and 4 + 1 = 5 gives it away.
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
