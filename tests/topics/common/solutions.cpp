// Shows a question to a solver, and compares what it finds with the question's own answer.
#include <gtest/gtest.h>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"

namespace vorby::topics {
namespace {

// Used as a share of the value above 1 and as a plain difference below it, so that large answers
// are not failed over rounding.
constexpr double kTolerance = 1e-7;

// Takes out a comma only between a digit and a group of exactly three, so 1,234,567 becomes
// 1234567 while "2,7" and "3, 4" stay as they are. The minus sign becomes a hyphen so that the
// text can be read as a number.
std::string WithoutThousandsCommas(const std::string& text) {
  static const Pattern kComma(R"((?<=\d),(?=\d{3}(?!\d)))");
  return kComma.Replace(Replace(PlainText(text), "−", "-"), "");
}

std::string Squeezed(const std::string& text) { return Replace(WithoutThousandsCommas(text), " ", ""); }

// Compares the texts first and the values second. The value counts only if the shown text holds
// exactly one number, so 4 matches "4 cm" but not "3/4".
bool Matches(const std::string& solved, const std::string& shown) {
  if (Squeezed(solved) == Squeezed(shown)) return true;
  const std::optional<double> value = ParseReal(WithoutThousandsCommas(solved));
  const std::vector<double> numbers = NumbersIn(shown);
  return value && numbers.size() == 1 && std::abs(numbers[0] - *value) <= kTolerance * std::max(1.0, std::abs(*value));
}

bool Agrees(const Choice& choice, const std::vector<std::string>& solved) {
  const auto readsAs = [](const std::string& answer, const Option& option) {
    return Squeezed(answer) == Squeezed(option.text);
  };
  const auto matches = [&](const std::string& answer, const Option& option) {
    // An option's own text picks just that option; a number picks all that have its value.
    const bool isText = !ParseReal(answer) && std::any_of(choice.options.begin(), choice.options.end(),
                                                          [&](const Option& each) { return readsAs(answer, each); });
    return isText ? readsAs(answer, option) : Matches(answer, option.text);
  };
  return std::all_of(choice.options.begin(), choice.options.end(), [&](const Option& option) {
    // Every option must come out as marked, so a right one that the solver missed fails just as a
    // wrong one that it picked does.
    return option.right == std::any_of(solved.begin(), solved.end(),
                                       [&](const std::string& answer) { return matches(answer, option); });
  });
}

bool Agrees(const NumberEntry& entry, const std::string& solved) {
  return std::any_of(entry.accepted.begin(), entry.accepted.end(), [&](const NumberEntry::Boxes& boxes) {
    // A box after a decimal point is only part of a number: 05 in "2.#" means 2.05, so 5 must not
    // pass. In "2 #/4" the box alone may be matched, as well as the whole "2 3/4".
    const bool boxStandsAlone = boxes.size() == 1 && !Contains(entry.form, ".#");
    return Matches(solved, Filled(entry.form, boxes)) || (boxStandsAlone && Matches(solved, boxes[0]));
  });
}

// Gathers what a pupil could see or hear. Which options are right is left out, so the solver has
// to work the answer out.
Shown Show(const Question& question, Mode mode, Ref<Node> drawn) {
  Shown shown{.mode = mode,
              .key = question.key,
              .text = PlainText(question.text),
              .secondLine = PlainText(question.secondLine),
              .picture = question.picture.description,
              .drawn = drawn,
              .heard = question.sound ? question.sound.name() : ""};
  // The picture must be drawn before its labels are collected below.
  if (question.picture) question.picture.draw(drawn);
  for (const Ref<Label>& label : drawn->GetAllInChildren<Label>()) shown.labels.push_back(PlainText(label->text));
  if (const auto* entry = std::get_if<NumberEntry>(&question.answer)) shown.form = entry->form;
  if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    for (const Option& option : choice->options) shown.options.push_back(PlainText(option.text));
  }
  return shown;
}

}  // namespace

Solution::Solution(int number) : answers{std::to_string(number)} {}

// Nine places keep the rounding far inside the tolerance used when the numbers are compared.
Solution::Solution(double number) : answers{fmt::format("{:.9f}", number)} {}

std::vector<double> NumbersIn(const std::string& text) {
  // A hyphen counts as a minus only if no letter, digit or closing bracket stands right before it:
  // "5-3" gives 5 and 3, "(-3" gives -3.
  static const Pattern kNumber(R"((?:(?<![\w)])-)?\d+(?:\.\d+)?)");
  std::vector<double> numbers;
  for (const PatternMatch& match : kNumber.FindAll(WithoutThousandsCommas(text))) {
    numbers.push_back(ParseReal(match.text()).value());
  }
  return numbers;
}

Solution OptionsWhere(const Shown& shown, const std::function<bool(const std::string&)>& test) {
  std::vector<std::string> passing;
  std::copy_if(shown.options.begin(), shown.options.end(), std::back_inserter(passing), test);
  // An empty answer would pass as having no opinion, so a search that finds nothing gives a text
  // that gets reported.
  return passing.empty() ? Solution("none of the options") : Solution(passing);
}

std::string Disagreement(const Question& question, Mode mode, const Solver& solver) {
  const Ref<Object> drawn = NewObject({}, "Drawn");
  const Shown shown = Show(question, mode, drawn);
  const std::vector<std::string> solved = solver ? solver(shown).answers : std::vector<std::string>();
  // The solver may look at the drawn objects through what it is shown, so they go only after it
  // has finished.
  DestroyNow(drawn);
  // No solver, or one that gives no answer, counts as no disagreement.
  if (solved.empty()) return "";

  const auto* choice = std::get_if<Choice>(&question.answer);
  const auto* entry = std::get_if<NumberEntry>(&question.answer);
  // A choice is checked against all the solver's answers, the other kinds against its first one
  // only.
  const bool agrees = choice  ? Agrees(*choice, solved)
                      : entry ? Agrees(*entry, solved.front())
                              : EqualIgnoringCase(solved.front(), RightAnswer(question));
  if (agrees) return "";
  return fmt::format("the solver finds {}, but the answer is {} (options: {})", Join(solved, " and "),
                     RightAnswer(question), Join(shown.options, " | "));
}

const Subject& SubjectNamed(const std::string& name) {
  const Subject* subject = FindSubject(name);
  if (!subject) throw std::runtime_error("there is no subject " + name);
  return *subject;
}

std::vector<Question> QuestionsFor(const std::string& name, const std::string& key, Mode mode, int count) {
  const Subject& subject = SubjectNamed(name);
  std::vector<Row> rows = QuestionBank::Of(subject).rows(mode);
  std::erase_if(rows, [&](const Row& row) { return row.key != key; });
  // Also keeps the remainder below from dividing by zero.
  if (rows.empty()) throw std::runtime_error("there is no row with the key " + key);
  Asking asking{.mode = mode, .helped = mode == Mode::Practice};
  std::vector<Question> questions;
  // Goes round the rows in turn: with three rows and a count of five it asks rows 0, 1, 2, 0 and
  // 1.
  for (int i = 0; i < count; ++i) questions.push_back(Ask(subject, rows[i % rows.size()], asking));
  return questions;
}

}  // namespace vorby::topics
