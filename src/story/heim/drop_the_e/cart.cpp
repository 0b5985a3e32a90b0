/*
 * Takes one cart and its word sum from popping in to being destroyed. Update rolls it towards the
 * bridge until HandleInput settles the answer, either on a call from elsewhere or on arrival at
 * the centre. The resolution then joins the word and starts one of four endings, chosen by whether
 * the drop was pressed and whether that was right. Each ending registers its result with the game
 * manager before it commits the turn.
 */
#include "story/heim/drop_the_e/cart.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::heim::drop_the_e {
namespace {

constexpr float kMergeSeconds = 0.4f, kPauseSeconds = 0.12f;
constexpr float kEDropDistance = 2.5f;
constexpr Vec3 kFeedbackAboveWord{0, 2.4};

// Spins are in degrees a second.
constexpr float kSinkDepth = 6, kSinkSeconds = 0.8f, kSinkSpin = 110, kSunkFadeSeconds = 5;
constexpr float kDipDepth = 2.2f, kDipSeconds = 0.25f, kDipSpin = 120;
/// How far above the top of the screen a cart flies, out of sight whichever way it has turned, before it falls onto
/// the hall: its word's board reaches this far from its wheels.
constexpr float kCartReach = 7.5f;
constexpr float kRiseSeconds = 0.45f, kRiseSpin = -450;
constexpr float kCrashSeconds = 0.28f, kCrashSpin = 700;

constexpr float kVezlingLeapsAt = 1.8f;  ///< right of the building
constexpr float kHopLength = 0.8f, kHopHeight = 1.2f, kHopSeconds = 0.5f;
constexpr float kVezlingRunSpeed = 14.5f;
constexpr int kHammerHits = 6;
constexpr float kHitSeconds = 0.25f, kDustDelay = 0.1f;
constexpr float kHitSideways = 0.8f, kLowestHit = 0.2f, kHighestHit = 2.8f;
constexpr float kHitVolume = 0.5f, kHitPitch = 1.35f;
constexpr char kHammerSound[] = "audio/effects/hit";

}  // namespace

// Must run before the first Update, which reads gameManager_ and the speed set here.
void DropECart::Initialize(const WordSum& question, Ref<DropTheESettings> manager, float speed) {
  questionData_ = question;
  gameManager_ = manager;
  currentMoveSpeed_ = speed;
  wordDisplay->text = question.wordSum;
  StartRoutine(PopIn(this));
}

void DropECart::Update() {
  if (isResolved_) return;
  RollTowards(gameManager_->bridgeCenterPoint.x);
  // Reaching the centre without a press counts as choosing to keep the letter.
  if (position().x <= gameManager_->bridgeCenterPoint.x) HandleInput(false);
}

void DropECart::RollTowards(float x) {
  SetPosition({MoveTowards(position().x, x, currentMoveSpeed_ * DeltaTime()), position().y});
  // The angle comes from the position rather than from a running sum, so wheels and road cannot
  // drift apart. Rolling left by one wheelRadius turns them one radian, about 57 degrees.
  for (const Ref<Node>& wheel : wheels) wheel->SetLocalAngle(-position().x / wheelRadius / kRadiansPerDegree);
}

// Works leftwards only: a cart already at or beyond x returns at once. The speed must be above
// zero, or the loop never ends.
Routine DropECart::RollTo(float x) {
  while (position().x > x) {
    RollTowards(x);
    co_await NextFrame();
  }
}

// The turn runs beside the awaited move and lasts just as long. The total angle is speed times
// seconds, so sinking at 110 for 0.8 seconds turns the cart 88 degrees.
Routine DropECart::Tumble(Vec3 to, float seconds, float degreesPerSecond) {
  StartRoutine(TurnBy(this, degreesPerSecond * seconds, seconds, Ease::Linear));
  co_await MoveTo(this, to, seconds, Ease::Linear);
}

void DropECart::HandleInput(bool pressedDrop) {
  // The exchange sets the flag and returns its old value, so only the first call starts a
  // resolution. The flag also halts Update, which keeps the cart still while its word is joined.
  if (!std::exchange(isResolved_, true)) StartRoutine(ExecuteResolutionSequence(pressedDrop));
}

