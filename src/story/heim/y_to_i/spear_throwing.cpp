/*
 * Turns a moving pointer into a hit or a miss. While throws remain, Update sweeps the pointer to
 * and fro; a touch notes its place through Aim, and after the wind-up Release judges that place,
 * updates the streak, picks an arc and starts the flight. The streak feeds back into the pointer's
 * speed and the points. The flight only plays out what Release has already decided.
 */
#include "story/heim/y_to_i/spear_throwing.h"

#include "engine/animation/tween.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::heim::y_to_i {
namespace {

// In crossings of the bar a second.
constexpr float kBasePowerBarSpeed = 0.7f, kSpeedIncreasePerHit = 0.2f;
constexpr int kStreakBonus = 10, kShortestCombo = 2;

constexpr float kArcHeight = 2.5f, kArcFlightDuration = 0.6f;
constexpr Vec2 kHitScatter{0.25, 0.35};
constexpr Vec2 kOvershoot{30, 12};  ///< from the thrower
constexpr float kOvershootHeightShare = 1.5f, kOvershootDurationShare = 1.1f;
constexpr Vec2 kShortfall{-3.5, -4};  ///< from the target
constexpr float kShortfallDurationShare = 0.85f;
constexpr float kLookAhead = 0.02f;  ///< the share of the arc along which a spear points
constexpr float kSettleSeconds = 0.3f;

}  // namespace

Vec2 SpearThrowingMinigame::Arc::GetArcPosition(float share) const {
  // The sine adds nothing at either end and the full height halfway, so the arc meets its start
  // and end exactly.
  return Lerp(start, end, share) + Vec2{0, std::sin(kPi * share) * height};
}

void SpearThrowingMinigame::SetUp() {
  SetStreak(0);
  currentTarget_ = Instantiate(targetPrefab, field);
  currentTarget_->Setup(targetPlace, kStage.max.y, false);
}

void SpearThrowingMinigame::Update() {
  if (remainingThrows() > 0) UpdatePointerPosition();
  ThrowingMinigame::Update();
}

void SpearThrowingMinigame::UpdatePointerPosition() {
  // A streak of 3 gives 0.7 + 3 * 0.2 = 1.3 crossings a second; a miss drops it back to 0.7.
  crossings_ += (kBasePowerBarSpeed + kSpeedIncreasePerHit * currentStreak_) * DeltaTime();
  // Folds the growing count into a to-and-fro: 0.5 crossings give 0.5, 1 gives 1 at the right end,
  // 1.5 gives 0.5 on the way back and 2 gives 0.
  const float pointerValue = 1 - std::abs(Wrap(crossings_, 2) - 1);
  pointer->SetLocalPosition({Lerp(-barWidth / 2, barWidth / 2, pointerValue), pointer->localPosition().y});
}

void SpearThrowingMinigame::Release() {
  const bool isHit = std::abs(pointerX_) <= sweetSpotWidth / 2;
  // The streak is set before the flight starts, because Fly reckons its points from it.
  SetStreak(isHit ? currentStreak_ + 1 : 0);
  if (!isHit) PlayEffect("fall");
  const Arc arc = ArcFor(isHit);
  // A later throw may overwrite this time without cutting an earlier one short: the longest wait
  // is 0.96 seconds and the shortest 0.81, while releases are at least 0.25 apart.
  settledTime_ = SceneTime() + arc.duration + kSettleSeconds;
  StartRoutine(Fly(InstantiateAt(spearPrefab, arc.start, field), arc, isHit));
}

SpearThrowingMinigame::Arc SpearThrowingMinigame::ArcFor(bool isHit) const {
  if (isHit) {
    const Vec2 scatter{Decor().Real(-kHitScatter.x, kHitScatter.x), Decor().Real(-kHitScatter.y, kHitScatter.y)};
    return {throwPoint, targetPlace + scatter, kArcHeight, kArcFlightDuration};
  }
  // Right of the sweet spot the throw is too strong and sails over the target; left of it the
  // spear drops short.
  if (pointerX_ > 0) {
    return {throwPoint, throwPoint + kOvershoot, kArcHeight * kOvershootHeightShare,
            kArcFlightDuration * kOvershootDurationShare};
  }
  return {throwPoint, targetPlace + kShortfall, kArcHeight, kArcFlightDuration * kShortfallDurationShare};
}

void SpearThrowingMinigame::SetStreak(int streak) {
  currentStreak_ = streak;
  streakDisplayText->text = streak >= kShortestCombo ? fmt::format(fmt::runtime(OwnText("{}x Combo!")), streak) : "";
}

Routine SpearThrowingMinigame::Fly(Ref<Object> spear, Arc arc, bool isHit) {
  // Worked out before the first wait, since another throw can change the streak during the flight.
  // Hits in a row bring 50, 60, 70 and so on.
  const int points = kPointsPerHit + kStreakBonus * (currentStreak_ - 1);
  const std::function<void(float)> follow = [spear, arc](float share) {
    spear->SetPosition(arc.GetArcPosition(share));
    spear->SetAngle(AngleOf(arc.GetArcPosition(share + kLookAhead) - arc.GetArcPosition(share)));
  };
  co_await Tween(arc.duration, follow);
  if (isHit) {
    // As a child of the target the spear stays stuck in it, and goes with it when the field is
    // emptied.
    spear->SetParent(currentTarget_);
    spear->SetLocalPosition(arc.end - targetPlace);  // the target may still be dropping in
    ScoreHit(points, arc.end);
  } else {
    Destroy(spear);
  }
}

}  // namespace vorby::heim::y_to_i
