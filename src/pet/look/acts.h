// How the pet moves: each act is a pose as a function of time, with a face and a sound.
#pragma once

namespace vorby::pet {

/// `Idle` and `Mope` go on; the others play once.
enum class Act { Idle, Mope, Eat, BabyDrink, Like, Hate, Happy, Sad, Burp, Wobble, Hatch };

/// Lengths are in hundredths of an adult's height, and angles in degrees.
struct Pose {
  float hop = 0, lean = 0, stretch = 0;
  float sproutTilt = 0;
  float leftArm = 0, rightArm = 0;  ///< raised outwards from hanging
  float lid = 0;                    ///< how far the top of the egg has come off

  /// That share of the way to `other`.
  Pose Towards(const Pose& other, float share) const;
};

struct ActScript {
  Pose (*pose)(float time);
  float seconds;     ///< 0 for one that goes on
  const char* eyes;  ///< a picture of content/art/pet/face; null for open eyes
  const char* mouth;
  const char* sound = "";
  bool tearful = false;
};

const ActScript& ScriptOf(Act act);

}  // namespace vorby::pet
