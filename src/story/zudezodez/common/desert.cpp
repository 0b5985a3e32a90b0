/*
 * Composes the desert backdrops from the kit's pieces, laid from the sky forward so that nearer
 * land covers the feet of what is further off. Desert makes a still picture under one object,
 * while LongDesert keeps the sky apart from the land and gives the land's rows a ParallaxLayer for
 * a travelling camera. Heights of the land are counted up from groundTop, so raising the sand
 * lifts the whole horizon with it.
 */
#include "story/zudezodez/common/desert.h"

#include "framework/effects/followers.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/whole_scenery.h"

namespace vorby::zudezodez {

Ref<Object> Desert(Ref<Node> parent, const DesertOptions& options) {
  auto desert = NewObject(parent, "Backdrop");
  // Only a desert without a parent object picks its own layer; inside another object the choice is
  // left to the caller.
  if (!desert->parent()) desert->SetLayer(Layer::Backdrop);
  kit::Sky(desert, kColours);
  kit::Stars(desert, options.stars, {{0, 14.6f}, {32, 18}});
  if (options.sun) kit::Sun(desert, {22 - options.shift / 2, 12.6f}, 2.8f);
  kit::Clouds(desert, 2, 12.8f, 15, kWhite.WithAlpha(0.6f));
  const kit::LandOptions wide{.right = options.right};
  kit::LandOptions far = wide, middle = wide, near = wide;
  // The middle dunes slide against the other two rows, so a new shift changes how the crests
  // overlap and not just where they stand. A shift of 4 gives 10, -7 and 15, and moves the sun
  // from 22 to 20.
  far.shift = 6 + options.shift;
  middle.shift = -3 - options.shift;
  near.shift = 11 + options.shift;
  if (options.mesas) kit::Mesas(desert, options.groundTop + 5.6f, kColours.far, far);
  if (options.pyramids) {
    kit::Prop(desert, "art/scenery/pyramid", {9 + options.shift, options.groundTop + 2.6f}, 2.6f)->colour =
        kColours.horizon.Darker(0.05f);
    kit::Prop(desert, "art/scenery/pyramid", {12.2f + options.shift, options.groundTop + 2.4f}, 1.8f)->colour =
        kColours.horizon.Darker(0.1f);
  }
  kit::Dunes(desert, options.groundTop + 3.4f, kColours.middle, middle);
  kit::Dunes(desert, options.groundTop + 1.6f, kColours.near, near);
  kit::Ground(desert, options.groundTop, kColours.ground, wide);
  return desert;
}

Ref<Object> LongDesert(Ref<Node> parent, const LongDesertOptions& options) {
  const Ref<Object> sky = NewObject(parent, "Backdrop");
  kit::Sky(sky, kColours);
  kit::Stars(sky, 10, {{0, 14.8f}, {32, 18}});
  kit::Sun(sky, {27 - options.shift / 4, 13.5f}, 2.4f);
  kit::Clouds(sky, 3, 12.4f, 15, kWhite.WithAlpha(0.6f));
  // Cards and hints lie over the sky: the sun and a cloud show whole or not at all.
  kit::KeepSceneryWhole(sky);
  const Ref<Object> land = NewObject(parent, "Land");
  land->SetLayer(Layer::Backdrop);
  // Each layer follows the camera by a share of its movement, and so needs only the rest of the way.
  const auto distant = [&](float follows, float shift) {
    constexpr float kBeyondTheStage = 44;
    // With a length of 100, the mesas follow by 0.95 and end at 44 + 5 = 49. At the journey's end
    // they have moved 95, to 144, still past the stage's right edge at 132. The dunes end at 64
    // and 86 and reach the same 144.
    return kit::LandOptions{.shift = shift, .left = -8, .right = kBeyondTheStage + (1 - follows) * options.length};
  };
  struct Range {
    Ref<Object> (*make)(Ref<Node>, float, Colour, const kit::LandOptions&);
    float top, follows, shift;
    Colour colour;
  };
  for (const Range& range :
       {Range{kit::Mesas, 5.6f, 0.95f, 3, kColours.far}, Range{kit::Dunes, 3.3f, 0.8f, -5, kColours.middle},
        Range{kit::Dunes, 1.5f, 0.58f, 11, kColours.near}}) {
    const Ref<Object> made = range.make(land, options.groundTop + range.top, range.colour,
                                        distant(range.follows, range.shift + options.shift));
    made->Add<ParallaxLayer>()->speedX = range.follows;
  }
  // The sand does not follow the camera, so it needs the full length and a margin.
  kit::Ground(land, options.groundTop, kColours.ground, {.left = -8, .right = options.length + 40});
  return land;
}

Ref<Sprite> ClockTower(Ref<Node> parent, Vec2 foot, float height) {
  return kit::Prop(parent, "art/scenery/clock-tower", foot, height);
}

Ref<Sprite> DesertPlant(Ref<Node> parent, Vec2 foot, float height, bool cactus) {
  if (cactus) return kit::Prop(parent, "stock/cactus", foot, height);
  return kit::Prop(parent, "art/scenery/palm", foot, height, kit::Motion::Sway);
}

void Scatter(Ref<Node> parent, float left, float right, float height) {
  constexpr float kSpacing = 4.3f;
  int i = 0;
  // From 0 to 32 this sets eight pieces, at 1.2, 5.5 and so on to 31.3. The third and sixth, at
  // 9.8 and 22.7, are rocks. Nothing is set when `right` is no more than 1.2 past `left`.
  for (float x = left + 1.2f; x < right; x += kSpacing, ++i) {
    const float y = i % 2 == 0 ? 0.5f : 1.3f;
    if (i % 3 == 2) {
      kit::Prop(parent, "art/scenery/rock", {x, y}, height * 0.7f)->colour = kClay;
    } else {
      kit::Prop(parent, "art/scenery/tuft", {x, y}, height, kit::Motion::Sway)->colour = kShade.Lighter(0.2f);
    }
  }
}

}  // namespace vorby::zudezodez
