#include "story/mechanus/bursting_blimps/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/edge_fade.h"
#include "texts/text_reader.h"

namespace vorby::mechanus::bursting_blimps {
namespace {

constexpr int kPairPoints = 40, kCrashDamage = 10, kRepair = 30;
constexpr float kTankRadius = 0.6f, kShotRadius = 0.3f;
constexpr Vec2 kSpeedRange{1.3, 2};
constexpr float kDriftDegrees = 45, kWaveClearedSeconds = 1.5f, kBlimpHalfWidth = 2.1f;
/// The blimp's fins reach a little further back than its nose does forwards.
constexpr float kBlimpSideMargin = 0.2f;

struct DamageReport {
  int leastHealth;
  const char* message;
  Colour colour;
};
constexpr DamageReport kDamageReports[] = {{100, "No damage detected", kWhite},
                                           {51, "You have taken damage", kit::kGo},
                                           {21, "You have taken moderate damage", kit::kAttention},
                                           {0, "You require urgent repairs!", kit::kStop}};

/// Just out of sight, a wide screen's too, so that no blimp appears on top of the tank or pops up in the open sky.
std::vector<Vec2> SpawnPoints() {
  std::vector<Vec2> points;
  for (int x = -2; x < 26; x += 5) points.insert(points.end(), {{x, kSky.min.y - 1.3f}, {x, kSky.max.y + 1}});
  for (int y = 4; y < 16; y += 4) points.emplace_back(std::min(-2.f, Screen().min.x - 1.5f), y);
  return points;
}

}  // namespace

void BurstingBlimps::Start() {
  GenericSettings::Start();
  questionWaves_ = LoadWaves();
  TakeDamage(0);
  NextWave();
}

void BurstingBlimps::NextWave() {
  if (wavesCompleted_ == questionWaves_.size()) return timeToScore->StartConvertingTimeToScore();
  answersThisWave_ = 0;
  x_yValue_ = {};
  questionText->text = wave().Question();
  DisplayText();

  std::vector<Vec2> freePoints;
  for (const auto& [first, second] : wave().Pairs()) {
    for (int number : {first, second}) {
      if (freePoints.empty()) freePoints = SpawnPoints();
      const Vec2 point = Random().Take(freePoints);
      const Ref<Blimp> made = InstantiateAt(blimp, point, spawner);
      made->SetNumber(number);
      // A blimp shows wherever the screen does, a wide one too, and fades before its sides would cut it.
      Rect& shown = made->Get<story::EdgeFade>()->area;
      shown.min.x = Screen().min.x + kBlimpHalfWidth + kBlimpSideMargin;
      shown.max.x = Screen().max.x - kBlimpHalfWidth;
      made->velocity = Direction(point.y < kStageCentre.y ? kDriftDegrees : -kDriftDegrees) *
                       Random().Real(kSpeedRange.x, kSpeedRange.y);
    }
  }
}

void BurstingBlimps::DisplayText() {
  for (int gun : {0, 1}) {
    x_yMesh[gun]->text = fmt::format("{} = {}", "XY"[gun], x_yValue_[gun] ? std::to_string(x_yValue_[gun]) : "?");
  }
  countMesh->text = fmt::format("{}/{}", answersThisWave_, wave().Pairs().size());
}

void BurstingBlimps::update() {
  if (!playing() || timeToScore->converting()) return;
  // The tutorial's box of advice and its hand, which the blimps keep out of while they show, with a little air about
  // each so that a blimp's fins do not touch them either.
  constexpr float kAir = 0.3f;
  const std::vector<Rect> advice = kit::AdviceAreas(tank->tutorial, kAir);
  for (const Ref<Blimp>& drifting : spawner->GetAllInChildren<Blimp>()) {
    drifting->keepOut = advice;
    MeetBlimp(drifting);
  }
  if (!reachedEndGame) WaveCheck();
}

void BurstingBlimps::MeetBlimp(Ref<Blimp> met) {
  // One faded out at a side, or still behind the desk, is out of reach of shots and of the tank.
  if (met->opacity() < 0.5f) return;
  for (const Ref<TankShot>& shot : tank->shots->GetAllInChildren<TankShot>()) {
    if (!met->Touches(shot->position(), kShotRadius)) continue;
    x_yValue_[shot->x_or_y] = met->myValue;
    CheckAnswer();
    DisplayText();
    DestroyNow(shot);
    return met->Explode();
  }
  if (!met->Touches(tank->position(), kTankRadius)) return;
  met->Explode();
  PlayEffect("clang");
  TakeDamage(kCrashDamage);
}

void BurstingBlimps::CheckAnswer() {
  const auto [x, y] = x_yValue_;
  if (x == 0 || y == 0) return;
  x_yValue_ = {};
  const bool right = wave().MadeBy(x, y);
  GiveFeedback(kStageCentre, right);
  if (!right) return;
  IncreaseScore(kPairPoints);
  TakeDamage(-kRepair);
  ++answersThisWave_;
  tank->tutorial->Finish();
}

bool BurstingBlimps::PairIsLeft() const {
  std::vector<int> partners(x_yValue_.begin(), x_yValue_.end());
  for (const Ref<Blimp>& drifting : spawner->GetAllInChildren<Blimp>()) {
    const auto fits = [&](int partner) { return partner > 0 && wave().MadeBy(partner, drifting->myValue); };
    if (std::any_of(partners.begin(), partners.end(), fits)) return true;
    partners.push_back(drifting->myValue);
  }
  return false;
}

void BurstingBlimps::WaveCheck() {
  if (PairIsLeft()) return log::Debug("There are still pairs");
  TextPopup(kStageCentre + Vec2{0, 3}, OwnText("Wave Cleared!"), kWaveClearedSeconds);
  ClearWave();
}

void BurstingBlimps::ClearWave() {
  for (const Ref<Blimp>& left : spawner->GetAllInChildren<Blimp>()) left->Explode();
  ++wavesCompleted_;
  NextWave();
}

void BurstingBlimps::TakeDamage(int damage) {
  health->TakeDamage(damage);
  const DamageReport& report = *std::find_if(std::begin(kDamageReports), std::end(kDamageReports),
                                             [this](auto& each) { return health->GetHealth() >= each.leastHealth; });
  healthText->text = OwnText(report.message);
  healthText->colour = report.colour;
  healthText->parent()->SetActive(health->GetHealth() < kDamageReports[0].leastHealth);
  if (health->GetHealth() <= 0) EndGame();
}

}  // namespace vorby::mechanus::bursting_blimps
