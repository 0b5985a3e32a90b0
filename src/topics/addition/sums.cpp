/*
 * Turns a topic key into a finished sum: its text, its answer and, for some keys, a picture. The
 * keys map to functions that draw numbers and build a `Sum`; the map is filled once, from a table
 * of spans, a table of grades and a list of named rules. `MakeSum` looks up one function and runs
 * it, and `IsKey` tells beforehand whether that look-up will succeed. Decimal sums are worked in
 * whole hundredths and flagged as such, so the arithmetic stays exact until the number is written.
 * `WrongValues` stands apart from the map and needs only an answer.
 */
#include "topics/addition/sums.h"

#include <cmath>
#include <map>
#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/text_reader.h"
#include "topics/addition/addition_rules.h"
#include "topics/common/pictures/models.h"
#include "topics/common/span.h"

namespace vorby::topics::addition {
namespace {

using Rule = std::function<Sum(Asking&)>;
using Rules = std::map<std::string, Rule>;
using std::to_string;

constexpr char kPartWholeText[] = "What is the number missing from the part whole model below?";
constexpr char kBarModelText[] = "What is the number missing from the bar model below?";
// Counting on or back from a number, in the pupil's language.
constexpr char kCountBackText[] = "Start at {} and count back {}.";
constexpr char kCountOnText[] = "Start at {} and count on {}.";
constexpr char kGridText[] = "What is the sum of the two numbers shown below on the place value grid?";

/// Whether the pupil's language has its own words for `english`.
bool HasOwnWords(const char* english) { return OwnText(english) != english; }

int Fresh(Asking& asking, Span span) { return asking.FreshBetween(span.low, span.high); }
// Hands `Fresh` the draw itself and not a number, so that it can call for one whenever it needs
// to.
int FreshByRule(Asking& asking, const std::string& rule) {
  return asking.Fresh([&] { return AdditionRules::RandomInt(rule, asking.random); });
}

Sum Plus(int a, int b) { return {fmt::format("{} + {} =", a, b), a + b, a, b}; }
Sum Minus(int a, int b) { return {fmt::format("{} - {} =", a, b), a - b, a, b}; }
using Form = Sum (*)(int, int);

// Plain sums and differences.

struct SpannedKey {
  const char* key;
  Form form;
  // Both ends are included, so a span with equal ends fixes the number: "add11" runs from 1 + 11
  // to 19 + 11.
  Span first, second;
};

// The spans of the differences keep the answer at 1 or more: "sub11" starts from 12, and the least
// of "sub2digitfrom3digit" is 100 - 99.
constexpr SpannedKey kSpannedKeys[] = {
    {"add1", Plus, {1, 8}, {1, 1}},
    {"add2", Plus, {1, 7}, {2, 2}},
    {"add3", Plus, {2, 6}, {3, 3}},
    {"add4", Plus, {1, 5}, {4, 4}},
    {"add5", Plus, {1, 4}, {5, 5}},
    {"add11", Plus, {1, 19}, {11, 11}},
    {"add12", Plus, {1, 19}, {12, 12}},
    {"sub11", Minus, {12, 30}, {11, 11}},
    {"sub12", Minus, {13, 31}, {12, 12}},
    {"add1-4+", Plus, {10, 15}, {1, 4}},
    {"adding1digitand2digitnums", Plus, {10, 99}, {1, 9}},
    {"adding2digitand2digitnums", Plus, {10, 99}, {10, 99}},
    {"adding3digitand3digitnums", Plus, {100, 999}, {100, 999}},
    {"sub2digitfrom3digit", Minus, {100, 999}, {10, 99}},
};

/// Sums whose first number comes from `AdditionRules`: each amount is a key of its own, such as "add3++".
struct Grade {
  // "add" makes a sum; anything else makes a difference.
  const char* verb;
  const char* suffix;
  // Each amount in the span becomes a key: verb, amount and suffix joined. The same text names the
  // rule in `AdditionRules`.
  Span amounts;
  /// A key that mixes several amounts.
  const char* mixedKey = nullptr;
  // Read only where `mixedKey` is set. It can be narrower than `amounts`: "add1-8++" leaves out
  // the 9 that "add9++" asks.
  Span mixed{};
};

// "+E" for adding takes two rows because it skips 9.
constexpr Grade kGrades[] = {
    {"add", "+", {1, 4}},
    {"add", "++", {1, 9}, "add1-8++", {1, 8}},
    {"add", "+E", {1, 8}, "add3-8+E", {3, 8}},
    {"add", "+E", {10, 10}},
    {"sub", "", {1, 5}},
    {"sub", "+", {1, 4}},
    {"sub", "++", {1, 8}, "sub2-8++", {2, 8}},
    {"sub", "+E", {1, 10}, "sub2-8+E", {2, 8}},
};

// The returned function keeps a reference to `grade`, so it must be given an element of the static
// table and not a temporary. `amounts` is copied, as callers pass one made on the spot.
Rule Graded(const Grade& grade, Span amounts) {
  return [&grade, amounts](Asking& asking) {
    const int amount = Draw(asking, amounts);
    // The rule is named after the amount drawn, not after the key asked: when "add1-8++" draws 3,
    // the first number comes from the rule "add3++".
    const int first = FreshByRule(asking, fmt::format("{}{}{}", grade.verb, amount, grade.suffix));
    return std::string_view(grade.verb) == "add" ? Plus(first, amount) : Minus(first, amount);
  };
}

/// The first number's span depends on the second number.
Rule Dependent(Form form, Span second, Span (*first)(int second)) {
  return [=](Asking& asking) {
    // Drawn first, since the span of the other number is worked out from it.
    const int b = Draw(asking, second);
    return form(Fresh(asking, first(b)), b);
  };
}

Sum BridgeByOneOrTwo(Asking& asking) {
  // The rule for adding one supplies the first number even when two is then added.
  const int a = FreshByRule(asking, "add1+E");
  return Plus(a, Draw(asking, {1, 2}));
}

Sum ThreeNumbers(Asking& asking) {
  const int a = Fresh(asking, {1, 9}), b = Draw(asking, {1, 9}), c = Draw(asking, {1, 9});
  // The operand fields have room for two numbers, so the third is found only in the text and the
  // answer.
  return {fmt::format("{} + {} + {} =", a, b, c), a + b + c, a, b};
}

Sum AddPowerOfTen(Asking& asking) {
  const bool powerLast = asking.random.Chance();
  const int power = asking.random.Pick({10, 100, 1000}), other = Fresh(asking, {1, 999});
  return powerLast ? Plus(other, power) : Plus(power, other);
}

Sum SubtractPowerOfTen(Asking& asking) {
  const int power = asking.random.Pick({10, 100, 1000});
  // Starting from 1010 keeps the answer at 10 or more even when 1000 is taken away.
  return Minus(Fresh(asking, {1010, 1099}), power);
}

// Number bonds and their models.

Sum Bond(int whole, int known) { return {fmt::format("{} + □ = {}", known, whole), whole - known, whole, known}; }

Sum BondToFive(Asking& asking, bool withModel) {
  const int missing = Fresh(asking, {1, 4}), known = 5 - missing;
  Sum sum{fmt::format("? + {} = 5", known), missing, missing, known};
  if (withModel) sum.picture = pictures::PartWhole("5", {to_string(known), "?"});
  return sum;
}

/// Two parts that make less than `limit`.
std::pair<int, int> PartsWithin(Asking& asking, int limit) {
  // With a limit of 10 the parts are at most 5 and 4, so their sum runs from 2 to 9; with 20 it
  // stops at 19.
  const int a = Fresh(asking, {1, limit / 2});
  return {a, Draw(asking, {1, limit / 2 - 1})};
}

// The catch-up assessment gets both parts and is asked for the whole; the other games get the
// whole and one part.
Sum BondWithin(Asking& asking, int limit) {
  if (asking.mode == Mode::Rating) {
    const auto [a, b] = PartsWithin(asking, limit);
    return {fmt::format("{} + {} = □", a, b), a + b, a, b};
  }
  const int whole = Fresh(asking, {1, limit - 1});
  // The known part may be 0 but never the whole, so the missing part is at least 1. A whole of 1
  // leaves only 0 to draw.
  return Bond(whole, Draw(asking, {0, whole - 1}));
}

Sum BondTo(Asking& asking, int whole) { return Bond(whole, Draw(asking, {0, whole - 1})); }

Sum PartWholeBond(Asking& asking, int whole) {
  // Unlike the written bonds, this leaves out 0, so both parts of the model hold something.
  const int known = Draw(asking, {1, whole - 1});
  return {.text = kPartWholeText,
          .ans = whole - known,
          .picture = pictures::PartWhole(to_string(whole), {to_string(known), "?"})};
}

pictures::Bar BarOf(int amount) { return {to_string(amount), static_cast<float>(amount)}; }

Sum BarBond(Asking& asking, int whole) {
  const int known = Draw(asking, {1, whole - 1}), missing = whole - known;
  // The label hides the missing number, but its bar is still given the real amount: 3 known of 10
  // gives a "?" bar of 7.
  return {.text = kBarModelText,
          .ans = missing,
          .picture = pictures::BarModel(to_string(whole), {BarOf(known), {"?", static_cast<float>(missing)}})};
}

Sum BarSum(Asking& asking, int limit) {
  const auto [a, b] = PartsWithin(asking, limit);
  return {.text = kBarModelText, .ans = a + b, .picture = pictures::BarModel("?", {BarOf(a), BarOf(b)})};
}

// Missing numbers and counting.

Sum MissingTens(Asking& asking) {
  // The answer is the value of the tens, not their digit: "300 + _ + 5 = 345" wants 40.
  const int hundreds = 100 * Draw(asking, {1, 9}), tens = 10 * Fresh(asking, {1, 9}), ones = Draw(asking, {1, 9});
  return {fmt::format("{} + _ + {} = {}", hundreds, ones, hundreds + tens + ones), tens};
}

// Blanks out either operand at random. With 7, '-' and 3 the question is "7 - _ = 4", answer 3, or
// "_ - 3 = 4", answer 7. Any sign but '+' is worked as a subtraction.
Sum MissingOperand(Asking& asking, int a, char sign, int b) {
  const char* blank = asking.mode == Mode::Rating ? "?" : "_";
  const int result = sign == '+' ? a + b : a - b;
  if (asking.random.Chance()) return {fmt::format("{} {} {} = {}", a, sign, blank, result), b};
  return {fmt::format("{} {} {} = {}", blank, sign, b, result), a};
}

Sum MissingAddend(Asking& asking) {
  const int a = Draw(asking, {1, 19});
  return MissingOperand(asking, a, '+', Fresh(asking, {1, 19}));
}

Sum MissingInDifference(Asking& asking) {
  const int a = Draw(asking, {5, 19});
  // Stopping at one less than the first number keeps the result above 0.
  return MissingOperand(asking, a, '-', Fresh(asking, {1, a - 1}));
}

Sum MissingOnesTaken(Asking& asking) {
  const int a = Fresh(asking, {100, 999}), b = Draw(asking, {1, 9});
  return {fmt::format("{} - _ = {}", a, a - b), b};
}

Sum CountBack(Asking& asking) {
  const int a = Fresh(asking, {6, 19}), b = Draw(asking, {1, 4});
  // The wording is known only at run time, so the compiler can't check its placeholders. A
  // translation that asks for more than these two values makes `format` throw.
  Sum sum{fmt::format(fmt::runtime(OwnText(kCountBackText)), a, b), a - b, a, b};
  sum.translated = HasOwnWords(kCountBackText);
  return sum;
}

Sum CountInPowersOfTen(Asking& asking) {
  constexpr int kMillion = 1'000'000;
  // `pow` works in floating point, so its result is rounded to get an exact power.
  const int power = RoundHalfAway(std::pow(10, Fresh(asking, {1, 6})));
  // Starting above the power keeps a count back at 1 or more. For 100 the start lies between 101
  // and 999. For a million it stops at 8,999,999, so that counting on ends at 9,999,999 at most,
  // still seven digits.
  const int start = Draw(asking, {power + 1, (power == kMillion ? 9 : 10) * power - 1});
  const bool back = asking.random.Chance();
  const auto written = [&](int n) { return asking.mode == Mode::CatchUp ? to_string(n) : WithCommas(n); };
  const char* words = back ? kCountBackText : kCountOnText;
  Sum sum{fmt::format(fmt::runtime(OwnText(words)), written(start), written(power)),
          back ? start - power : start + power};
  sum.translated = HasOwnWords(words);
  return sum;
}

// Decimals and place value.

Sum AddDecimals(Asking& asking) {
  // These are hundredths: 25 and 31 are asked as "0.25 + 0.31" with 56 as the answer. The largest
  // sum is 98, so it stays below one whole.
  const int a = Fresh(asking, {10, 49}), b = Draw(asking, {10, 49});
  return {.text = Hundredths(a) + " + " + Hundredths(b), .ans = a + b, .decimal = true};
}

Sum SubtractDecimals(Asking& asking) {
  // Taking at most 11 less than the first number leaves at least 0.11: from 50 the most that goes
  // is 39.
  const int a = Fresh(asking, {50, 99}), b = Draw(asking, {10, a - 11});
  return {.text = Hundredths(a) + " - " + Hundredths(b), .ans = a - b, .decimal = true};
}

Sum AddTenToTable(Asking& asking) {
  const int tens = Fresh(asking, {1, 9}), ones = Draw(asking, {1, 9});
  return {.text = "Add 10 to the number shown below in the place value table.",
          .ans = 10 * tens + ones + 10,
          .picture = pictures::PlaceValueTable({"Tens", "Ones"}, {Characters(to_string(10 * tens + ones))})};
}

/// Two numbers with these leading digits, followed by `places` more, on a grid with these headings.
Sum GridSum(Asking& asking, int a, int b, int places, const std::vector<std::string>& headings) {
  std::vector<std::vector<std::string>> rows;
  int total = 0;
  for (int number : {a, b}) {
    // Appends random digits to the leading one, changing only the loop's copy. A leading 3 with
    // one more place may become 37.
    for (int place = 0; place < places; ++place) number = 10 * number + Draw(asking, {0, 8});
    // Padding with noughts gives every heading a digit: 37 under three headings is "037", which
    // reads as 0.37 under ones, tenths and hundredths.
    rows.push_back(Characters(fmt::format("{:0{}}", number, headings.size())));
    total += number;
  }
  return {.text = kGridText, .ans = total, .picture = pictures::PlaceValueTable(headings, rows)};
}

Sum WholeGridSum(Asking& asking, int digits) {
  const std::vector<std::string> headings{"Hundreds", "Tens", "Ones"};
  const int a = Fresh(asking, {1, 7});
  // The leading digits add up to 8 at most and the others stop at 8, so the total needs no extra
  // column: at most 96 with two digits and 976 with three. The headings are cut from the right, so
  // two digits get tens and ones.
  return GridSum(asking, a, Draw(asking, {1, 8 - a}), digits - 1, {headings.end() - digits, headings.end()});
}

Sum DecimalGridSum(Asking& asking) {
  const int a = Fresh(asking, {1, 4});
  Sum sum = GridSum(asking, a, Draw(asking, {1, 4}), 1, {"Ones", "Tenths", "Hundredths"});
  sum.decimal = true;
  return sum;
}

template <class Value>
Rule With(Sum (*rule)(Asking&, Value), Value value) {
  // Copies the rule and its argument into the function, which outlives this call.
  return [=](Asking& asking) { return rule(asking, value); };
}

Rules NamedRules() {
  return {
      {"add1-2+E", BridgeByOneOrTwo},
      {"add2-5", Dependent(Plus, {2, 5},
                           [](int b) {
                             // Keeps the sum at 9 or less: with 5 to add, the first number is 1 to
                             // 4.
                             return Span{1, 9 - b};
                           })},
      {"sub1-5", Dependent(Minus, {1, 5},
                           [](int b) {
                             // Keeps the difference at 1 or more.
                             return Span{b + 1, 9};
                           })},
      {"sub1-4+", Dependent(Minus, {1, 4},
                            [](int b) {
                              // Keeps the difference at 10 or more: taking 4 starts from 14 to 18.
                              return Span{b + 10, 18};
                            })},
      {"adding3nums", ThreeNumbers},
      {"addmult10", AddPowerOfTen},
      {"submult10", SubtractPowerOfTen},
      {"numberbonds5only", With(BondToFive, false)},
      {"numberbonds5PW", With(BondToFive, true)},
      {"numberbonds10", With(BondWithin, 10)},
      {"numberbonds20", With(BondWithin, 20)},
      {"numberbonds10only", With(BondTo, 10)},
      {"numberbonds20only", With(BondTo, 20)},
      {"numberbonds10PW", With(PartWholeBond, 10)},
      {"numberbonds20PW", With(PartWholeBond, 20)},
      {"numberbonds10BM", With(BarBond, 10)},
      {"numberbonds20BM", With(BarBond, 20)},
      {"sums10BM", With(BarSum, 10)},
      {"sums20BM", With(BarSum, 20)},
      {"missnum", MissingTens},
      {"misnum2", MissingOnesTaken},
      {"missnum3", MissingAddend},
      {"missnum4", MissingInDifference},
      {"Backwards", CountBack},
      {"countingpowersof10", CountInPowersOfTen},
      {"adddec", AddDecimals},
      {"subdec", SubtractDecimals},
      {"add10+EPVG", AddTenToTable},
      {"adding2digitand2digitnumsPVG", With(WholeGridSum, 2)},
      {"adding3digitand3digitnumsPVG", With(WholeGridSum, 3)},
      {"adddecPVG", DecimalGridSum},
  };
}

// Assigning by key means that a key appearing in two sources keeps the last rule given, without
// any warning.
Rules MakeRules() {
  Rules rules = NamedRules();
  for (const SpannedKey& row : kSpannedKeys) {
    // The captured row is an element of a static table, so the reference stays valid after the
    // loop.
    rules[row.key] = [&row](Asking& asking) {
      const int a = Fresh(asking, row.first);
      return row.form(a, Draw(asking, row.second));
    };
  }
  for (const Grade& grade : kGrades) {
    for (int amount = grade.amounts.low; amount <= grade.amounts.high; ++amount) {
      rules[fmt::format("{}{}{}", grade.verb, amount, grade.suffix)] = Graded(grade, {amount, amount});
    }
    if (grade.mixedKey) rules[grade.mixedKey] = Graded(grade, grade.mixed);
  }
  return rules;
}

const Rules& AllRules() {
  // Built at the first call and then shared, so it is ready even for a caller that runs while
  // other static objects are being set up.
  static const Rules kRules = MakeRules();
  return kRules;
}

}  // namespace

bool IsKey(const std::string& key) { return AllRules().contains(key); }

bool IsCatchUpKey(const std::string& key) {
  // Pictured keys are known by their endings alone, so a new one must end in one of these to be
  // kept out of the assessment. An unknown key is not caught here.
  const bool pictured = key.ends_with("PW") || key.ends_with("BM") || key.ends_with("PVG");
  return !pictured && key != "numberbonds5only" && key != "Backwards" && key != "missnum3" && key != "missnum4";
}

// `at` throws for an unknown key.
Sum MakeSum(const std::string& key, Asking& asking) { return AllRules().at(key)(asking); }

std::string Hundredths(int count) { return FloatText(count / 100.0); }

std::vector<int> WrongValues(int answer, bool decimal, int count, RandomSource& random) {
  const int lowest = std::max(0, answer - 10);
  // Nought also divides by ten, but it is left to the near misses below.
  if (!decimal && answer != 0 && answer % 10 == 0) {
    // Among near misses a round answer would be the one round number, so a ten too many or too few is a miss too,
    // and so on for a hundred and a thousand.
    std::vector<int> misses(answer + 10 - lowest);
    // For 40 this lists 30 to 49, the answer included, and the steps below add 20, 50 and 30
    // again. `ChosenSlips` gets the list with its repeats.
    std::iota(misses.begin(), misses.end(), lowest);
    misses.push_back(answer - 20);
    // Stops at the first power that does not divide the answer: 300 gains 310, 290, 400 and 200,
    // but nothing a thousand away.
    for (int power = 10; power <= 1000 && answer % power == 0; power *= 10)
      misses.insert(misses.end(), {answer + power, answer - power});
    return ChosenSlips(answer, misses, count, random);
  }
  const auto written = [&](int value) { return decimal ? Hundredths(value) : to_string(value); };
  // A decimal's misses are written to as many places as it is, since "0.2" among "0.19" and "0.27" is the one
  // that is not the sum: counted in its last place, they run from ten below it to nine above, as a whole number's.
  const int place = !decimal ? 1 : answer % 100 == 0 ? 100 : answer % 10 == 0 ? 10 : 1;
  const auto miss = [&] {
    for (;;) {
      // For 0.60 the last place is tenths, so this draws from 0 to 15, which stands for 0 to 1.5.
      const int last = random.Between(std::max(0, answer / place - 10), answer / place + 9);
      // A last digit of 0 would be written with fewer places, so it is drawn again: 10 tenths
      // would read "1". Whole numbers have no places to lose. The span holds at least ten numbers
      // in a row, so the loop can always find one that passes.
      if (!decimal || place == 100 || last % 10 != 0) return last * place;
    }
  };
  // The misses are compared as texts, in the form the pupil sees, and turned back into numbers
  // afterwards.
  const std::vector<std::string> wrong = WrongAnswers(written(answer), count, [&] { return written(miss()); });
  std::vector<int> values;
  for (const std::string& text : wrong) {
    const double value = ParseReal(text).value_or(0);
    // Rounding matters: 0.29 * 100 comes out just under 29, and a plain cast would make it 28.
    values.push_back(static_cast<int>(std::lround(decimal ? value * 100 : value)));
  }
  return values;
}

std::string BondInWords(int whole, int part) {
  // The numbered placeholders let a translation name the whole before the part.
  return fmt::format(fmt::runtime(OwnText("Complete this number bond: {0} and ? make {1}.")), part, whole);
}

}  // namespace vorby::topics::addition
