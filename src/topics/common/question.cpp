/*
 * Makes the answers of a question, and turns its texts from one written form into another. Wrong
 * answers are drawn or picked first, then adjusted or redrawn so that the right one does not give
 * itself away by its length or roundness, and lastly joined with it, stripped of repeats and
 * shuffled. The text functions stack fractions, fill in blanks and take tags out again. Questions
 * are made with English number marks, which the number reading here depends on, so the change to
 * the pupil's marks belongs after the making.
 */
#include "topics/common/question.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "texts/units.h"

namespace vorby::topics {
namespace {

// Bounds the tries where a draw may keep repeating itself, or where no draw can meet the wish, so
// that neither loop runs on for ever.
constexpr int kMostDraws = 100;
/// How far from the right number a look-alike may be, in steps.
constexpr int kFarthestNeighbour = 30;

/// A text that is one number, and what stands round it: "£3.50", "-4 °C", "12,000m", "35%". It is written with the
/// point and the commas of English, as options are made: "0,5", a number in another language's marks, is none.
struct WrittenNumber {
  std::string before, after;
  double value = 0;
  int places = 0;
  bool commas = false;

  // Gives nothing unless the text holds exactly one number: "3/4" fails because digits may not
  // follow the number, and "1,20" because a comma must be followed by groups of three. "£3.50"
  // gives "£", 3.5 and 2 places.
  static std::optional<WrittenNumber> Read(const std::string& text) {
    static const Pattern kNumber(
        R"(^(?<before>[^\d.-]*)(?<number>-?(?:\d{1,3}(?:,\d{3})+|\d+)(?:\.\d+)?)(?<after>[^\d]*)$)");
    const std::optional<PatternMatch> match = kNumber.Find(text);
    if (!match) return std::nullopt;
    const std::string number = match->Group("number");
    const std::optional<double> value = ParseReal(Replace(number, ",", ""));
    if (!value) return std::nullopt;
    const size_t point = number.find('.');
    return WrittenNumber{.before = match->Group("before"),
                         .after = match->Group("after"),
                         .value = *value,
                         .places = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1),
                         .commas = Contains(number, ",")};
  }

  /// Its sign, its number of digits and its power of ten: what a glance takes in.
  std::tuple<bool, int, int> Look() const {
    const std::string digits = Replace(Replace(FixedText(std::abs(value), places), ".", ""), "-", "");
    // Zero has no logarithm and is given the power 0. The small addition keeps an exact power of
    // ten from falling to the power below through rounding. 0.9 has the power -1 and, with its
    // leading zero, two digits.
    const int power = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value)) + 1e-9));
    return {value < 0, static_cast<int>(digits.size()), power};
  }

  // Writes another value in this number's dress, with the same places and surroundings. The whole
  // part is grouped by itself, so that the digits after the point get no commas.
  std::string Written(double other) const {
    std::string number = FixedText(other, places);
    if (commas) {
      const size_t point = number.find('.');
      const std::string whole = number.substr(0, point);
      number = WithCommas(ParseInt(whole).value_or(0)) + (point == std::string::npos ? "" : number.substr(point));
    }
    return before + number + after;
  }
};

/// The step of the numbers' own scale: 20 for 100 among 60, 20 and 40, as on a chart; else one in the last place.
double CommonStep(const WrittenNumber& right, const std::vector<std::string>& wrong) {
  const auto whole = [](double value) {
    return value == std::round(value) ? std::optional<int64_t>(std::llround(value)) : std::nullopt;
  };
  // The step is the greatest common divisor so far: 100 with 60 gives 20, and 20 and 40 leave it
  // there. One value that is not whole empties it for good, and a divisor of 0, when the numbers
  // are all zero, is not used either.
  std::optional<int64_t> step = whole(right.value);
  for (const std::string& text : wrong) {
    const std::optional<int64_t> value = step ? whole(WrittenNumber::Read(text)->value) : std::nullopt;
    step = value ? std::optional<int64_t>(std::gcd(*step, *value)) : std::nullopt;
  }
  return step && *step > 0 && right.places == 0 ? static_cast<double>(*step) : std::pow(10.0, -right.places);
}

}  // namespace

