/*
 * Puts a game's backdrop together from the kit's pieces on one object, with the options moving or
 * leaving out some of them, and offers trees and flowers as separate props that a scene can add to
 * it.
 */
#include "story/reravezud/common/meadow.h"

#include "framework/kit/backdrops.h"
#include "framework/kit/wildlife.h"

namespace vorby::reravezud {

Ref<Object> Meadow(Ref<Node> parent, const MeadowOptions& options) {
  const Ref<Object> place = NewObject(parent, "Meadow");
  if (!place->parent()) place->SetLayer(Layer::Backdrop);
  kit::Sky(place, kColours);
  if (options.sun.x >= 0) kit::Sun(place, options.sun, 2.8f);
  kit::Clouds(place, 3);
  if (options.farHillsOnly) {
    kit::Hills(place, options.hills, kColours.far, {.shift = options.shift});
  } else {
    kit::LayeredHills(place, options.hills, kColours.far, kColours.near, {.shift = options.shift});
  }
  if (options.sheep) kit::Grazer(place, "stock/ewe", {20 + options.shift / 4, options.ground + 0.8f}, 1.1f);
  if (options.windmill.x >= 0) {
    kit::Prop(place, "art/scenery/windmill", options.windmill, 4);
    // The sails are a prop of their own so that they spin while the mill stands still, 2.9 above
    // its foot: at (25, 8.5) for the default place.
    kit::Prop(place, "art/scenery/sails", options.windmill + Vec2{0, 2.9}, 4.4f, kit::Motion::Spin);
  }
  if (!options.farHillsOnly) kit::Grass(place, options.ground, kColours.ground);
  return place;
}

Ref<Sprite> FruitTree(Ref<Node> parent, Vec2 foot, float height, bool blossom) {
  return kit::Prop(parent, blossom ? "art/scenery/blossom-tree" : "art/scenery/tree", foot, height, kit::Motion::Sway);
}

void Flowers(Ref<Node> parent, float height) {
  constexpr Vec2 kSpots[] = {{1.4, 1.2}, {5.2, 0.5}, {10.1, 1.1}, {21.9, 1.0}, {26.2, 0.4}, {30.6, 1.3}};
  Colour first = kWhite, second = kBlossom;
  for (const Vec2& spot : kSpots) {
    // A flower higher up is drawn smaller, as if farther off: with `height` 1, the one at y = 0.5
    // is 0.9 tall.
    kit::Prop(parent, "art/scenery/flower", spot, height - spot.y / 5, kit::Motion::Sway)->colour = first;
    std::swap(first, second);
  }
}

}  // namespace vorby::reravezud
