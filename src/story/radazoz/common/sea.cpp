#include "story/radazoz/common/sea.h"

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/panels.h"
#include "framework/kit/wildlife.h"

namespace vorby::radazoz {
namespace {

constexpr float kRailHeight = 1.1f, kPostSpacing = 2.4f;

/// Scenery on the scene itself lies behind the game, as the kit's does.
Ref<Object> NewScenery(Ref<Node> parent, std::string name) {
  const Ref<Object> scenery = NewObject(parent, std::move(name));
  if (!scenery->parent()) scenery->SetLayer(Layer::Backdrop);
  return scenery;
}

}  // namespace

Ref<Object> OpenSea(Ref<Node> parent, const SeaOptions& options) {
  const Ref<Object> sea = NewScenery(parent, "Radazoz sea");
  const float horizon = options.horizon;
  constexpr kit::PlanetColours kEvening{Hex(0xF08A7E), Hex(0xFFD9A8),   kColours.far,   kColours.middle,
                                        kColours.near, kColours.ground, kColours.water, kColours.accent};
  kit::Sky(sea, options.sunset ? kEvening : kColours);
  kit::Sun(sea, {24 - options.shift, horizon + (options.sunset ? 1.6f : 5.2f)}, options.sunset ? 3.4f : 2.6f);
  kit::Clouds(sea, 3, horizon + 3.2f, 16.5f, kWhite.WithAlpha(0.85f));
  // Far islands along the horizon, pale with the distance.
  kit::Hills(sea, horizon + 1.1f, kColours.far, {.relief = 0.9f, .shift = 7 + options.shift, .bottom = horizon - 1});
  kit::Prop(sea, "art/scenery/palm", {6.5f + options.shift, horizon + 0.5f}, 1.6f, kit::Motion::Sway)->colour =
      kColours.far.Darker(0.12f);
  // The open sea behind the waves, to the screen's edges whatever its shape.
  const Rect reach = kFullestScreen;
  AddPanel(sea, {reach.centre().x, (reach.min.y + horizon - 1) / 2}, {reach.size().x, horizon - 1 - reach.min.y},
           kColours.water.Darker(0.14f));
  kit::Water(sea, horizon, kColours.water.Lighter(0.1f), {.left = -8, .right = 48, .bottom = horizon - 3});
  if (options.ship) {
    kit::Prop(sea, "art/scenery/pirate-ship", {27.5f - options.shift, horizon - 1.4f}, 3.2f, kit::Motion::Bob);
  }
  kit::Water(sea, horizon - 1.2f, kColours.water, {.left = -8, .right = 48});
  kit::Shoal(sea, {{3, 1.5}, {29, horizon - 3}}, kColours.horizon, 4);
  return sea;
}

Ref<Object> Island(Ref<Node> parent, Vec2 top, float width, bool palm) {
  const Ref<Object> island = NewScenery(parent, "Island");
  island->SetPosition({top, 0});
  const Ref<Panel> sand = AddOval(island, {0, -width * 0.18f}, {width, width * 0.42f}, kColours.ground);
  sand->lip = 0.25f;
  sand->lipColour = kColours.near;
  if (palm) kit::Prop(island, "art/scenery/palm", {width * 0.12f, -0.25f}, width * 0.55f, kit::Motion::Sway);
  return island;
}

Ref<Object> Deck(Ref<Node> parent, float top) {
  const Ref<Object> deck = NewScenery(parent, "Deck");
  const Rect reach = kFullestScreen;
  kit::PlankFloor(deck, {{reach.min.x, reach.min.y}, {reach.max.x, top}}, kTimber);
  // The rail runs along the back of the deck, with a post every few steps.
  AddPanel(deck, {16, top + kRailHeight}, {reach.size().x, 0.32f}, kDarkTimber, 0.16f);
  for (float x = reach.min.x + 0.6f; x < reach.max.x; x += kPostSpacing) {
    AddPanel(deck, {x, top + kRailHeight / 2}, {0.3f, kRailHeight}, kDarkTimber, 0.1f);
  }
  return deck;
}

Ref<Object> Mast(Ref<Node> parent, Vec2 foot, float height) {
  const Ref<Object> mast = NewScenery(parent, "Mast");
  mast->SetPosition({foot, 0});
  AddPanel(mast, {0, height / 2}, {0.55f, height}, kDarkTimber, 0.2f);
  AddPanel(mast, {0, height * 0.72f}, {height * 0.5f, 0.3f}, kDarkTimber, 0.12f);
  const Ref<Panel> sail = AddPanel(mast, {0, height * 0.5f}, {height * 0.4f, height * 0.42f}, kSail, height * 0.08f);
  sail->lip = 0.18f;
  sail->lipColour = kRope;
  kit::Prop(mast, "stock/skull-and-crossbones", {0, height * 0.37f}, height * 0.16f);
  kit::Prop(mast, "stock/pirate-flag", {0.9f, height - 0.2f}, 1.6f, kit::Motion::Sway);
  return mast;
}

}  // namespace vorby::radazoz
