#include "story/heim/dragon_crossing/dragon.h"

#include "engine/animation/tween.h"
#include "story/common/whole_in_sight.h"
#include "story/heim/dragon_crossing/dragon_settings.h"

namespace vorby::heim::dragon_crossing {
namespace {

/// Around the middle of its back.
constexpr Rect kCatchingArea{{-3.4, -1.5}, {3.4, 1}};
constexpr float kFlapRate = 5;  ///< radians a second
constexpr float kFlapDegrees = 20;
/// From its middle to the tip of its tail or its snout.
constexpr float kHalfWidth = 4.3f;

}  // namespace

void Dragon::ResetDragon(std::string option) {
  optionText->text = std::move(option);
  SetLocalScale(1);
  figure->SetActive(true);
  StartRoutine(PopIn(figure, 0.3f, Clock::Real));
}

Routine Dragon::Sink(float seconds) {
  co_await ScaleTo(this, 0, seconds, Ease::In);
  HideDragon();
}

void Dragon::Update() {
  Drift();
  // Near a side it fades away whole, so that no dragon is seen cut; the one Vorby rides stays. Its card shows only
  // while it can be landed on.
  const bool carriesVorby = gameSettings->vorby->parent() == object();
  figure->SetOpacity(carriesVorby ? 1 : story::SideFade(position().x, kHalfWidth));
  optionText->parent()->SetActive(usable() && story::WhollyInSight(optionText->position().x, kCardSize.x / 2));
  Flap();
  if (Catches(gameSettings->vorby->position())) gameSettings->HandleVorbyLanding(this);
}

void Dragon::Drift() {
  const float x = localPosition().x + direction * speed * gameSettings->speedMult() * DeltaTime();
  const float left = std::min(spawn, max);
  SetLocalPosition({left + Wrap(x - left, std::abs(max - spawn)), localPosition().y});
}

void Dragon::Flap() { wing->SetLocalAngle(kFlapDegrees * std::sin(SceneTime() * kFlapRate + siblingIndex())); }

bool Dragon::usable() const {
  // One faded away at a side is as good as gone.
  return figure->active() && figure->opacity() > 0.5f;
}

bool Dragon::Catches(Vec3 feet) const { return usable() && kCatchingArea.Contains((feet - position()).xy()); }

}  // namespace vorby::heim::dragon_crossing
