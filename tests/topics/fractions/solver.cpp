/*
 * Works out the answer to a fractions question from its texts, picture, options and form, without
 * being told the right one. Solve first settles the questions answered with a word or a sign, then
 * looks for an equation in either line, and leaves the rest to ValueAskedFor, which chooses a
 * method by the picture or by words in the text. Giving turns a plain value into the matching
 * options or the number to type. The tests run from special to general, so their order matters.
 */
#include "topics/fractions/solver.h"

#include <cmath>
#include <set>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/common/arithmetic.h"

namespace vorby::topics::fractions {
namespace {

const std::set<std::string> kWordProblems = {"frac31S06", "frac6Sp3S09"};

// Fractions such as 1/3 and sums such as 0.1 + 0.2 are not exact in binary, so equality needs this
// small allowance.
bool Near(double a, double b) { return std::abs(a - b) < 1e-9; }

double EvaluateWords(const std::string& text) {
  return Evaluate(Replace(Replace(Replace(text, "half", "1/2"), "a quarter", "1/4"), "a third", "1/3"));
}

// Reads a value from the picture's description. A shape gives its first number over its second, so
// 3 and 4 make 0.75. The at calls throw when a number is missing, which stops the test instead of
// giving a wrong value.
double PictureValue(const Shown& shown) {
  const std::vector<double> numbers = NumbersIn(shown.picture);
  if (shown.picture.starts_with("part-whole"))
    return SolveEquation(PlainText(Replace(shown.picture, "part-whole", "")));
  // Splitting at the bars gives one piece more than there are bars, so the divisor is the number
  // of bars. Four bars and a last number of 3 make 0.75.
  if (shown.picture.starts_with("number line")) return numbers.back() / (Split(shown.picture, "|").size() - 1);
  if (shown.picture.starts_with("hundred square")) return numbers.at(0) / 100;
  if (!shown.picture.starts_with("decimal grid")) return numbers.at(0) / numbers.at(1);
  double value = 0;
  // The numbers are ones, tenths, hundredths and so on: 1, 2 and 5 make 1 + 0.2 + 0.05 = 1.25.
  for (size_t place = 0; place < numbers.size(); ++place) value += numbers[place] / std::pow(10, place);
  return value;
}

double Rounded(const std::vector<double>& numbers) {
  const double scale = numbers.size() > 1 ? std::pow(10, numbers[1]) : 1;
  // The 1e-9 rescues halves that binary leaves just short. 1.005 to 2 places becomes slightly less
  // than 100.5, and would otherwise drop to 1.00 instead of 1.01.
  return std::floor(numbers[0] * scale + 0.5 + 1e-9) / scale;
}

// Turns all other digits into 0 and keeps the point, so 7 in 3.47 becomes 0.07. The digit has to
// occur once in the number.
double DigitValue(const std::string& digit, const std::string& number) {
  return Evaluate(Pattern("[^." + digit + "]").Replace(number, "0"));
}

// The last term is the blank, so the two before it give the step: 0.2, 0.4, 0.6, ? leads to 2 ×
// 0.6 - 0.4 = 0.8.
double NextTerm(const std::string& sequence) {
  const std::vector<std::string> terms = Split(sequence, ",");
  return 2 * Evaluate(terms.at(terms.size() - 2)) - Evaluate(terms.at(terms.size() - 3));
}

double FuelLeft(const std::string& story) {
  // The word "full" counts as an amount just after "is ", so other uses of it are left alone. A
  // tank that is full and then uses 1/4 and 1/2 becomes 1 - 1/4 - 1/2.
  static const Pattern kAmount(R"(\d+/\d+|(?<=is )full)");
  std::vector<std::string> amounts;
  for (const PatternMatch& amount : kAmount.FindAll(story)) amounts.push_back(Replace(amount.text(), "full", "1"));
  return Evaluate(Join(amounts, " - "));
}

double ExtremeOption(const Shown& shown) {
  std::set<double> values;
  for (const std::string& option : shown.options) values.insert(Evaluate(option));
  // The set is sorted, so its ends are the smallest and greatest values. There has to be at least
  // one option.
  return Contains(shown.text, "greatest") ? *values.rbegin() : *values.begin();
}

/// For a question without an equation.
double ValueAskedFor(const Shown& shown) {
  static const Pattern kDigit(R"(value of the (\d) in ([\d.]+))"), kSum(R"((?:What is|equivalent to) (.*)\?)");
  const std::string& text = shown.text;
  if (!shown.picture.empty()) return PictureValue(shown);
  if (Contains(text, "rounded")) return Rounded(NumbersIn(text));
  if (Contains(text, "thousandths")) return NumbersIn(text).at(0) / 1000;
  if (Contains(text, "comes next")) return NextTerm(shown.secondLine);
  if (Contains(text, "tank")) return FuelLeft(text);
  if (Contains(text, "greatest") || Contains(text, "smallest")) return ExtremeOption(shown);
  if (const auto digit = kDigit.Find(text)) return DigitValue(digit->groups[1], digit->groups[2]);
  // value() throws when the text fits neither wording, which is how an unknown question makes
  // itself heard.
  return EvaluateWords(kSum.Find(text).value().groups[1]);
}

/// The options of that value, or what is typed to give it.
Solution Giving(double value, const Shown& shown) {
  if (!shown.options.empty()) {
    return OptionsWhere(shown, [&](const std::string& option) { return Near(Evaluate(option), value); });
  }
  // Divides by what a 1 in the blank would be worth, to get the number to type. For the form #/5
  // and a value of 0.6 that is 0.6 / (1/5) = 3.
  if (Contains(shown.form, "%") || shown.form.starts_with("#/")) return value / Evaluate(Replace(shown.form, "#", "1"));
  return value;
}

Solution Sign(const std::string& comparison) {
  const std::vector<std::string> sides = Split(comparison, "□");
  const double left = Evaluate(sides.at(0)), right = Evaluate(sides.at(1));
  // Near comes first, so that 1/3 and 2/6 are equal even if their last bits differ.
  return Near(left, right) ? "=" : left < right ? "<" : ">";
}

}  // namespace

Solution Solve(const Shown& shown) {
  static const Pattern kIsShaded(R"(^Is (.*) of the shape shaded)"), kBlankInFraction(R"([?□]/|/[?□])");
  if (kWordProblems.contains(shown.key)) return {};
  const bool unequal = shown.picture.starts_with("unequal");
  if (Contains(shown.text, "equal or unequal")) return unequal ? "Unequal" : "Equal";
  if (const auto part = kIsShaded.Find(shown.text)) {
    // Unequal parts do not make a fraction of the shape, so the answer is then No whatever number
    // of them is shaded.
    return !unequal && Near(PictureValue(shown), EvaluateWords(part->groups[1])) ? "Yes" : "No";
  }
  if (Contains(shown.text, "non-unit")) {
    return OptionsWhere(shown, [](const std::string& option) { return !option.starts_with("1/"); });
  }
  if (Contains(shown.text, "Which sign")) return Sign(shown.secondLine);
  for (const std::string& line : {shown.text, shown.secondLine}) {
    if (!Contains(line, "=")) continue;
    // With the blank inside a fraction the solved number is already what goes there: 2/3 = ?/6
    // gives 4. Otherwise it is a value that still has to be matched to the options or the form.
    return kBlankInFraction.Matches(line) ? SolveEquation(line) : Giving(SolveEquation(line), shown);
  }
  return Giving(ValueAskedFor(shown), shown);
}

}  // namespace vorby::topics::fractions
