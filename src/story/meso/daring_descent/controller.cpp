/*
 * Runs the descent as one long coroutine beside a per-frame update. Start launches Descend, which
 * alternates falls with questions down to the last ledge, while update sends hazards and checks
 * whether they hit. The two meet in shared fields: AskUntilRight opens and closes choosing_, which
 * gates jumps, new hazards and hits, and heldFor_ blocks both moving and being hit. The lightning
 * judges lane_, which Jump sets.
 */
#include "story/meso/daring_descent/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::meso::daring_descent {
namespace {

constexpr int kRightPoints = 80, kWrongPoints = -10, kLightningDamage = 10;
constexpr int kQuestionSeconds = 15;
/// Nothing is sent across the ledge with less time than this on the question.
constexpr int kLastHazardSeconds = 4;
constexpr Vec2 kGlueSeconds{3.1, 4.9}, kArrowSeconds{6, 9};
constexpr float kHazardSpeed = 10, kHazardStart = 18, kHazardSeconds = 4, kHazardReach = 1;
constexpr float kHoldSeconds = 1, kHopHeight = 3, kFallSeconds = 1.6f;

/// Counts a timer down; when it runs out, winds it up again to somewhere in the range and returns true.
bool Due(float& timer, Vec2 range) {
  timer -= DeltaTime();
  if (timer > 0) return false;
  timer = Random().Real(range.x, range.y);
  return true;
}

}  // namespace

void Hazard::Update() {
  Move({speed * DeltaTime(), 0});
  // At spin 70 and speed -10 the angle grows by 700 degrees a second; the turn reverses with the
  // direction.
  SetLocalAngle(localAngle() - spin * speed * DeltaTime());
}

void DaringDescentSettings::Start() {
  GenericSettings::Start();
  untilGlue_ = Random().Real(kGlueSeconds.x, kGlueSeconds.y);
  untilArrow_ = kArrowSeconds.y;
  StartRoutine(Descend());
}

void DaringDescentSettings::update() {
  if (!playing()) return;
  heldFor_ -= DeltaTime();
  // The timers run on between questions, and SpawnHazard then drops what falls due, so a hazard is
  // skipped rather than delayed.
  if (Due(untilGlue_, kGlueSeconds)) SpawnHazard(glueBall);
  if (Due(untilArrow_, kArrowSeconds)) SpawnHazard(arrow);
  // A hop sets heldFor_ too, which is how it clears a hazard: height is never compared. At speed
  // 10 a hazard is within reach of a standing Vorby for 0.2 seconds, well inside the one-second
  // hop.
  if (choosing_ && heldFor_ <= 0) MeetHazards();
}

Routine DaringDescentSettings::Descend() {
  // Eleven falls but ten questions: the last pass only lands on the floor.
  for (ledge_ = 0; ledge_ <= kLedges; ++ledge_) {
    progress->text = fmt::format("{}/{}", ledge_, kLedges);
    co_await FallTo(ledge_);
    if (ledge_ < kLedges) co_await AskUntilRight();
  }
  vorby->Loop(kit::Move::Cheer);
  timeToScore->StartConvertingTimeToScore();
}

Routine DaringDescentSettings::FallTo(int ledge) {
  panel->SetActive(false);
  co_await Until([this] { return playing(); });
  vorby->Play(kit::Move::Fall);
  PlayEffect("fall");
  const Vec3 view = MainCamera()->localPosition();
  // Not awaited, so that the camera moves alongside Vorby; the equal duration brings both down
  // together.
  StartRoutine(MoveTo(MainCamera(), {view.x, LedgeHeight(ledge) + kViewAboveLedge, view.z}, kFallSeconds));
  co_await MoveTo(vorby, {kLanes[lane_], LedgeHeight(ledge)}, kFallSeconds);
  vorby->Play(kit::Move::Idle);
  kit::Puff(vorby->position());
  PlayEffect("land");
}

