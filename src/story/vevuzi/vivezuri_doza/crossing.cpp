#include "story/vevuzi/vivezuri_doza/crossing.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::vevuzi::vivezuri_doza {
namespace {

constexpr float kHopSeconds = 0.55f, kHopHeight = 1.6f, kSlideSeconds = 2.4f;
constexpr float kRunSpeed = 9;  ///< units a second
/// The meadow's ridge, along which the babies run, and the hop out of the egg.
constexpr float kRidgeY = 5.2f, kOutOfEggSeconds = 0.6f, kOutOfEggHeight = 2.4f;
constexpr float kGrowSeconds = 0.7f;
/// The herd's order: each dinosaur behind the one before it, so that every head shows.
constexpr int kFirstDinoOrder = -10;

}  // namespace

void GapCrossing::Start() {
  arrived_.assign(static_cast<size_t>(dens * kStepsPerDen), false);
  StartRoutine(Cross(), "Cross");
}

void GapCrossing::Arrived(int place) {
  if (place >= 0 && place < static_cast<int>(arrived_.size())) arrived_[place] = true;
}

Routine GapCrossing::Cross() {
  for (den_ = 0; den_ < dens; ++den_) {
    for (int step = 0; step < kStepsPerDen; ++step) {
      while (!arrived_[den_ * kStepsPerDen + step]) co_await NextFrame();
      vorby->Play(kit::Move::Jump);
      PlayEffect("jump");
      co_await HopTo(vorby, BackSpot(den_, step), kHopHeight, kHopSeconds);
      PlayEffect("land");
    }
    vorby->Play(kit::Move::Jump);
    co_await HopTo(vorby, CliffSpot(den_ + 1), kHopHeight, kHopSeconds);
    vorby->Play(kit::Move::Cheer);
    PlayEffect("chime");
    log::Debug("Vivezuri Doza: den {} crossed", den_ + 1);
    if (den_ + 1 == dens) break;
    co_await Seconds(0.6f);
    sliding_ = true;
    co_await MoveTo(strip, {-kDenPeriod * (den_ + 1), 0, 0}, kSlideSeconds);
    // The dinosaurs of the den before last are far off the screen by now.
    for (const Ref<Object>& dino : herd->children()) {
      if (dino->localPosition().x < kDenPeriod * den_) Destroy(dino);
    }
    sliding_ = false;
  }
  across_ = true;
}

void BridgeDino::Start() {
  SetLocalScale(kBabyScale);
  StartRoutine(TakePlace(), "TakePlace");
}

Routine BridgeDino::TakePlace() {
  const int place = crossing->Claim();
  const int den = place / kStepsPerDen, step = place % kStepsPerDen;
  if (den < static_cast<int>(crossing->multiples.size())) {
    number->text = NumberMarks(WithCommas(crossing->multiples[den] * (step + 1)));
  }
  co_await HopTo(object(), {position().x, kRidgeY, 0}, kOutOfEggHeight, kOutOfEggSeconds);
  while (!crossing->ReadyFor(den)) co_await NextFrame();
  const float x = crossing->strip->ToWorld(BackSpot(den, step)).x;
  body->flipX = x < position().x;
  co_await MoveTo(object(), {x, kRidgeY, 0}, std::abs(x - position().x) / kRunSpeed, Ease::Linear);
  // Over the ridge and into the den, behind the meadow, growing as it climbs to its place.
  SetParent(crossing->herd);
  SetOrder(kFirstDinoOrder - step);
  body->flipX = false;
  const Vec3 feet{BackSpot(den, step).x, kDenFloorY, 0};
  StartRoutine(ScaleTo(object(), 1, kGrowSeconds, Ease::Back), "Grow");
  co_await HopTo(object(), feet, 1, kGrowSeconds);
  PlayEffect("boing");
  tag->SetActive(true);
  StartRoutine(PopIn(tag), "Tag");
  crossing->Arrived(place);
}

}  // namespace vorby::vevuzi::vivezuri_doza
