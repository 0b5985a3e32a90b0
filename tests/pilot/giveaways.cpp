#include "pilot/giveaways.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"

namespace vorby {
namespace {

/// An option that is one number, perhaps with a sign, a currency, a % or a unit round it.
struct Reading {
  std::string text;
  bool number = false;
  bool negative = false;
  int digits = 0;
  int power = 0;  ///< of ten; the same for every zero
  bool unit = false;
  double value = 0;
};

/// A question that compares sizes asks about digits and powers of ten; one about a digit's value, about its place.
constexpr char kAsksAboutSize[] =
    R"(digit|power|\b(biggest|smallest|greatest|largest|highest|lowest|least|most)\b|value of|worth|place value)";

/// A question about rounding or multiples asks for a round number, and one for the most of something often has 10.
constexpr char kAsksAboutRound[] = R"(multiple|divisible|round|nearest|factor|\b\w+est\b|\b(most|least)\b)";

Reading Read(const std::string& text) {
  static const Pattern kNumber(
      R"(^[£$€]?\s*(?<sign>[-−]?)\s*[£$€]?(?<number>\d[\d,]*(?:\.\d+)?|\.\d+)(?<after>[^\d]*)$)");
  Reading reading{.text = Trim(text)};
  const std::optional<PatternMatch> match = kNumber.Find(reading.text);
  if (!match) return reading;
  const std::string number = Replace(match->Group("number"), ",", "");
  const double value = ParseReal(number).value_or(0);
  reading.number = true;
  reading.value = value;
  reading.negative = !match->Group("sign").empty() && value != 0;
  reading.digits =
      static_cast<int>(std::count_if(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }));
  // Nought stands among the ones, as a child reads it.
  reading.power = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value)) + 1e-9));
  const std::string after = Replace(match->Group("after"), "%", "");
  reading.unit = std::any_of(after.begin(), after.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
  return reading;
}

/// Whether a whole number other than nought is a multiple of `base`, as a round number is.
int MultipleOf(const Reading& reading, int base) {
  const double whole = std::round(std::abs(reading.value));
  return whole != 0 && whole == std::abs(reading.value) && std::fmod(whole, base) == 0 ? 1 : 0;
}

int Words(const Reading& reading) {
  static const Pattern kWord(R"([^\s]+)");
  return static_cast<int>(kWord.FindAll(reading.text).size());
}

/// The numbers of a sum or a pair that does not care for their order: "1 + 5" and "5 + 1" are one answer.
std::optional<std::string> Unordered(const std::string& text) {
  static const Pattern kPair(R"(^\s*(\d+)\s*(\+|×|x|and)\s*(\d+)\s*$)");
  const std::optional<PatternMatch> match = kPair.Find(text);
  if (!match) return std::nullopt;
  std::string first = match->groups[1], second = match->groups[3];
  if (second < first) std::swap(first, second);
  return first + " " + match->groups[2] + " " + second;
}

/// Two wrong options that are one answer written twice, which leaves the right one the odd one out.
std::string TwiceWritten(const std::vector<Reading>& wrong) {
  std::map<std::string, std::string> seen;
  for (const Reading& r : wrong) {
    const std::optional<std::string> key = Unordered(r.text);
    if (!key) continue;
    if (const auto [earlier, isNew] = seen.emplace(*key, r.text); !isNew) {
      return fmt::format("two wrong options are one answer written twice: {} and {}", earlier->second, r.text);
    }
  }
  return "";
}

/// One way in which options can differ, and the words of a question that asks about it.
struct Difference {
  const char* name;
  bool numbersOnly;
  bool form;       ///< a thing that an option has or lacks, rather than a measure
  bool recurring;  ///< tells the answer only when it recurs: chance makes 10 the one round number now and then
  std::function<int(const Reading&)> of;
  const char* askedBy;  ///< a pattern over the question, in lower case
};

const std::vector<Difference>& Differences() {
  static const std::vector<Difference> kDifferences = {
      {"number of digits", true, false, false, [](const Reading& r) { return r.digits; }, kAsksAboutSize},
      {"power of ten", true, false, false, [](const Reading& r) { return r.power; }, kAsksAboutSize},
      {"sign", true, false, false, [](const Reading& r) { return r.negative ? 1 : 0; },
       R"(negative|positive|minus|below zero)"},
      {"roundness, as a multiple of 10", true, false, true, [](const Reading& r) { return MultipleOf(r, 10); },
       kAsksAboutRound},
      {"roundness, as a multiple of 100", true, false, true, [](const Reading& r) { return MultipleOf(r, 100); },
       kAsksAboutRound},
      {"number of words", false, false, true, Words, R"(how many words|number of words|longest|shortest)"},
      {"unit", true, true, false, [](const Reading& r) { return r.unit ? 1 : 0; }, R"(\bunits?\b)"},
      {"%", false, true, false, [](const Reading& r) { return Contains(r.text, "%") ? 1 : 0; }, R"(%|percent)"},
      {"decimal point", false, true, false,
       [](const Reading& r) {
         static const Pattern kPoint(R"(\d\.\d|^\.\d)");
         return kPoint.Matches(r.text) ? 1 : 0;
       },
       R"(decimal|value of|worth|place value)"},
  };
  return kDifferences;
}

bool FormsAgree(const std::vector<Reading>& wrong) {
  for (const Difference& difference : Differences()) {
    if (!difference.form) continue;
    for (const Reading& r : wrong) {
      if (difference.of(r) != difference.of(wrong.front())) return false;
    }
  }
  return true;
}

}  // namespace

