#include "story/phobia/flappy_bat/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/bursts.h"
#include "texts/text_reader.h"

namespace vorby::phobia::flappy_bat {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -25, kBumpPoints = -5;
constexpr int kLives = 3, kAnswersPerLevel = 4, kItemsInWave = 4;
constexpr float kFirstTimedSeconds = 10;
constexpr float kSpeedPerAnswer = 2, kSpeedKeptAfterBump = 0.85f;
/// Gaps between the obstacles of a wave, in seconds at the starting speed.
constexpr float kShortestGap = 1, kLongestGap = 1.8f, kSecondsBeforeNextWave = 1.5f;
constexpr float kKeyFadeSeconds = 0.3f;
constexpr float kObstacleEntryX = 36, kObstacleExitX = -8;
constexpr Vec2 kGateAway{47, 8}, kGateStop{22, 8}, kRestingPlace{7, 10};
constexpr Vec2 kBatSize{1.4, 1.4};
/// Rooms as wide as the stage, side by side, each one going once it is out of sight past the widest screen's left
/// edge: three are enough for the corridor to reach both edges all the way along.
constexpr float kRoomWidth = kStage.max.x;
constexpr float kFirstRoomX[] = {-kRoomWidth, 0, kRoomWidth};

}  // namespace

std::optional<float> QuestionSeconds(int level) {
  if (level <= kTopLevel) return std::nullopt;
  return std::ldexp(kFirstTimedSeconds, kTopLevel + 1 - level);
}

void FlappySettings::Start() {
  obstacleSpeed_ = baseSpeed;
  lives->SetLives(kLives);
  for (const float x : kFirstRoomX) InstantiateAt(Decor().Pick(backgrounds), {x, 0}, background);
  PhonicsGame::Start();
}

void FlappySettings::StartGame() {
  PhonicsGame::StartGame();
  // Play begins at the first door, its two words in sight, so the child sees at once what the game asks; the first
  // wave of spooky things comes once it is answered.
  question->SetPosition(kGateStop);
  StartRoutine(VorbyAnswering());
}

void FlappySettings::NewQuestion() {
  question->SetPosition(kGateAway);
  SetAnswering(false);
  Ask(SheetQuestion(std::min(currentLevel_, kTopLevel), Random()), options);
  answeredText->text = std::to_string(questionsAnswered_);
  levelText->text = std::to_string(currentLevel_);
  questionTime_ = QuestionSeconds(currentLevel_);
  questionTimer->SetActive(questionTime_.has_value());
  UpdateQuestionTimer();
}

Routine FlappySettings::SpawnItems() {
  for (int i = 0; i < kItemsInWave; ++i) {
    const Ref<Obstacle> kind = Random().Pick(items);
    obstacles_.push_back(InstantiateAt(kind, {kObstacleEntryX, kind->localPosition().y}));
    // The next one comes once this one has flown a gap's length, so the corridor keeps its spacing as the bat
    // speeds up, and a child who answers well meets the next gate sooner and reaches the timed levels.
    const float gap = Random().Real(kShortestGap, kLongestGap) * baseSpeed;
    for (float flown = 0; flown < gap; flown += obstacleSpeed_ * DeltaTime()) co_await NextFrame();
  }
  while (question->position().xy() != kGateStop) {
    co_await NextFrame();
    question->SetPosition(MoveTowards(question->position().xy(), kGateStop, obstacleSpeed_ * DeltaTime()));
  }
  co_await VorbyAnswering();
}

Routine FlappySettings::VorbyAnswering() {
  // At a door the up key does nothing, so it is not shown until the flight goes on.
  upButton->DisableButton();
  upButton->object()->SetOpacity(0);
  PlayClip();
  // The cards wait for the glide and the word, or a finger that is still flapping would answer by accident.
  co_await batVorby->ResetVorbyPos(kRestingPlace);
  SetAnswering(true);
}

