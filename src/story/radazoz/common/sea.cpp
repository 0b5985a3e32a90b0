/*
 * Builds the pieces of a sea backdrop, each as a holder object filled with panels, drawings and
 * kit props and then handed back. Within a piece, what is added first lies behind what follows, so
 * the order of the calls is part of the picture. Island, Mast and Lighthouse place their holder
 * and measure from its origin, while OpenSea, Deck and Jetty leave it unmoved and use the parent's
 * coordinates.
 */
#include "story/radazoz/common/sea.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/wildlife.h"

namespace vorby::radazoz {
namespace {

constexpr float kRailHeight = 1.1f, kPostSpacing = 2.4f;
/// Between the sun's rays and the foot of the HUD.
constexpr float kSunGap = 0.6f;

/// Scenery on the scene itself lies behind the game, as the kit's does.
Ref<Object> NewScenery(Ref<Node> parent, std::string name) {
  const Ref<Object> scenery = NewObject(parent, std::move(name));
  // A piece hung on another node has a parent and keeps the layer it was made with.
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
  // High over a high horizon the sun would shine from behind the HUD's buttons; it keeps below their foot.
  const float sunSize = options.sunset ? 3.4f : 2.6f;
  // At horizon 9 the sun would stand at 14.2 by day and 10.6 in the evening; the cap keeps its
  // centre at least 1.9 or 2.3 below the HUD's foot.
  const float sunHeight = std::min(horizon + (options.sunset ? 1.6f : 5.2f), kit::kTopBarFoot - sunSize / 2 - kSunGap);
  // The shift moves the sun and the ship left but the far palm right: a shift of 4 puts the sun at
  // x 20 and the palm at 10.5.
  kit::Sun(sea, {24 - options.shift, sunHeight}, sunSize);
  kit::Clouds(sea, 3, horizon + 3.2f, 16.5f, kWhite.WithAlpha(0.85f));
  // Far islands along the horizon, pale with the distance.
  kit::Hills(sea, horizon + 1.1f, kColours.far, {.relief = 0.9f, .shift = 7 + options.shift, .bottom = horizon - 1});
  if (options.farPalm) {
    kit::Prop(sea, "art/scenery/palm", {6.5f + options.shift, horizon + 0.5f}, 1.6f, kit::Motion::Sway)->colour =
        kColours.far.Darker(0.12f);
  }
  // The open sea behind the waves, to the screen's edges whatever its shape.
  const Rect reach = kFullestScreen;
  AddPanel(sea, {reach.centre().x, (reach.min.y + horizon - 1) / 2}, {reach.size().x, horizon - 1 - reach.min.y},
           kColours.water.Darker(0.14f));
  kit::Water(sea, horizon, kColours.water.Lighter(0.1f), {.left = -8, .right = 48, .bottom = horizon - 3});
  // The ship goes in between two bands of waves, so that the nearer one, 1.2 below the horizon,
  // laps over its lower part.
  if (options.ship) {
    kit::Prop(sea, "art/scenery/pirate-ship", {27.5f - options.shift, horizon - 1.4f}, 3.2f, kit::Motion::Bob);
  }
  kit::Water(sea, horizon - 1.2f, kColours.water, {.left = -8, .right = 48});
  // The shoal needs a horizon above 4.5, or its area has no height; at 9 it runs from 1.5 to 6.
  kit::Shoal(sea, {{3, 1.5}, {29, horizon - 3}}, kColours.horizon, 4);
  return sea;
}

Ref<Object> Island(Ref<Node> parent, Vec2 top, float width, bool palm) {
  const Ref<Object> island = NewScenery(parent, "Island");
  island->SetPosition({top, 0});
  // With a width of 6 the oval is 2.52 high around -1.08, so the sand's crest comes 0.18 above the
  // island's origin.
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
    // A post is centred half the rail's height up, so it stands on the deck and ends at the middle
    // of the rail: from 3.2 to 4.3 for a deck at 3.2.
    AddPanel(deck, {x, top + kRailHeight / 2}, {0.3f, kRailHeight}, kDarkTimber, 0.1f);
  }
  return deck;
}

Ref<Object> Mast(Ref<Node> parent, Vec2 foot, float height) {
  const Ref<Object> mast = NewScenery(parent, "Mast");
  mast->SetPosition({foot, 0});
  AddPanel(mast, {0, height / 2}, {0.55f, height}, kDarkTimber, 0.2f);
  AddPanel(mast, {0, height * 0.72f}, {height * 0.5f, 0.3f}, kDarkTimber, 0.12f);
  // For a mast 10 high the sail runs from 2.9 to 7.1 and the yard begins at 7.05; up to a height
  // of 15 no gap opens between them.
  const Ref<Panel> sail = AddPanel(mast, {0, height * 0.5f}, {height * 0.4f, height * 0.42f}, kSail, height * 0.08f);
  sail->lip = 0.18f;
  sail->lipColour = kRope;
  kit::Prop(mast, "stock/skull-and-crossbones", {0, height * 0.37f}, height * 0.16f);
  kit::Prop(mast, "stock/pirate-flag", {0.9f, height - 0.2f}, 1.6f, kit::Motion::Sway);
  return mast;
}

Ref<Object> Lighthouse(Ref<Node> parent, Vec2 foot, float height) {
  const Ref<Object> lighthouse = NewScenery(parent, "Lighthouse");
  lighthouse->SetPosition({foot, 0});
  const Ref<Drawing> drawing = AddDrawing(lighthouse);
  // The headland: a heap of grey rocks with the sand on its top.
  const float base = height * 0.34f;
  drawing->Ellipse({0, 0}, {base * 1.3f, height * 0.12f}, Hex(0x8C93A8));
  drawing->Ellipse({-base * 0.5f, height * 0.05f}, {base * 0.7f, height * 0.1f}, Hex(0xA3AABD));
  drawing->Ellipse({base * 0.1f, height * 0.09f}, {base * 0.9f, height * 0.05f}, kColours.ground);
  // The tower narrows towards the top, in red and white bands.
  const float low = height * 0.1f, top = height * 0.82f, wide = height * 0.11f, narrow = height * 0.075f;
  constexpr int kBands = 4;
  for (int band = 0; band < kBands; ++band) {
    const float from = low + (top - low) * band / kBands, to = low + (top - low) * (band + 1) / kBands;
    // Half the tower's width at a height: in a lighthouse 10 high it goes from 1.1 at y 1 to 0.75
    // at y 8.2. Neighbouring bands share the value at their common edge, so the sides stay
    // straight.
    const auto halfAt = [&](float y) { return wide + (narrow - wide) * (y - low) / (top - low); };
    drawing->Polygon({{-halfAt(from), from}, {halfAt(from), from}, {halfAt(to), to}, {-halfAt(to), to}},
                     band % 2 ? kWhite : kColours.accent);
  }
  // The gallery, the lamp room and its roof.
  drawing->Box({{-narrow * 1.5f, top}, {narrow * 1.5f, top + height * 0.03f}}, kit::kInk, {}, height * 0.01f);
  drawing->Box({{-narrow, top + height * 0.03f}, {narrow, top + height * 0.11f}}, Hex(0xFFE27A), {}, height * 0.01f);
  drawing->Polygon(
      {{-narrow * 1.3f, top + height * 0.11f}, {narrow * 1.3f, top + height * 0.11f}, {0, top + height * 0.18f}},
      kColours.accent.Darker(0.15f));
  // The door comes after the bands, since it lies on the lowest one.
  drawing->Box({{-narrow * 0.35f, low + height * 0.02f}, {narrow * 0.35f, low + height * 0.12f}}, kDarkTimber, {},
               narrow * 0.3f);
  const Ref<Sprite> lamp = kit::Glow(lighthouse, {0, top + height * 0.07f, 0}, height * 0.5f, Hex(0xFFF1A8, 0.55f));
  kit::KeepMoving(lamp, kit::Motion::Twinkle);
  return lighthouse;
}

Ref<Object> Jetty(Ref<Node> parent, float left, float right, float top) {
  const Ref<Object> jetty = NewScenery(parent, "Jetty");
  for (float x = left + 0.4f; x < right; x += kPostSpacing) {
    AddPanel(jetty, {x, top - 1.1f}, {0.4f, 2.2f}, kDarkTimber, 0.12f);
  }
  // The planks come after the posts to cover their heads, which reach up to `top`.
  const Ref<Panel> planks = AddPanel(jetty, {(left + right) / 2, top - 0.2f}, {right - left, 0.5f}, kTimber, 0.12f);
  planks->lip = 0.15f;
  planks->lipColour = kDarkTimber;
  return jetty;
}

}  // namespace vorby::radazoz
