// Didodevu Ridiriz: Vorby's submarine travels through the caves under the sea towards Vezizodav's vault. The pupil
// drags up and down to steer past the rocks, which slow the submarine down. When the distance to the next door is
// used up, the door shuts and asks a word problem, answered on a keypad; a right answer opens it. After the third
// door an eye looks in, after the fourth three kraken arms strike at the submarine, and the sixth door opens the
// vault, turning the time left into points.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/radazoz/didodevu_ridiriz/problems.h"

namespace vorby::radazoz::didodevu_ridiriz {

class SSSettings;

/// Scenery and rocks that the submarine passes: they move left at its speed, and wrap round or go.
class SSMovingBackground : public Component {
 public:
  Ref<SSSettings> settings;
  bool moveBack = false;  ///< wraps round a band of 96 units instead of being removed past x -24
  float parallax = 1;     ///< of the submarine's speed; far rocks move slower
  float ownSpeed = 0;     ///< further, units a second, for a rock that drifts towards the submarine

  void Update() override;
};

/// A rock in the way. Touching it slows the submarine right down, once.
class SSObstacle : public SSMovingBackground {
 public:
  Rect area;  ///< that it fills, around its origin
  bool hit = false;

  void Update() override;
};

/// A kraken's arm: it glides in while the next door is far away, strikes now and then, and withdraws near a door.
class SSkraken : public Component {
 public:
  Ref<SSSettings> settings;
  Ref<Object> arm;  ///< that lunges
  float attackTimer = 10;
  bool canAttack = false;

  void Start() override;
  void Update() override;

 private:
  Routine Strike();
};

/// The eye that looks in at the submarine; its iris follows it.
class SSIris : public Component {
 public:
  Ref<Node> player;
  void Update() override;
};

class SSSettings : public GenericSettings {
 public:
  // Set by the scene.
  Ref<Object> sub;
  Ref<kit::Character> vorby;
  Ref<Object> bubbles;        ///< behind the submarine, which stop while it waits at a door
  Ref<Object> steeringMarks;  ///< the up and down marks in the water, shown only while the submarine travels
  Ref<Label> distanceFromQuestion;
  std::array<Ref<Object>, 2> doorHalves;  ///< the upper and lower half of the door
  Ref<Object> vault;                      ///< behind the last door
  Ref<Object> question;
  Ref<Label> questionText, answerText;
  /// The card along the cave's floor that shows, on the way, the problem of the door ahead, and its words.
  Ref<Object> nextCard;
  Ref<Label> nextQuestion;
  /// Rocks: a boulder that drifts towards the submarine, one from the roof and one from the floor.
  std::array<Ref<Object>, 3> randomObstacle;
  std::vector<Ref<Object>> decorations;
  Ref<Object> krakenEye, krakenArms;
  Ref<GennericTutorial> tut;
  /// The six stories, with {0}, {1} and {2} for their numbers.
  std::array<std::string, kForms> stories;

  float speedScale = 1;  ///< units a second
  float maxSpeed = 10;
  float distance = 60;  ///< to the next door
  float steerSpeed = 9;
  float lowest = 3, highest = 14;  ///< that the submarine may steer to

  bool answeringQuestion = false, questionAsked = false, gameEnded = false;
  int answer = 0;
  int questionsAnswered = 0;

  void Start() override;
  void Begin() override;
  void update() override;
  /// A key of the keypad: a digit, "Clear" or "Submitmission".
  void KeyPad(const std::string& key);
  /// Steers towards that height until `StopSteering`.
  void SteerTowards(float y);
  void StopSteering() { steerTo_.reset(); }
  /// Something struck the submarine.
  void Slowed();

 private:
  /// Draws the next door's problem, which its card shows on the way and the door then asks.
  void DrawProblem();
  Routine NewQuestion();
  Routine QuestionAnswered();
  Routine MoveDoor(bool shut);
  void SpawnRandomObstacle();
  void SpawnRandomDecoration();
  void ShowDistance();
  void Steer(float seconds);

  std::optional<float> steerTo_;
  float obstacleSpawnTime_ = 20, decorationSpawnTime_ = 5;
  WordProblem problem_;
};

/// Where the pupil drags to steer the submarine.
class SSTapArea : public Component {
 public:
  Ref<SSSettings> settings;
  void OnPress() override { Steer(); }
  void OnDrag() override { Steer(); }
  void OnRelease() override { settings->StopSteering(); }

 private:
  void Steer();
};

}  // namespace vorby::radazoz::didodevu_ridiriz
