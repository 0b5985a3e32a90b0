/*
 * Keeps a typed answer in two forms: boxes with commas for the pupil, and one text without them
 * for storing and marking. StoredAnswer and BoxesOf turn one into the other, and both take their
 * signs from SeparatorsOf, so they stay in step. Marking compares texts, not values.
 */
#include "topics/exams/papers/paper.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "topics/common/question.h"

namespace vorby::exams {
namespace {

/// Characters, commas and point included.
constexpr size_t kLongestNumber = 10;

/// The signs that stand between an answer's boxes.
std::string_view SeparatorsOf(InputType input) {
  switch (input) {
    case InputType::Fraction:
      return "/";
    case InputType::MixedNumber:
      return "&/";
    case InputType::Remainder:
      return "r";
    default:
      return "";
  }
}

// Groups the digits afresh after each change: "1,2345" becomes "12,345". What follows the point is
// left alone, and an empty box stays empty instead of turning into 0.
std::string AddCommas(const std::string& number) {
  if (number.empty()) return number;
  const std::string digits = Replace(number, ",", "");
  const size_t point = std::min(digits.find('.'), digits.size());
  return WithCommas(ParseInt(digits.substr(0, point)).value_or(0)) + digits.substr(point);
}

// "3.50" becomes "3.5" and "3.00" becomes "3". Without a point nothing is cut, or 300 would lose
// its zeros.
std::string FixDecimals(std::string number) {
  if (!Contains(number, ".")) return number;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

}  // namespace

std::string AfterKey(const std::string& shown, const std::string& key) {
  if (shown.size() >= kLongestNumber || (key == "." && Contains(shown, "."))) return shown;
  return AddCommas(shown + key);
}

std::string AfterDelete(const std::string& shown) { return AddCommas(WithoutLastCharacter(shown)); }

std::string StoredAnswer(InputType input, const std::vector<std::string>& boxes) {
  std::string stored = boxes.front();
  size_t box = 0;
  for (const char separator : SeparatorsOf(input)) stored += separator + boxes.at(++box);
  return FixDecimals(Replace(stored, ",", ""));
}

// Gives one box more than there are signs, even for an empty text: "1&3/4" gives 1, 3 and 4, and
// "" gives three empty boxes for a mixed number.
std::vector<std::string> BoxesOf(InputType input, const std::string& stored) {
  std::vector<std::string> boxes;
  std::string rest = stored;
  for (const char separator : SeparatorsOf(input)) {
    const size_t end = rest.find(separator);
    boxes.push_back(AddCommas(rest.substr(0, end)));
    rest = end == std::string::npos ? "" : rest.substr(end + 1);
  }
  boxes.push_back(AddCommas(rest));
  return boxes;
}

bool IsAnswered(const PaperQuestion& question, const std::string& stored) {
  // A fraction with both boxes empty is stored as "/", which does not count, but "3/" does.
  return !stored.empty() && stored != SeparatorsOf(question.input);
}

bool IsRight(const PaperQuestion& question, const std::string& stored) {
  const std::string& key = question.answers.front();
  return stored == (question.input == InputType::Number ? FixDecimals(key) : key);
}

std::string ShownQuestion(const std::string& text) { return topics::StackFractions(Replace(text, " @ ", " , ")); }

std::string ShownOption(const std::string& option) {
  if (!Contains(option, "/")) return option;
  return topics::StackFractions(Replace(Replace(option, "&", "|"), "#", " "));
}

}  // namespace vorby::exams
