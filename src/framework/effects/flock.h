// A school of fish: `SchoolOfFish` makes them, `FlockMaster` on the same object leads them, and an agent steers each.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

class FlockMaster;

/// What both kinds of agent have. A member keeps no speed from one frame to the next, so it has none to match with its
/// neighbours: it steers only towards the flock's middle and away from those close by.
class FlockMember : public Component {
 public:
  Ref<FlockMaster> master;
  Vec3 destination;
  float speed = 1;
  float cohesionWeight = 1, separationWeight = 1;

 protected:
  Vec2 Steering() const { return cohesionVector_ * cohesionWeight + separationVector_ * separationWeight; }

  Vec2 cohesionVector_, separationVector_;
};

/// Mills about at one unit a second among the agents whose colliders were near it at the start.
class Agent : public FlockMember {
 public:
  float neighbourDistance = 1;

  void FindAgents();

  void Start() override;
  void Update() override;

 private:
  void Cohesion();
  void Separation();

  std::vector<Ref<Agent>> surroundingAgents_;
};

/// Swims to the master's destination with the rest of the flock. Its sprite is drawn facing right.
class Agent_New : public FlockMember {
 public:
  Vec2 minmaxSpeed{1, 2};

  void Start() override;
  void Update() override;

 private:
  void MoveToDestination();
  void KeepWithFlock();
};

/// Holds a flock's members and their common destination.
class FlockMaster : public Component {
 public:
  Vec3 destination;
  Ref<Node> destinationTransform;  ///< where that is becomes the destination, every `delayTime` seconds
  float delayTime = 3;
  int flockSize = 0;  ///< how many members `GiveDestination` reaches
  std::vector<Ref<FlockMember>> flock;

  void AddToFlock(Ref<Node> member);
  void GiveDestination();

  void Start() override;

 private:
  Routine GenerateDestination();
};

/// Fills its object's box collider with copies of a fish; the smaller ones are fainter.
class SchoolOfFish : public Component {
 public:
  int amount = 0;
  Ref<Object> spawn;  ///< a template with a sprite and an agent
  Vec2 minmaxsize{1, 1};

  void Start() override;
};

}  // namespace vorby
