#include "story/zudezodez/dizid_uroveraz/conversions.h"

#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dizid_uroveraz {
namespace {

/// The table: for each theme, a sentence for each quantity to the smaller unit, then each to the larger one.
constexpr int kFirstQuestion = 40, kQuestionsATheme = 8;
/// The units asked for: metres, grams, millilitres, days, then kilometres, kilograms, litres, weeks.
constexpr int kFirstUnit = 30;
constexpr int kDaysInAWeek = 7, kSmallInLarge = 1000;

void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// Thousandths, for comparing decimals exactly.
std::optional<long> Thousandths(const std::string& text) {
  const std::optional<double> value = ParseReal(text);
  if (!value) return std::nullopt;
  return std::lround(*value * 1000);
}

}  // namespace

Conversion DrawConversion(Theme theme, RandomSource& random) {
  Conversion conversion;
  conversion.theme = theme;
  conversion.quantity = static_cast<Quantity>(random.Between(0, kQuantities - 1));
  conversion.toSmaller = random.Chance();
  const bool weeks = conversion.quantity == Quantity::Time;
  if (conversion.toSmaller) {
    if (weeks) {
      const int w = random.Between(2, 9);
      conversion.shown = std::to_string(w);
      conversion.answer = std::to_string(w * kDaysInAWeek);
    } else {
      // Two decimals shown; the answer is worked from the same hundredths.
      const int hundredths = RoundHalfEven(random.Real(1.01f, 4.99f) * 100);
      conversion.shown = FixedText(hundredths / 100.0, 2);
      conversion.answer = FloatText(static_cast<float>(hundredths) * 10);
    }
  } else {
    if (weeks) {
      const int n = kDaysInAWeek * random.Between(2, 9);
      conversion.shown = std::to_string(n);
      conversion.answer = std::to_string(n / kDaysInAWeek);
    } else {
      const int n = 10 * random.Between(100, 499);
      conversion.shown = WithCommas(n);
      conversion.answer = FloatText(static_cast<float>(n) / kSmallInLarge);
    }
  }
  return conversion;
}

int QuestionParagraph(const Conversion& conversion) {
  return kFirstQuestion + kQuestionsATheme * static_cast<int>(conversion.theme) + (conversion.toSmaller ? 0 : 4) +
         static_cast<int>(conversion.quantity);
}

int UnitParagraph(const Conversion& conversion) {
  return kFirstUnit + (conversion.toSmaller ? 0 : 4) + static_cast<int>(conversion.quantity);
}

std::string QuestionText(std::string sentence, const Conversion& conversion, int language) {
  // The amount is read, not typed: its thousands and decimal marks are the language's, so that "4,550 ml" does not
  // read as four and a half in French or Russian.
  Replace(sentence, "#", conversion.shown);
  return NumberMarksIn(language, WithCountedForms(language, sentence));
}

bool SameNumber(const std::string& typed, const std::string& answer) {
  const std::optional<long> a = Thousandths(typed), b = Thousandths(answer);
  return a && b && *a == *b;
}

std::string UpgradeLabel(std::string name, int bought, int most, const std::string& fullyUpgraded) {
  if (bought >= most) {
    Replace(name, "XX/YY", fullyUpgraded);
  } else {
    Replace(name, "XX", std::to_string(bought));
    Replace(name, "YY", std::to_string(most));
  }
  Replace(name, "\\n", "\n");
  return name;
}

}  // namespace vorby::zudezodez::dizid_uroveraz
