// Zudezodez's look: the planet of measures, a warm desert of dunes, flat-topped rocks and clock towers under a lilac
// sky. Each game lays out its own stretch of desert from these pieces, so the planet's games look alike without looking
// the same.
//
//     zudezodez::Desert(scene, {.shift = 4, .right = 48});
//     zudezodez::ClockTower(scene, {3, 3.6}, 8);
#pragma once

#include "engine/render/sprite.h"
#include "framework/kit/places.h"

namespace vorby::zudezodez {

inline constexpr const kit::PlanetColours& kColours = kit::kZudezodezColours;
/// Sandstone and clay, for buildings and what the pupil handles; teal for the planet's machines.
inline constexpr Colour kSandstone = Hex(0xE8A36A), kClay = Hex(0xC9734F), kShade = Hex(0x9E5A48),
                        kTeal = Hex(0x35B8B8), kBrass = Hex(0xF2B84A);

struct DesertOptions {
  /// Slides the mesas and dunes sideways, so that no two games share a horizon.
  float shift = 0;
  /// Where the level sand ends; what stands on it has its feet here.
  float groundTop = kit::kPlaceGround + 0.6f;
  /// The right end of the land, past the stage for a game whose camera travels along it.
  float right = 32;
  /// The sun in the sky, the far pyramids, and the mesas, which a busy game may leave out; a game whose sand reaches up
  /// near the top bar leaves out the mesas, which would rise past the screen's top between its pills.
  bool sun = true, pyramids = true, mesas = true;
  /// The early stars over the stage's width, each twinkling on its own. The window keeps a still picture round only so
  /// many pieces that change: a wide screen's sky with more of them is cut into pictures that are drawn again by turns.
  int stars = 12;
};

/// A sky with a few early stars, far mesas, two rows of dunes and level sand, in `Layer::Backdrop` when the parent is
/// the scene.
Ref<Object> Desert(Ref<Node> parent, const DesertOptions& options = {});
struct LongDesertOptions {
  float groundTop = kit::kPlaceGround + 0.6f;
  /// How far to the right the camera goes.
  float length = 100;
  float shift = 0;
};

/// A desert for a game whose camera travels far to the right: the sky stays, the mesas and dunes slide by the more
/// slowly the further off they are, and the sand runs the whole way. The land is returned, in `Layer::Backdrop`.
Ref<Object> LongDesert(Ref<Node> parent, const LongDesertOptions& options);
/// A tower with a clock face, whose foot is at `foot`.
Ref<Sprite> ClockTower(Ref<Node> parent, Vec2 foot, float height);
/// A palm that sways gently; a cactus when `cactus` is set.
Ref<Sprite> DesertPlant(Ref<Node> parent, Vec2 foot, float height, bool cactus = false);
/// Pebbles and tufts along the front of the sand between `left` and `right`.
void Scatter(Ref<Node> parent, float left = 0, float right = 32, float height = 0.9f);

}  // namespace vorby::zudezodez