std::vector<std::string> WithALookAlike(const std::string& right, std::vector<std::string> wrong, double step,
                                        double lowest, double highest) {
  const std::optional<WrittenNumber> number = WrittenNumber::Read(right);
  // The list goes back as it came when there is nothing to compare, when a wrong text is no
  // number, or when one of them already shares the right one's look.
  if (!number || wrong.size() < 2) return wrong;
  for (const std::string& text : wrong) {
    const std::optional<WrittenNumber> other = WrittenNumber::Read(text);
    if (!other || other->Look() == number->Look()) return wrong;
  }
  // On the numbers' own scale if it can be, else one in the right one's last place.
  const double lastPlace = std::pow(10.0, -number->places);
  // The second scale serves where the first finds nothing. For 50 among 100 and 200 the common
  // step is 50, which leads to 100, 0 and other looks, while a step of 1 finds 51.
  for (const double each : {step > 0 ? step : CommonStep(*number, wrong), lastPlace}) {
    for (int k = 1; k <= kFarthestNeighbour; ++k) {
      // Nearest first, and the higher one before the lower: for 10 among 5, 7 and 9 this meets 11
      // at once.
      for (const double neighbour : {number->value + k * each, number->value - k * each}) {
        if (neighbour < lowest || neighbour > highest) continue;
        const std::string text = number->Written(neighbour);
        // Writing rounds to the right one's places, so the text is read back and judged by the
        // value it shows, not by the one computed.
        const std::optional<WrittenNumber> read = WrittenNumber::Read(text);
        if (!read || read->Look() != number->Look() || text == right) continue;
        // Not one that is already there, nor the same number written another way: 0.3 beside 0.30.
        if (std::any_of(wrong.begin(), wrong.end(), [&](const std::string& other) {
              const std::optional<WrittenNumber> shown = WrittenNumber::Read(other);
              return shown && shown->value == read->value;
            })) {
          continue;
        }
        wrong.back() = text;
        return wrong;
      }
    }
  }
  return wrong;
}

namespace {

/// What a glance takes in of a whole number: how long it is and how round.
std::array<int, 3> LookOf(int number) {
  // Zero counts as not round, though it divides by both bases.
  const auto multiple = [&](int base) { return number != 0 && number % base == 0 ? 1 : 0; };
  return {static_cast<int>(std::to_string(number).size()), multiple(10), multiple(100)};
}

/// Whether the right one alone differs in some part of its look while the wrong ones all agree in it.
bool StandsOut(int right, const std::vector<int>& wrong) {
  if (wrong.size() < 2) return false;
  const std::array<int, 3> look = LookOf(right), first = LookOf(wrong.front());
  for (size_t part = 0; part < look.size(); ++part) {
    // 40 among 44, 38 and 32 stands out, as none of those is a multiple of 10. Among 400, 14 and
    // 50 it does not, as they disagree in every part.
    const bool agree =
        std::all_of(wrong.begin(), wrong.end(), [&](int other) { return LookOf(other)[part] == first[part]; });
    if (agree && first[part] != look[part]) return true;
  }
  return false;
}

}  // namespace

std::vector<int> ChosenSlips(int right, std::vector<int> slips, int count, RandomSource& random) {
  // Only neighbours are compared when repeats are removed, hence the sorting.
  std::sort(slips.begin(), slips.end());
  slips.erase(std::unique(slips.begin(), slips.end()), slips.end());
  std::erase_if(slips, [&](int slip) { return slip == right || slip < 0; });
  std::vector<int> chosen;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    // Taking uses up the list, so each draw starts from a fresh copy. If the last draw still lets
    // the right one stand out, it is returned all the same.
    std::vector<int> left = slips;
    chosen.clear();
    while (std::ssize(chosen) < count && !left.empty()) chosen.push_back(random.Take(left));
    if (!StandsOut(right, chosen)) break;
  }
  return chosen;
}