namespace {

/// The first difference of the kinds that are not `recurring` that marks the right option out; empty when none does.
std::string StandingOut(const std::string& question, const std::vector<ShownOption>& options) {
  std::vector<Reading> wrong;
  std::optional<Reading> right;
  for (const ShownOption& option : options) {
    if (option.right && right) return "";
    if (option.right) right = Read(option.text);
    if (!option.right) wrong.push_back(Read(option.text));
  }
  if (!right || wrong.size() < 2) return "";
  if (const std::string twice = TwiceWritten(wrong); !twice.empty()) return twice;
  const bool allNumbers =
      right->number && std::all_of(wrong.begin(), wrong.end(), [](const Reading& r) { return r.number; });
  const std::string asked = Lower(question);
  for (const Difference& difference : Differences()) {
    if (difference.recurring) continue;
    if (difference.numbersOnly && !allNumbers) continue;
    if (Pattern(difference.askedBy).Matches(asked)) continue;
    const int shared = difference.of(wrong.front());
    const bool wrongAgree =
        std::all_of(wrong.begin(), wrong.end(), [&](const Reading& r) { return difference.of(r) == shared; });
    if (!wrongAgree || difference.of(*right) == shared) continue;
    // Where each option has a form of its own, 0.5 among 9/20, 2/5 and 48%, no form stands out.
    if (difference.form && !FormsAgree(wrong)) continue;
    std::vector<std::string> others;
    for (const Reading& r : wrong) others.push_back(r.text);
    const std::string among = fmt::format("{} among {}", right->text, Join(others, ", "));
    if (!difference.form) return fmt::format("the right option alone differs in its {}: {}", difference.name, among);
    return fmt::format("the right option alone {} a {}: {}", shared ? "lacks" : "has", difference.name, among);
  }
  return "";
}

/// The one option that differs in a recurring look from all the others, which agree in it: the one round number
/// (never the one that is not round among round ones), or the one of its number of words.
struct Lone {
  size_t index = 0;
  std::string said;
};

std::optional<Lone> LoneOne(const std::string& question, const std::vector<ShownOption>& options) {
  if (options.size() < 3) return std::nullopt;
  std::vector<Reading> read;
  for (const ShownOption& option : options) read.push_back(Read(option.text));
  const bool allNumbers = std::all_of(read.begin(), read.end(), [](const Reading& r) { return r.number; });
  const std::string asked = Lower(question);
  for (const Difference& difference : Differences()) {
    if (!difference.recurring || (difference.numbersOnly && !allNumbers)) continue;
    if (Pattern(difference.askedBy).Matches(asked)) continue;
    for (size_t lone = 0; lone < read.size(); ++lone) {
      const size_t first = lone == 0 ? 1 : 0;
      const int shared = difference.of(read[first]), own = difference.of(read[lone]);
      bool othersAgree = true;
      for (size_t i = 0; i < read.size(); ++i) othersAgree &= i == lone || difference.of(read[i]) == shared;
      if (!othersAgree || own == shared || (difference.numbersOnly && own < shared)) continue;
      std::vector<std::string> others;
      for (size_t i = 0; i < read.size(); ++i) {
        if (i != lone) others.push_back(read[i].text);
      }
      return Lone{lone, fmt::format("alone differs in its {}: {} among {}", difference.name, read[lone].text,
                                    Join(others, ", "))};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string Giveaway(const std::string& question, const std::vector<ShownOption>& options) {
  return StandingOut(question, options);
}

std::string Telltale(const std::string& question, const std::vector<ShownOption>& options) {
  const std::optional<Lone> lone = LoneOne(question, options);
  return lone && options[lone->index].right ? "the right option " + lone->said : "";
}

void Telltales::Add(const std::string& kind, const std::string& question, const std::vector<ShownOption>& options) {
  Tally& tally = tallies_[kind];
  ++tally.asked;
  const std::optional<Lone> lone = LoneOne(question, options);
  if (!lone) return;
  ++tally.lone;
  if (!options[lone->index].right) return;
  if (tally.right++ == 0) tally.first = "the right option " + lone->said;
}

namespace {

/// The chance that a coin tossed `tosses` times falls heads `heads` times or more.
double AtLeastHeads(int heads, int tosses) {
  double chance = 0, ways = 1;  // ways of choosing k of the tosses, from k = 0 up
  for (int k = 0; k <= tosses; ++k) {
    if (k >= heads) chance += ways;
    ways = ways * (tosses - k) / (k + 1);
  }
  return std::ldexp(chance, -tosses);
}

}  // namespace

std::vector<std::string> Telltales::Faults() const {
  // A pattern is what chance would hardly give, even were the lone option right as often as wrong: a few lucky
  // questions of a kind whose right answer is now and then the one round number are not.
  constexpr double kHardlyByChance = 1e-3;
  std::vector<std::string> faults;
  for (const auto& [kind, tally] : tallies_) {
    // Right nearly always where it stands alone (three times in four), and in more than a quarter of the questions.
    if (tally.right < kFewestTold || 4 * tally.right < 3 * tally.lone || kShareTold * tally.right <= tally.asked ||
        AtLeastHeads(tally.right, tally.lone) >= kHardlyByChance) {
      continue;
    }
    faults.push_back(fmt::format("{}: in {} of {} questions, and of the {} with one option alone in its look, {}", kind,
                                 tally.right, tally.asked, tally.lone, tally.first));
  }
  return faults;
}

}  // namespace vorby
