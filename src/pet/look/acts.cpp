/*
 * Turns each act into motion: a small function gives the pose for the seconds since the act began,
 * and a table pairs it with its length, face and sound. The poses are built from two curves, Wave
 * for steady swinging and Swell for a single rise and fall, and keep no state between calls.
 * ScriptOf finds the row for an act, and Pose::Towards mixes two poses. The times inside a pose
 * function and the length in its row belong together, so change them as a pair.
 */
#include "pet/look/acts.h"

#include "engine/core/maths.h"

namespace vorby::pet {
namespace {

// Negative, so the arms swing inwards; positive angles raise them outwards.
constexpr float kHandsAtMouth = -115;

// Runs from -1 to 1 and is 0 at time 0, so a movement made of it starts from the middle.
float Wave(float time, float hertz) { return std::sin(2 * kPi * hertz * time); }

/// Rises from 0 to 1 and falls back between two times.
float Swell(float time, float from, float to) { return std::sin(kPi * InverseLerp(from, to, time)); }

/// It breathes and sways, and every few seconds waves at the pupil.
Pose Idling(float time) {
  constexpr float kWaveEvery = 9;
  const float breath = Wave(time, 0.45f);
  // Tripling and clamping flattens the top of the curve. In each 9 seconds the arm starts up at 1,
  // is fully raised from about 1.2 to 2.4, and is down again by 2.6.
  const float greeting = Clamp01(3 * Swell(Wrap(time, kWaveEvery), 1, 2.6f));
  return {.lean = 1.5f * Wave(time, 0.2f) + 3 * greeting,
          .stretch = 2 * breath,
          .sproutTilt = 7 * Wave(time, 0.3f),
          .leftArm = 5 * breath,
          .rightArm = 5 * breath + greeting * (95 + 22 * Wave(time, 2.5f))};
}

Pose Moping(float time) {
  return {.lean = 2 * Wave(time, 0.25f),
          .stretch = -6 + Wave(time, 0.3f),
          .sproutTilt = -20,
          .leftArm = -22,
          .rightArm = -22};
}

Pose Eating(float time) {
  const float chew = Wave(time, 4);
  return {.stretch = 3.5f * chew, .sproutTilt = 8 * chew, .leftArm = kHandsAtMouth, .rightArm = kHandsAtMouth};
}

Pose Drinking(float time) { return {.lean = 7 * Wave(time, 0.5f), .stretch = 3 * Wave(time, 3), .sproutTilt = 12}; }

Pose Wiggling(float time) {
  const float side = Wave(time, 2);
  // The absolute value gives two hops for each sway, one to either side.
  return {.hop = 4 * std::abs(side),
          .lean = 9 * side,
          .sproutTilt = -16 * side,
          .leftArm = 55 + 35 * side,
          .rightArm = 55 - 35 * side};
}

Pose Shuddering(float time) {
  const float shake = Wave(time, 5);
  return {.lean = 5 * shake, .stretch = -5, .sproutTilt = -12, .leftArm = 40, .rightArm = 40};
}

Pose Leaping(float time) {
  // Two leaps a second, so the 1.5 seconds of the act hold three and end on the ground. The
  // stretch goes from -10 there, a squash, to 8 at the top.
  const float height = std::abs(Wave(time, 1));
  const float arms = 70 + 50 * height;
  return {.hop = 18 * height,
          .stretch = 18 * height - 10,
          .sproutTilt = 14 * Wave(time, 2),
          .leftArm = arms,
          .rightArm = arms};
}

Pose Burping(float time) {
  const float burp = Swell(time, 0, 0.5f);
  // The body swells for half a second and then sinks a little, while the right hand goes to the
  // mouth between 0.4 and 0.6 and stays there.
  return {.hop = 3 * burp,
          .stretch = 14 * burp - 5 * Swell(time, 0.5f, 0.9f),
          .leftArm = 50 * burp,
          .rightArm = kHandsAtMouth * InverseLerp(0.4f, 0.6f, time)};
}

Pose Wobbling(float time) {
  // The rocking fades to nothing at 0.6, the length of the act; at 0.3 its swing is half as wide.
  const float rock = Wave(time, 3.5f) * (1 - InverseLerp(0, 0.6f, time));
  return {
      .lean = 16 * rock, .stretch = -8 * Swell(time, 0, 0.2f), .sproutTilt = -25 * rock, .leftArm = 30, .rightArm = 30};
}

/// The egg rocks harder and harder, the baby peeps out, and the top flies off.
Pose Hatching(float time) {
  // The lid opens by 18 between 1 and 1.3, waits, and reaches 148 at 2.4, just as the act ends.
  return {.hop = 14 * Swell(time, 2, 2.4f),
          .lean = 14 * Wave(time, 5) * Swell(time, 0, 1.1f),
          .lid = 18 * InverseLerp(1, 1.3f, time) + 130 * InverseLerp(2, 2.4f, time)};
}

/// In the order of `Act`.
constexpr ActScript kScripts[] = {
    {Idling, 0, nullptr, "smile"},
    {Moping, 0, nullptr, "frown", "", true},
    {Eating, 1.5f, "eyes-shut", "open", "audio/effects/pet-chew"},
    {Drinking, 2, "eyes-shut", "chew", "audio/effects/bubble"},
    {Wiggling, 1.5f, "eyes-happy", "laugh", "audio/effects/pet-happy"},
    {Shuddering, 1.3f, "eyes-screwed", "yuck", "audio/effects/pet-dislike"},
    {Leaping, 1.5f, "eyes-happy", "laugh", "audio/effects/pet-woohoo"},
    {Moping, 6, nullptr, "frown", "audio/effects/sad", true},
    {Burping, 1.2f, "eyes-screwed", "open", "audio/effects/pet-burp"},
    {Wobbling, 0.6f, "eyes-happy", "laugh", "audio/effects/boing"},
    {Hatching, 2.4f, nullptr, "smile", "audio/effects/power-up"},
};

}  // namespace

Pose Pose::Towards(const Pose& other, float share) const {
  // Each field of Pose has to be listed here, in the order of declaration; one left out would be 0
  // in every blend.
  const auto part = [&](float Pose::*value) { return Lerp(this->*value, other.*value, share); };
  return {part(&Pose::hop),     part(&Pose::lean),     part(&Pose::stretch), part(&Pose::sproutTilt),
          part(&Pose::leftArm), part(&Pose::rightArm), part(&Pose::lid)};
}

// The act is used directly as an index, so the table needs one row for each Act, in the same
// order.
const ActScript& ScriptOf(Act act) { return kScripts[static_cast<int>(act)]; }

}  // namespace vorby::pet