Routine DropECart::ExecuteResolutionSequence(bool pressedDrop) {
  const bool wasCorrect = pressedDrop == questionData_.shouldDrop;
  gameManager_->AnimateBridgeState(pressedDrop);
  co_await JoinWord(pressedDrop, wasCorrect ? kit::kGo : kit::kStop);
  gameManager_->GiveFeedback(wordDisplay->position() + kFeedbackAboveWord, wasCorrect);
  co_await Seconds(kPauseSeconds);

  currentMoveSpeed_ *= speedUpMultiplier;
  if (pressedDrop) {
    // Both drop endings start from the bridge's centre, where the splash is placed, so an early
    // press must first roll the cart there.
    co_await RollTo(gameManager_->bridgeCenterPoint.x);
    StartRoutine(wasCorrect ? FallIntoMoatAnimation() : BounceAndCrashAnimation());
  } else {
    StartRoutine(wasCorrect ? RollAway() : SpawnAndHandleVezlingSequence());
  }
}

Routine DropECart::JoinWord(bool pressedDrop, Colour feedbackColor) {
  const WordSum& sum = questionData_;
  // Only a sum that starts with its base and ends with its suffix is animated; any other goes
  // straight to the result. For "make+ing" with the drop pressed, kept is 3 and suffixStart is 5,
  // giving "mak", "e" and "ing". Stem and suffix each cross half the gap and meet in the middle.
  // Without a press, kept is 4 and the middle piece is empty.
  if (sum.wordSum.starts_with(sum.baseWord) && sum.wordSum.ends_with(sum.suffix)) {
    const int kept = CharacterCount(sum.baseWord) - (pressedDrop ? 1 : 0);
    const int suffixStart = CharacterCount(sum.wordSum) - CharacterCount(sum.suffix);
    const Vec3 halfGap{(wordDisplay->CharacterBounds(suffixStart).min.x - wordDisplay->CharacterBounds(kept).min.x) / 2,
                       0};
    const Ref<Label> stem = CreateAnimationClone(0, kept);
    const Ref<Label> e = CreateAnimationClone(kept, pressedDrop ? 1 : 0);
    const Ref<Label> suffix = CreateAnimationClone(suffixStart, CharacterCount(sum.suffix));
    // Hidden only after the pieces are made, since they take their text, places and size from this
    // label.
    wordDisplay->SetActive(false);
    StartRoutine(MoveTo(e, e->localPosition() + halfGap - Vec3{0, kEDropDistance}, kMergeSeconds, Ease::Out));
    StartRoutine(MoveTo(stem, stem->localPosition() + halfGap, kMergeSeconds));
    co_await MoveTo(suffix, suffix->localPosition() - halfGap, kMergeSeconds);
    for (const Ref<Label>& piece : {stem, e, suffix}) Destroy(piece);
  }
  // Fixes the size at which the sum was shown, so the joined word keeps it.
  wordDisplay->fontSize = wordDisplay->shownFontSize();
  wordDisplay->text = pressedDrop == sum.shouldDrop ? sum.correctWord : sum.incorrectWord;
  wordDisplay->colour = feedbackColor;
  wordDisplay->SetActive(true);
}

/// A label that shows some of the word's characters just where they are.
Ref<Label> DropECart::CreateAnimationClone(int first, int count) {
  return AddLabel(wordDisplay->parent(), Substring(wordDisplay->text, first, count),
                  {wordDisplay->CharacterBounds(first).min.x, 0},
                  {.size = wordDisplay->shownFontSize(), .colour = wordDisplay->colour, .align = Align::Left});
}

Routine DropECart::RollAway() {
  gameManager_->RegisterAnswerResult(true);
  co_await RollTo(gameManager_->offscreenLeftPoint.x);
  Finish();
}

Routine DropECart::FallIntoMoatAnimation() {
  Splash();
  co_await Tumble(position() - Vec3{0, kSinkDepth}, kSinkSeconds, kSinkSpin);
  wordDisplay->SetActive(false);
  gameManager_->RegisterAnswerResult(true);
  // Committed before the fade, so the turn does not wait five more seconds for the sunken cart to
  // vanish. Finish would destroy the cart too soon for that.
  gameManager_->CommitTurnAndCheckLevelAdvance();
  co_await FadeTo(this, 0, kSunkFadeSeconds);
  Destroy(this);
}

