// The maths of Space Scavenging: the fraction or percentage that each buried rock carries, the decimal that a cart
// shows for it, and which value each cart of the train shows as rocks are delivered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::space_scavenging {

inline constexpr int kRocks = 10;

/// A rock's value: a fraction, unsimplified, or a percentage, which is `top` hundredths.
struct SpacePercentages {
  int top = 1, bottom = 2;
  bool percentage() const { return bottom == 100; }
  /// To the nearest hundredth, halves to even: what a cart shows, and what a rock is matched by.
  int hundredths() const;
};

/// Half are percentages from 1% to 99%; the others fractions below one whole of halves, quarters, fifths or tenths,
/// such as 3/4, made up to 9/12 by a number from 1 to 5, so that a cart's decimal equals every value.
SpacePercentages NewValue(RandomSource& random);
std::vector<SpacePercentages> NewValues(RandomSource& random);

/// "3/12" as a stacked fraction, or "45%".
std::string RockLabel(const SpacePercentages& value);
/// Two decimals without their trailing zeros, with the pupil's decimal mark: 0.33, 0.5, 0.2, 1 (0,33 in French).
std::string CartLabel(int hundredths);

/// What the carts show, in hundredths; a filled cart shows nothing until it is given another value. `inPlay` are the
/// values of the rocks that have been dug up and not yet delivered, `buried` those of the rocks still in the ground.
/// A cart keeps its value while a rock still to be delivered has it. A rock in play whose value no cart shows takes a
/// filled cart that is ready, or else a cart that shows only a buried rock's value, so that the rock in the pupil's
/// hands always has a cart. The carts left free then take the value of a rock that no cart shows, if there is one.
std::vector<std::optional<int>> Relabelled(std::vector<std::optional<int>> carts, const std::vector<bool>& ready,
                                           const std::vector<int>& inPlay, const std::vector<int>& buried,
                                           RandomSource& random);

/// The paragraphs of the level's text table.
enum Text {
  kTitle,
  kGoal,
  kWalking,
  kDigging,
  kThrowing,
  kEnding,
  kDecimalTitle,
  kDecimalText,
  kPercentTitle,
  kPercentText,
  kEqualTitle,
  kEqualText,
  kValueLead,
  kDigWord,
  kWalkHint,
  kDigHint,
  kThrowHint
};

}  // namespace vorby::vodovadi::space_scavenging
