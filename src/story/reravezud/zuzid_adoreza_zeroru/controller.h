// Zuzid Adoreza Zeroru: leaves with shapes on them fall through the forest. The pupil drags each into the box whose
// number is how many right angles its shapes have; now and then the nine boxes change places.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/zuzid_adoreza_zeroru/leaves.h"

namespace vorby::reravezud::zuzid_adoreza_zeroru {

/// A leaf takes a tap in a square this share of its picture's side.
inline constexpr float kLeafBoxShare = 0.8f;

class W1L1S1Settings;

/// A falling leaf. Dragged, it follows the finger; let go outside a box, it glides back to its path for a second and
/// falls on. Its name holds the number of its right angles.
class W1L1S1LeavesFalling : public Component {
 public:
  Ref<W1L1S1Settings> settings;
  Vec3 leafPos;         ///< where it is on its way down
  float fallSpeed = 1;  ///< units a second
  bool isGrabbed = false, isLetGo = false, transition = false;

  void Start() override { leafPos = position(); }
  void Update() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }

 private:
  Routine Delay1Second();
  Vec3 offset_;
  RoutineHandle back_;
};

/// A number box: a leaf let go over it is judged by its number.
struct NumberBox {
  int number = 0;
  Ref<Object> box;
  Ref<Panel> face;
};

class W1L1S1Settings : public GenericSettings {
 public:
  static constexpr int kScore = 20;

  // Set by the scene.
  Ref<Object> leafTemplate;  ///< a sprite with a box collider and `W1L1S1LeavesFalling`
  float leafSize = 4.6f;
  float minX = 12, maxX = 26, spawnY = 15.2f;
  /// Until the tutorial moves on, the leaves fall to the right of this first hint, so that none passes under it.
  Ref<Panel> firstHint;
  float catchY = -3;  ///< a leaf that falls below this is lost
  Vec2 boxSize{3.3, 2.6};
  std::array<NumberBox, 9> boxes;
  std::array<Vec3, 9> slots;  ///< where the boxes stand at the start
  float shuffleEvery = 24;    ///< seconds between the boxes' changes of place, once they begin
  int shuffleFromScore = 100;
  Ref<GennericTutorial> tut;

  float spawnDelay = 5;
  int random = 0;  ///< which arrangement of the family the boxes move to, 1 to 3
  bool transitionOne = false, transitionTwo = false, transitionThree = false;

  void Start() override;
  void update() override;
  void SpawnLeaf();
  /// Judges a leaf let go over a box; whether one judged it.
  bool Judge(Ref<W1L1S1LeavesFalling> leaf);
  /// The leaf's right angles, from the digit in its name.
  static int NumberIn(const std::string& name);

 private:
  Routine DelaySpawn();
  Routine Shuffles();
  Routine Light(NumberBox box, bool right);
};

}  // namespace vorby::reravezud::zuzid_adoreza_zeroru
