/*
 * A single endless routine, begun at the start, wakes at every tick, draws a chance and perhaps
 * launches a star. Each star then moves, fades and is destroyed on its own, without holding up the
 * loop.
 */
#include "story/common/shooting_stars.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace vorby::story {
namespace {

/// Of the fifty places a star can start, this many lie along the side edge, and the rest along the top.
constexpr int kPlaces = 50, kOnTheSide = 18;
constexpr float kTail = 1.9f;

}  // namespace

void ShootingStars::Start() { StartRoutine(Spawn()); }

Routine ShootingStars::Spawn() {
  for (;;) {
    co_await Seconds(tick);
    // A percent of 0 lets no star through, and 100 lets every tick through.
    if (Decor().Between(0, 99) >= percent) continue;
    const int place = Decor().Between(0, kPlaces - 1);
    const bool leftwards = flight.x < 0;
    const float side = leftwards ? sky.max.x + 1 : sky.min.x - 1;
    // The cast keeps the fraction, which whole-number division would lose. With the default sky,
    // place 34 gives 16 / 32 of the width, so the star starts at x = 16, y = 19.
    const float along = static_cast<float>(place - kOnTheSide) / (kPlaces - kOnTheSide) * (sky.max.x - sky.min.x);
    const Vec2 start = place < kOnTheSide ? Vec2{side, sky.min.y + (sky.max.y - sky.min.y) * place / kOnTheSide}
                                          : Vec2{leftwards ? sky.max.x - along : sky.min.x + along, sky.max.y + 1};
    const Ref<Object> star = NewObject(object(), "ShootingStar", {start.x, start.y, 0});
    star->SetAngle(AngleOf(flight));
    if (picture) {
      AddSprite(star, picture, {}, size);
    } else {
      AddPanel(star, {-kTail / 2, 0, 0.01f}, {kTail, 0.1f}, kWhite.WithAlpha(0.6f), 0.05f);
      AddOval(star, {}, {0.24f, 0.24f}, kWhite);
    }
    // Nothing from here on is awaited, so another star can set off while this one flies.
    StartRoutine(MoveTo(star, Vec3{start + flight, 0}, seconds, Ease::Linear));
    if (fades) StartRoutine(FadeTo(star, 0, seconds));
    Destroy(star, seconds);
  }
}

}  // namespace vorby::story
