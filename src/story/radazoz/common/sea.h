// Radazoz's look: a bright sea of sandy islands and palm trees under a clear sky, where pirates sail. Each game builds
// its stretch of sea from these pieces, from back to front, and adds its own arrangement and props:
//
//     radazoz::OpenSea(scene, {.horizon = 9, .shift = 4});
//     radazoz::Island(scene, {24, 7.6}, 6);
//     radazoz::Deck(scene, 3.2f);
#pragma once

#include "engine/render/sprite.h"
#include "framework/kit/places.h"

namespace vorby::radazoz {

inline constexpr const kit::PlanetColours& kColours = kit::kRadazozColours;
/// Timber and rope for ships; coral and a deep sea for what lies under the waves.
inline constexpr Colour kTimber = Hex(0xB07A4A), kDarkTimber = Hex(0x7E5234), kRope = Hex(0xE8C98E),
                        kCoral = Hex(0xFF8A7A), kDeepSea = Hex(0x1C7FB8), kSail = Hex(0xFFF6E0);

struct SeaOptions {
  /// Where the sea meets the sky.
  float horizon = 9;
  /// Slides the far islands sideways, so that no two games share a horizon.
  float shift = 0;
  /// A pirate ship sailing on the horizon, which a busy game may leave out.
  bool ship = true;
  /// The evening, with a low sun in a warm sky, for a later stage of a game.
  bool sunset = false;
  /// A palm on the far islands, which a game whose targets fly along the horizon leaves out.
  bool farPalm = true;
};

/// A sky with the sun and drifting clouds, far islands, and rolling waves from the horizon down to the foot, in
/// `Layer::Backdrop` when the parent is the scene.
Ref<Object> OpenSea(Ref<Node> parent, const SeaOptions& options = {});
/// A sandy island whose top middle is at `top`, `width` wide, with a palm that sways.
Ref<Object> Island(Ref<Node> parent, Vec2 top, float width, bool palm = true);
/// The deck of a ship up to `top`, with its rail, running across the whole screen.
Ref<Object> Deck(Ref<Node> parent, float top);
/// A mast standing on `foot`, with a furled sail and the pirate flag flying from its top.
Ref<Object> Mast(Ref<Node> parent, Vec2 foot, float height);
/// A striped lighthouse on a rocky headland whose foot is at `foot`, its lamp glowing, for a stretch of coast.
Ref<Object> Lighthouse(Ref<Node> parent, Vec2 foot, float height);
/// A wooden jetty from `left` to `right` with its planks at `top` and its posts standing in the water below.
Ref<Object> Jetty(Ref<Node> parent, float left, float right, float top);

}  // namespace vorby::radazoz
