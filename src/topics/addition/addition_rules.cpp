/*
 * Draws a starting number to suit a rule's key. RandomInt looks in the table of plain ranges
 * first, then reads the key by pattern and passes its amount to one of two helpers, by whether the
 * sum crosses a ten.
 */
#include "topics/addition/addition_rules.h"

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"

namespace vorby::topics::AdditionRules {
namespace {

struct PlainRule {
  std::string_view key;
  int low, high;
};

constexpr PlainRule kPlainRules[] = {
    {"sub1", 2, 9},    {"sub2", 3, 9},    {"sub3", 4, 9},    {"sub4", 5, 9},     {"sub5", 6, 9},      {"add1+", 10, 18},
    {"add2+", 10, 17}, {"add3+", 10, 16}, {"add4+", 10, 15}, {"sub1+", 11, 19},  {"sub2+", 12, 19},   {"sub3+", 13, 19},
    {"sub4+", 14, 19}, {"add9++", 1, 99}, {"sub9+E", 9, 99}, {"add10+E", 1, 99}, {"sub10+E", 11, 99},
};

int WithoutExchange(bool adding, int amount, RandomSource& random) {
  // Taking 8 starts at 18, the first two-digit number with enough units. Draws that would cross a
  // ten are thrown back.
  const int low = amount <= 5 ? 20 : adding ? 10 : 10 + amount;
  while (true) {
    const int number = random.Between(low, 99);
    if (adding ? number % 10 + amount <= 9 : number % 10 >= amount) return number;
  }
}

int WithExchange(bool adding, int amount, RandomSource& random) {
  constexpr int kTensChoices = 9;
  // One draw settles tens and units together. With amount 3, index 20 is row 2 and tens 2: adding
  // gives 27, which reaches 30, and taking gives 32, which falls to 29.
  const int index = random.Range(0, kTensChoices * amount);
  const int row = index / kTensChoices, tens = index % kTensChoices;
  return adding ? 10 * tens + 9 - row : 10 * (tens + 1) + row;
}

}  // namespace

int RandomInt(std::string_view rule, RandomSource& random) {
  for (const PlainRule& plain : kPlainRules) {
    if (plain.key == rule) return random.Between(plain.low, plain.high);
  }
  static const Pattern kGraded(R"(^(add|sub)([1-8])\+([+E])$)");
  const auto match = kGraded.Find(rule);
  if (!match) return 0;
  const bool adding = match->groups[1] == "add";
  const int amount = ParseInt(match->groups[2]).value();
  return match->groups[3] == "+" ? WithoutExchange(adding, amount, random) : WithExchange(adding, amount, random);
}

}  // namespace vorby::topics::AdditionRules
