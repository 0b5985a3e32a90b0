// The maths of Waste-Filled Waters: each barrel shows a fraction equal to one of the rays' base fractions, one quarter,
// one half or three quarters, with its top and bottom multiplied by 1 to 4; and the water's purity, which each right
// grab raises by 5 % and each wrong one lowers.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::vodovadi::waste_filled_waters {

struct BaseFraction {
  int top, bottom;
};
/// In the order of the rays and of the level's text table.
inline constexpr BaseFraction kBaseFractions[] = {{1, 4}, {1, 2}, {3, 4}};
inline constexpr int kBases = 3;
inline constexpr int kMostMultiplier = 4;

/// `myFraction`, the base fraction, and `myMod`, what its top and bottom are multiplied by.
struct Barrel {
  int myFraction = 0, myMod = 1;
  int top() const { return kBaseFractions[myFraction].top * myMod; }
  int bottom() const { return kBaseFractions[myFraction].bottom * myMod; }
};
Barrel NewBarrel(RandomSource& random);

/// "3/12" as a stacked fraction; "?" when it is only spoken.
std::string BarrelLabel(const Barrel& barrel, bool spoken);
/// The paragraph of the level's table whose last line names the barrel's fraction in words.
int WordsParagraph(const Barrel& barrel);

inline constexpr int kPurityStep = 5;  ///< per cent for each net right grab
inline constexpr int kPureAt = 20;     ///< net right grabs that make the water clean
/// The label's template with every "?" put as the purity in per cent; before any water is clean, its name alone
/// ("Water Purity"), since a gauge at nothing shows no number.
std::string PurityText(const std::string& label, int correctAnswers);

/// The paragraphs of the level's text table, and of the spoken stage's, which has them all and a few more.
enum Text {
  kMission = 1,
  kInstructions = 5,
  kQuarterQuestion,
  kHalfQuestion,
  kThreeQuarterQuestion,
  kMoving,
  kTask,
  kFiring,
  kReward,
  kMoveHint,
  kGrabHint,
  kFirstList = 17,
  kRayLabels = 33,
  kPurity = 45,
  kLeadIn = 47,
  kListening,
  kNothingHeardText,
  kListenHint
};

/// The decimal of a ray's button, 0.25, 0.5 or 0.75, as the pupil's language writes it: "0,25" in French.
std::string RayLabel(int ray);
/// The decimal that heads a list of equivalent fractions on the theory pages, written so.
std::string ListDecimal(int base);

}  // namespace vorby::vodovadi::waste_filled_waters
