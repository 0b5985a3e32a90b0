// A shooting gallery: rows of numbered targets pass by, and the pupil aims at the one that answers the question.
#pragma once

#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/common/number_problem.h"

namespace vorby::shooting_gallery {

/// Something that carries a number across the stage, again and again. Its origin is the spot to aim at.
class Target : public Component {
 public:
  Ref<Label> label;
  Ref<Sprite> figure;  ///< drawn facing left
  Ref<Node> missMark;  ///< stays on after a wrong shot, until the number changes
  int number = 0;
  float speed = 0;      ///< units a second, to the right
  float rowHeight = 0;  ///< in stage units, about which it bobs where its row rides a swell

  void Show(int newNumber);
};

/// A picture with its number on a sign of that colour.
Ref<Target> TargetTemplate(Scene& scene, std::string name, Picture picture, float height, Colour sign);

/// The targets, their numbers and the question.
class Gallery : public Component {
 public:
  Ref<GenericSettings> game;
  Ref<Label> question;
  std::vector<Ref<Target>> targets;
  /// Whether the rows float, each bobbing as one on a swell, rather than each target rocking as it walks.
  bool rowsFloat = false;

  /// Fills a row with copies of a template.
  void AddRow(Ref<Node> parent, Ref<Target> model, float height, float speed, int count);
  /// The targets keep their numbers until they start a new pass, or until `ChangeNumbers`.
  void Ask(const story::NumberProblem& problem);
  /// Scores a shot at that target, and returns whether it was right.
  bool Judge(const Target& target);
  /// Shrinks every number away and brings one for the current question in its place.
  Routine ChangeNumbers();
  void DealNumbers();
  void Update() override;

 private:
  int getNumber(bool sparingly);
  /// A random number of the question's, or the answer when no other target shows it: a child who knows the answer
  /// waits for it no longer than the next target takes to come into sight, whatever the luck of the draws.
  int numberForNewPass(const Target& starting);

  int answer_ = 0;
  std::vector<int> possibleAnswers_, timesUsed_;
  /// Where a pass starts and how long it runs: from just off the screen's left side to just off its right, however
  /// wide the screen, so that no target jumps from one side to the other in sight.
  float passStart_ = 0, passLength_ = 0;
};

/// The aim. It follows a finger on the field, or the joystick, and when let go locks on to the target under it.
/// It sits on the field's collider.
class Focus : public Component {
 public:
  Ref<Gallery> gallery;
  Ref<Sprite> reticle;
  Ref<Steering> stick;
  Ref<GennericTutorial> tutorial;
  /// Takes a shot at the target; false when it is refused.
  std::function<bool(Ref<Target>)> shootAnswer;

  void Fire();
  void OnPress() override { dragging_ = true; }
  void OnRelease() override { dragging_ = false; }
  void OnPressCancelled() override { dragging_ = false; }
  void Update() override;

 private:
  Ref<Target> TargetUnderAim() const;
  void LockOn();
  void DriftToCenter();
  void MoveAim(Vec2 to);
  void StartClearOfTargets();

  bool dragging_ = false, moving_ = false, placed_ = false;
  Ref<Target> locked_;
  Vec2 lockOffset_;
  float lockedFor_ = 0;
};

/// Adds the question, the aim, the joystick and the fire button. The aim's tutorial is still to be given its two
/// stages: aiming and firing.
Ref<Focus> AddControls(Scene& scene, Ref<Gallery> gallery, std::string fireWord);

/// Carries a missile from where it is to a moving target, shrinking into the distance along an arc of that height.
Routine Fly(Ref<Node> missile, Ref<Node> target, float arc);

}  // namespace vorby::shooting_gallery
