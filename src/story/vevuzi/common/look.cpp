/*
 * Builds the pieces of a Vevuzi backdrop from the kit's scenery, each under one object that is
 * returned so that a game can arrange it further. Nothing is kept between calls, and what is laid
 * later lies in front, so the order of the calls, inside a function as well as between them, makes
 * the depth.
 */
#include "story/vevuzi/common/look.h"

#include <algorithm>

#include "engine/render/shapes.h"
#include "framework/kit/panels.h"

namespace vorby::vevuzi {
namespace {

constexpr char kVolcano[] = "art/scenery/volcano", kFernPicture[] = "art/scenery/fern", kTuft[] = "art/scenery/tuft";
constexpr float kVolcanoHeight = 7.2f;

/// Scenery on the scene itself lies behind the game, as the kit's does.
Ref<Object> NewScenery(Ref<Node> parent, std::string name) {
  const Ref<Object> scenery = NewObject(parent, std::move(name));
  if (!scenery->parent()) scenery->SetLayer(Layer::Backdrop);
  return scenery;
}

}  // namespace

Ref<Object> VolcanoSky(Ref<Node> parent, const SkyOptions& options) {
  const Ref<Object> sky = NewScenery(parent, "Vevuzi sky");
  const Colour top = options.dusk ? Hex(0xB5577A) : kColours.sky;
  const Colour bottom = options.dusk ? Hex(0xFFC48A) : kColours.horizon;
  kit::Sky(sky, top, bottom, {options.foot, kit::kEveryHeight.y});
  const Ref<Object> sun = kit::Sun(sky, options.sun, 2.6f);
  const Ref<Object> clouds = kit::Clouds(sky, 3, 12, 16, Hex(0xFFF0E8, 0.8f));
  // The range slides with the volcano: at the usual `volcanoX` of 25 its shift is -3. A `foot`
  // below 0 lengthens the sky only, since the range stops at 0.
  kit::Mountains(sky, options.horizon, kColours.far,
                 {.shift = options.volcanoX - 28, .bottom = std::max(0.f, options.foot)});
  const Ref<Object> smoke = kit::Smoke(sky, {options.volcanoX, options.horizon + 0.4f}, 1.3f);
  // The foot is placed so that the top stands 1 above the horizon: for 11.6 the foot is at 5.4 and
  // the top at 12.6. Smoke at 12 and glow at 12.2 therefore sit in the crater, and both move with
  // the horizon.
  kit::Prop(sky, kVolcano, {options.volcanoX, options.horizon - kVolcanoHeight + 1}, kVolcanoHeight);
  kit::Glow(sky, {options.volcanoX, options.horizon + 0.6f}, 3, kEmber.WithAlpha(0.35f));
  if (options.stirringInFront) {
    // High in the sky none of them meets the land; only the smoke's first puffs come in front of the crater's glow.
    for (const Ref<Object>& stirring : {sun, clouds, smoke}) {
      stirring->SetLayer(Layer::Backdrop);
      stirring->SetOrder(1);
    }
  }
  return sky;
}

Ref<Object> Jungle(Ref<Node> parent, float top, float shift, float foot) {
  const Ref<Object> jungle = NewScenery(parent, "Jungle");
  kit::TreeLine(jungle, top, kColours.middle, {.shift = shift, .bottom = foot});
  kit::Prop(jungle, "art/vevuzi/sauropod", {8.4f + shift, top - 2.2f}, 3.6f, kit::Motion::Sway)->flipX = true;
  // Laid after the dinosaur, whose feet are at `top` - 2.2, so that the hills hide them.
  kit::Hills(jungle, top - 2, kColours.near, {.relief = 1.4f, .shift = 5 + shift, .bottom = foot});
  return jungle;
}

Ref<Object> Lagoon(Ref<Node> parent, float top) { return kit::Water(parent, top, kLagoon, {}); }

Ref<Object> Bank(Ref<Node> parent, Rect area) {
  const Ref<Object> bank = NewScenery(parent, "Bank");
  kit::Grass(bank, area.max.y, kColours.ground, {.left = area.min.x, .right = area.max.x, .bottom = area.min.y});
  const float middle = (area.min.x + area.max.x) / 2;
  kit::Prop(bank, kFernPicture, {area.min.x + 0.8f, area.max.y - 0.3f}, 2.4f, kit::Motion::Sway);
  // The tufts stay on the bank only if it is at least 2.8 wide.
  for (const float x : {middle - 1.2f, middle + 1.4f}) {
    kit::Prop(bank, kTuft, {x, area.max.y - 0.5f}, 0.9f, kit::Motion::Sway)->colour = kMoss.Lighter(0.2f);
  }
  return bank;
}

Ref<Object> Bough(Ref<Node> parent, Vec2 from, Vec2 to, float thickness) {
  const Ref<Object> bough = NewScenery(parent, "Bough");
  const Ref<Line> wood = bough->Add<Line>();
  wood->points = {Vec3(from), Vec3((from + to) / 2 + Vec2{0, 0.35f}), Vec3(to)};
  wood->inWorld = false;
  wood->width = thickness;
  wood->colour = kBark;
  constexpr int kLeafClusters = 7;
  // Both ends get a cluster, which makes eight. They follow the straight line between the ends,
  // not the raised middle of the wood.
  for (int i = 0; i <= kLeafClusters; ++i) {
    const Vec2 spot = Lerp(from, to, static_cast<float>(i) / kLeafClusters) + Vec2{0, thickness * 0.6f};
    AddOval(bough, spot, {1.6f, 0.9f}, i % 2 ? kFern : kDeepJungle);
  }
  return bough;
}

}  // namespace vorby::vevuzi
