// How Vorby gathers speed on foot and how he tips on the log, with no scene. A direction is -1, 0 or 1.
#pragma once

#include "engine/core/random.h"

namespace vorby::heim::frogger {

inline constexpr float kWalkSpeedMax = 8;  ///< units a second
/// He falls off the log beyond this many degrees either way. A lean to the right is positive.
inline constexpr float kFallingLean = 45;

/// His speed a moment later. Steering against his motion only brakes.
float NextWalkSpeed(float speed, int direction, float seconds);

/// His lean a moment later, over the water: it grows by itself, and steering tips him that way.
float NextLean(float lean, int direction, float speedMult, float seconds, RandomSource& random);

/// The pace of the boats and of the tipping, kept from 1 to 2.5.
float LimitedSpeedMult(float speedMult);

}  // namespace vorby::heim::frogger
