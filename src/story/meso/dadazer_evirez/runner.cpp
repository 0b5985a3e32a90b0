#include "story/meso/dadazer_evirez/runner.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso::dadazer_evirez {
namespace {

constexpr float kDimSeconds = 40, kBottleSeconds = 10;
constexpr float kDarkWhenEmpty = 0.75f, kDarkWhenFull = 0.25f;
/// The light falls in this many steps from a full lantern to an empty one. Between steps the temple keeps its colours,
/// so that the wall that scrolls past is the same picture moved, not a new one each frame; a step, every second and a
/// quarter, darkens it by about three shades in 255.
constexpr float kLightSteps = 32;
constexpr float kJumpHeight = 3.6f, kJumpSeconds = 1, kClearance = 0.5f;

}  // namespace

void RunnerVorby::Jump() {
  if (!running || !jump_.done()) return;
  PlayEffect("jump");
  figure->Play(kit::Move::Jump);
  jump_ = StartRoutine(HopTo(figure, {}, kJumpHeight, kJumpSeconds));
}

bool RunnerVorby::airborne() const { return figure->localPosition().y > kClearance; }

void RunnerVorby::AddOil() { oil_ = Clamp01(oil_ + kBottleSeconds / kDimSeconds); }

void RunnerVorby::Darken(float share) {
  if (panels_.empty()) {
    for (const Ref<Node>& root : inTheDark) {
      for (const Ref<Panel>& panel : root->GetAllInChildren<Panel>()) panels_.emplace_back(panel, panel->colour);
    }
  }
  for (const auto& [panel, colour] : panels_) panel->colour = Lerp(colour, kit::kSpaceDark, share).WithAlpha(colour.a);
  for (const Ref<Node>& root : inTheDark) {
    for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>()) sprite->flash = kit::kSpaceDark.WithAlpha(share);
  }
}

void RunnerVorby::Update() {
  if (running) oil_ = Clamp01(oil_ - DeltaTime() / kDimSeconds);
  oilBar->SetShare(oil_);
  const float light = std::ceil(oil_ * kLightSteps) / kLightSteps;
  Darken(Lerp(kDarkWhenEmpty, kDarkWhenFull, light));
  glow->SetOpacity(light);
  if (running && jump_.done()) figure->Play(kit::Move::Walk);
  if (!running && figure->move() == kit::Move::Walk) figure->Play(kit::Move::Idle);
}

}  // namespace vorby::meso::dadazer_evirez
