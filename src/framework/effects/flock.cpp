/*
 * Fish are scattered over a box, handed to the flock's master on the same object, and from then on
 * steer themselves in each frame. The master refreshes its destination from a node at intervals,
 * and its members copy that destination in their own updates. Steering is the weighted sum of two
 * shared vectors, one towards the other fish and one away from near ones, so both must be worked
 * out before Steering() is read. Agents stand still while the screen is left alone.
 */
#include "framework/effects/flock.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "framework/effects/animation_switches.h"

namespace vorby {

void Agent::FindAgents() {
  constexpr float kSight = 20;
  surroundingAgents_.clear();
  for (const auto& collider : OverlapSphere(position(), kSight)) {
    if (const auto agent = collider->Get<Agent>()) surroundingAgents_.push_back(agent);
  }
}

void Agent::Start() {
  // The neighbours are looked up here and not again in Update, so an agent that swims near later
  // is not noticed unless FindAgents is called once more.
  FindAgents();
  speed = Decor().Real(1, speed);
}

void Agent::Update() {
  if (LeftAlone()) return;  // fish only look alive
  // References to destroyed agents must go before the loops in Cohesion and Separation, which use
  // each entry without testing it.
  std::erase_if(surroundingAgents_, [](const Ref<Agent>& agent) { return !agent; });
  if (!surroundingAgents_.empty()) {
    Cohesion();
    Separation();
    // Normalising drops the length of the steering, so the weights change its direction but not
    // its pace.
    Move(Normalised(Steering()) * DeltaTime());
    Get<Sprite>()->flipX = true;
  }
  if (master) destination = master->destination;
}

void Agent::Cohesion() {
  for (const auto& other : surroundingAgents_) {
    if (other != this) cohesionVector_ += other->position().xy();
  }
  cohesionVector_ = Normalised(cohesionVector_ / surroundingAgents_.size() - position().xy()) * speed;
}

void Agent::Separation() {
  for (const auto& other : surroundingAgents_) {
    const Vec3 apart = other->position() - position();
    if (Length(apart) < neighbourDistance) separationVector_ += apart.xy();
  }
  separationVector_ = Normalised(-separationVector_);
}

void Agent_New::Start() { speed = Decor().Real(minmaxSpeed.x, minmaxSpeed.y); }

void Agent_New::Update() {
  if (LeftAlone()) return;
  MoveToDestination();
  if (!master) return;
  KeepWithFlock();
  destination = master->destination;
}

void Agent_New::MoveToDestination() {
  SetPosition(MoveTowards(position(), destination, speed * DeltaTime()));
  // Tested straight after the move and before KeepWithFlock shifts the fish again. The exact
  // comparison can hold because MoveTowards stops on its target instead of passing it.
  if (master && position() == destination) master->GiveDestination();
}

void Agent_New::KeepWithFlock() {
  constexpr float kSpeedLimit = 2, kCloseEnough = 0.1f;
  const Vec3 here = position();
  Vec3 towardsOthers, awayFromNearest;
  for (const auto& member : master->flock) {
    const Vec3 apart = member ? member->position() - here : Vec3{};
    // Skips destroyed members, this fish itself and one at exactly the same place, whose zero
    // distance would be a divisor below.
    if (apart == Vec3{}) continue;
    towardsOthers += apart;
    // The push is one over the distance: a fish 0.5 away pushes with 2, one 2 away with 0.5.
    awayFromNearest -= Normalised(apart) / Length(apart);
  }
  cohesionVector_ = Normalised(towardsOthers).xy();
  separationVector_ = awayFromNearest.xy();
  // MoveTowards from zero caps the steering's length: a steering 5 long becomes 2, and one shorter
  // than 2 is kept as it is.
  Move(MoveTowards(Vec2{}, Steering(), kSpeedLimit) * DeltaTime());
  // Close to the destination the side it lies on can change from frame to frame, so the sprite
  // keeps its last facing there.
  if (Distance(position(), destination) > kCloseEnough) Get<Sprite>()->flipX = destination.x <= position().x;
}

void FlockMaster::AddToFlock(Ref<Node> member) {
  // Finds either kind of agent by their common base. The member must carry one, as it is used at
  // once.
  const auto agent = member->Get<FlockMember>();
  agent->master = this;
  agent->SetParent(this);
  flock.push_back(agent);
}

void FlockMaster::GiveDestination() {
  // A flockSize above the number of members is cut to that number, and the default of 0 reaches
  // none.
  const int count = std::min(flockSize, static_cast<int>(flock.size()));
  for (int i = 0; i < count; ++i) {
    if (flock[i]) flock[i]->destination = destination;
  }
}

void FlockMaster::Start() { StartRoutine(GenerateDestination()); }

Routine FlockMaster::GenerateDestination() {
  while (true) {
    co_await Seconds(delayTime);
    if (destinationTransform) destination = destinationTransform->position();
    // Gives up a frame in each round, even when delayTime is 0.
    co_await NextFrame();
  }
}

void SchoolOfFish::Start() {
  const Vec2 reach = Get<BoxCollider>()->bounds().size() / 2;
  for (int i = 0; i < amount; ++i) {
    const auto fish = Instantiate(spawn, this);
    fish->SetLocalPosition({Decor().Real(-reach.x, reach.x), Decor().Real(-reach.y, reach.y)});
    fish->SetLocalScale(fish->localScale() * Decor().Real(minmaxsize.x, minmaxsize.y));
    const auto sprite = fish->Get<Sprite>();
    // Read after scaling: a fish at scale 0.6 gets an alpha of 0.6, and one at scale 1 or more is
    // opaque.
    sprite->colour.a = Clamp01(fish->localScale().x);
    if (!AnimationsAllowed()) sprite->picture = {};
    Get<FlockMaster>()->AddToFlock(fish);
  }
}

}  // namespace vorby