NumberEntry Typed(std::string answer, std::string form) {
  return {.form = std::move(form), .accepted = {NumberEntry::Boxes{std::move(answer)}}};
}

NumberEntry Typed(int answer, std::string form) { return Typed(std::to_string(answer), std::move(form)); }

NumberEntry TypedPair(int first, int second, std::string form) {
  return {.form = std::move(form), .accepted = {NumberEntry::Boxes{std::to_string(first), std::to_string(second)}}};
}

Choice OneOf(const std::string& right, const std::vector<std::string>& wrong, RandomSource& random) {
  std::vector<Option> options{{.text = right, .right = true}};
  for (const std::string& text : wrong) options.push_back({.text = text});
  return Shuffled(std::move(options), random);
}

Choice Shuffled(std::vector<Option> options, RandomSource& random, Choice::Picking picking) {
  // Right options go first so that, of a right and a wrong one that read alike, the wrong one is
  // dropped.
  std::stable_partition(options.begin(), options.end(), [](const Option& option) { return option.right; });
  Choice choice{.picking = picking};
  std::set<std::string> seen{""};
  for (Option& option : options) {
    // The text is recorded before `right` is looked at, so right options block later look-alikes
    // too. Texts are compared without tags, and a wrong option with a picture still needs a text
    // of its own, or it counts as empty.
    if (seen.insert(PlainText(option.text)).second || option.right) choice.options.push_back(std::move(option));
  }
  random.Shuffle(choice.options);
  return choice;
}

std::vector<std::string> WrongAnswers(const std::string& right, int count, const std::function<std::string()>& draw) {
  std::vector<std::string> wrong;
  std::set<std::string> seen{"", right};
  for (int i = 0; i < kMostDraws && std::ssize(wrong) < count; ++i) {
    const std::string candidate = draw();
    // Repeats, empty texts and the right answer itself each use up a try, so fewer than `count`
    // may come back.
    if (seen.insert(candidate).second) wrong.push_back(candidate);
  }
  return WithALookAlike(right, std::move(wrong));
}

std::string StackFractions(const std::string& text) {
  // The "=" in the look-behind leaves fractions alone that are stacked already, and the slashes
  // leave out chains such as "1/2/3". Leading zeros are dropped, "03/04" becoming 3/4, while "0/4"
  // keeps its 0.
  static const Pattern kFraction(R"((?<![\w=/.])(?:(\d+)\|)?(?:0*(\d+)|([?□]))/(?:0*(\d+)|([?□]))(?![\d/]))");
  return kFraction.Replace(text, "$1<frac=$2$3/$4$5>");
}

std::string WithAnswer(const std::string& text, const std::string& answer) {
  // A question mark counts as a blank only with space or an end of the text on both sides, so "How
  // many?" is not filled but becomes "How many? 7". "3 + 4" becomes "3 + 4 = 7".
  static const Pattern kBlank(R"(_+|□|(?<!\S)\?(?!\S))");
  if (const auto blank = kBlank.Find(text)) return text.substr(0, blank->begin) + answer + text.substr(blank->end);
  return text + (Contains(text, "=") || text.ends_with("?") || text.ends_with(".") ? " " : " = ") + answer;
}

std::string PlainText(const std::string& text) {
  static const Pattern kMixed(R"((\d)<frac=)"), kFraction(R"(<frac=([^>]*)>)");
  static const Pattern kTag(R"(</?(?:b|i|u|s|sup|sub|color|alpha|size|sprite)(?:=[^>]*)?>)");
  if (!Contains(text, "<")) return text;
  // The space of a mixed number must go in while the tag still marks the place: unwrapped first,
  // "2<frac=3/4>" would read "23/4". Tags outside the list stay, as does a plain "<".
  return Replace(kTag.Replace(kFraction.Replace(kMixed.Replace(text, "$1 <frac="), "$1"), ""), "<br>", "\n");
}

