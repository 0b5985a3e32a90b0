// Reravezud's look: the geometry planet of meadows, windmills and orchards. Each game lays out its own meadow from
// these pieces, so that the planet's games look alike without looking the same.
#pragma once

#include "engine/render/sprite.h"
#include "framework/kit/places.h"

namespace vorby::reravezud {

inline constexpr const kit::PlanetColours& kColours = kit::kReravezudColours;
/// Blossom and fruit, for props and for what the pupil works on.
inline constexpr Colour kBlossom = Hex(0xFFB8D4), kPetal = Hex(0xFFE3EE), kLeaf = Hex(0x3FA65A);
inline constexpr Colour kBark = Hex(0x8A5A3C), kPath = Hex(0xF2D9A0);

struct MeadowOptions {
  /// The top of the farthest hills; the nearer ones lie below it.
  float hills = 9.4f;
  /// Slides the hills sideways, so that no two games share a horizon.
  float shift = 0;
  /// The height of the grass edge on which things stand.
  float ground = kit::kPlaceGround + 0.6f;
  /// Where the windmill stands; none when x is below 0.
  Vec2 windmill{25, 5.6};
  /// The sun's middle, moved where a game's cards would hide a part of it; none when x is below 0, for a sky that
  /// the cards leave no room in.
  Vec2 sun{6.5, 14.4};
  bool sheep = true;
  /// Only the farthest range of hills, and no grass: for a scene whose own land, such as a tree line, hides the rest.
  bool farHillsOnly = false;
};

/// Sky, sun, clouds, hills, grass and a windmill whose sails turn: the back of every Reravezud scene.
Ref<Object> Meadow(Ref<Node> parent, const MeadowOptions& options = {});
/// A fruit tree standing on `foot`, that many units tall, swaying gently.
Ref<Sprite> FruitTree(Ref<Node> parent, Vec2 foot, float height, bool blossom = false);
/// Flowers along the front of the ground, in blossom colours by turns.
void Flowers(Ref<Node> parent, float height = 1);

}  // namespace vorby::reravezud
