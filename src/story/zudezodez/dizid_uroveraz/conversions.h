// Dizid Uroveraz's questions: each upgrade bought in the shop is paid for by converting an amount between kilometres
// and metres, kilograms and grams, litres and millilitres, or weeks and days.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::dizid_uroveraz {

/// The three upgrades, in the shop's order, which also choose the story of their question.
enum class Theme { Rock, Butter, Archer };
enum class Quantity { Length, Mass, Volume, Time };
inline constexpr int kQuantities = 4;

struct Conversion {
  Theme theme = Theme::Rock;
  Quantity quantity = Quantity::Length;
  bool toSmaller = true;  ///< kilometres to metres, and so on; else the other way
  std::string shown;      ///< the amount as the question writes it
  std::string answer;     ///< its shortest decimal text: 2350, 1.23, 1.2, 3
};

/// To the smaller unit, 1.01 to 4.99 of the larger one (2 to 9 weeks); to the larger, 1000 to 4990 of the smaller in
/// tens (14 to 63 days).
Conversion DrawConversion(Theme theme, RandomSource& random);

/// The paragraph of the table that asks it, with "#" where the amount goes; and the one that names the unit asked for.
int QuestionParagraph(const Conversion& conversion);
int UnitParagraph(const Conversion& conversion);
/// The question's words, from the table's sentence, with the noun after the amount in its form for that amount.
std::string QuestionText(std::string sentence, const Conversion& conversion, int language);

/// Whether what was typed is the answer as a number: 1.20 and 1.2 alike, 06 and 6.
bool SameNumber(const std::string& typed, const std::string& answer);

/// An upgrade's name on the shop's card: "XX/YY" as bought and most, or "Fully Upgraded", and "\n" as a line break.
std::string UpgradeLabel(std::string name, int bought, int most, const std::string& fullyUpgraded);

}  // namespace vorby::zudezodez::dizid_uroveraz
