/*
 * Works out a row's rules into final texts and hands them out by entry number. The constructor
 * starts each attempt from the raw rules, resolves them all, and stops at the first attempt that
 * Sound accepts. Some rules draw a number between bounds; the others compute from entries that are
 * already resolved, so the order in ResolveAll matters.
 */
#include "topics/statistics/entries.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "topics/statistics/chart_row.h"

namespace vorby::topics::statistics {
namespace {

constexpr int kMostDraws = 100;

/// "2*sum|rand|3.7" has the keyword "2*sum" and the arguments 3 and 7.
struct Rule {
  explicit Rule(const std::string& text) {
    const std::vector<std::string> words = Split(text, "|");
    keyword = words.front();
    // Only the first and last parts count, so the "rand" in the middle is passed over. The point
    // separates arguments here and is not a decimal point.
    for (const std::string& argument : Split(words.back(), ".")) {
      const std::optional<int> number = ParseInt(argument);
      if (!number) throw RowFault(fmt::format("the rule {} needs whole numbers", text));
      arguments.push_back(*number);
    }
  }

  bool draws() const { return keyword == "rand" || keyword == "randTime" || keyword == "2*sum"; }

  /// A number that is not among those used, if the range still has one.
  int Draw(const std::set<double>& used, RandomSource& random) const {
    if (arguments.size() != 2) throw RowFault(keyword + " needs two bounds");
    const int low = arguments[0], high = arguments[1];
    int value = 0;
    // The limit ends the search when the range is used up; the last number drawn is then returned
    // although it repeats.
    for (int draw = 0; draw < kMostDraws; ++draw) {
      value = keyword == "2*sum" ? 2 * random.Range(low, high) : random.Between(low, high);
      if (!used.contains(value)) break;
    }
    return value;
  }

  std::string keyword;
  std::vector<int> arguments;
};

}  // namespace

Entries::Entries(const std::vector<std::string>& rules, RandomSource& random) {
  if (rules.size() < kOptions) throw RowFault("it needs four options");
  for (int draw = 0; draw < kMostDraws; ++draw) {
    // Resolving overwrites the rules with their results, so each attempt needs them afresh. If no
    // attempt is sound, the last one stands.
    texts_ = rules;
    ResolveAll(random);
    if (Sound()) return;
  }
}

const std::string& Entries::Text(int entry) const {
  if (entry < 1 || entry > std::ssize(texts_)) throw RowFault(fmt::format("it has no entry {}", entry));
  return texts_[entry - 1];
}

double Entries::Value(int entry) const {
  const std::optional<double> value = ParseReal(Text(entry));
  if (!value) throw RowFault(fmt::format("its entry {} is no number", entry));
  return *value;
}

void Entries::ResolveAll(RandomSource& random) {
  // Data come before options, because an option such as "sum|5.6" would otherwise find a rule
  // where it needs a number. Each of the three groups keeps its own set of used values.
  Resolve(kOtherRowEntry, kSecondLineEntry - 1, random);
  Resolve(kSecondLineEntry, std::ssize(texts_), random);
  Resolve(1, kOptions, random);
}

void Entries::Resolve(int first, int last, RandomSource& random) {
  std::set<double> used;
  for (int entry = first; entry <= last && entry <= std::ssize(texts_); ++entry) {
    std::string& text = texts_[entry - 1];
    // A literal stays as it is and does not count as used, so a draw may equal it. Among the
    // options, Sound notices that.
    if (!Contains(text, "|")) continue;
    const Rule rule(text);
    const double value = rule.draws() ? rule.Draw(used, random) : Compute(rule.keyword, rule.arguments);
    const bool time = rule.keyword == "randTime";
    text = FloatText(value) + (!time ? "" : random.Chance() ? ":00" : ":30");
    // Data may repeat a number, but not an hour.
    if (time || entry <= kOptions) used.insert(value);
  }
}

double Entries::Compute(const std::string& keyword, const std::vector<int>& entries) const {
  // For entries of 4 and 9, "sum" gives 13, "subtract" gives 4 - 9 = -5, and "avg" gives 2 * 13 /
  // 2 = 13, which stands for a mean of 6.5.
  double total = 0;
  for (const int entry : entries) total += Value(entry);
  if (keyword == "sum") return total;
  // Twice the mean, which the row's increment of 0.5 halves again: so that options can end in a half.
  if (keyword == "avg") return 2 * total / entries.size();
  if (keyword == "subtract" && entries.size() == 2) return Value(entries[0]) - Value(entries[1]);
  throw RowFault(fmt::format("there is no rule {} for {} entries", keyword, entries.size()));
}

bool Entries::Sound() const {
  std::set<std::string> options;
  for (int entry = 1; entry <= kOptions; ++entry) {
    // A word counts as 0 and so passes as whole. A fraction does not: "avg" over three entries
    // that total 10 gives 20 / 3, and the row is drawn again.
    const double value = ParseReal(Text(entry)).value_or(0);
    if (value != std::floor(value) || !options.insert(Text(entry)).second) return false;
  }
  return true;
}

}  // namespace vorby::topics::statistics
