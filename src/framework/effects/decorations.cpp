/*
 * Small decorations that act by themselves: random planets and colours, gleaming coins, an intro
 * message and missile sounds. Those that choose from a list do nothing while it is empty.
 */
#include "framework/effects/decorations.h"

#include "engine/animation/tween.h"

#include "engine/render/particles.h"
#include "engine/text/label.h"
#include "framework/effects/animation_switches.h"
#include "framework/widgets/speech_handler.h"

namespace vorby {
namespace {

constexpr float kShortestRest = 1, kLongestRest = 5;
constexpr float kGleamSeconds = 0.3f;

Routine CoinGleam(Ref<Object> coin) {
  const Ref<Sprite> gleam = AddSprite(coin, "art/effects/sparkle", {0.25, 0.25}, 0.9f);
  co_await PopIn(gleam, kGleamSeconds, Clock::Real);
  co_await ScaleTo(gleam, 0, kGleamSeconds, Ease::In, Clock::Real);
  Destroy(gleam);
}

}  // namespace

void RandomPlanetSpawner::Start() {
  if (!planets.empty()) Instantiate(Decor().Pick(planets), this)->SetLocalPosition({});
}

void ChangeTheColour::Start() {
  if (!colours.empty()) Get<Sprite>()->colour = Decor().Pick(colours);
}

void CoinRandomSparkle::Start() { StartRoutine(Sparkle()); }

Routine CoinRandomSparkle::Sparkle() {
  while (!coins.empty()) {
    co_await RealSeconds(Decor().Real(kShortestRest, kLongestRest));
    // Runs as a routine of its own, so the gleam's 0.6 seconds do not lengthen the rest before the
    // next. While the scenery rests, the turn is skipped but the loop goes on.
    if (!SceneryResting()) StartRoutine(CoinGleam(Decor().Pick(coins)));
  }
}

void ZavadGameIntro::Start() {
  if (const auto caption = Find("Main Camera")->GetInChildren<Label>()) caption->text += "\n" + message;
}

void MissileAudio::Start() {
  if (!AnimationsAllowed()) SetActive(false);
}

void MissileAudio::Update() {
  if (gameEnded && gameEnded()) return;
  const int count = Get<Particles>()->count();
  // A falling count means that particles have gone: from 5 to 3 plays one sound, not two, and a
  // rise from 3 to 4 is only remembered.
  if (count < numOfParticles_ && !sounds.empty()) PlayEffect(Decor().Pick(sounds));
  numOfParticles_ = count;
}

}  // namespace vorby
