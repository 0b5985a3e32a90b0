// Robotic Recycling: Vorby flies the recycling robot through a field of drifting asteroids, each carrying a fraction
// equal to one half, one third, one quarter or one fifth. Holding a point of space steers the robot towards it, and
// four beam buttons fire a conversion beam of 1/2, 1/3, 1/4 or 1/5 where it faces. The matching beam turns an
// asteroid into a gem, which flies to the robot and mends it; a wrong beam blows the asteroid up, and an asteroid that
// rams the robot damages it. The game ends when the robot's health runs out or the clock does.
#pragma once

#include <array>
#include <vector>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/robotic_recycling/fractions.h"

namespace vorby {
class GenericSpeechHandler;
class Label;
class Panel;
}  // namespace vorby
namespace vorby::kit {
class ProgressBar;
}  // namespace vorby::kit

namespace vorby::vodovadi::robotic_recycling {

class LevelSixSettings_Vodovadi;

/// Across the ring round the asteroid that the card asks about, for an asteroid of scale 1: wider than the spinning
/// rock's farthest corners, so that its line never crosses the rock.
inline constexpr float kRingSize = 2.3f;

/// Space itself, and each asteroid: holding it steers the robot towards the pointer.
class Steers : public Component {
 public:
  Ref<LevelSixSettings_Vodovadi> settings;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }
  /// In the listening stage, a tapped asteroid says its fraction.
  void OnTap() override;
};

/// One asteroid.
class Meteor : public Component {
 public:
  AsteroidFraction fraction;
  float speed = 1;    ///< units a second along its heading
  float heading = 0;  ///< degrees from the x axis
  float radius = 1;
  float age = 0;  ///< seconds since it came in
  int spawnPoint = -1;
  Ref<Label> label;
};

/// A beam shot, with the unit fraction of its button.
class Projectile : public Component {
 public:
  int unit = 2;
  float heading = 0;
  float speed = 16;
};

/// A gem made from an asteroid: it grows, then flies to the robot and mends it.
class HealGem : public Component {
 public:
  float grown = 0;  ///< seconds of its growing
};

class LevelSixSettings_Vodovadi : public GenericSettings {
 public:
  /// Where asteroids come in from, just off the field, and the way each faces.
  struct SpawnPoint {
    Vec3 place;
    float heading;
  };
  int stage = 1;
  Ref<Object> meteor, beam, gem, blast;
  std::array<Colour, kBeams> beamColours;
  std::vector<SpawnPoint> spawns;
  /// Where the first asteroids stand, already in sight ahead of the robot, each wholly inside the screen.
  std::vector<Vec3> openings;
  /// The band of the screen that the asteroids drift in, each keeping its ring inside it, in stage units: from the top
  /// of the beam keys and the health panel up to the foot of the question card and the hint under the bar.
  float floor = 0, ceiling = 18;
  /// The robot, the muzzle from which its beams leave and its two jets.
  Ref<Object> ship, muzzle;
  std::array<Ref<Object>, 2> jets;
  float shipSpeed = 4, shipRadius = 1;
  Ref<kit::ProgressBar> healthBar;
  Ref<Label> healthText;
  std::array<Colour, 3> healthColours;
  /// The far nebula, which shifts a little as the robot flies.
  Ref<Object> background;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  /// The listening stage's voice: the lead-in, then the asteroid's fraction in words. Where nothing can be heard, the
  /// asteroids show their fractions written instead.
  Ref<GenericSpeechHandler> speaker;
  std::string leadIn;
  /// The card that asks about the asteroid that the robot faces, and the ring round that asteroid. `whichBeam` has a
  /// # for the fraction; `whichHeard` asks of the one last heard.
  Ref<Label> question;
  Ref<Object> ring;
  std::string whichBeam, whichHeard;

  void StartGame() override;
  void update() override;

  /// A beam button: fires that beam, 0 to 3 for 1/2 to 1/5, if the last shot has cooled down.
  void Fire(int which);
  /// Steering from a held pointer, and its end.
  void Steer(Vec3 towards);
  void StopSteering() { steering_ = false; }
  /// In the listening stage, says the asteroid's fraction, cutting off what was being said.
  void SayFraction(Ref<Meteor> rock);
  /// A negative amount heals.
  void TakeDamage(int damage);

  int health() const { return health_; }
  int minMeteors() const { return minMeteors_; }

 private:
  void Scored(bool correct, Vec3 at);
  /// At a free spawn point, if there is one.
  bool SpawnMeteor();
  /// `spawnPoint` is the one it takes until it has drifted clear, or -1.
  void AddMeteor(Vec3 place, float heading, int spawnPoint);
  void Fly(float step);
  void MoveMeteors(float step);
  void MoveBeams(float step);
  void MoveGems(float step);
  void Blast(Vec3 at, float size);
  /// Chooses the asteroid that the card asks about, rings it and writes the card.
  void Ask();

  std::vector<Ref<Meteor>> meteors_;
  std::vector<Ref<Projectile>> beams_;
  std::vector<Ref<HealGem>> gems_;
  std::vector<bool> spawnInUse_;
  /// The asteroid last heard, in the listening stage.
  Ref<Meteor> heard_;
  int minMeteors_ = 3;
  bool opened_ = false;
  int health_ = kFullHealth;
  float cooldown_ = 0, shipHeading_ = 0;
  bool steering_ = false;
  Vec3 target_;
};

}  // namespace vorby::vodovadi::robotic_recycling
