/*
 * Draws the sums of the multiplication and division topics and makes the wrong answers to go with
 * them. A table maps each topic key to a rule; DrawFact looks the key up and runs its rule, which
 * fills a Fact with the sum, the answer and the numbers in it. Misses then reads those numbers
 * back to tell which operation was asked, so a rule must keep them in the order of the sum.
 */
#include "topics/multiplication/facts.h"

#include "topics/common/question.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/number_words.h"

namespace vorby::topics::multiplication {
namespace {

using Rule = std::function<Fact(Asking&)>;

// The last table also limits which second factors get a neighbouring table among the slips.
constexpr int kLastTable = 12, kFirstStep = 2, kLastStep = 10;
constexpr int kPowersOfTen[] = {10, 100, 1000};

Fact Product(int first, int second) {
  return {fmt::format("{} x {} =", first, second), first * second, {first, second}};
}

// Works back from the answer so that the division comes out whole: answer 4 and divisor 3 give "12
// ÷ 3 =".
Fact Quotient(int answer, int divisor) {
  return {fmt::format("{} ÷ {} =", answer * divisor, divisor), answer, {answer * divisor, divisor}};
}

Fact TimesTable(int table, Asking& asking) {
  Fact fact = Product(asking.FreshBetween(1, 11), table);
  fact.table = table;
  return fact;
}

// Step 2 with a draw of 3 shows "6, 8, 10, □", and the answer is 12.
Fact Counting(int step, Asking& asking) {
  const int first = step * asking.FreshBetween(1, 8);
  const std::vector<int> shown{first, first + step, first + 2 * step};
  return {
      .sum = fmt::format("{}, □", fmt::join(shown, ", ")), .answer = first + 3 * step, .numbers = shown, .step = step};
}

Fact ThreeFactors(Asking& asking) {
  const int a = asking.FreshBetween(1, 9), b = asking.random.Between(1, 9), c = asking.random.Between(1, 9);
  return {fmt::format("{} x {} x {} =", a, b, c), a * b * c, {a, b, c}};
}

Fact TimesPowerOfTen(Asking& asking) {
  const int number = asking.FreshBetween(1, 99);
  return Product(number, asking.random.Pick(kPowersOfTen));
}

Fact TimesNearPowerOfTen(Asking& asking) {
  const int number = asking.FreshBetween(10, 99);
  return Product(number, asking.random.Pick({9, 11, 99, 101, 999, 1001}));
}

Fact DecimalTimesPowerOfTen(Asking& asking) {
  const int power = asking.random.Pick(kPowersOfTen);
  // For 100 and 1000 the lower bound keeps the first decimal place from being 0: with 100 the
  // digits start at 11, so 37 gives "0.37 x 100 =". The answer is the digits themselves, with no
  // rounding to worry about.
  const int digits = asking.random.Between(power == 10 ? 1 : power / 10 + 1, power - 1);
  return {fmt::format("{} x {} =", FloatText(1.0 * digits / power), power), digits, {digits, power}};
}

Fact Cube(Asking& asking) {
  const int side = asking.FreshBetween(1, 10);
  return {fmt::format("{}³ =", side), side * side * side, {side}};
}

Fact Square(Asking& asking) {
  const int side = asking.FreshBetween(1, 10);
  return {fmt::format("{}² =", side), side * side, {side}};
}

Fact SquareAndMore(Asking& asking) {
  const int side = asking.FreshBetween(1, 10), more = asking.random.Between(1, 9);
  return {fmt::format("{}² + {} =", side, more), side * side + more, {side, more}};
}

Fact TimesBracket(Asking& asking) {
  const int a = asking.FreshBetween(1, 10), b = asking.random.Between(2, 10), c = asking.random.Between(1, b - 1);
  return {fmt::format("{} x ({} - {}) =", a, b, c), a * (b - c), {a, b, c}};
}

Fact DividedByBracket(Asking& asking) {
  // c stays below b, so the bracket is at least 1 and can be divided by. Answer 3, b 7 and c 2
  // give "15 ÷ (7 - 2) =".
  const int answer = asking.random.Between(1, 10), b = asking.FreshBetween(2, 10), c = asking.random.Between(1, b - 1);
  const int a = answer * (b - c);
  return {fmt::format("{} ÷ ({} - {}) =", a, b, c), answer, {a, b, c}};
}

Fact TensDivided(Asking& asking) {
  const int divisor = asking.FreshBetween(1, 10);
  return Quotient(10 * asking.random.Between(1, 10), divisor);
}

std::map<std::string, Rule> MakeRules() {
  std::map<std::string, Rule> rules{
      {"mult3nums", ThreeFactors},
      {"multiple10", TimesPowerOfTen},
      {"multiple10+1", TimesNearPowerOfTen},
      {"dec", DecimalTimesPowerOfTen},
      {"cubes", Cube},
      {"squares", Square},
      {"squares2", SquareAndMore},
      {"multorder", TimesBracket},
      {"divorder", DividedByBracket},
      {"div", TensDivided},
  };
  for (int table = 1; table <= kLastTable; ++table) {
    // The rules outlive this loop, so they must hold the table by value; a reference to it would
    // dangle.
    rules[fmt::format("mult{}", table)] = [=](Asking& asking) { return TimesTable(table, asking); };
    rules[fmt::format("div{}", table)] = [=](Asking& asking) { return Quotient(asking.FreshBetween(1, 12), table); };
  }
  for (int step = kFirstStep; step <= kLastStep; ++step) {
    rules[fmt::format("count{}", step)] = [=](Asking& asking) { return Counting(step, asking); };
  }
  return rules;
}

// Built at the first call and then kept, so code that runs during static initialisation can use it
// too.
const std::map<std::string, Rule>& Rules() {
  static const std::map<std::string, Rule> kRules = MakeRules();
  return kRules;
}

std::string CountingIn(const std::string& steps) {
  return fmt::format("Counting in {}, what is next in the sequence?", steps);
}

}  // namespace

std::string Fact::Instruction() const { return step == 0 ? "" : CountingIn(fmt::format("{}s", step)); }

std::string Fact::Text(const std::string& blank) const { return Trim(Instruction() + " " + Replace(sum, "□", blank)); }

std::string Fact::Spoken() const {
  if (step == 0) return AudioTextReplacerStatic::ReplaceText(sum, TextType::Numeracy);
  const std::string word = Utilities::ToWords(step);
  // Six is the step that needs "es": "sixes", but "twos".
  return CountingIn(word + (word.ends_with("x") ? "es" : "s")) + " " + Replace(sum, "□", "?");
}

bool IsTopicKey(const std::string& key) { return Rules().contains(key); }

// An unknown key makes `at` throw, so callers check it with IsTopicKey first.
Fact DrawFact(const std::string& key, Asking& asking) { return Rules().at(key)(asking); }

std::vector<int> NearMisses(int answer, RandomSource& random) {
  constexpr int kReach = 10;
  std::vector<int> near(2 * kReach);
  std::iota(near.begin(), near.end(), answer - kReach);
  // Even an answer of 0 leaves nine candidates, 1 to 9, which is enough for the three taken below.
  std::erase_if(near, [=](int miss) { return miss == answer || miss < 0; });
  std::vector<std::string> misses;
  for (int i = 0; i < 3; ++i) misses.push_back(std::to_string(random.Take(near)));
  std::vector<int> numbers;
  for (const std::string& miss : WithALookAlike(std::to_string(answer), misses)) numbers.push_back(std::stoi(miss));
  return numbers;
}

namespace {

/// The slips a child makes on the way to a round answer: a place too many or too few, the wrong operation, a
/// neighbouring fact or step.
std::vector<int> SlipsOf(const Fact& fact) {
  const int answer = fact.answer;
  std::vector<int> slips{answer * 10};
  if (answer % 10 == 0) slips.push_back(answer / 10);
  if (fact.step > 0) {
    slips.insert(slips.end(), {answer + fact.step, answer - fact.step, answer + 1, answer - 1});
  } else if (fact.numbers.size() == 2 && fact.numbers[1] != 0 && fact.numbers[0] == answer * fact.numbers[1]) {
    // "320 ÷ 8 =" has the answer 40, and gives 400, 4, 41, 39 and 312.
    const int dividend = fact.numbers[0], divisor = fact.numbers[1];
    slips.insert(slips.end(), {answer + 1, answer - 1, dividend - divisor});
  } else if (fact.numbers.size() == 2 && fact.numbers[0] * fact.numbers[1] == answer) {
    const int first = fact.numbers[0], second = fact.numbers[1];
    // "4 x 10 =" gives 50, 30 and 14 here, then 44 and 36 from the tables beside it. "4 x 100 ="
    // gets no such pair, as 100 is beyond the last table.
    slips.insert(slips.end(), {(first + 1) * second, (first - 1) * second, first + second});
    if (second <= kLastTable) slips.insert(slips.end(), {first * (second + 1), first * (second - 1)});
  } else {
    // Sums with one or three numbers come here, and so do decimals, whose digits and power do not
    // multiply to the answer.
    slips.insert(slips.end(), {answer + 10, answer - 10, answer + 1, answer - 1});
  }
  // The subject writes its numbers without commas, which only a number of four digits can do without.
  constexpr int kLongestPlain = 9999;
  // "2 x 1000 =" loses its slip of 20000, while an answer already above 9999 keeps slips up to its
  // own size.
  std::erase_if(slips, [&](int slip) { return slip > std::max(answer, kLongestPlain); });
  return slips;
}

}  // namespace

std::vector<int> Misses(const Fact& fact, RandomSource& random) {
  constexpr int kMisses = 3;
  // 0 counts as round too, but ten times 0 is 0 again, so it takes near misses.
  if (fact.answer == 0 || fact.answer % 10 != 0) return NearMisses(fact.answer, random);
  std::vector<int> slips = ChosenSlips(fact.answer, SlipsOf(fact), kMisses, random);
  // Too few usable slips are not topped up; the whole set is drawn again as near misses.
  return std::ssize(slips) == kMisses ? slips : NearMisses(fact.answer, random);
}

}  // namespace vorby::topics::multiplication
