/*
 * Drives the race from update and from three routines started together: one sets the sum, one
 * sends anomalies, one sends meteors. A press or drag only stores a target height, which update
 * turns into movement before it tests what the robot touches. Question and SpawnDistortion meet
 * through questionActive_ and sum_: anomalies are launched only while a question is open, and the
 * right hit closes it and starts the next Question. Hits and crashes change streakTenths_, by
 * which Launch scales the speed of what comes next.
 */
#include "story/vodovadi/core_catastrophe/controller.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::core_catastrophe {
namespace {

constexpr float kLaunchX = 35, kGoneX = -4;
constexpr float kDistortionSeconds = 3;
constexpr float kReach = 1.7f, kMeteorReach = 1.3f;
constexpr int kRightPoints = 30, kPointsPerStreak = 10, kWrongPoints = -50;
constexpr int kStreakStep = 1, kLeastStreak = 10, kMostStreak = 20;
constexpr float kMostTilt = 27, kTurnRate = 10;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

// A positive velocityX moves left. From 35 to -4 is 39 units, about 5.6 seconds at 7 units a
// second and 2.8 at 14. An anomaly that is missed just goes, with no change to score or streak.
void TranslateIn::Update() {
  if (TimeScale() == 0) return;
  Move({-velocityX * DeltaTime(), 0, 0});
  if (spin != 0) SetLocalAngle(localAngle() + spin * DeltaTime());
  if (position().x < kGoneX) Destroy(object());
}

void CoreCatControls::OnPress() {
  if (game->playing()) game->SteerTowards(input::PointerPosition().y);
  if (game->tutorial) game->tutorial->ChangeStage(1);
}

void CoreCatStage1Settings::Start() {
  GenericSettings::Start();
  questionCard->SetActive(false);
  StartRoutine(Question());
  StartRoutine(SpawnDistortion());
  StartRoutine(MeteorSwarm());
}

void CoreCatStage1Settings::StartGame() {
  GenericSettings::StartGame();
  if (tutorial) tutorial->ChangeStage(0);
}

void CoreCatStage1Settings::SteerTowards(std::optional<float> height) { steering_ = height; }

void CoreCatStage1Settings::update() {
  // Set before the playing check, so the meter is kept up outside play too. A streak of 15 tenths
  // gives (15 - 10) / (20 - 10), half the bar.
  speedMeter->SetShare(static_cast<float>(streakTenths_ - kLeastStreak) / (kMostStreak - kLeastStreak));
  if (!playing()) return;
  float tilt = 0;
  if (steering_) {
    const float target = std::clamp(*steering_, lowest, highest), y = robot->position().y;
    const float step = std::clamp(target - y, -steerSpeed * DeltaTime(), steerSpeed * DeltaTime());
    robot->Move({0, step, 0});
    // y is still the height before this frame's step. A target 1 unit away gives 12 degrees, and
    // from 2.25 units on the tilt stays at 27.
    tilt = std::clamp((target - y) * 12, -kMostTilt, kMostTilt);
  }
  float angle = robot->localAngle();
  // Brings the angle to the short way round: 350 becomes -10, so levelling out turns the robot 10
  // degrees instead of 350.
  if (angle > 180) angle -= 360;
  robot->SetLocalAngle(angle + (tilt - angle) * std::min(1.f, kTurnRate * DeltaTime()));

  const Vec3 at = robot->position();
  for (const Ref<Object>& each : distortions->children()) {
    const Ref<TranslateIn> anomaly = each->Get<TranslateIn>();
    // Returning here lets one anomaly at most count in a frame, and ends the walk over children
    // that Hit itself changes. Those fading after a right answer are disabled, so they can't be
    // hit.
    if (anomaly && anomaly->enabled() && Distance(each->position().xy(), at.xy()) < kReach) return Hit(anomaly);
  }
  for (const Ref<Object>& each : meteors->children()) {
    const Ref<TranslateIn> rock = each->Get<TranslateIn>();
    if (rock && rock->enabled() && Distance(each->position().xy(), at.xy()) < kMeteorReach * each->localScale().x) {
      Crash(rock);
    }
  }
}

void CoreCatStage1Settings::ChangeStreak(int tenths) {
  streakTenths_ = std::clamp(streakTenths_ + tenths, kLeastStreak, kMostStreak);
}

void CoreCatStage1Settings::Hit(Ref<TranslateIn> anomaly) {
  const bool right = questionActive_ && anomaly->num == sum_.answer;
  const Vec3 at = anomaly->position();
  Destroy(anomaly->object());
  if (!right) {
    IncreaseScore(kWrongPoints);
    GiveFeedback(at, false);
    ChangeStreak(-kStreakStep);
    return;
  }
  // Whole-number division on the streak from before this hit: 10 to 19 tenths pay 30 + 10 * 1 = 40
  // points, and only 20 tenths pay 50.
  IncreaseScore(kRightPoints + kPointsPerStreak * (streakTenths_ / 10));
  GiveFeedback(at, true);
  kit::Sparkles(at, {.size = 2});
  ChangeStreak(kStreakStep);
  ++correctAns_;
  questionActive_ = false;
  questionCard->SetActive(false);
  // The other anomalies of this question fade away.
  for (const Ref<Object>& each : distortions->children()) {
    if (const Ref<TranslateIn> other = each->Get<TranslateIn>()) other->SetEnabled(false);
    StartRoutine(FadeTo(each, 0, kFadeSeconds));
    Destroy(each, kFadeSeconds);
  }
  // The next sum waits at least 2 seconds, longer than the 0.4 second fade, so the old results are
  // gone before it shows.
  StartRoutine(Question());
}

void CoreCatStage1Settings::Crash(Ref<TranslateIn> rock) {
  const Vec3 at = rock->position();
  Destroy(rock->object());
  kit::Puff(at, {.size = 1.5f});
  PlayEffect("hit", 0.6f);
  ChangeStreak(-kStreakStep);
}

Ref<TranslateIn> CoreCatStage1Settings::Launch(Ref<Object> original, Ref<Node> holder, Vec3 at, float speed) {
  const Ref<TranslateIn> flyer = InstantiateAt(original, at, holder)->Get<TranslateIn>();
  // What is already flying keeps its speed; what comes after a streak of right answers comes faster.
  flyer->velocityX = speed * streak();
  return flyer;
}

Routine CoreCatStage1Settings::Question() {
  // The first sum is there as play begins, so that the child knows at once what to fly into; later ones keep a pause.
  if (std::exchange(askedOne_, true)) co_await Seconds(static_cast<float>(Random().Between(2, 5)));
  sum_ = NewSum(Random());
  const auto fraction = [&](int top) {
    return "<frac=" + std::to_string(top) + "/" + std::to_string(sum_.bottom) + ">";
  };
  const std::string sum = fraction(sum_.top1) + (sum_.subtract ? " − " : " + ") + fraction(sum_.top2);
  question->text = QuestionText(questionLead, sum);
  questionCard->SetActive(true);
  StartRoutine(PopIn(questionCard, 0.3f));
  questionActive_ = true;
  jokes_ = 3;
}

Routine CoreCatStage1Settings::SpawnDistortion() {
  // The wait is the loop's step so that continue passes through it too; otherwise the loop would
  // spin without end while no question is open.
  for (;; co_await Seconds(kDistortionSeconds)) {
    if (!questionActive_) continue;
    int carried = sum_.answer;
    // With jokes_ at 3 the answer comes 1 time in 3, after one wrong result 1 in 2, and after two
    // the draw is from 0 to 0, so it must come.
    if (Random().Between(0, jokes_ - 1) != 0) {
      carried = Random().Chance() ? sum_.wrong1 : sum_.wrong2;
      --jokes_;
    } else {
      jokes_ = 3;
    }
    const Vec3 at{kLaunchX, static_cast<float>(Random().Between(lowestAnomaly, highestAnomaly)), 0};
    const Ref<TranslateIn> anomaly = Launch(distortion, distortions, at, flyingSpeed);
    anomaly->num = carried;
    anomaly->object()->Child("Value")->Get<Label>()->text = ResultLabel(carried, sum_.bottom, scoreCount >= kMixedFrom);
  }
}

Routine CoreCatStage1Settings::MeteorSwarm() {
  for (;;) {
    const float wait = scoreCount < 300   ? Random().Real(0.75f, 1)
                       : scoreCount < 600 ? Random().Real(0.5f, 0.75f)
                                          : Random().Real(0.25f, 0.5f);
    co_await Seconds(wait);
    const Vec3 at{kLaunchX, static_cast<float>(Random().Between(1, 14)), 0.1f};
    const Ref<TranslateIn> rock = Launch(meteor, meteors, at, meteorSpeed);
    rock->object()->SetLocalScale(Random().Real(0.75f, 1.25f));
    rock->spin = Random().Real(20, 150) * (Random().Chance() ? 1 : -1);
  }
}

}  // namespace vorby::vodovadi::core_catastrophe
