/*
 * Builds an algebra question from a key and a row's wording. The key selects a kind, whose
 * function draws the numbers and letters and returns the texts to put into the wording, together
 * with the options. `AlgebraQuestion` then fills the placeholders in their listed order and
 * shuffles the options into a choice. Two orders hold this together: the fillings match the kind's
 * placeholders one for one, and the right option comes first until the shuffle. `WordingFault`
 * checks a row against the same table without drawing anything.
 */
#include "topics/algebra/kinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/strings.h"

namespace vorby::topics::algebra {
namespace {

using std::to_string;
using Texts = std::vector<std::string>;

constexpr int kWrongOptions = 3;
/// Without l and o, as "3l" and "5o" read as numbers.
constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyz";

/// What a kind draws: a text for each of its placeholders, and the options, the right one first.
struct Drawn {
  Texts fillings, options;
  // Set only by the sequences, which show their terms here.
  std::string secondLine;
  /// Asked in place of the row's own wording.
  std::string otherWording;
};

// Draws evenly from the numbers other than `taken`, without trying again. The draw must leave out
// `high`, since moving up past `taken` brings it back: from 1 to 5 with 3 taken, 2 stays 2, 3
// becomes 4 and 4 becomes 5. `taken` must itself lie in the range.
int Other(int taken, int low, int high, RandomSource& random) {
  const int drawn = random.Range(low, high);
  return drawn >= taken ? drawn + 1 : drawn;
}

std::pair<std::string, std::string> TwoLetters(RandomSource& random) {
  constexpr int kLast = static_cast<int>(kLetters.size()) - 1;
  const int first = random.Between(0, kLast), second = Other(first, 0, kLast, random);
  return {std::string(1, kLetters[first]), std::string(1, kLetters[second])};
}

// Draws a second letter and drops it, so it uses up as much of the random source as `TwoLetters`
// does.
std::string Letter(RandomSource& random) { return TwoLetters(random).first; }

std::string Term(int coefficient, const std::string& letters) { return to_string(coefficient) + letters; }

Texts WithWrongOnes(const std::string& right, const std::function<std::string()>& draw) {
  Texts options = WrongAnswers(right, kWrongOptions, draw);
  // The right option goes in front because `AlgebraQuestion` takes the first one as the answer.
  options.insert(options.begin(), right);
  return options;
}

/// `slip` is what comes of using the opposite operation.
Texts NearMisses(int answer, RandomSource& random, std::optional<int> slip = {}) {
  constexpr int kMostBelow = 5, kMostAbove = 4;
  return WithWrongOnes(to_string(answer), [&] {
    // `exchange` empties `slip` as it is read, so the slip is offered on the first call only and
    // later calls draw around the answer. An offset of 0 gives the answer itself, which
    // `WrongAnswers` is told of through `right`.
    return to_string(slip ? *std::exchange(slip, std::nullopt) : answer + random.Between(-kMostBelow, kMostAbove));
  });
}

Drawn MissingAddend(Asking& asking) {
  // The addend stays below the total, so the answer is at least 1. A total of 8 with an addend of
  // 3 has the answer 5 and the slip 11.
  const int total = asking.random.Between(5, 10), addend = asking.FreshBetween(1, total - 1);
  return {{Letter(asking.random), to_string(addend), to_string(total)},
          NearMisses(total - addend, asking.random, total + addend)};
}

Drawn MissingStart(Asking& asking) {
  // The number left is the second filling and goes to "£", while "^" takes the number taken away.
  const int taken = asking.random.Between(1, 4), left = asking.FreshBetween(taken + 1, 9);
  return {{Letter(asking.random), to_string(taken), to_string(left)},
          NearMisses(taken + left, asking.random, taken - left)};
}

Drawn MissingFactor(Asking& asking) {
  // The product is made from the two factors, so the division always comes out whole.
  const int factor = asking.FreshBetween(1, 5), missing = asking.random.Between(1, 5);
  return {{Letter(asking.random), to_string(factor), to_string(factor * missing)}, NearMisses(missing, asking.random)};
}

/// `sign` is 1 to add the constant and -1 to take it away.
template <int sign>
Drawn Substitution(Asking& asking) {
  const std::string letter = Letter(asking.random);
  const int value = asking.FreshBetween(1, 5), times = asking.random.Between(2, 5);
  const int constant = asking.random.Between(1, 4);
  // With 3 times, a value of 4 and a constant of 2, adding gives 14 with the slip 10, and taking
  // away gives 10 with the slip 14.
  return {{Term(times, letter), letter, to_string(value), to_string(constant)},
          NearMisses(times * value + sign * constant, asking.random, times * value - sign * constant)};
}

Drawn Sequence(Asking& asking) {
  constexpr int kTerms = 4;
  const int first = asking.FreshBetween(1, 5), step = asking.random.Between(2, 5);
  Texts terms;
  for (int term = 0; term < kTerms; ++term) terms.push_back(to_string(first + term * step));
  Drawn drawn{.secondLine = Join(terms, ", ") + "..."};
  // Either asks for the rule, keeping the row's wording, or for the next term, which needs a
  // wording of its own.
  if (asking.random.Chance()) {
    const auto rule = [&](int added) {
      return fmt::format("{} {} to the previous number.", asking.mode == Mode::Practice ? "Add" : "add", added);
    };
    // Steps from 1 to `step` + 4 give at least five wrong rules to find three among.
    drawn.options = WithWrongOnes(rule(step), [&] { return rule(asking.random.Between(1, step + 4)); });
  } else {
    drawn.otherWording = "What is the next number in the sequence?";
    // From 3 in steps of 4 the terms are 3, 7, 11 and 15, and the answer is 3 + 4 * 4 = 19.
    drawn.options = NearMisses(first + kTerms * step, asking.random);
  }
  return drawn;
}

Drawn PairWithTotal(Asking& asking) {
  const int total = asking.FreshBetween(3, 10), first = asking.random.Between(1, total - 1), second = total - first;
  const auto pair = [](int a, int b) { return fmt::format("{} and {}", a, b); };
  // The wrong pairs miss the total by one less, one more and two more, so none can be right too:
  // for 7 as "3 and 4" they make 6, 8 and 9.
  return {{to_string(total)},
          {pair(first, second), pair(first - 1, second), pair(first, second + 1), pair(first + 1, second + 1)}};
}

Drawn TwoUnknowns(Asking& asking) {
  const auto letters = TwoLetters(asking.random);
  // With equal coefficients, one less of the first and one more of the second would be right too.
  const int a = asking.FreshBetween(1, 5), b = Other(a, 1, 5, asking.random);
  // Starting at 2 keeps the wrong values, which go one lower, at 1 or more.
  const int u = asking.random.Between(2, 5), v = asking.random.Between(2, 5);
  const auto values = [&](int first, int second) {
    return fmt::format("{} = {}, {} = {}", letters.first, first, letters.second, second);
  };
  // With 2 and 3 as coefficients and 4 and 5 as values the total is 23, while the wrong pairs make
  // 25, 20 and 24.
  return {{Term(a, letters.first), Term(b, letters.second), to_string(a * u + b * v)},
          {values(u, v), values(u + 1, v), values(u, v - 1), values(u - 1, v + 1)}};
}

Drawn ProductOfTerms(Asking& asking) {
  const auto [x, y] = TwoLetters(asking.random);
  const int times = asking.FreshBetween(2, 5);
  // The right option swaps the letters, so it is not a plain copy of the question: 3a and b make
  // "3ba", beside "4ba", "3bb" and "3aa".
  return {{Term(times, x), y}, {Term(times, y + x), Term(times + 1, y + x), Term(times, y + y), Term(times, x + x)}};
}

Drawn ReorderedSum(Asking& asking) {
  const auto [x, y] = TwoLetters(asking.random);
  // The coefficients must differ, or swapping them between the letters would give a right sum
  // again. For 2a and 5b the answer is "5b + 2a", and the wrong ones are "5a + 2b", "5b + 5a" and
  // "2b + 5b".
  const int a = asking.FreshBetween(2, 5), b = Other(a, 2, 5, asking.random);
  const auto sum = [](const std::string& first, const std::string& second) { return first + " + " + second; };
  return {{Term(a, x), Term(b, y)},
          {sum(Term(b, y), Term(a, x)), sum(Term(b, x), Term(a, y)), sum(Term(b, y), Term(b, x)),
           sum(Term(a, y), Term(b, y))}};
}

Drawn ExpressionFromWords(Asking& asking) {
  static const std::map<int, std::string> kWords{{2, "double"}, {3, "triple"}, {4, "quadruple"}};
  const std::string letter = Letter(asking.random);
  // `times` must stay within the words listed above, or `at` throws.
  const int times = asking.FreshBetween(2, 4), added = asking.random.Between(1, 9);
  const auto sum = [&](int a, int b) { return fmt::format("{} + {}", Term(a, letter), b); };
  return {{kWords.at(times), letter, to_string(added)},
          {sum(times, added), sum(times + 1, added), sum(times, added + 1), sum(times + 1, added + 1)}};
}

struct Kind {
  Drawn (*draw)(Asking&);
  /// In the order in which they are filled, so one that holds another comes first.
  Texts placeholders;
};

// "n&" stands before "&" because filling "&" first would turn "n&" into "n" and a letter, and the
// coefficient would find no place.
const std::map<std::string, Kind> kKinds{
    {"Algebra1", {MissingAddend, {"&", "£", "^"}}},
    {"Algebra2", {MissingStart, {"&", "^", "£"}}},
    {"Algebra3", {MissingFactor, {"&", "£", "^"}}},
    {"Algebra4", {Substitution<1>, {"n&", "&", "£", "*"}}},
    {"Algebra5", {Substitution<-1>, {"n&", "&", "£", "*"}}},
    {"Algebra6", {Sequence, {}}},
    {"Algebra7", {PairWithTotal, {"£"}}},
    {"Algebra8", {TwoUnknowns, {"£1&1", "£2&2", "^"}}},
    {"Algebra9", {ProductOfTerms, {"£L1", "L2"}}},
    {"Algebra10", {ReorderedSum, {"£1&1", "£2&2"}}},
    {"Algebra11", {ExpressionFromWords, {"*", "&", "£"}}},
};

}  // namespace

Question AlgebraQuestion(const std::string& key, const std::string& wording, Asking& asking) {
  const Kind& kind = kKinds.at(key);
  const Drawn drawn = kind.draw(asking);
  Question question{.text = drawn.otherWording.empty() ? wording : drawn.otherWording, .secondLine = drawn.secondLine};
  for (size_t i = 0; i < kind.placeholders.size(); ++i) {
    // Each pass works on the text left by the one before. The fillings hold none of the
    // placeholders, so a later pass can't change an earlier filling.
    question.text = Replace(question.text, kind.placeholders[i], drawn.fillings.at(i));
  }
  const std::string& right = drawn.options.front();
  question.answer =
      OneOf(right, WithALookAlike(right, {drawn.options.begin() + 1, drawn.options.end()}), asking.random);
  return question;
}

std::string WordingFault(const std::string& key, const std::string& wording) {
  const auto kind = kKinds.find(key);
  if (kind == kKinds.end()) return "there is no topic " + key;
  for (const std::string& placeholder : kind->second.placeholders) {
    if (!Contains(wording, placeholder)) return "its question has no " + placeholder;
  }
  // Reached with an empty wording only by a kind without placeholders, the sequences; the others
  // have already reported a missing one.
  return wording.empty() ? "it has no question" : "";
}

}  // namespace vorby::topics::algebra
