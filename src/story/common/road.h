// The endless road of the runner games. The runner stands still while the road slides left under it: every segment
// hangs under one moving generator, a marker at the front of each segment asks the generator for the next segment as
// it passes, and a grinder at the left edge removes what has gone by.
//
// A game brings its own generator, which says how fast the road slides and which segment comes next:
//
//     class BridgeRoads : public RoadGenerator {
//       void GenerateRoad() override { Place(bridgeDue ? bridge : Random().Pick(plain)); }
//       float ScrollSpeed() const override { return runner->speed; }
//     };
//
// A segment template is an object with `Road`, a child "RoadEnd" where the next segment joins, a child with a
// `RoadStart` and a trigger, and colliders for the grinder to meet. Its object starts where the previous one ends.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorby {

class Collider;

/// One segment of the road.
class Road : public Component {
 public:
  /// Where the next segment begins, in the world: the place of the child "RoadEnd". Throws when there is none.
  Vec3 EndPoint() const;
};

/// The moving parent of the road's segments, on the object that scenes name "TerrainGenerator". Its object is given a
/// kinematic body, so that the segments' triggers meet what stands still.
class RoadGenerator : public Component {
 public:
  /// The segments in play, oldest first; the scene lists those that it builds.
  std::vector<Ref<Road>> roads;
  /// The newest segment, at whose end the next is placed. The scene sets the first.
  Ref<Road> currentRoad;

  /// Called by a segment's `RoadStart`, once a segment, as it passes: places exactly one segment, with `Place`.
  virtual void GenerateRoad() = 0;
  /// Takes a segment out of `roads`, and says whether it was there. The grinder calls it for each segment it removes.
  bool Forget(Ref<Road> road);

  void Start() override;
  void Update() override;

 protected:
  /// How fast the road slides left, in units a game second, asked each frame. The runner's speed, usually.
  virtual float ScrollSpeed() const = 0;
  /// Puts a copy of the template under the generator at the end of `currentRoad`, lists it in `roads`, and makes it
  /// `currentRoad`. The template's object must carry a `Road`.
  Ref<Road> Place(Ref<Object> segmentTemplate);
};

/// A generator that picks each segment at random from its templates: the plain runners need no more.
class RandomRoadGenerator : public RoadGenerator {
 public:
  std::vector<Ref<Object>> roadsToGenerate;
  /// Never the same template twice in a row; that needs two templates at least.
  bool noRepeat = false;
  /// Units a game second, unless a game reads its runner's speed instead.
  float speed = 0;

  void GenerateRoad() override;

 protected:
  float ScrollSpeed() const override { return speed; }

 private:
  int lastTemplate_ = -1;
};

/// The marker at the front of a segment, which asks the generator above it for the next segment, once. It asks when it
/// meets an object tagged or named "End" (it needs a trigger for that), or with `usePosition` when it passes x =
/// `askAt`. A trigger is passed unmet by a road that moves further in a physics step than the two triggers are wide
/// together: a road that speeds up without end asks by its place.
class RoadStart : public Component {
 public:
  bool usePosition = false;
  float askAt = 0;  ///< with `usePosition`, in the world

  bool generatedRoad() const { return generatedRoad_; }

  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override { Meet(other); }
  void OnTriggerStay(Ref<Collider> other) override { Meet(other); }

 private:
  void Meet(Ref<Collider> other);
  void AskForTheNext();

  bool generatedRoad_ = false;
};

/// A trigger at the left edge that removes the segments, and the bombs, that reach it. Whatever stands directly under
/// the generator, such as a wall, is left alone.
class Grinder : public Component {
 public:
  /// When empty, the generator on the object "TerrainGenerator".
  Ref<RoadGenerator> generator;
  /// Removes every object that reaches it, not only segments and bombs: for a river that carries its obstacles loose.
  bool grindEverything = false;

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<RoadGenerator> Generator();
};

}  // namespace vorby
