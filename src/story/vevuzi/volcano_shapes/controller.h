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
  /// With a mouse he follows only between these heights; a finger takes him anywhere below the sign.
  float lowest = 0, highest = 12;

  void Correct();
  void Wrong();
  void Start() override;
  void Update() override;

 private:
  /// The sign asks about the nearest pair ahead that neither of whose gates he has gone through.
  void AskTheNextPair();
  Routine GradualMultiplier();
};

/// A pair of gates and its question, asked from when it is the next pair ahead of Vorby.
class VolcanoObstaclePair : public Component {
 public:
  Ref<Object> shape1, shape2;
  std::string answerWanted;  ///< "Regular" or "Irregular"; empty until it is asked
  std::string regularWording, irregularWording;

  /// Dresses the two gates, one regular and one not, in either order.
  void Start() override;
  /// Its wording, the gate wanted being drawn the first time.
  const std::string& Ask();
  /// Vorby has gone through one of its gates.
  bool done() const;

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