std::string Filled(const std::string& form, const NumberEntry::Boxes& boxes) {
  std::string text = form;
  // Each box fills the first "#" left: "# r #" with 7 and 2 goes through "7 r #" to "7 r 2".
  for (const std::string& box : boxes) text = ReplaceFirst(text, "#", box);
  return text;
}

std::string RightAnswer(const Question& question) {
  // Throws when no answer is accepted.
  if (const auto* entry = std::get_if<NumberEntry>(&question.answer)) return Filled(entry->form, entry->accepted.at(0));
  if (const auto* entry = std::get_if<WordEntry>(&question.answer)) return entry->word;
  std::vector<std::string> right;
  for (const Option& option : std::get<Choice>(question.answer).options) {
    if (option.right) right.push_back(option.text);
  }
  return Join(right, ", ");
}

std::string RecordedText(const Question& question) {
  if (!question.recorded.empty()) return question.recorded;
  // Line breaks become spaces, so the record is one line; trimming removes the joining space when
  // there is no second line.
  return Trim(Replace(PlainText(question.text + " " + question.secondLine), "\n", " "));
}

Question InWriting(Question question) {
  // The written text decides alone. Once it is set, the second line is replaced as well, even by
  // an empty one.
  if (question.writtenText.empty()) return question;
  question.text = std::move(question.writtenText);
  question.secondLine = std::move(question.writtenSecondLine);
  if (auto* choice = std::get_if<Choice>(&question.answer)) {
    for (Option& option : choice->options) option.hidden = false;
  }
  return question;
}

namespace {

/// `text` with each point's coordinates, "(3, 2)", as the pupil's language writes them, "(3 ; 2)" in French, so that
/// none reads as a decimal; then each number in the pupil's marks.
std::string InMarks(const std::string& text) {
  // With any mark but a comma, a comma inside a point cannot be taken for a decimal.
  if (DecimalMark() != ",") return NumberMarks(text);
  static const Pattern kPoint(R"(\(((?:−|-)?\d+),( ?)((?:−|-)?\d+)\))");
  std::string shown;
  size_t from = 0;
  for (const PatternMatch& point : kPoint.FindAll(text)) {
    // "(1,000)" is a number in brackets.
    if (point.groups[2].empty() && point.groups[3].size() == 3) continue;
    // `from` moves on only past a rewritten point, so a bracket that was skipped is still copied
    // with the text that follows it.
    shown += text.substr(from, point.begin - from) + Coordinates(point.groups[1], point.groups[3]);
    from = point.end;
  }
  return NumberMarks(shown + text.substr(from));
}

}  // namespace

Question AsShown(Question question) {
  for (std::string* text : {&question.text, &question.secondLine, &question.writtenText, &question.writtenSecondLine,
                            &question.correction, &question.explanation}) {
    *text = InMarks(*text);
  }
  if (auto* entry = std::get_if<NumberEntry>(&question.answer)) {
    entry->form = FormInMarks(entry->form);
    for (NumberEntry::Boxes& boxes : entry->accepted) {
      // The accepted answers change along with the form, so that both use the same marks. A word
      // to spell is left as it is.
      for (std::string& box : boxes) box = NumberMarks(box);
    }
  } else if (auto* choice = std::get_if<Choice>(&question.answer)) {
    choice->form = FormInMarks(choice->form);
    for (Option& option : choice->options) option.text = InMarks(option.text);
  }
  return question;
}

std::string FormInMarks(const std::string& form) {
  // The cast is needed because a byte of a character such as "£" may be negative as a char, which
  // isdigit does not allow. A point that merely ends a sentence has no figure after it and stays.
  const auto figure = [&](size_t at) {
    return at < form.size() && (std::isdigit(static_cast<unsigned char>(form[at])) || form[at] == '#');
  };
  std::string shown;
  for (size_t i = 0; i < form.size(); ++i) {
    shown += form[i] == '.' && i > 0 && figure(i - 1) && figure(i + 1) ? DecimalMark() : std::string(1, form[i]);
  }
  return shown;
}

}  // namespace vorby::topics
