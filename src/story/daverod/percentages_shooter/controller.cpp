#include "story/daverod/percentages_shooter/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "story/common/edge_fade.h"
#include "texts/units.h"

namespace vorby::daverod::percentages_shooter {
namespace {

constexpr int kRightPoints = 100, kWrongPoints = -20;
constexpr float kCatchDistance = 1.1f;
constexpr float kStartX = 38, kEndX = -6;  // beyond the edges of the widest screen
constexpr float kBobHeight = 0.2f, kBobSpeed = 3;
enum TutorialStep { kSteerStep, kCatchStep, kDoneStep };

}  // namespace

void AnswerFish::Update() {
  if (!settings->playing()) return;
  const float x = position().x - speed * DeltaTime();
  SetPosition({x, lane + kBobHeight * std::sin(kBobSpeed * x / speed * 2)});
  if (x < kEndX) return Destroy(object());
  // One faded out at a side is out of reach.
  if (opacity() > 0.5f && settings->Touches(position())) settings->Catch(Ref<AnswerFish>(this));
}

void FlyingFish::LaunchAnswers() {
  numbers_.Reset();
  StopRoutine("ShootingAnswers");
  StartRoutine(ShootingAnswers(), "ShootingAnswers");
}

Routine FlyingFish::ShootingAnswers() {
  while (true) {
    Launch();
    co_await Seconds(launchDelay);
  }
}

void FlyingFish::Launch() {
  int lane = Random().Between(0, std::size(kLanes) - 2);
  if (lane >= lastLane_) ++lane;  // never twice in one lane, so a fish never catches up with the one before
  lastLane_ = lane;
  const Ref<AnswerFish> fish = InstantiateAt(answerFish, {kStartX, kLanes[lane]}, object());
  fish->lane = kLanes[lane];
  fish->hundredths = numbers_.Next(settings->question(), Random());
  fish->label->text = FishText(fish->hundredths);
  // A fish and its bubble show once wholly on the screen, so that neither a blank bubble nor a 21 half in sight, read
  // as a 2, is ever seen at a side.
  const Rect screen = Screen();
  fish->Get<story::EdgeFade>()->area = {{screen.min.x + kFishBehind, screen.min.y - kBubble},
                                        {screen.max.x - kBubbleAhead, screen.max.y + kBubble}};
  fish->SetActive(true);
}

void FFVorby::Update() {
  if (!input::PointerHeld()) {
    // Only a mouse still points at something when it is not pressed.
    mouse_ = input::PointerPresent();
    return;
  }
  if (!settings->playing()) return;
  const Vec2 pointer = PointerAt(this).xy(), here = position().xy();
  if (mouse_ && pointer != here) SetAngle(AngleOf(pointer - here));
  SetPosition(MoveTowards(here, NearestIn(kField, pointer), speed * DeltaTime()));
  settings->Steered();
}

void FFSettings::StartGame() {
  GenericSettings::StartGame();
  NewQuestion();
}

void FFSettings::NewQuestion() {
  question_ = GenerateQuestion(scoreCount, Random());
  questionText->text = question_.text();
  launcher->LaunchAnswers();
}

bool FFSettings::Touches(Vec3 place) const {
  return steered_ && Distance(place.xy(), ship->position().xy()) < kCatchDistance;
}

void FFSettings::Steered() {
  steered_ = true;
  if (tutorial->currentStage() == kSteerStep) tutorial->ChangeStage(kCatchStep);
}

void FFSettings::Catch(Ref<AnswerFish> fish) {
  const bool right = fish->hundredths == question_.hundredths();
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  GiveFeedback(fish->position(), right);
  if (right) {
    kit::Confetti(fish->position(), {.size = 1.5f});
    tutorial->ChangeStage(kDoneStep);
    NewQuestion();
  } else {
    kit::Splash(fish->position(), {.size = 1.5f});
    StartRoutine(Shake(ship));
  }
  Destroy(fish->object());
}

}  // namespace vorby::daverod::percentages_shooter
