// Divurido Rozovizuro: buildings stand at distances in metres or kilometres, and the pupil sets the catapult to each
// one's distance in the other unit to knock it down. Walking Vezlings are worth a bonus and give the shot back.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/catapult.h"

namespace vorby::zudezodez::divurido_rozovizuro {

/// The card over a building that shows its distance, wide enough for "6,900 m" in letters easy to read.
inline constexpr Vec2 kSignSize{3.3f, 1.05f};

/// A building to knock down. Its label says how far it is from the catapult.
class Building : public Component {
 public:
  Ref<Sprite> body;
  Ref<Label> label;
  Ref<Object> sign;  ///< what holds the label
  /// In the spoken stage, where the label would be: says the distance instead.
  Ref<GenericSpeechHandler> speaker;
  float signHeight = 0;  ///< of the lowest row of signs
  Ref<Panel> post;       ///< from the sign down behind the roof
  int metres = 0;
  bool kilometres = false;
  bool destroyed = false;
};

/// A Vezling that wanders among the buildings, its distance over its head.
class Wanderer : public Component {
 public:
  Ref<kit::Character> figure;
  Ref<Label> label;
  float speed = 2;                  ///< units a second
  float nearest = 0, farthest = 0;  ///< where it may walk, in world x
  float origin = 0;                 ///< the world x from which distances are counted
  float unitsPerStep = 1;           ///< scene units for 500 m
  bool kilometres = false;
  bool hit = false;
  /// The round's buildings, whose signs its own keeps clear of.
  std::vector<Ref<Building>> buildings;

  void Start() override;
  void Update() override;
  int metres() const;

 private:
  Routine Wander();
  int direction_ = 1;
};

class DRSettings : public GenericSettings {
 public:
  Ref<story::Catapult> catapult;
  Ref<story::DistanceCounter> counter;
  std::vector<Ref<Building>> buildingKinds;  ///< templates
  Ref<Wanderer> vezling;                     ///< the template
  Ref<Object> street;                        ///< where the buildings of a round stand
  Ref<Label> remaining, warning;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;
  float groundHeight = 0;
  float vezlingPath = 0;   ///< the height at which Vezlings walk, in front of the buildings
  float unitsPerStep = 1;  ///< scene units for 500 m
  int minBuildings = 3, maxBuildings = 7;
  int minVezlings = 1, maxVezlings = 4;
  /// The buildings' distances are spoken, not written.
  bool useAudio = false;

  void Start() override;
  /// The pupil's buttons.
  void Fire();
  /// Moves the first steps on to `stage`, never back.
  void AdvanceTutorial(int stage);

  /// The number as the counters show it, in digits; nothing for a count below zero.
  static std::string CountText(int count);

 private:
  void SetupBuildings();
  void PlaceBuilding(float distance, bool kilometres);
  void SpawnVezlings();
  void RefreshRemaining();
  story::Landing Landed(const story::Shot& shot, Ref<story::CatapultTarget> target);
  story::Landing HitBuilding(const story::Shot& shot, Ref<Building> building);
  void HitVezling(const story::Shot& shot, Ref<Wanderer> wanderer);
  void Warn(int paragraph, Colour colour);
  /// Sets up the next round after that many seconds, unless one is already due.
  void NextRoundIn(float seconds);
  Routine NextRound(float seconds);
  Routine Topple(Ref<Building> building);

  std::vector<Ref<Building>> round_;
  std::vector<Ref<Wanderer>> wanderers_;
  int demolished_ = 0;
  int rounds_ = 0;
  bool nextKilometres_ = true;
  bool roundDue_ = false;
  int tutorialStage_ = 0;
  Ref<Object> firstMark_;  ///< over the building that the first steps speak of
};

}  // namespace vorby::zudezodez::divurido_rozovizuro
