/*
 * Works out a written sum by reading it once from left to right. Sum calls Product, Product calls
 * Factor and Factor calls Number, so each level binds tighter than the one before, and a bracket
 * starts again at Sum. All of them move the same remaining text forward. SolveEquation finds a
 * missing number by evaluating the equation with two trial numbers.
 */
#include "topics/common/arithmetic.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::topics {
namespace {

// Holds a view of the text and no copy, so the string passed in must outlive the reader.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  double Sum() {
    double value = Product();
    while (true) {
      if (Take(" + ")) {
        value += Product();
      } else if (Take(" - ") || Take(" − ")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }
  bool done() const { return rest_.empty(); }

 private:
  // Works strictly from left to right, so "12 ÷ 3 x 2" is 8. "of" multiplies: "1/2 of 8" is 4.
  double Product() {
    double value = Factor();
    while (true) {
      if (Take(" x ") || Take(" × ") || Take(" of ")) {
        value *= Factor();
      } else if (Take(" ÷ ")) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  double Factor() {
    // A minus with no space before it here is a sign. It covers the whole factor after it, so
    // "-3²" is -9.
    if (Take("-") || Take("−")) return -Factor();
    if (Take("(")) {
      const double value = Sum();
      Take(")");
      return value;
    }
    const double value = Number();
    if (Take("/")) return value / Number();
    if (Take("%")) return value / 100;
    if (Take("²")) return value * value;
    if (Take("³")) return value * value * value;
    // A space with a digit straight after it means a mixed number: "2 3/4" is 2 + 0.75. In "2 + 3"
    // the next digit comes later, so the space is left for Sum to read.
    const bool mixed = rest_.find_first_of(kDigits) == 1 && Take(" ");
    return mixed ? value + Factor() : value;
  }

  double Number() {
    const std::string_view digits = rest_.substr(0, rest_.find_first_not_of(kDigits));
    if (digits.empty()) throw std::runtime_error("no number at \"" + std::string(rest_) + "\"");
    rest_.remove_prefix(digits.size());
    // The dots of a recurring decimal such as "0.333…" are passed over, and the digits written are
    // the value.
    Take("…");
    return ParseReal(digits).value();
  }

  bool Take(std::string_view sign) {
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  static constexpr std::string_view kDigits = "0123456789.";
  std::string_view rest_;
};

}  // namespace

double Evaluate(const std::string& sum) {
  const std::string trimmed = Trim(Replace(sum, ",", ""));
  Reader reader(trimmed);
  const double value = reader.Sum();
  // Text left over means that a sign or word was not understood, and a half-read sum must not pass
  // as a result.
  if (!reader.done()) throw std::runtime_error("cannot work out " + sum);
  return value;
}

double SolveEquation(const std::string& equation) {
  // A gap is written "?", "□" or "_", as the questions write it.
  const std::string text = Replace(Replace(equation, "□", "?"), "_", "?");
  if (!Contains(text, "?")) return Evaluate(Split(text, "=").at(0));
  const auto gapWith = [&](const char* number) {
    const std::vector<std::string> sides = Split(Replace(text, "?", number), "=");
    return Evaluate(sides.at(0)) - Evaluate(sides.at(1));
  };
  // The gap between the sides is a straight line in the missing number, or in its reciprocal when it divides.
  const bool divides = Contains(text, "/?") || Contains(text, "÷ ?");
  // For "? + 3 = 10" the gaps are -6 at 1 and -5 at 2, so the root is 1 + 6 = 7. For "12 ÷ ? = 4"
  // the trials 1 and 0.5 have reciprocals 1 and 2 and gaps 8 and 20. The root is then 1 - 8/12 =
  // 1/3, which turns back into 3.
  const double atOne = gapWith("1"), atTwo = gapWith(divides ? "0.5" : "2");
  const double root = 1 - atOne / (atTwo - atOne);
  return divides ? std::round(1 / root) : root;
}

}  // namespace vorby::topics