void FlappySettings::SetAnswering(bool answering) {
  answering_ = answering;
  for (const Ref<Option>& option : options) {
    option->Get<GenericMenus>()->SetPressable(answering);
    option->Get<Collider>()->pickable = answering;  // until then a tap on it is a flap
  }
}

void FlappySettings::Choose(Ref<Option> option) {
  if (answering_) Answered(option->correct, option->position());
}

void FlappySettings::Answered(bool correct, Vec3 place) {
  Mark(correct, correct ? kRightPoints : kWrongPoints, place);
  kit::Puff(question->position(), {.size = 5});
  if (correct) {
    ++questionsAnswered_;
    obstacleSpeed_ += kSpeedPerAnswer;
  } else {
    lives->RemoveLife();
  }
  if (questionsAnswered_ >= kAnswersPerLevel) {
    questionsAnswered_ = 0;
    lives->SetLives(kLives);
    TextPopup(kStageCentre, fmt::format(fmt::runtime(OwnText("Level {}")), ++currentLevel_), 2);
    PlayEffect("level-up");
  }
  // After the first word the hand moves to the up key for the flight to the next door.
  if (tutorial->currentStage() == 0) {
    tutorial->ChangeStage(1);
  } else {
    tutorial->Finish();
  }
  upButton->EnableButton();
  StartRoutine(FadeTo(upButton->object(), 1, kKeyFadeSeconds));
  NewQuestion();
  StartRoutine(PlayableDelay());
}

Routine FlappySettings::PlayableDelay() {
  co_await Seconds(kSecondsBeforeNextWave);
  batVorby->Resume();
  co_await SpawnItems();
}

void FlappySettings::update() {
  if (!playing()) return;
  ScrollRooms(obstacleSpeed_ * DeltaTime());
  ScrollObstacles(obstacleSpeed_ * DeltaTime());
  if (!answering_ || !questionTime_) return;
  *questionTime_ -= DeltaTime();
  UpdateQuestionTimer();
  if (*questionTime_ <= 0) Answered(false, question->position());
}

void FlappySettings::UpdateQuestionTimer() {
  questionTimer->text = std::to_string(RoundHalfEven(questionTime_.value_or(0)));
}

void FlappySettings::ScrollRooms(float distance) {
  for (const Ref<Object>& room : background->children()) room->Move({-distance, 0});
  const Ref<Object> leaving = background->Child(0);
  if (leaving->position().x + kRoomWidth > kFullestScreen.min.x) return;
  InstantiateAt(Decor().Pick(backgrounds), leaving->position() + Vec3{std::size(kFirstRoomX) * kRoomWidth, 0},
                background);
  DestroyNow(leaving);
}

void FlappySettings::ScrollObstacles(float distance) {
  const Rect bat = Rect::Around(batVorby->position().xy(), kBatSize);
  for (const Ref<Obstacle>& obstacle : obstacles_) {
    obstacle->Move({-distance, 0});
    if (bat.Overlaps(Rect::Around(obstacle->position().xy(), obstacle->size))) ObstacleHit(*obstacle);
    if (obstacle->position().x < kObstacleExitX) DestroyNow(obstacle);
  }
  std::erase_if(obstacles_, [](const Ref<Obstacle>& obstacle) { return !obstacle; });
}

void FlappySettings::Flap() {
  batVorby->MoveUp();
  if (tutorial->currentStage() == 1 && upButton->canPress()) tutorial->ChangeStage(2);
}

void FlappySettings::ObstacleHit(const Obstacle& obstacle) {
  if (!batVorby->TakeBump()) return;
  IncreaseScore(kBumpPoints);
  obstacleSpeed_ = std::max(baseSpeed, obstacleSpeed_ * kSpeedKeptAfterBump);
  for (const char* sound : obstacle.sounds) PlayEffect(sound);
  kit::Puff(batVorby->position());
}

void FlappySettings::GroundHit() {
  if (!batVorby->TakeBump()) return;
  IncreaseScore(kBumpPoints);
  PlayEffect("land");
}

}  // namespace vorby::phobia::flappy_bat