Routine DaringDescentSettings::AskUntilRight() {
  for (bool right = false; !right;) {
    const int rightLane = SpawnQuestion();
    choosing_ = true;
    // Shows 14 down to 0 for a second each, which makes the full 15.
    for (qtime_ = kQuestionSeconds - 1; qtime_ >= 0; --qtime_) {
      countdown->text = std::to_string(qtime_);
      if (qtime_ < kLastHazardSeconds) PlayEffect("tick");
      co_await Seconds(1);
    }
    choosing_ = false;
    // A hop begun at the last moment has this second to land before the lightning.
    co_await Seconds(1);
    right = Strike(rightLane);
    co_await Seconds(1);
  }
}

int DaringDescentSettings::SpawnQuestion() {
  const DealtQuestion dealt = DealQuestion(q_, Random());
  const ShownQuestion shown = Shown(dealt);
  question->text = shown.question;
  for (size_t lane = 0; lane < shown.plates.size(); ++lane) plates[lane]->SetText(shown.plates[lane]);
  panel->SetActive(true);
  return dealt.lanes[0];
}

bool DaringDescentSettings::Strike(int rightLane) {
  for (int lane = 0; lane < std::ssize(kLanes); ++lane) {
    if (lane != rightLane) Destroy(InstantiateAt(lightningStrike, {kLanes[lane], LedgeHeight(ledge_)}), 1);
  }
  PlayEffect("zap");
  tut->Finish();
  const bool right = lane_ == rightLane;
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  GiveFeedback(vorby->position() + Vec3{2.5, 3}, right);
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (!right) ReduceHP(kLightningDamage);
  return right;
}

void DaringDescentSettings::Jump(int lane) {
  tut->ChangeStage(1);
  if (!choosing_ || heldFor_ > 0) return;
  // Set at take-off, so a hop begun before time runs out already counts for its new lane.
  lane_ = lane;
  heldFor_ = kHoldSeconds;
  PlayEffect("jump");
  vorby->FaceTowards(kLanes[lane]);
  vorby->Play(kit::Move::Jump);
  StartRoutine(HopTo(vorby, {kLanes[lane], LedgeHeight(ledge_)}, kHopHeight, kHoldSeconds));
}

void DaringDescentSettings::SpawnHazard(Ref<Hazard> model) {
  // A hazard lives 4 seconds, so one sent while qtime_ is still 4 is gone by about the time the
  // question closes.
  if (!choosing_ || qtime_ < kLastHazardSeconds) return;
  const float side = Random().Pick({-1.f, 1.f});
  const Ref<Hazard> sent =
      InstantiateAt(model, {kStageCentre.x + side * kHazardStart, LedgeHeight(ledge_) + 0.8f}, hazards);
  sent->speed = -side * kHazardSpeed;
  sent->Get<Sprite>()->flipX = side > 0;
  Destroy(sent, kHazardSeconds);
}

void DaringDescentSettings::MeetHazards() {
  for (const Ref<Hazard>& hazard : hazards->GetAllInChildren<Hazard>()) {
    if (std::abs(hazard->position().x - vorby->position().x) > kHazardReach) continue;
    log::Debug("{}", hazard->damage > 0 ? "hit by arrow" : "stuck in glue");
    heldFor_ = kHoldSeconds;
    vorby->Play(kit::Move::Sad);
    PlayEffect(hazard->damage > 0 ? "hurt" : "splash");
    kit::Splash(hazard->position(), {.colour = hazard->damage > 0 ? kit::kStop : kit::kGo});
    ReduceHP(hazard->damage);
    return Destroy(hazard);
  }
}

void DaringDescentSettings::ReduceHP(int damage) {
  health->TakeDamage(damage);
  // The scene turns off endGameOnDeath on the health, so the game is ended here.
  if (health->GetHealth() <= 0) EndGame();
}

}  // namespace vorby::meso::daring_descent
