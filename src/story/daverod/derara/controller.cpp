/*
 * Flies Vorby, judges the bubbles he catches and ends the fight, while the air behind slowly takes
 * on the stink. Each frame reads the keys, moves him, then compares both healths, so damage from
 * any source is acted on in one place. A caught number is checked against the boss's current
 * answer and either sends water back and brings a new question, or costs health. `died_` stops
 * flight, pushes and touches once either side has lost.
 */
#include "story/daverod/derara/controller.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::daverod::derara {
namespace {

// A push climbs about 8² / (2 × 20) = 1.6 units, so one made at 12 peaks near 13.6, beyond the
// band's top, while one made at 11.5 turns back near 13.1.
constexpr float kGravity = 20, kBoostSpeed = 8;
constexpr float kLowestBoost = 0.5f, kHighestBoost = 12;
/// Only a push from just under `kHighestBoost` carries him over the top.
constexpr float kBandFoot = 0, kBandTop = 13.45f;
constexpr float kVorbyRadius = 1.1f;
constexpr float kPenaltySeconds = 2, kFlameSeconds = 0.4f, kDefeatSeconds = 1.5f, kBonusSeconds = 2;
constexpr int kRightPoints = 70, kWrongPoints = -20;
constexpr int kSmallDamage = 1, kNumberedDamage = 5, kOutOfBandDamage = 10;
constexpr float kLeastBonusSeconds = 30;
enum TutorialStep { kTapStep, kCatchStep, kDoneStep };

}  // namespace

void RottenReceptionSettings::update() {
  if (!playing() || died_) return;
  if (input::KeyPressed("space") || input::KeyPressed("up")) boost();
  Fly();
  // Vorby's health is looked at first, so if both run out in one frame the game is lost.
  if (health->health <= 0) {
    died_ = true;
    EndGame();
  } else if (eggBoss->health->health <= 0) {
    died_ = true;
    StartRoutine(EndTheGame());
  }
}

void RottenReceptionSettings::boost() {
  const float height = position().y;
  if (!playing() || died_ || !canBoost_ || height < kLowestBoost || height > kHighestBoost) return;
  falling_ = true;
  // The speed is replaced, not added to, so quick taps do not stack.
  rise_ = kBoostSpeed;
  flame->SetLocalScale(1.5f);
  PlayEffect("jump", 0.35f);
  tutorial->ChangeStage(kCatchStep);
}

void RottenReceptionSettings::Fly() {
  flame->SetLocalScale(MoveTowards(flame->localScale().x, 0.6f, DeltaTime() / kFlameSeconds));
  if (!falling_) return;
  rise_ -= kGravity * DeltaTime();
  Move({0, rise_ * DeltaTime()});
  vorby->Play(rise_ < -kBoostSpeed ? kit::Move::Fall : kit::Move::Idle);
  // He goes on falling outside the band during the penalty; `canBoost_` keeps the later frames
  // from starting it again.
  if (canBoost_ && (position().y < kBandFoot || position().y > kBandTop)) StartRoutine(PutVorbyBack());
}

Routine RottenReceptionSettings::PutVorbyBack() {
  canBoost_ = false;
  health->TakeDamage(kOutOfBandDamage);
  kit::Puff(position(), {.size = 2, .colour = kStink});
  PlayEffect("fall");
  co_await Seconds(kPenaltySeconds);
  // Without this he would return with the speed gathered in the fall. He drops again at once, and
  // from height 10 has about a second before the band's foot.
  rise_ = 0;
  SetPosition(kStartPlace);
  kit::Sparkles(position(), {.size = 1.5f});
  PlayEffect("teleport");
  canBoost_ = true;
}

bool RottenReceptionSettings::Touches(Vec3 centre, float radius) const {
  return !died_ && Distance(centre, position()) < kVorbyRadius + radius;
}

void RottenReceptionSettings::Catch(std::optional<int> number, Vec3 place) {
  // An empty number never equals an answer, so a small bubble always falls through to the damage
  // and leaves the score alone.
  const bool right = number == eggBoss->answer();
  if (number) {
    IncreaseScore(right ? kRightPoints : kWrongPoints);
    GiveFeedback(kStageCentre, right);
  }
  if (right) {
    FireBack();
    eggBoss->NewQuestion();
    tutorial->ChangeStage(kDoneStep);
    return;
  }
  health->TakeDamage(number ? kNumberedDamage : kSmallDamage);
  kit::Splash(place, {.size = number ? 2.f : 0.8f});
  PlayEffect(number ? "hurt" : "pop");
  if (number) StartRoutine(Shake(vorby));
}

void RottenReceptionSettings::FireBack() { InstantiateAt(vorbyWater, position())->target = eggBoss; }

Routine RottenReceptionSettings::EndTheGame() {
  // The win is certain now, so the clock must not end the game before the bonuses are paid.
  infinite = true;
  kit::Explosion(eggBoss->position(), {.size = 3, .colour = kit::kAttention});
  kit::Confetti(eggBoss->position(), {.size = 2});
  PlayEffect("boom");
  // The sign stands in the scene, not under the boss, so it is hidden separately, and before the
  // boss it is reached through is destroyed.
  eggBoss->questionText->SetActive(false);
  Destroy(eggBoss);
  vorby->Loop(kit::Move::Cheer);
  co_await Seconds(kDefeatSeconds);
  HealthToScore();
  co_await Seconds(kBonusSeconds);
  Add<GenericTimeToScore>()->StartConvertingTimeToScore();
}

void RottenReceptionSettings::HealthToScore() {
  // Raised before the time is converted: 12 seconds left count as 30, while 50 stay 50.
  timeCount = std::max(timeCount, kLeastBonusSeconds);
  TextPopup(kStageCentre, OwnText("Health Bonus!"), kBonusSeconds);
  IncreaseScore(health->health);
}

void RottenReceptionStinkingAir::Start() {
  for (const Ref<Node>& node : behind) {
    for (const Ref<Panel>& panel : node->GetAllInChildren<Panel>()) {
      panels_.push_back({panel, panel->colour, panel->bottomColour});
    }
  }
}

void RottenReceptionStinkingAir::LateUpdate() {
  // In the steps in which a picture's change of colour is drawn, so that the city is drawn anew only when it shows.
  constexpr float kSteps = 127;
  // With the defaults, 150 seconds give 0.225, rounded to 29/127; the colour changes about every
  // five seconds.
  const float share = std::round(kSteps * thickest * Clamp01(SceneTime() / secondsToThickest)) / kSteps;
  for (const Ref<Node>& node : behind) {
    for (const Ref<Sprite>& sprite : node->GetAllInChildren<Sprite>()) sprite->flash = kStink.WithAlpha(share);
  }
  // Only the panels can wait for a new step; sprites are set every frame because new buildings may
  // have come. Panels blend from their stored colours, so the tint never compounds.
  if (share == shown_) return;
  shown_ = share;
  const auto stinking = [&](Colour colour) { return Lerp(colour, kStink, share).WithAlpha(colour.a); };
  for (const Painted& painted : panels_) {
    if (!painted.panel) continue;
    painted.panel->colour = stinking(painted.colour);
    if (painted.bottomColour) painted.panel->bottomColour = stinking(*painted.bottomColour);
  }
}

}  // namespace vorby::daverod::derara
