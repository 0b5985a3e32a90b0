/*
 * Puts together the animals that move about a backdrop from pictures and the wandering and
 * flocking components. A grazer is a single prop with one behaviour on it, while a shoal makes its
 * fish from a template and sends them after an unseen lure parented to it.
 */
#include "framework/kit/wildlife.h"

#include "engine/physics/collider.h"
#include "framework/effects/animation_switches.h"
#include "framework/effects/flock.h"
#include "framework/effects/wanderers.h"
#include "framework/kit/backdrops.h"

namespace vorby::kit {
namespace {

Ref<Object> FishTemplate(Colour colour) {
  auto fish = AddSprite({}, "art/scenery/fish", {}, 0.7f);
  fish->colour = colour;
  auto agent = fish->Add<Agent_New>();
  agent->minmaxSpeed = {1, 1.5f};
  agent->cohesionWeight = agent->separationWeight = 0.3f;
  return AsTemplate(fish->object());
}

/// An unseen point that goes to and fro for the fish to follow.
Ref<Node> Lure(Ref<Node> shoal, Vec2 reach) {
  auto lure = NewObject(shoal, "Lure")->Add<TargetRandomXPos>();
  lure->minX = lure->maxX = reach.x;
  lure->minY = lure->maxY = 0;
  lure->speed = 1.2f;
  return lure;
}

}  // namespace

Ref<Sprite> Grazer(Ref<Node> parent, Picture picture, Vec3 feet, float height, float reach) {
  constexpr float kHeightsPerSecond = 0.3f;
  auto animal = Prop(parent, picture, feet, height);
  // With animations off the animal stays as a still picture, with no behaviour to move it.
  if (AnimationsOff()) return animal;
  auto habits = animal->Add<BovineBehaviour>();
  habits->areaSize = {reach, 0};
  // Speed goes with height, so that large and small animals walk alike: one 2 units tall moves 0.6
  // units a second.
  habits->speed = height * kHeightsPerSecond;
  return animal;
}

Ref<Object> Shoal(Ref<Node> parent, Rect area, Colour colour, int count) {
  auto shoal = NewObject(parent, "Shoal", area.centre());
  if (!shoal->parent()) shoal->SetLayer(Layer::Backdrop);
  // The box only says where the fish start: nothing of the game may touch it.
  AddTriggerBox(shoal, area.size())->SetEnabled(false);
  auto master = shoal->Add<FlockMaster>();
  master->destination = shoal->position();
  // Half the size, since reach counts from the shoal's centre: an area 8 wide gives 4.
  master->destinationTransform = Lure(shoal, area.size() / 2);
  auto school = shoal->Add<SchoolOfFish>();
  school->amount = count;
  school->spawn = FishTemplate(colour);
  school->minmaxsize = {0.45f, 0.7f};
  return shoal;
}

}  // namespace vorby::kit
