#include "story/vodovadi/common/scrapyard.h"

#include "engine/render/screen.h"
#include "framework/kit/places.h"

namespace vorby::vodovadi {

Ref<Object> Scrapyard(Ref<Node> parent, const YardOptions& options) {
  auto yard = NewObject(parent, "Backdrop");
  if (!yard->parent()) yard->SetLayer(Layer::Backdrop);
  constexpr kit::PlanetColours kDusk{Hex(0xF5A77E), Hex(0xFFE3C2),   kColours.far,   kColours.middle,
                                     kColours.near, kColours.ground, kColours.water, kColours.accent};
  kit::Sky(yard, options.dusk ? kDusk : kColours);
  if (options.moon) kit::Prop(yard, "art/planets/ice", {25, 12.4}, 3.2f, kit::Motion::Bob)->SetLayer(Layer::Sky);
  kit::Clouds(yard, 3, 12.5f, 16);
  kit::Factories(yard, 11, kColours.far, {.shift = 9 + options.shift});
  kit::Smoke(yard, {9 + options.shift, 11.6f}, 0.9f);
  kit::Dunes(yard, options.groundTop + 4, kColours.middle, {.shift = options.shift});
  kit::Hills(yard, options.groundTop + 1.4f, kColours.near, {.relief = 1.2f, .shift = 8 - options.shift});
  kit::Ground(yard, options.groundTop, kColours.ground);
  return yard;
}

Ref<Object> OuterSpace(Ref<Node> parent, int stars) {
  const auto sky = NewObject(parent, "Space");
  sky->SetLayer(Layer::Sky);
  kit::Sky(sky, kit::kSpaceColours);
  kit::Stars(sky, stars, kFullestScreen);
  return sky;
}

Ref<Sprite> ScrapHeap(Ref<Node> parent, Vec2 foot, float height, bool flipped) {
  auto heap = kit::Prop(parent, "art/scenery/scrap", foot, height);
  heap->flipX = flipped;
  return heap;
}

Ref<Sprite> Cog(Ref<Node> parent, Vec2 centre, float size) {
  auto cog = kit::Prop(parent, "art/scenery/gear", centre, size, kit::Motion::Spin);
  cog->colour = kRust;
  return cog;
}

}  // namespace vorby::vodovadi
