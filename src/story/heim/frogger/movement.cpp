/*
 * Works out walking speed, lean and pace from the values passed in alone, keeping no state between
 * calls; chance enters only through the random source.
 */
#include "story/heim/frogger/movement.h"

#include <algorithm>
#include <cmath>

namespace vorby::heim::frogger {
namespace {

constexpr float kAcceleration = 23, kBraking = 5, kStandstill = 1;
constexpr float kBalanceSpeed = 20, kLeanSpeed = 30;  ///< degrees a second
/// Steering gains another `kLeanSpeed` for each this many degrees of lean.
constexpr float kDegreesPerBoost = 20;
constexpr float kMostSpeedMult = 2.5f;

}  // namespace

float NextWalkSpeed(float speed, int direction, float seconds) {
  // Standing still counts as moving the right way, so he can set off in either direction.
  if (direction != 0 && speed * direction >= 0) {
    return std::clamp(speed + direction * kAcceleration * seconds, -kWalkSpeedMax, kWalkSpeedMax);
  }
  return std::abs(speed) > kStandstill ? speed * (1 - kBraking * seconds) : 0;
}

float NextLean(float lean, int direction, float speedMult, float seconds, RandomSource& random) {
  // Perfectly upright, he tips to a random side.
  const bool tipsRight = lean == 0 ? random.Chance() : lean > 0;
  const float drift = tipsRight ? kBalanceSpeed : -kBalanceSpeed;
  const float steering = direction * kLeanSpeed * (2 + std::abs(lean) / kDegreesPerBoost);
  // At lean 20, steering left at pace 1, drift is 20 and steering -90, so he rights himself at 70
  // degrees a second.
  return lean + (drift + steering) * (1 + speedMult) / 2 * seconds;
}

float LimitedSpeedMult(float speedMult) { return std::clamp(speedMult, 1.f, kMostSpeedMult); }

}  // namespace vorby::heim::frogger
