// The money of Desolate Defender: credits in whole hundredths, so that every sum of them is exact; what the enemies are
// worth; how the merchant prices his upgrades; and how his questions are written and their answers read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace vorby::vodovadi::desolate_defender {

/// An amount of credits in hundredths: 1550 is 15.50.
using Hundredths = long;

/// With exactly two decimals and the pupil's decimal mark: "15.50", or "15,50" in French.
std::string MoneyText(Hundredths amount);
/// What the pupil typed, as an amount: "23.5", "23.50" and "24" are read, and "23,5" where the pupil's language
/// writes the decimal comma; anything else, or a third decimal, is not.
std::optional<Hundredths> ParseMoney(std::string_view typed);

inline constexpr Hundredths kStartCredits = 1550, kRobotWorth = 500;
/// An asteroid of that size factor (0.5 to 2) is worth 1, 1.5 or 2 credits.
Hundredths AsteroidWorth(float modifier);

/// An upgrade's price at the next visit: a whole number of credits more, ending in .01, .05, .50 or .55.
Hundredths NextPrice(Hundredths cost, RandomSource& random);
/// A price for when nothing else can be bought: between half the credits and all of them, never more.
Hundredths AffordablePrice(Hundredths credits, RandomSource& random);

/// A question of the level's table with every "0" replaced by the first amount and then every "#" by the second.
std::string FillAmounts(std::string text, Hundredths zero, Hundredths hash);

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kAimAhead = 4,
  kTapToFire,
  kDestroy,
  kCreditsQuestion,
  kSale,
  kBuyPrompt,
  kCreditsWord,
  kBuyWord,
  kPurchaseQuestion,
  kCannotAfford,
  kFireAt,
  kDefend,
  kWorkedCredits,
  kMerchantAsks,
  kKeypad,
  kGreenButton,
  kCycle,
  kPressBuy,
  kEnterLeft,
  kAnotherRound,
  kWorkedPurchase,
  kFirstUpgrade,
  kRoundWord = 29,
  kDecimalsHeading = 71,
  kColumns,
  kRightColumnFirst,
  kCarrying,
  kGoal,
};

}  // namespace vorby::vodovadi::desolate_defender
