/*
 * Builds the forest scene and walks Vorby out of it once a path is chosen. An arrow carries the
 * message "Move" with its side as the value; ListMessages ties that name to Walk, which hides the
 * arrows, ends the hint and starts WalkAway. When the walk is over, WalkAway leaves the scene.
 */
#include "story/heim/common/enchanted_forest.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/places.h"
#include "framework/minigame/tutorial.h"
#include "framework/scene_change.h"

namespace vorby::heim {
namespace {

// For a walk of one whole stage width. Vorby starts in the middle and so crosses the edge after
// about half of it, 3 seconds.
constexpr float kWalkSeconds = 6;
constexpr float kGroundTop = 3;

/// Pines behind, leafy trees and ferns before them, toadstools and fireflies on the path.
void Forest(Scene& scene) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(scene, colours);
  kit::PineLine(scene, 13.5f, colours.far, {.relief = 3, .shift = 4});
  kit::TreeLine(scene, 10.5f, colours.near, {.relief = 2});
  kit::Grass(scene, kGroundTop, colours.ground);
  const struct {
    const char* picture;
    float x, height;
  } trees[] = {{"art/scenery/pine", 2.2f, 9},    {"art/scenery/tree", 6.4f, 7.5f}, {"art/scenery/pine", 25.6f, 8.5f},
               {"art/scenery/tree", 29.4f, 8},   {"art/scenery/fern", 9.6f, 2},    {"art/scenery/fern", 22.2f, 2.2f},
               {"art/scenery/bush", 12.3f, 1.8f}};
  for (const auto& tree : trees)
    kit::Prop(scene, tree.picture, {tree.x, kGroundTop - 0.2f}, tree.height, kit::Motion::Sway);
  kit::Prop(scene, "stock/mushroom", {19.6f, kGroundTop - 0.4f}, 1.2f, kit::Motion::Sway);
  kit::Prop(scene, "stock/mushroom", {4.6f, kGroundTop - 0.6f}, 0.9f, kit::Motion::Sway);
  for (const Vec3 place : {Vec3{8.5f, 8.2f}, {14, 10.5f}, {20.5f, 7.6f}, {24, 11}, {11.2f, 12.6f}}) {
    kit::Prop(scene, "stock/sparkles", place, 0.8f, kit::Motion::Twinkle);
  }
}

/// The two paths: each arrow sends the forest "Move" with the side it points to.
Ref<Object> Paths(Scene& scene) {
  const Ref<Object> paths = NewObject(scene, "Paths");
  // Here side is a plain char pointer, so it is wrapped in a string_view to compare the text; ==
  // on two pointers would compare addresses.
  for (const auto& [side, x] : {std::pair{"left", 3.2f}, std::pair{"right", 28.8f}}) {
    const Ref<GenericMenus> arrow = kit::IconButton(
        paths, {x, 6.4f}, side == std::string_view("left") ? "GoLeft" : "GoRight", side, kit::kGo, 2.4f);
    // Has to match the name that ListMessages adds, and the value "left" has to match the one that
    // Walk tests, as any other value means right.
    arrow->function = "Move";
    arrow->values = {side};
  }
  return paths;
}

void Build(Scene& scene) {
  const auto forest = kit::Minigame<EnchantedForestSettings>(
      scene, {.title = "The Enchanted Forest",
              .goal = "Tap an arrow to choose a path, and Vorby walks into the forest.",
              .seconds = 0});
  Forest(scene);
  forest->vorby = kit::Vorby(scene, {16, kGroundTop - 0.3f}, 3.4f);
  forest->paths = Paths(scene);
  forest->controls.push_back(forest->paths);
  // Between the two arrows, above Vorby, until a path is chosen.
  forest->tutorial = kit::Tutorial(scene);
  forest->tutorial->AddStage({kit::Hint(forest->tutorial, {16, 10.5}, "Tap an arrow to choose a path.")});
}

const SceneEntry kScene(kForestScene, Build);

}  // namespace

void EnchantedForestSettings::ListMessages(Messages& messages) const {
  // Keeps the messages of the base class, which this override would otherwise drop.
  GenericSettings::ListMessages(messages);
  messages.Add("Move", &EnchantedForestSettings::Walk);
}

void EnchantedForestSettings::Walk(const std::vector<std::string>& values) {
  // Sets the flag and reads its old value in one step, so the first tap goes on and a later one
  // returns here.
  if (std::exchange(isMoving_, true)) return;
  // The arrows and the hint may be unset, but vorby is used without a check and must be there.
  if (paths) paths->SetActive(false);
  if (tutorial) tutorial->Finish();
  // On a stage 32 wide, the walk from x 16 ends at -16 or 48, far past the edge. The list must
  // hold the side, since at(0) throws when it is empty.
  const float distance = values.at(0) == "left" ? -kStage.max.x : kStage.max.x;
  vorby->FaceTowards(vorby->position().x + distance);
  vorby->Play(kit::Move::Walk);
  StartRoutine(WalkAway(vorby->localPosition() + Vec3{distance, 0}));
}

Routine EnchantedForestSettings::WalkAway(Vec3 to) {
  co_await MoveTo(vorby, to, kWalkSeconds, Ease::Linear);
  // Into the trees, and back to where the pupil came from.
  QuitToMenu();
}

}  // namespace vorby::heim
