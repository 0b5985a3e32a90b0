/*
 * Runs the boss and the water that flies both ways. Start sets off three endless routines: one
 * drifts the boss up and down, one fires small bubbles, and one blows numbered bubbles that swell
 * at the cannon before they fly. A bubble that touches its mark hands its answer to
 * settings->Catch. Water sent back homes in on the boss and calls Soak, which lowers the health
 * and updates the cracks.
 */
#include "story/daverod/derara/boss.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/daverod/derara/controller.h"

namespace vorby::daverod::derara {
namespace {

constexpr float kLowestHeight = 2, kHighestHeight = 12, kDriftSpeed = 2;
constexpr float kBubbleSpeed = 15, kBubbleLifetime = 10;
constexpr float kShortestSmallPause = 0.9f, kLongestSmallPause = 3.1f;
constexpr float kShortestNumberedPause = 2.9f, kLongestNumberedPause = 6.1f;
/// Short enough for the bubble before to have passed Vorby, so the new one is chosen for the question it will meet.
constexpr float kSwellSeconds = 1.3f, kFirstHoldSeconds = 3;
constexpr float kReturnSpeed = 24, kHitDistance = 0.5f;
constexpr int kDamagePerSoaking = 10;
/// The shell cracks further as the health falls below each of these.
constexpr int kCrackingHealths[] = {90, 80, 50, 20};

}  // namespace

void RottenReceptionBossWater::Fire(Vec2 velocity) {
  // A numbered bubble is a child of firePoint while it swells; detached, it no longer rides up and
  // down with the boss.
  SetParent({});
  velocity_ = velocity;
  Destroy(this, kBubbleLifetime);
}

void RottenReceptionBossWater::Update() {
  if (!settings->playing()) return;
  Move(velocity_ * DeltaTime());
  if (!settings->Touches(position(), radius)) return;
  settings->Catch(answer, position());
  Destroy(this);
}

void RottenReceptionBoss::Start() {
  NewQuestion();
  StartRoutine(Drift());
  StartRoutine(FireCannon());
  StartRoutine(FireCannonQ());
}

void RottenReceptionBoss::NewQuestion() {
  question_ = NewRatioQuestion(Random());
  questionText->text = question_.text();
}

Routine RottenReceptionBoss::Drift() {
  for (;;) {
    const Vec3 target{position().x, Random().Real(kLowestHeight, kHighestHeight)};
    // Dividing by the speed keeps the drift even whatever the distance: from height 2 to 12 takes
    // 5 seconds.
    co_await MoveTo(this, target, Distance(position(), target) / kDriftSpeed, Ease::Linear);
  }
}

Routine RottenReceptionBoss::FireCannon() {
  for (;;) {
    co_await Seconds(Random().Real(kShortestSmallPause, kLongestSmallPause));
    // The shot is dropped rather than delayed, and a new pause is drawn before the next try.
    if (!settings->underFire()) continue;
    InstantiateAt(miniWater, firePoint->position())->Fire({-kBubbleSpeed, Random().Between(-5, 4)});
  }
}

Routine RottenReceptionBoss::FireCannonQ() {
  // The first bubble swells as play begins and waits a while at the cannon, so the number to fly into is in sight at
  // once.
  co_await Until([this] { return settings->playing(); });
  for (bool first = true;; first = false) {
    // The swelling time is taken off the pause, so shots still come 2.9 to 6.1 seconds apart while
    // the boss may fire.
    if (!first) co_await Seconds(Random().Real(kShortestNumberedPause, kLongestNumberedPause) - kSwellSeconds);
    if (!first && !settings->underFire()) continue;
    const Ref<RottenReceptionBossWater> bubble = BlowBubble();
    co_await Seconds(first ? kFirstHoldSeconds : kSwellSeconds);
    // Firing may have been halted while the bubble swelled; it then waits at the cannon instead of
    // flying.
    co_await Until([this] { return settings->underFire(); });
    bubble->Fire({-kBubbleSpeed, Random().Between(-2, 1)});
    PlayEffect("whoosh", 0.5f);
  }
}

Ref<RottenReceptionBossWater> RottenReceptionBoss::BlowBubble() {
  const auto bubble = InstantiateAt(answerWater, firePoint->position(), firePoint);
  // The number is fixed here, so a question that changes during the swelling does not alter the
  // bubble.
  bubble->answer = numbers_.Next(answer(), Random());
  bubble->GetInChildren<Label>()->text = std::to_string(*bubble->answer);
  StartRoutine(PopIn(bubble));
  PlayEffect("bubble");
  return bubble;
}

void RottenReceptionBoss::Soak() {
  health->TakeDamage(kDamagePerSoaking);
  int form = 0;
  // Counts the thresholds above the health: 45 is below 90, 80 and 50, giving form 3. At exactly
  // 90 the form is 0 and the cracks stay hidden.
  for (int threshold : kCrackingHealths) form += health->health < threshold;
  if (form > 0) cracks->picture = fmt::format("art/daverod/derara/cracks-{}", form);
  cracks->SetEnabled(form > 0);
  StartRoutine(Shake(cracks->parent()));
  kit::Splash(position(), {.size = 2});
  PlayEffect("splash");
}

void RottenReceptionVorbyWater::Update() {
  // The boss may be gone before the water arrives, and its position is read below.
  if (!target) return Destroy(this);
  SetPosition(MoveTowards(position(), target->position(), kReturnSpeed * DeltaTime()));
  if (Distance(position(), target->position()) >= kHitDistance) return;
  target->Soak();
  Destroy(this);
}

}  // namespace vorby::daverod::derara
