/*
 * Builds the facts of a topic by running a number through a range and making one Fact of each
 * value. AdditionFacts finds the range and the kind of sum from the topic's key,
 * MultiplicationFacts from a table and its half. Family does the counting, and the small makers
 * above it word the question, its answer and its two list lines.
 */
#include "story/learn/facts/facts.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby::learn {
namespace {

constexpr char kBox[] = "□";
constexpr char kAdding[] = "learnadding", kSubtraction[] = "learnsubtraction";
constexpr int kLargestStep = 10;
constexpr int kFactsInHalfATable = 6;

struct Bonds {
  const char* key;
  int whole, first, last;
};
constexpr Bonds kBonds[] = {
    {"learnbonds5", 5, 0, 5},
    {"learnbonds10", 10, 0, 10},
    {"learnbonds20lower", 20, 0, 10},
    {"learnbonds20higher", 20, 10, 20},
};

struct Doubles {
  const char* key;
  int first, last;
};
constexpr Doubles kDoubles[] = {{"learndouble1", 0, 5}, {"learndouble2", 5, 10}};

/// A sum with a box where its answer goes.
Fact BoxSum(const std::string& sum, int answer) {
  // For "3 + □ = 10" and 7 the solved line is "3 + 7 = 10"; the sum itself serves as question,
  // prompt and hidden line.
  return {sum, answer, sum, Replace(sum, kBox, std::to_string(answer)), sum};
}

/// The bond `part` + the rest = `whole`, with either number hidden; its line in the list is the same either way, so
/// the list has each bond once, in order.
Fact Bond(int part, int whole, bool boxFirst) {
  const int rest = whole - part;
  // With part 3 and whole 10 this asks "□ + 7 = 10" for 3, or "3 + □ = 10" for 7.
  return boxFirst ? BoxSum(fmt::format("□ + {} = {}", rest, whole), part)
                  : BoxSum(fmt::format("{} + □ = {}", part, whole), rest);
}

Fact Double(int number) {
  const std::string question = fmt::format(fmt::runtime(OwnText("What is double {}?")), number);
  return {question, 2 * number, question, fmt::format("{} {}", question, 2 * number), question + " " + kBox};
}

Fact Product(int times, int table) {
  const std::string question = fmt::format("{} x {}", times, table);
  return {question, times * table, question + " =", fmt::format("{} = {}", question, times * table), question + " = ?"};
}

std::vector<Fact> Family(int first, int last, const auto& factOf) {
  std::vector<Fact> facts;
  for (int number = first; number <= last; ++number) facts.push_back(factOf(number));
  return facts;
}

// Gives 7 for "learnadding7"; a rest that does not parse as a number counts as 0.
int NumberIn(const std::string& key, const char* word) { return ParseInt(Replace(key, word, "")).value_or(0); }

}  // namespace

std::vector<Fact> AdditionFacts(const std::string& key, RandomSource& random) {
  for (const Bonds& bonds : kBonds) {
    if (key != bonds.key) continue;
    // Chance is drawn for each bond, so one list can mix both forms.
    return Family(bonds.first, bonds.last, [&](int part) { return Bond(part, bonds.whole, random.Chance()); });
  }
  for (const Doubles& doubles : kDoubles) {
    if (key == doubles.key) return Family(doubles.first, doubles.last, Double);
  }
  if (Contains(key, kAdding)) {
    const int added = NumberIn(key, kAdding);
    return Family(0, kLargestStep, [&](int to) { return BoxSum(fmt::format("{} + {} = □", to, added), to + added); });
  }
  if (Contains(key, kSubtraction)) {
    const int taken = NumberIn(key, kSubtraction);
    // Starting at the number taken keeps the answers from 0 to 10: for 7 the sums run from 7 - 7
    // to 17 - 7. Taking 0 starts at 1, which leaves out 0 - 0 and gives ten facts instead of
    // eleven.
    return Family(taken == 0 ? 1 : taken, taken + kLargestStep,
                  [&](int from) { return BoxSum(fmt::format("{} - {} = □", from, taken), from - taken); });
  }
  return {};
}

std::vector<Fact> MultiplicationFacts(int table, const std::string& half) {
  if (table < 1) return {};
  const int before = half == "lower" ? 0 : kFactsInHalfATable;
  return Family(before + 1, before + kFactsInHalfATable, [&](int times) { return Product(times, table); });
}

}  // namespace vorby::learn
