/*
 * Builds the two throwing places, a snowy clearing for axes and a shore at sunset for spears, and
 * hands each back as a minigame ready to start. Both go through Equip, which wires up the game,
 * the thrower, the target template, the counters and the way back to typing, and then hides the
 * range. The builders add their own scenery, weapon template and measures around that. A range
 * stays hidden until StartMinigame activates it.
 */
#include "story/heim/y_to_i/ranges.h"

#include "engine/physics/collider.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/hud.h"
#include "framework/kit/whole_scenery.h"
#include "story/heim/common/props.h"
#include "story/heim/y_to_i/axe_throwing.h"
#include "story/heim/y_to_i/spear_throwing.h"
#include "texts/text_reader.h"

namespace vorby::heim::y_to_i {
namespace {

constexpr Vec2 kVorbyFeet{4, 3};

Ref<AxeTarget> Target() {
  const auto target = NewTemplate("Target")->Add<AxeTarget>();
  // The rope is as long as the stage is high and is centred half that length above the target, so
  // it starts at the target's middle and reaches past the top edge from wherever the target hangs.
  target->rope = AddPanel(target, {0, kStage.max.y / 2}, {0.16, kStage.max.y}, Hex(0x8A5A3C));
  AddSprite(target, "art/heim/y_to_i/target", {}, 3);
  return target;
}

Ref<Object> Backdrop(Ref<Node> range) {
  const Ref<Object> backdrop = NewObject(range, "Backdrop");
  backdrop->SetLayer(Layer::Backdrop);
  return backdrop;
}

/// Gives a range all that both have, and returns the parent of what is shown only while the game runs.
Ref<Object> Equip(Ref<ThrowingMinigame> range, Ref<YToISettings> game, Picture icon, std::string advice) {
  range->game = game;
  // The range knows nothing of the forge; this call is its way back to the next batch of
  // questions.
  range->onEnd = Call(game, &YToISettings::CompleteMinigameAndReturnToTyping);
  range->vorby = kit::Vorby(range, kVorbyFeet, 4.8f);
  // With the feet at 4, 3 the weapons start from 5.8, 6, about the height of a raised hand.
  range->throwPoint = kVorbyFeet + Vec2{1.8, 3};
  range->targetPrefab = Target();
  range->field = NewObject(range, "Field");
  // This collider spans the stage, so a touch anywhere on it can begin a throw.
  AddBox(range, kStage.size(), kStageCentre);

  const Ref<Object> displays = NewObject(range, "Displays");
  game->controls.push_back(displays);
  range->throwsText = kit::Counter(displays, {3.7, 1.3}, 6.2f, icon, "", "Throws");
  range->scoreDisplayText = kit::Counter(displays, {28.2, 1.3}, 6.6f, "stock/star", "", "RangeScore");
  kit::Sign(displays, {15.9, 1.4}, {17, 1.6}, std::move(advice), 8);
  range->SetActive(false);
  return displays;
}

void Clearing(Ref<Node> place) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(place, colours);
  kit::KeepSceneryWhole(kit::Clouds(place));
  kit::SnowyMountains(place, 12.5f, colours.far, {.shift = 11});
  kit::PineLine(place, 8, colours.middle);
  kit::Grass(place, 4.2f, colours.ground);
  kit::Prop(place, "art/scenery/pine", {0.8, 3.6}, 9, kit::Motion::Sway);
  kit::Prop(place, "art/scenery/pine", {31, 3.4}, 10, kit::Motion::Sway);
  kit::Prop(place, "art/scenery/rock", {27.6, 3.2}, 1.3f);
  kit::Prop(place, "art/scenery/bush", {11, 3.6}, 1.4f);
}

void SunsetShore(Ref<Node> place) {
  kit::Sky(place, Hex(0x8A7FE0), Hex(0xFFD29E));
  kit::Sun(place, {19, 8});
  kit::KeepSceneryWhole(kit::Clouds(place, 4, 10, 15, Hex(0xFFD9E0)));
  kit::SnowyMountains(place, 9.5f, Hex(0xB08FC9), {.relief = 3, .shift = 4});
  kit::Water(place, 6.2f, Hex(0x6F8FE0));
  kit::Prop(place, "art/scenery/longship", {12, 4.8}, 2.2f, kit::Motion::Bob);
  kit::Ground(place, 3.8f, Hex(0xEBD09A));
  kit::Prop(place, kBarrel, {30.4, 2.8}, 2.2f);
  kit::Prop(place, "stock/crab", {19, 2.6}, 1.1f, kit::Motion::Sway);
}

void PowerBar(Ref<Node> parent, Ref<SpearThrowingMinigame> range) {
  constexpr float kHeight = 1.2f, kRim = 0.7f;
  // The bar runs from -6 to 6 in its own coordinates and the sweet spot from -2 to 2, so a steady
  // pointer spends a third of its time over it.
  range->barWidth = 12;
  range->sweetSpotWidth = 4;
  const Ref<Panel> bar = kit::Card(parent, {16, 12.2}, {range->barWidth + kRim, kHeight + kRim});
  bar->SetName("PowerBar");
  AddPanel(bar, {}, {range->barWidth, kHeight}, kit::kLilac, 0.3f);
  AddPanel(bar, {}, {range->sweetSpotWidth, kHeight}, kit::kGo)->SetName("SweetSpot");
  AddSprite(bar, "art/ui/star", {}, 0.9f);
  // The pointer must be a child of the bar: the spear game compares its local x with half the
  // sweet spot's width.
  range->pointer = AddPanel(bar, {}, {0.4, 2.5}, kit::kInk, 0.2f);
  range->pointer->SetName("Pointer");
  range->streakDisplayText = kit::Caption(parent, {16, 14.5}, "", 12);
}

}  // namespace

Ref<ThrowingMinigame> AxeRange(Scene& scene, Ref<YToISettings> game) {
  const auto range = NewObject(scene, "AxeRange")->Add<AxeThrowingMinigame>();
  Clearing(Backdrop(range));
  Equip(range, game, kAxe, OwnText("Tap a target to throw an axe at it!"));
  range->weaponsName = OwnText("Axes");
  range->landingArea = {{13, 6.5}, {26, 12}};
  range->axePrefab = NewTemplate("Axe");
  AddSprite(range->axePrefab, kAxe, {}, 2.2f);
  return range;
}

Ref<ThrowingMinigame> SpearRange(Scene& scene, Ref<YToISettings> game) {
  const auto range = NewObject(scene, "SpearRange")->Add<SpearThrowingMinigame>();
  SunsetShore(Backdrop(range));
  // The power bar hangs under the displays that Equip returns, so it is hidden and shown together
  // with the counters.
  PowerBar(Equip(range, game, "art/heim/y_to_i/target", OwnText("Tap when the marker is in the green!")), range);
  range->weaponsName = OwnText("Spears");
  range->targetPlace = {26, 7.6};
  range->spearPrefab = NewTemplate("Spear");
  // The pivot at the right end puts the spear's tip at its origin, so the flight path is that of
  // the tip and the spear turns about it.
  AddSprite(range->spearPrefab, "art/heim/y_to_i/spear", {}, 0.8f)->pivot = {1, 0.5};
  return range;
}

}  // namespace vorby::heim::y_to_i
