#include "story/vodovadi/common/scrapyard.h"

#include "engine/render/screen.h"
#include "framework/kit/places.h"
#include "framework/kit/whole_scenery.h"

namespace vorby::vodovadi {
namespace {

/// Where the mouth of the works' last chimney is: left of where the works' outline starts, and down from its top.
constexpr Vec2 kLastChimney{32 - 28.325f, 1.3f};

}  // namespace

Ref<Object> Scrapyard(Ref<Node> parent, const YardOptions& options) {
  auto yard = NewObject(parent, "Backdrop");
  if (!yard->parent()) yard->SetLayer(Layer::Backdrop);
  constexpr kit::PlanetColours kDusk{Hex(0xF5A77E), Hex(0xFFE3C2),   kColours.far,   kColours.middle,
                                     kColours.near, kColours.ground, kColours.water, kColours.accent};
  kit::Sky(yard, options.dusk ? kDusk : kColours);
  if (options.moon) kit::Prop(yard, "art/planets/ice", {25, 12.4}, 3.2f, kit::Motion::Bob)->SetLayer(Layer::Sky);
  kit::Clouds(yard, 3, 12.5f, 16);
  kit::Factories(yard, options.worksTop, kColours.far, {.shift = 9 + options.shift});
  // Out of the mouth of the works' last chimney of each stage's width, the one left of where the works start.
  kit::Smoke(yard, {9 + options.shift - kLastChimney.x, options.worksTop - kLastChimney.y}, 0.9f);
  kit::Dunes(yard, options.groundTop + 4, kColours.middle, {.shift = options.shift});
  kit::Hills(yard, options.groundTop + 1.4f, kColours.near, {.relief = 1.2f, .shift = 8 - options.shift});
  kit::Ground(yard, options.groundTop, kColours.ground);
  kit::KeepSceneryWhole(yard);
  return yard;
}

Ref<Object> Workshop(Ref<Node> parent, float groundTop, float shift) {
  auto shop = NewObject(parent, "Workshop");
  if (!shop->parent()) shop->SetLayer(Layer::Backdrop);
  const Rect reach = kFullestScreen;
  constexpr float kSill = 9.4f, kLintel = 13.6f;
  // The yard seen through the window: its sky, and the works beyond. No smoke: it would rise behind the hint that
  // stands under the lintel.
  kit::Sky(shop, kColours);
  kit::Factories(shop, kLintel - 0.8f, kColours.far, {.shift = 3 + shift, .left = -8, .right = 40, .bottom = kSill});
  // The wall round the window, and the window's frame with its bars.
  const Colour wall = kSteel.Lighter(0.12f);
  kit::MetalWall(shop, {{reach.min.x, groundTop}, {reach.max.x, kSill}}, wall);
  kit::MetalWall(shop, {{reach.min.x, kLintel}, {reach.max.x, reach.max.y}}, wall);
  AddPanel(shop, {16, kSill, 0}, {reach.size().x, 0.4f}, kDarkSteel, 0.1f);
  AddPanel(shop, {16, kLintel, 0}, {reach.size().x, 0.4f}, kDarkSteel, 0.1f);
  for (float x = reach.min.x + 2 + shift; x < reach.max.x; x += 6) {
    AddPanel(shop, {x, (kSill + kLintel) / 2, 0}, {0.35f, kLintel - kSill}, kDarkSteel, 0.1f);
  }
  // Lamps that sway on short cords from the lintel, clear of the bar above, and the plated floor. The window is left
  // clear below the lintel, where a game's first hint stands.
  for (const float x : {6.f + shift / 2, 26.f - shift / 2}) {
    const Ref<Object> lamp = NewObject(shop, "Lamp", {x, kLintel - 0.2f, 0});
    AddPanel(lamp, {0, -0.25f, 0}, {0.12f, 0.5f}, kDarkSteel);
    kit::Glow(lamp, {0, -1, 0}, 2.6f, kHazard.WithAlpha(0.35f));
    AddOval(lamp, {0, -0.8f, 0}, {0.6f, 0.6f}, Hex(0xFFF3B0));
    AddPanel(lamp, {0, -0.5f, 0}, {1.6f, 0.6f}, kDarkSteel, 0.3f);
    kit::KeepMoving(lamp, kit::Motion::Sway);
  }
  kit::MetalWall(shop, {{reach.min.x, reach.min.y}, {reach.max.x, groundTop}}, kDarkSteel.Lighter(0.1f));
  AddPanel(shop, {16, groundTop, 0}, {reach.size().x, 0.3f}, kHazard, 0.1f);
  return shop;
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
