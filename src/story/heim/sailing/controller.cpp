#include "story/heim/sailing/controller.h"

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/edge_fade.h"

namespace vorby::heim::sailing {
namespace {

constexpr int kRightGatePoints = 70, kWrongGatePoints = -30;
constexpr float kSpeedGain = 0.5f, kSpeedKeptAfterCrash = 0.8f, kLeastCruisingSpeed = 3, kChoosingSpeed = 0.5f;
constexpr float kHarmlessImpact = 2.8f;
constexpr float kBackgroundPace = 1.1f;
constexpr float kSecondsBeforeWave = 2, kSecondsBetweenObstacles = 0.7f;
/// How long the word that was just spelt stays in sight before the next is asked.
constexpr float kSolvedWordSeconds = 2;
/// Beyond the top and the foot of the tallest screen, so that nothing appears or goes out of sight in view.
constexpr float kSpawnLine = kFullestScreen.max.y + 2, kDespawnLine = kFullestScreen.min.y - 2;
constexpr float kPrizeGlow = 3.6f;
constexpr float kGateLine = 11.4f;
/// The boat stays below this until the gates are waiting, so that it cannot pass one by accident.
constexpr float kCruisingLine = 7.5f;
/// The boat is at a gate when it has come this far.
constexpr float kGateMouth = 10;
constexpr Vec3 kFeedbackPlace{16, 7};

int GateAt(float x) { return std::clamp(static_cast<int>((x - kLeftShore) / kGateWidth), 0, kGates - 1); }

Routine Blink(Ref<Node> monster) {
  constexpr int kBlinks = 3;
  constexpr float kDimmed = 0.3f, kFadeSeconds = 0.12f;
  for (int blink = 0; blink < kBlinks; ++blink) {
    co_await FadeTo(monster, kDimmed, kFadeSeconds);
    co_await FadeTo(monster, 1, kFadeSeconds);
  }
}

}  // namespace

void ScrollingSpellingSettings::StartGame() {
  LiteracySettings::StartGame();
  currentLevel_ = AbilityLevel();
  StartRoutine(Voyage());
}

// Each word is asked as its wave sets off, so that the child has it in mind while sailing to the gates.
Routine ScrollingSpellingSettings::Voyage() {
  for (bool first = true; !reachedEndGame; first = false) {
    // The first word's gates wait from the start, so that the spellings to choose from are in sight as play begins;
    // each word after them comes through a wave of rocks and prizes first.
    if (!first) co_await Seconds(kSolvedWordSeconds);
    NewWord();
    if (!first) {
      co_await SpawnRocks();
      co_await Until([this] { return rocks_.empty(); });
    }
    co_await AskAtTheGates(first);
    StartRoutine(CarryGatesDownTo(kGatesAway));
  }
}

void ScrollingSpellingSettings::update() {
  if (!playing()) return;
  const float flow = kBackgroundPace * (answering_ ? kChoosingSpeed : cruisingSpeed_);
  background->SetPosition({0, -Wrap(flow * DeltaTime() - background->position().y, kStage.max.y)});
  wake->speed = {flow, flow};
  if (!answering_) boat->limits.max.y = MoveTowards(boat->limits.max.y, kCruisingLine, flow * DeltaTime());

  for (const Ref<Obstacle>& obstacle : rocks_) Float(*obstacle);
  std::erase_if(rocks_, IsDoomed);
}

Routine ScrollingSpellingSettings::SpawnRocks() {
  co_await Seconds(kSecondsBeforeWave);
  const std::vector<ObstacleKind> wave = DrawWave(rock, Random());
  for (const ObstacleKind& kind : wave) {
    const Vec2 place{Random().Real(kLeftShore + kind.radius, kRightShore - kind.radius), kSpawnLine};
    const Ref<Obstacle> made = rocks_.emplace_back(NewObject(river, kind.name, place)->Add<Obstacle>());
    made->kind = kind;
    // Each comes out from under the question's card, not through it or the pills above.
    const float below = card->GetInChildren<Panel>()->bounds().min.y - kind.radius;
    made->Add<story::EdgeFade>()->area = {{kFullestScreen.min.x - kind.radius, kDespawnLine},
                                          {kFullestScreen.max.x, below}};
    if (kind.points > 0) kit::Glow(made, {}, kPrizeGlow, kit::kAttention);
    kit::Prop(made, kind.picture, {0, -kind.height / 2}, kind.height, kit::Motion::Bob)->flipX = Decor().Chance();
    co_await Seconds(kSecondsBetweenObstacles);
  }
}

void ScrollingSpellingSettings::Float(Obstacle& obstacle) {
  obstacle.Move({0, -obstacle.kind.pace * cruisingSpeed_ * DeltaTime()});
  if (obstacle.position().y < kDespawnLine) return Destroy(&obstacle);

  const Vec3 away = boat->position() - obstacle.position();
  const float gap = Length(away) - obstacle.kind.radius - BoatController::kRadius;
  if (gap < 0 && !std::exchange(obstacle.touching, true)) Meet(obstacle);
  if (gap < 0 && !IsDoomed(&obstacle)) boat->Move(Normalised(away) * -gap);
  if (gap > BoatController::kRadius) obstacle.touching = false;
}

void ScrollingSpellingSettings::Meet(Obstacle& obstacle) {
  if (obstacle.kind.points > 0) {
    PlayEffect(obstacle.kind.sound);
    kit::Sparkles(obstacle.position());
    IncreaseScore(obstacle.kind.points);
    Destroy(&obstacle);
  } else if (boat->ImpactSpeed(cruisingSpeed_) > kHarmlessImpact) {
    Crash(obstacle);
  }
}

void ScrollingSpellingSettings::Crash(Obstacle& obstacle) {
  if (reachedEndGame) return;
  PlayEffect(obstacle.kind.sound);
  kit::Splash(obstacle.position(), {.size = 1.5f});
  if (obstacle.kind.stays) {
    obstacle.StartRoutine(Blink(&obstacle));
  } else {
    Destroy(&obstacle);
  }
  vorby->Play(kit::Move::Sad);
  StartRoutine(Shake(boat->hull));
  cruisingSpeed_ = std::max(cruisingSpeed_ * kSpeedKeptAfterCrash, kLeastCruisingSpeed);
  IncreaseScore(obstacle.kind.points);
  lives->RemoveLife();
}

void ScrollingSpellingSettings::NewWord() {
  word_ = PickWord(currentLevel_);
  card->SetActive(true);
  card->Ask(word_);
  card->SayWord();
}

Routine ScrollingSpellingSettings::AskAtTheGates(bool waiting) {
  tutorial->ChangeStage(kChooseAGate);
  AnswerHolder->SetPosition({0, waiting ? kGateLine : kSpawnLine});
  // The spellings go up on the gates only now, when the last ones are out of sight.
  const std::vector<std::string> spellings = SpellingsToOffer(word_, kGates, Random());
  for (int gate = 0; gate < kGates; ++gate) {
    answerText[gate]->text = spellings[gate];
    answerText[gate]->SetActive(true);
  }
  co_await CarryGatesDownTo(kGateLine);
  answering_ = true;
  boat->drifts = false;
  boat->limits.max.y = kGateMouth;
  co_await Until([this] { return playing() && IsEnteringAGate(); });
  answering_ = false;
  boat->drifts = true;
  PassGate(GateAt(boat->position().x));
}

bool ScrollingSpellingSettings::IsEnteringAGate() const {
  const std::optional<Vec2> finger = boat->HeldPoint();
  return finger && boat->position().y >= kGateMouth && GateAt(finger->x) == GateAt(boat->position().x);
}

void ScrollingSpellingSettings::PassGate(int gate) {
  const bool right = answerText[gate]->text == word_.word;
  tutorial->Finish();
  GiveFeedback(kFeedbackPlace, right);
  IncreaseScore(right ? kRightGatePoints : kWrongGatePoints);
  currentLevel_ = LevelForScore(scoreCount);
  card->ShowWord();
  for (const Ref<Label>& sign : answerText) sign->SetActive(false);
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (right) {
    cruisingSpeed_ += kSpeedGain;
    return RecordAnswer(word_, true, word_.word);
  }
  weather->lightning->SetPosition(boat->position());
  weather->StartRoutine(weather->LightningFlash(true));
  lives->RemoveLife();
}

Routine ScrollingSpellingSettings::CarryGatesDownTo(float y) {
  while (AnswerHolder->position().y > y) {
    AnswerHolder->SetPosition({0, MoveTowards(AnswerHolder->position().y, y, cruisingSpeed_ * DeltaTime())});
    co_await NextFrame();
  }
}

}  // namespace vorby::heim::sailing
