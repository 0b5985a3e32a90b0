/*
 * Turns a row of rules into a question: it draws random values, fills them into the question lines
 * and works out the options. Evaluate draws first, because the lines and the options are filled
 * from the drawn values, and then adds the options one by one, so that a later one can be compared
 * with those before it. Values pass between these steps as text, with commas in the larger ones,
 * and Ungrouped takes the commas out where a number is needed.
 */
#include "topics/common/question_template.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::topics::templates {
namespace {

// Bounds the redraws in Evaluate and the search in NewOption, which a rule with a fixed result
// would otherwise never leave.
constexpr int kMostRetries = 100;
constexpr int kSequenceTerms = 4;
/// A rounding rule that repeats an answer tries these places, and then a number a little below the repeat.
constexpr std::array kRetryPlaces{10, 100, 1000};
constexpr float kLeastShareOfRepeat = 0.9f;

struct Call {
  std::string name;
  int x = 0, y = 0, z = 1;
};

// A drawn value replaces "$" with its commas still in, so "Add|2,330|10" has to read as 2330 and
// 10.
std::optional<int> Ungrouped(const std::string& text) { return ParseInt(Replace(text, ",", "")); }

// Fields past `mostFields` are ignored. It must not exceed 3, since `values` has one slot each for
// x, y and z.
Call ParseCall(const std::string& text, size_t mostFields) {
  const std::vector<std::string> fields = Split(text, "|");
  Call call{fields[0]};
  const std::array values{&call.x, &call.y, &call.z};
  for (size_t field = 1; field < fields.size() && field <= mostFields; ++field) {
    const std::optional<int> value = Ungrouped(fields[field]);
    if (!value) log::Error("Failed parsing \"{}\" at value {}", text, field);
    *values[field - 1] = value.value_or(0);
  }
  return call;
}

/// `side` is 1 for the multiple above and -1 for the one below.
int OtherMultiple(int number, int nearest, int side) {
  if (nearest == 0) return 0;
  // Negating before and after the ceiling turns it into a floor for the multiple below. With 2,330
  // and 100, the one above is 2,400 and stands; the one below is 2,300, which the number also
  // rounds to, so it moves on to 2,200. A number already on a multiple moves off it on either
  // side.
  const int multiple = side * nearest * static_cast<int>(std::ceil(side * static_cast<double>(number) / nearest));
  return multiple == RoundPlace(number, nearest) ? multiple + side * nearest : multiple;
}

/// The places beyond a number's own hold 0.
std::string DigitFromRight(int number, int place) {
  const std::string digits = std::to_string(number);
  return place >= 1 && place <= std::ssize(digits) ? digits.substr(digits.size() - place, 1) : "0";
}

std::string DrawOne(const Call& call, RandomSource& random, Dialect dialect) {
  const int value = random.Between(call.x, call.y) * call.z;
  return ToString(dialect == Dialect::NoRoundTens && value % 10 == 0 ? value + 1 : value);
}

std::string DrawTwo(const Call& call, RandomSource& random) {
  // Drawing the second value from `smaller + 1` keeps the two apart before Z is applied. Evaluate
  // splits the result at the bar.
  const int smaller = random.Range(call.x, call.y);
  return ToString(smaller * call.z) + "|" + ToString(random.Between(smaller + 1, call.y));
}

/// The option for one rule, or "" when it has nothing new to give.
std::string NewOption(const std::string& rule, const std::string& first, const std::vector<std::string>& taken,
                      RandomSource& random, Dialect dialect) {
  const std::vector<std::string> fields = Split(rule, "|");
  const bool rounds = Contains(rule, "Round") && fields.size() > 1;
  std::string option = ParseAnswers(rule, first, random, dialect);
  for (int retry = 0; std::find(taken.begin(), taken.end(), option) != taken.end(); ++retry) {
    if (retry == kMostRetries) return "";
    if (Contains(rule, "Char")) {
      option = std::to_string(random.Between(0, 9));
    } else if (!rounds) {
      // Only a rule with chance in it can come out differently here; a sum or plain text repeats
      // until the retries run out, and then gives no option.
      option = ParseAnswers(rule, first, random, dialect);
    } else if (retry < std::ssize(kRetryPlaces)) {
      // `fields[1]` may still be "$", which ParseAnswers fills in. If 2,338 to the nearest 10
      // repeats 2,340, place 10 repeats it again and place 100 gives 2,300.
      option = ParseAnswers(fmt::format("{}|{}|{}", fields[0], fields[1], kRetryPlaces[retry]), first, random, dialect);
    } else {
      // With the places used up, this starts from the last repeat: 2,000 leads to a number from
      // about 1,800 up. If that is taken too, the next try starts from it.
      const int repeat = Ungrouped(option).value_or(0);
      option = ToString(random.Range(static_cast<int>(repeat * kLeastShareOfRepeat), repeat));
    }
  }
  return option;
}

std::string FaultOfRule(const std::string& rule) {
  // These names must match those that ParseAnswers handles, or FaultOf turns down a row that would
  // work. Seque4 belongs to question lines alone.
  static constexpr std::array kOperations{"Add", "Sub", "Rand", "Rand2", "Char", "Round", "RoundUp", "RoundDown"};
  const std::vector<std::string> fields = Split(Replace(rule, "$", "1"), "|");
  if (fields.size() < 2) return "";
  if (std::find(kOperations.begin(), kOperations.end(), fields[0]) == kOperations.end()) {
    return "there is no operation " + fields[0];
  }
  return std::all_of(fields.begin() + 1, fields.end(), Ungrouped) ? "" : rule + " needs whole numbers";
}

}  // namespace

