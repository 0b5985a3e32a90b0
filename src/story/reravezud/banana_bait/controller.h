// Banana Bait: a troop of four monkeys walks along the branches towards the bananas, each carrying a number. The
// pupil reads the size of the angle on the board, aims the cannon at the monkey that carries it, and fires a
// teleport ray: the head monkey takes its whole troop away; any other goes alone and costs points. A monkey that
// reaches the bananas ends the game.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "story/reravezud/banana_bait/angles.h"

namespace vorby::reravezud::banana_bait {

class Reravezud_BananaBait;

class MonkeyMovement : public Component {
 public:
  Vec3 startPos, graphicsPos, startScale, bananaPos;
  std::vector<Vec3> branchJumpOffs;
  bool leader = false;
  Ref<Reravezud_BananaBait> settings;
  float walkSpeed = 2;
  bool shouldWalk = false;
  int value = 0;
  Ref<Label> textValue;
  Ref<Sprite> graphics;

  void Start() override;
  void SetValues(int val, bool isLeader);
  void Refresh();
  Routine Walk();
  Routine Teleport();
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine Leg(Vec3 from, Vec3 to, float seconds);
  bool started_ = false;
};

/// The ray, which flies straight along its up direction until it leaves the stage.
class TeleportRay : public Component {
 public:
  float speed = 24;
  void Update() override;
};

/// Sets its depth by its height, so that lower things lie in front.
class AlignByY : public Component {
 public:
  float zAtZero = 0;
  void Update() override;
};

class Reravezud_BananaBait : public GenericSettings {
 public:
  Ref<Node> shapeHolder;
  Ref<Node> crosshair, cannon;
  std::vector<Ref<MonkeyMovement>> theMonkies;
  Ref<Object> teleportBeam;
  float cooldown = 0;
  Ref<Object> loseAnim;
  bool gameEnded = false;
  std::vector<AngleQuestion> allAngles;
  int currentAngle = 0;
  /// Draws a question's angle on the board.
  std::function<void(Ref<Node> board, const AngleQuestion& angle)> drawAngle;

  void Begin() override;
  void update() override;
  void Fire();
  using GenericSettings::Answer;
  void Answer(bool correct);
  void CheckForNoMonkey();
  void ResetMap();
  void AssignAngles();
  Routine MonkeyVictory();

 private:
  /// The troop comes back at the next step, after the last monkey's teleport has ended.
  bool resetting_ = false;
};

}  // namespace vorby::reravezud::banana_bait
