// Vevuzi's own look: a warm volcanic planet of jungle, lagoons and dinosaurs. Each game builds its place from these
// pieces, from back to front, and adds its own arrangement and props:
//
//     vevuzi::VolcanoSky(scene, {.volcanoX = 24});
//     vevuzi::Jungle(scene, 8.5f);
//     vevuzi::Lagoon(scene, 3.2f);
//     vevuzi::Bank(scene, {{0, 0}, {5.5, 4.4}});
#pragma once

#include "framework/kit/backdrops.h"

namespace vorby::vevuzi {

inline constexpr kit::PlanetColours kColours = kit::kVevuziColours;
inline constexpr Colour kLava = Hex(0xFF7A3D), kEmber = Hex(0xFFB347);
inline constexpr Colour kFern = Hex(0x4E9A4E), kDeepJungle = Hex(0x3C7A48), kMoss = Hex(0x8FBA52);
inline constexpr Colour kLagoon = Hex(0x3FB8C4), kDeepLagoon = Hex(0x2A8FA8);
inline constexpr Colour kBark = Hex(0x8A5A3C), kDarkBark = Hex(0x6B4230), kSand = Hex(0xF0CF8A);

struct SkyOptions {
  float volcanoX = 25;  ///< the middle of the smoking volcano's foot
  float horizon = 11.6f;
  /// The evening sky, warmer and darker.
  bool dusk = false;
  /// The sun's middle, clear of the cards along the top.
  Vec2 sun{6, 14.6f};
  /// Below this height nearer land always covers the sky and its far range, which are then not drawn there.
  float foot = kit::kEveryHeight.x;
  /// The sun, the clouds and the smoke in front of the far range, the volcano and the land laid after the sky, so that
  /// all that stands still behind a game stays one still picture while they move: for a road that scrolls over it.
  bool stirringInFront = false;
};

/// The sky with drifting clouds, the far range and a volcano that smokes, in `Layer::Sky` and behind.
Ref<Object> VolcanoSky(Ref<Node> parent, const SkyOptions& options = {});
/// Jungle up to `top`: a tree line, hills before it and a long-necked dinosaur grazing among them. Filled in down to
/// `foot`, below which nearer land always covers it.
Ref<Object> Jungle(Ref<Node> parent, float top, float shift = 0, float foot = 0);
/// A lagoon with its waves, up to `top`.
Ref<Object> Lagoon(Ref<Node> parent, float top);
/// A grassy bank that fills the area, with a fern and tufts along it; what stands on it stands on its top.
Ref<Object> Bank(Ref<Node> parent, Rect area);
/// A bough that spans from `from` to `to`, with leaves along it, for things to hang from.
Ref<Object> Bough(Ref<Node> parent, Vec2 from, Vec2 to, float thickness = 0.7f);

}  // namespace vorby::vevuzi
