// The look of planet Vodovadi, where robots sort and mend the scrap of the galaxy: its colours, and the pieces from
// which each game builds its own yard.
//
//     vodovadi::Scrapyard(scene, {.shift = 6, .groundTop = 2.4f});
//     vodovadi::ScrapHeap(scene, {27, 2.4}, 3);
#pragma once

#include "framework/kit/backdrops.h"

namespace vorby::vodovadi {

inline constexpr const kit::PlanetColours& kColours = kit::kVodovadiColours;
/// Painted metal, for machines and what they handle.
inline constexpr Colour kSteel = Hex(0x8C9BB5), kDarkSteel = Hex(0x5B6785), kRust = Hex(0xD9824A),
                        kHazard = Hex(0xFFD23F);

struct YardOptions {
  /// Slides the far works and the dunes sideways, so that no two games share a horizon.
  float shift = 0;
  /// Where the level ground ends; what stands on it has its feet here.
  float groundTop = kit::kPlaceGround + 0.6f;
  /// The icy moon in the sky, which a busy game may leave out.
  bool moon = true;
  /// The end of the day, with a warm sky, for a later stage of a game.
  bool dusk = false;
  /// Where the distant works' chimneys end. A game with tall glass in front lowers them, so that no chimney cap rises
  /// above the glass it stands behind.
  float worksTop = 11;
};

/// A sky, distant works, dunes of scrap and level ground, in `Layer::Backdrop` when the parent is the scene. Its moon,
/// clouds and smoke go while a card, pad or pill in front would leave them showing in scraps.
Ref<Object> Scrapyard(Ref<Node> parent, const YardOptions& options = {});
/// Inside the robots' workshop at the yard's edge: a plated wall with a long window on the yard and its works, lamps
/// that hang from the roof, and a floor of plates up to `groundTop`, in `Layer::Backdrop` when the
/// parent is the scene. The game puts its own machines on the floor.
Ref<Object> Workshop(Ref<Node> parent, float groundTop, float shift = 0);
/// The dark of space above the planet, with its stars, in `Layer::Sky` so that it stays while a camera moves.
Ref<Object> OuterSpace(Ref<Node> parent, int stars = 80);
/// A heap of old parts whose foot is at `foot`.
Ref<Sprite> ScrapHeap(Ref<Node> parent, Vec2 foot, float height, bool flipped = false);
/// A big rusty cog that turns slowly about `centre`.
Ref<Sprite> Cog(Ref<Node> parent, Vec2 centre, float size);

}  // namespace vorby::vodovadi