std::string ToString(int number) { return number < 0 ? std::to_string(number) : WithCommas(number); }

std::string ToString(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  return number ? ToString(*number) : text;
}

int RoundPlace(int number, int nearest) {
  return nearest == 0 ? 0 : RoundHalfAway(static_cast<double>(number) / nearest) * nearest;
}

std::vector<int> GetIntArray(int number) {
  std::vector<int> digits;
  for (; number > 0; number /= 10) digits.insert(digits.begin(), number % 10);
  return digits;
}

std::string ParseAnswers(const std::string& rule, const std::string& first, RandomSource& random, Dialect dialect) {
  const std::string text = Replace(rule, "$", first);
  if (!Contains(text, "|")) return text;
  const Call call = ParseCall(text, 3);
  if (call.name == "Add") return ToString(call.x + call.y);
  if (call.name == "Sub") return ToString(call.x - call.y);
  if (call.name == "Rand") return DrawOne(call, random, dialect);
  if (call.name == "Rand2") return DrawTwo(call, random);
  if (call.name == "Char") return DigitFromRight(call.x, call.y);
  if (call.name == "Round") return ToString(RoundPlace(call.x, call.y));
  if (call.name == "RoundUp") return ToString(OtherMultiple(call.x, call.y, 1));
  if (call.name == "RoundDown") return ToString(OtherMultiple(call.x, call.y, -1));
  return text;
}

std::string ParseQuestionLines(const std::string& line, const std::string& first, const std::string& second) {
  const std::string text = Replace(Replace(line, "$", first), "^", second);
  if (!text.starts_with("Seque4|")) return text;
  const Call call = ParseCall(text, 2);
  std::string sequence;
  // Seque4|5|3 gives "5; 8; 11; 14; ?".
  for (int term = 0; term < kSequenceTerms; ++term) sequence += ToString(call.x + term * call.y) + "; ";
  return sequence + "?";
}

/// Whether the right answer's rule rounds `first` to a place that it sits on already, as "Round|$|10" does 2,330.
bool RoundedAlready(const TemplateRow& row, const std::string& first) {
  const std::vector<std::string> fields = Split(row.options[0], "|");
  // The rule is split with "$" still in it, to find one that rounds the drawn value itself.
  // RoundUp and RoundDown cause no redraw, as they move off a multiple anyway.
  if (fields.size() != 3 || fields[0] != "Round" || fields[1] != "$") return false;
  const std::optional<int> number = Ungrouped(first), place = Ungrouped(fields[2]);
  return number && place && *place != 0 && *number % *place == 0;
}

TemplateQuestion Evaluate(const TemplateRow& row, RandomSource& random, Dialect dialect) {
  const auto draw = [&] {
    std::vector<std::string> drawn = Split(ParseAnswers(row.generation, "", random, dialect), "|");
    // Gives a rule that draws one value an empty second one, so that `values[1]` can be read.
    drawn.resize(2);
    return drawn;
  };
  std::vector<std::string> values = draw();
  // A number rounded already asks nothing; a row that can draw nothing else is asked as it is.
  for (int retry = 0; RoundedAlready(row, values[0]) && retry < kMostRetries; ++retry) values = draw();
  TemplateQuestion question{.line1 = ParseQuestionLines(row.questionP1, values[0], values[1]),
                            .line2 = ParseQuestionLines(row.questionP2, values[0], values[1])};
  for (const std::string& rule : row.options) {
    const std::string option = NewOption(rule, values[0], question.options, random, dialect);
    if (!option.empty()) question.options.push_back(option);
  }
  // "Numberline" is a request and not words to show, so the line is emptied. The first value
  // becomes the marker, held to the line's ends: 25 would point at 20.
  if (Contains(question.line2, "Numberline")) {
    question.line2.clear();
    question.marker = std::clamp(Ungrouped(values[0]).value_or(0), 0, kNumberLineEnd);
  }
  return question;
}

std::string FaultOf(const TemplateRow& row) {
  if (row.questionP1.empty()) return "it has no question";
  if (row.options[0].empty() || row.options[1].empty()) return "it needs a right answer and a wrong one";
  std::string fault = FaultOfRule(row.generation);
  for (const std::string& rule : row.options) {
    if (fault.empty()) fault = FaultOfRule(rule);
  }
  return fault;
}

}  // namespace vorby::topics::templates
