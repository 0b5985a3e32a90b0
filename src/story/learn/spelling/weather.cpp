/*
 * Sends storm clouds drifting left, each with one flash of lightning, and makes rain that thins as
 * words run out. Start launches a routine for each first cloud and an endless one that adds more.
 * Rain sets up the particles once; EaseRain later changes only their rate.
 */
#include "story/learn/spelling/weather.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/effects/animation_switches.h"
#include "story/learn/learn_mode.h"

namespace vorby::learn::spelling {
namespace {

/// Drops a second, by the number of words left; the last holds for any more.
constexpr float kRainByWordsLeft[] = {0, 0, 0, 50, 150, 200};

constexpr Vec2 kFirstClouds[] = {{9, 14}, {16, 7}, {29, 10}};
constexpr float kSecondsBetweenClouds = 2, kCloudSeconds = 10, kFlashSeconds = 0.5f;

}  // namespace

void FourRoundsCloudsR3::Start() {
  if (AnimationsOff()) return;
  for (const Vec2 place : kFirstClouds) StartRoutine(SpawnCloud(place));
  StartRoutine(KeepSpawning());
}

Routine FourRoundsCloudsR3::KeepSpawning() {
  while (true) {
    StartRoutine(SpawnCloud({40, Decor().Real(6, 14)}));
    co_await Seconds(kSecondsBetweenClouds);
  }
}

Routine FourRoundsCloudsR3::SpawnCloud(Vec2 place) {
  const Ref<Object> cloud = NewObject(this, "StormCloud", place);
  const Ref<Sprite> bolt = AddSprite(cloud, "stock/high-voltage", {0, -1.7}, 2.4f);
  bolt->flipX = Decor().Chance();
  bolt->SetActive(false);
  AddSprite(cloud, Decor().Pick({"art/scenery/cloud", "art/scenery/long-cloud"}), {}, 2.2f)->colour = Hex(0x8F94BD);
  const float speed = Decor().Real(5.9f, 10.1f);
  // At 5.9 to 10.1 units a second a cloud covers 59 to 101 units in its life, so one from x = 40
  // ends at -19 or further left.
  StartRoutine(MoveTo(cloud, place - Vec2{speed * kCloudSeconds, 0}, kCloudSeconds, Ease::Linear));
  Destroy(cloud, kCloudSeconds);

  // The flash is over by about 6.6 seconds, well before the cloud itself goes at ten.
  co_await Seconds(Decor().Real(0.9f, 6.1f));
  bolt->SetActive(true);
  Destroy(bolt, kFlashSeconds);
}

Ref<Particles> Rain(Ref<Node> place) {
  const Ref<Particles> rain = NewObject(place, "Rain", {18, 19})->Add<Particles>();
  rain->picture = "art/effects/drop";
  rain->perSecond = std::end(kRainByWordsLeft)[-1];
  rain->emitting = !AnimationsOff();
  rain->area = {38, 1};
  rain->direction = {258, 262};
  rain->speed = {17, 21};
  rain->size = {0.2f, 0.32f};
  rain->startColours = {Hex(0xD6F0FF, 0.75f)};
  return rain;
}

void EaseRain(Ref<Particles> rain, int wordsLeft) {
  // With 6 or more left the rate stays as it was; 5 gives 200, 3 gives 50 and 2 gives none.
  if (wordsLeft < std::ssize(kRainByWordsLeft)) rain->perSecond = kRainByWordsLeft[wordsLeft];
}

}  // namespace vorby::learn::spelling