Routine DropECart::BounceAndCrashAnimation() {
  const Vec2 building = gameManager_->buildingTargetPoint;
  co_await Tumble(position() - Vec3{0, kDipDepth}, kDipSeconds, kDipSpin);
  Splash();
  const float sky = Screen().max.y + kCartReach;
  co_await Tumble({position().x, sky}, kRiseSeconds, kRiseSpin);
  // Moves across to the building while above the screen, so the jump sideways is not seen.
  SetPosition({building.x, sky});
  co_await Seconds(kPauseSeconds);
  co_await Tumble(building, kCrashSeconds, kCrashSpin);
  PlayEffect("boom");
  kit::Explosion(building + Vec2{0, kHighestHit}, {.size = 2});
  gameManager_->RegisterAnswerResult(false);
  Finish();
}

Routine DropECart::SpawnAndHandleVezlingSequence() {
  const Vec2 building = gameManager_->buildingTargetPoint;
  co_await RollTo(building.x + kVezlingLeapsAt);
  // Not awaited: the cart rolls on by itself while the rest of the sequence plays. It is not
  // destroyed on leaving the screen, as this routine still needs it.
  StartRoutine(RollTo(gameManager_->offscreenLeftPoint.x));

  // Detached so that it stays behind when the cart rolls on. It therefore has to be destroyed
  // separately at the end.
  hiddenVezling->SetParent({});
  hiddenVezling->SetActive(true);
  hiddenVezling->Play(kit::Move::Jump);
  co_await HopTo(hiddenVezling, {hiddenVezling->position().x - kHopLength, building.y}, kHopHeight, kHopSeconds);
  co_await RunVezlingTo(building.x);
  co_await HammerBuilding();
  gameManager_->RegisterAnswerResult(false);
  co_await RunVezlingTo(gameManager_->offscreenLeftPoint.x);
  Destroy(hiddenVezling);
  Finish();
}

Routine DropECart::RunVezlingTo(float x) {
  const Vec3 from = hiddenVezling->position();
  hiddenVezling->Face(kit::Facing::Left);
  hiddenVezling->Play(kit::Move::Walk);
  // Dividing the distance by the speed keeps the pace the same on any run: 29 units take 2
  // seconds.
  co_await MoveTo(hiddenVezling, {x, from.y}, std::abs(from.x - x) / kVezlingRunSpeed, Ease::Linear);
}

Routine DropECart::HammerBuilding() {
  const Vec2 building = gameManager_->buildingTargetPoint;
  hiddenVezling->Loop(kit::Move::Wave);
  for (int hit = 0; hit < kHammerHits; ++hit) {
    // Even hits land right of the building and odd ones left, climbing from 0.2 to about 2.37 at
    // the sixth, as hit / kHammerHits stops at 5/6.
    const Vec2 hitSpot = building + Vec2{hit % 2 == 0 ? kHitSideways : -kHitSideways,
                                         Lerp(kLowestHit, kHighestHit, static_cast<float>(hit) / kHammerHits)};
    hiddenVezling->SetPosition(hitSpot);
    hiddenVezling->FaceTowards(building.x);
    co_await Seconds(kDustDelay);
    PlayOneShot(kHammerSound, kHitVolume, kHitPitch);
    kit::Puff(hitSpot);
    co_await Seconds(kHitSeconds - kDustDelay);
  }
  // Back to the foot of the building, because RunVezlingTo keeps the height it starts from.
  hiddenVezling->SetPosition(building);
  PlayOneShot(kHammerSound);
}

void DropECart::Splash() {
  PlayEffect("splash");
  kit::Splash(gameManager_->bridgeCenterPoint - Vec2{0, kDipDepth}, {.size = 2});
}

// The shared last step of three endings, each of which has registered its result by now.
void DropECart::Finish() {
  Destroy(this);
  gameManager_->CommitTurnAndCheckLevelAdvance();
}

}  // namespace vorby::heim::drop_the_e
