// Deviridi Rodor: hypnotised potatoes march on the villa, each showing its distance in kilometres or in miles. The
// pupil sets the catapult to that distance in the other unit; a rock that lands on a potato breaks the spell. Every
// shot, and every turn the clock runs out, moves the potatoes on, and the clock also brings a new one.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/catapult.h"

namespace vorby::zudezodez::deviridi_rodor {

/// The card over a potato that shows its distance, wide enough for "10.0 km" in letters easy to read.
inline constexpr Vec2 kSignSize{3.1f, 1.05f};

/// The house that the potatoes attack. Its bar ends the level when it runs out.
class Villa : public Component {
 public:
  Ref<HealthSystem> health;
  float front = 0;  ///< the world x of its right wall, where a marching potato stops
  int strikes = 0;  ///< taken so far

  void Strike(int damage);
};

/// A hypnotised potato. Its sign says how far it is from the catapult.
class Potato : public Component {
 public:
  Ref<Sprite> body;
  Ref<Label> label;
  Ref<Object> sign;      ///< what holds the label
  Ref<Panel> post;       ///< from the sign down to its head
  float signHeight = 0;  ///< of the lowest row of signs
  bool kilometres = false;
  int hitsNeeded = 1;      ///< a helmeted potato takes two
  float speed = 0.9f;      ///< units a second
  float stopShort = 0;     ///< how far before the villa it stops
  int damage = 2;          ///< to the villa, each turn it stands there
  float origin = 0;        ///< the world x from which distances are counted
  float unitsPerStep = 1;  ///< scene units for 500 m
  float farthest = 42;     ///< a freed potato is gone once past this x
  Ref<Villa> villa;
  bool freed = false;

  void Update() override;
  /// What its sign reads, in its unit.
  float distance() const;
  float steps() const;
  /// Walks on for a second of time in which no rock is in the air, or strikes the villa when it stands there.
  void Advance(Ref<story::Catapult> catapult);
  /// The spell is broken: its colours come back and it walks away.
  void Free();
  bool atVilla() const { return atVilla_; }

 private:
  Routine March(Ref<story::Catapult> catapult);
  Routine Attack();
  Routine WalkAway();
  bool atVilla_ = false;
  float walked_ = 0;
};

/// A kind of potato, chosen when the draw from 0 to 99 is at most its chance.
struct PotatoKind {
  Ref<Potato> potato;  ///< the template
  int chance = 100;
};

class RodorSettings : public GenericSettings {
 public:
  Ref<story::Catapult> catapult;
  Ref<story::DistanceCounter> counter;
  std::vector<PotatoKind> kinds;
  Ref<Villa> villa;
  Ref<Object> field;  ///< where the potatoes stand
  Ref<Label> turnClock, warning;
  Ref<GenericMenus> fireButton;
  Ref<kit::Character> vorby;
  Ref<Sprite> overlord;
  Ref<GennericTutorial> tut;
  float groundHeight = 0;
  float unitsPerStep = 1;
  int minPotatoes = 5, maxPotatoes = 11;
  /// Seconds after the potatoes move on before the catapult can fire again.
  float reloadSeconds = 1.5f;

  void Start() override;
  void update() override;
  /// The pupil's buttons.
  void Fire();
  /// Moves the first steps on to `stage`, never back.
  void AdvanceTutorial(int stage);

  /// Every potato takes its next step.
  void MovePotatoes();
  /// A potato placed at a free distance on the near ground; none when it is full.
  Ref<Potato> AddPotato();
  /// A potato brought in by the clock, far out when there is room there.
  Ref<Potato> SpawnAPotato();
  const std::vector<Ref<Potato>>& potatoes() const { return potatoes_; }
  float turnLeft() const { return timer_; }

 private:
  Ref<Potato> Place(float distance);
  /// How far out, in steps, each potato still under the spell stands.
  std::vector<float> Standing() const;
  Ref<Potato> RandomPotato();
  /// Potatoes that stand together, as they do at the villa, can all lie under a rock: it comes down on one that it
  /// was set for, in the other unit, when there is one there, else on `first`.
  Ref<Potato> SetFor(const story::Shot& shot, Ref<Potato> first) const;
  story::Landing Landed(const story::Shot& shot, Ref<story::CatapultTarget> target);
  void Warn(int file, int paragraph, Colour colour);
  void RefreshClock();
  /// Raises the signs into rows, so that no two meet or crowd each other.
  void StaggerSigns();

  std::vector<Ref<Potato>> potatoes_;
  std::vector<float> used_;  ///< every distance placed on the near ground
  float timer_ = 0;
  float lockedFor_ = 0;  ///< seconds before the catapult may fire again
  bool fireShown_ = true;
  bool nextKilometres_ = true;
  int tutorialStage_ = 0;
  Ref<Object> firstMark_;  ///< over the potato that the first steps speak of
};

}  // namespace vorby::zudezodez::deviridi_rodor
