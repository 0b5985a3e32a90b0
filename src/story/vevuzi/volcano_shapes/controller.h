// The volcano shape runner: Vorby flies through a volcano after the pupil's finger, up and down, while the rock slides
// towards him a little faster every half second. Pairs of gates come along, one with a regular shape and one with an
// irregular one, and the sign asks for one of them: the right gate wins 50 and speeds the run up, the wrong one loses
// 25 and slows it. The controller on "Player" is `GenericSettings` itself.
#pragma once

#include <string>

#include "engine/text/label.h"
#include "story/common/road.h"
#include "story/vevuzi/volcano_shapes/shapes.h"

namespace vorby::vevuzi::volcano_shapes {

/// Vorby, on the object "Vorby": he follows a held finger or mouse up and down and never moves along the rock.
class VolcanoVorby : public Component {
 public:
  float speed = 5;  ///< units a second, and the rock's speed before the multiplier
  float multiplier = 1;
  Ref<RandomRoadGenerator> road;
  Ref<Label> question;  ///< the sign "Question"
  /// With a mouse he follows only between these heights; a finger takes him anywhere.
  float lowest = 0, highest = 13;

  void Correct();
  void Wrong();
  void Start() override;
  void Update() override;

 private:
  Routine GradualMultiplier();
};

/// A pair of gates and its question, asked as the pair comes near.
class VolcanoObstaclePair : public Component {
 public:
  Ref<Object> shape1, shape2;
  std::string answerWanted;  ///< "Regular" or "Irregular"; empty until it is asked
  std::string regularWording, irregularWording;

  /// Dresses the two gates, one regular and one not, in either order.
  void Start() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  void SetupShape(Ref<Object> gate, bool regular);
};

/// One gate, named "Regular" or "Irregular" by its pair.
class VolcanoShape : public Component {
 public:
  Ref<VolcanoObstaclePair> question;
  bool passed = false;

  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace vorby::vevuzi::volcano_shapes
