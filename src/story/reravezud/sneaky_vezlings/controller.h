// Sneaky Vezlings: animals walk along a path to the boat that takes them away from the volcano, each with a sign. One
// of the four of each question is a Vezling in disguise: the one whose sign answers the question about the parts of a
// circle. The pupil taps it to zap it; tapping a real animal costs points, and each real animal that boards earns
// them. When the path is empty the next question comes, until the clock ends the game.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/sneaky_vezlings/questions.h"

namespace vorby::reravezud::sneaky_vezlings {

class SneakyVezlingsSettings : public GenericSettings {
 public:
  static constexpr int kZapPoints = 10, kBoardPoints = 10, kWrongZap = -10, kVezlingAboard = -50;

  /// The answers of the question that have not yet set off.
  std::vector<SneakyVezlingAnimal> ssa;
  std::vector<Ref<Object>> animal;
  /// The path: where it starts, off the left edge, then its waypoints, the last at the boat.
  Ref<Node> spawnPoint;
  /// Draws a circle with one part marked on a sign.
  std::function<void(Ref<Node> sign, int part)> drawCircle;
  Ref<Label> questionText;
  std::array<std::string, 4> questionLines;
  int animalCount = 0;
  Ref<GennericTutorial> tut;

  void Start() override;
  void update() override;
  Routine SpawnAnimals();
};

class SneakyVezlingsAnimal : public Component {
 public:
  Ref<SneakyVezlingsSettings> settings;
  bool fake = false;
  Ref<Node> points;
  int pointCounter = 1;
  bool canBeZapped = true;
  Ref<Node> targetPosition;
  float speed = 4;  ///< units a second
  bool tapped = false;

  void Start() override;
  void Update() override;
  void OnPress() override;
  void VezlingGotToBoat();

 private:
  Routine Reveal();
};

}  // namespace vorby::reravezud::sneaky_vezlings
