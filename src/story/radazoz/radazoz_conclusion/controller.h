// The Radazoz Conclusion: Vorby walks and jumps through the lost sea cave of Radazoz with the left, right and jump
// keys. Question stars block the way: standing at one and tapping it opens a word problem, typed on a calculator,
// and a right answer wakes the platforms and water jets that carry him on. Vezlings patrol the ledges: jumping on one
// scatters it for a while, and walking into one hurts. A fall into the sea brings Vorby back to his last checkpoint.
// At the end of the cave every second left and every point of health is a point more.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/radazoz_conclusion/cave.h"

namespace vorby::radazoz::radazoz_conclusion {

class TCSettings;

/// Something solid of the cave, in the world, that Vorby stands on and cannot walk through.
class TCSolid : public Component {
 public:
  Vec2 size;
  Rect area() const;
};

/// A platform that, once woken, sails to and fro between where it starts and `moveTo`, carrying Vorby.
class TCMovingPlatform : public Component {
 public:
  Vec3 moveTo;
  float speed = 3;
  bool active = false;
  /// Carried along while it stands on the platform.
  Ref<Node> rider;

  void Start() override { startPosition_ = position(); }
  void Update() override;
  void Activate() { active = true; }
  Vec3 startPosition() const { return startPosition_; }

 private:
  Vec3 startPosition_;
  bool moveToNewSpot_ = true;
};

/// A water jet that, once woken, throws Vorby high.
class TCWaterBoost : public Component {
 public:
  Ref<Object> water;  ///< shown once it bursts
  Vec2 size{2.4f, 3};
  bool active = false;

  void Activate();
  bool Lifts(Vec3 feet) const;
};

/// A Vezling that patrols a ledge. From above, Vorby scatters it for a while; from the side it hurts.
class TCEnemy : public Component {
 public:
  Vec3 moveTo;
  float speed = 1.6f;
  std::vector<Ref<Object>> parts;  ///< thrown apart when stomped
  Ref<kit::Character> looks;

  void Start() override;
  void Update() override;
  /// Whether it can touch Vorby now.
  bool canMove() const { return canMove_; }
  void Stomped();

 private:
  Routine Reassemble();
  Vec3 startPosition_;
  bool moveToNewSpot_ = false, canMove_ = true;
  std::vector<Vec3> startPositions_, velocities_;
  std::vector<float> startAngles_;
};

/// A question star. Standing at it and tapping it opens its word problem.
class TCQuestionPoint : public Component {
 public:
  Ref<TCSettings> settings;
  std::vector<Ref<Node>> activateThese;  ///< platforms and jets
  int questionType = 0;
  Ref<Object> star;
  Vec2 reach{3.4f, 3.6f};  ///< the area around it in which Vorby stands at it
  std::string answer;
  std::string text;
  /// In the second stage: the four answers on its buttons, the right one among them.
  std::vector<std::string> optionalAnswers;

  bool done() const { return done_; }
  bool Contains(Vec3 feet) const;
  void NewQuestion(int qNum);
  /// A question of the additions sheet, with four answers to choose from.
  void SpawnEasyQuestion(AdditionsAsker& asker);
  void OnTap() override;
  void ActivatePlatforms();
  void Done();

 private:
  bool done_ = false;
};

class TCSettings : public GenericSettings {
 public:
  // Set by the scene.
  bool fromSheet = false;  ///< the second stage: the stars ask the additions sheet's sums at the pupil's level
  std::array<Ref<GenericMenus>, 4> answerButtons;
  Ref<kit::Character> vorby;
  Ref<Object> mascot;  ///< what is drawn, turned to face the way he walks
  std::vector<Ref<TCSolid>> solids;
  std::vector<Ref<TCMovingPlatform>> platforms;
  std::vector<Ref<TCWaterBoost>> jets;
  std::vector<Ref<TCEnemy>> enemies;
  std::vector<Ref<TCQuestionPoint>> points;
  std::vector<Vec3> checkpoints;   ///< where a right answer's third fall comes back to, one for each point in order
  std::vector<Ref<Object>> flags;  ///< touched on the way, each moving the place to come back to once
  Ref<Object> endOfTheCave;
  Vec2 endSize{3, 4};
  std::vector<std::string> templates;
  Ref<kit::ProgressBar> health;
  /// On the top bar: the stars answered of all the cave's, "3/8", which shows nothing until the first.
  Ref<Label> starsAnswered;
  /// The card that shows, on the way, the question of the next star, and its words.
  Ref<Object> nextCard;
  Vec2 nextCardSize;
  Ref<Label> nextQuestion;
  Ref<Panel> nextFace;
  Ref<Sprite> nextStar;
  /// The card's own width, and the stage's that a question in words takes when that is too narrow for it.
  float nextUsualWidth = 0, nextWidestWidth = 0;
  Ref<GennericTutorial> tutorial;
  /// The question panel, its text, the typed answer and its calculator.
  Ref<Object> panel;
  Ref<Label> questionText, calcAnswerBox;
  Ref<vorby::Keypad> calculator;
  float speed = 4.2f;  ///< units a second of walking
  float hp = 100;
  float fallBelow = -1.5f;

  void Start() override;
  void update() override;
  /// The left and right keys, held, and the jump key, pressed.
  void Hold(int direction, bool held);
  void Jump();
  void Open(Ref<TCQuestionPoint> point);
  void Submit();
  /// An answer button of the second stage, with the answer as it is written on it.
  void EasyAnswer(int button);
  void TakeDamage(float damage);

  Vec3 spawnPoint;
  bool canJump = false;
  Vec3 velocity;  ///< units a second
  Ref<TCQuestionPoint> open() const { return open_; }
  Ref<TCMovingPlatform> riding() const { return riding_; }

 private:
  void Walk(float seconds);
  void Move(float seconds);
  void Touches();
  void VorbyDied();
  /// The question of the nearest star still to answer, while none is open.
  void ShowNextQuestion();
  void FitNextCard();
  void ShowStarsAnswered();
  void Answered(bool right);
  Rect Box(Vec3 feet) const;

  Respawning respawning_;
  AdditionsAsker additions_;
  std::array<bool, 2> held_{};  ///< left, right
  bool facingLeft = false, jumpAsked_ = false, walking = false, ended_ = false;
  float hurtFor_ = 0;  ///< seconds
  Ref<TCQuestionPoint> open_;
  Ref<TCMovingPlatform> riding_;
};

}  // namespace vorby::radazoz::radazoz_conclusion
