#include "story/common/pin_board_game.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/panels.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/spring_popup.h"

namespace vorby::story {
namespace {

constexpr Vec3 kFeedbackPlace{11, 8, -1};
/// From a right answer to the next board, once the ball is back on the catapult.
constexpr float kBeforeClearing = 2, kBeforeNextBoard = 0.5f;
/// The fire button throbs when it first can be pressed.
constexpr float kFirePulse = 1.15f;

}  // namespace

void AimingArea::OnDrag() { game->Aim(PointerAt(this).x); }

void PinBoardGame::Start() {
  GenericSettings::Start();
  started_ = false;
  keys->onType = [self = Ref<PinBoardGame>(this)] { self->AdvanceTutorial(kTypeStage); };
}

void PinBoardGame::StartGame() {
  GenericSettings::StartGame();
  if (started_) return;
  started_ = true;
  NextBoard();
  SpawnBall();
}

void PinBoardGame::update() {
  for (const Ref<PinBall>& ball : launcher->flying->GetAllInChildren<PinBall>()) {
    if (!field.Contains(ball->position().xy())) Caught(ball, false);
  }
  if (ballsIn_ && newQ_ && launcher->loaded() && !launcher->inFlight() && !reset_) {
    reset_ = true;
    StartRoutine(WaitReset(), "WaitReset");
  }
}

void PinBoardGame::AdvanceTutorial(int stage) {
  if (!gt || stage <= tutorialStage_) return;
  // The tutorial takes only the next stage after the first, so a step taken early, such as Clear before the first
  // shot, leaves it where it is; the game follows the stage that shows, and the next step moves it on.
  gt->ChangeStage(stage);
  tutorialStage_ = gt->currentStage();
}

void PinBoardGame::Aim(float pointerX) {
  if (!playing()) return;
  AdvanceTutorial(kFireStage);
  if (!aimed_) {
    // Fire works from the start, straight down; once aimed it pulses to say what comes next.
    aimed_ = true;
    fireButton->object()->Add<GenericPulse>()->maxPulse = kFirePulse;
  }
  launcher->Aim(pointerX);
  Aimed();
}

void PinBoardGame::Use(const PinKeypad& pad) {
  keys = pad.keys;
  for (int digit = 0; digit < 10; ++digit) pad.digitKeys[digit]->OnTap(this, &PinBoardGame::PressKey, digit);
  pad.clear->OnTap(this, &PinBoardGame::Clear);
  pad.submit->OnTap(this, &PinBoardGame::Submit);
  pad.fire->OnTap(this, &PinBoardGame::Fire);
  fireButton = pad.fire;
  const std::vector<Ref<Object>> all = pad.controls();
  controls.insert(controls.end(), all.begin(), all.end());
}

void PinBoardGame::NextBoard() {
  keys->ClearTyped();
  launcher->Unlock();
  if (current_) Destroy(current_);
  current_ = DealBoard();
}

void PinBoardGame::SpawnBall() {
  launcher->Load();
  ballsIn_ = true;
  Loaded();
}

void PinBoardGame::Fire() {
  if (!playing()) return;
  AdvanceTutorial(kPinsStage);
  const Ref<PinBall> ball = launcher->Fire();
  if (!ball) return;
  PlayEffect("whoosh", 0.5f);
  Fired(ball);
}

void PinBoardGame::PressKey(int digit) {
  if (!playing()) return;
  keys->Press(digit);
}

void PinBoardGame::Clear() {
  if (!playing()) return;
  keys->Refund();
  AdvanceTutorial(kSubmitStage);
}

void PinBoardGame::Submit() {
  if (!playing() || newQ_) return;
  const bool right = Accepts(keys->typed());
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  GiveFeedback(kFeedbackPlace, right);
  NewChallenge(right);
  if (yunna) yunna->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  // A wrong answer keeps its digits typed, for the pupil to mend or clear.
  if (!right) return;
  newQ_ = true;
  launcher->Lock();
  keys->ClearTyped();
  AdvanceTutorial(kSubmitStage);
}

Routine PinBoardGame::WaitReset() {
  co_await Seconds(kBeforeClearing);
  if (current_) Destroy(current_);
  current_ = {};
  questionText->text = "";
  Cleared();
  newQ_ = false;
  ballsIn_ = false;
  keys->Forget();
  co_await Seconds(kBeforeNextBoard);
  reset_ = false;
  if (tutorialStage_ == kSubmitStage) AdvanceTutorial(kDoneStage);
  NextBoard();
}

Ref<Object> Announcement(std::string text, Vec3 at, Vec2 size) {
  const Ref<Object> popup = NewTemplate("PowerUp");
  popup->SetLayer(Layer::Hud);
  popup->SetLocalPosition(at);
  AddPanel(popup, {0, 0, 0}, size, kit::kInk, size.y / 2);
  AddLabel(popup, std::move(text), {0, 0, -0.01f},
           {.size = 9, .colour = kWhite, .box = size - Vec2{1.5f, 0.6f}, .name = "PowerUpText"});
  popup->Add<SpringPopup>();
  return popup;
}

HangingCatapult AddHangingCatapult(Ref<Node> parent, Vec3 pivot, const CatapultLook& look, Ref<PinBall> ball,
                                   Ref<PinBoardGame> game) {
  HangingCatapult built;
  const Ref<Object> catapult = NewObject(parent, "Catapult", pivot);
  const auto launcher = built.launcher = catapult->Add<BallLauncher>();
  launcher->centreX = pivot.x;
  const Ref<Object> arm = built.arm = NewObject(catapult, "Arm");
  launcher->arm = arm;
  AddPanel(arm, {0, -0.45f, 0.01f}, {0.32f, 0.95f}, look.wood, 0.16f);
  for (const float side : {-1.f, 1.f}) {
    const Ref<Panel> prong = AddPanel(arm, {0.34f * side, -1.05f, 0.01f}, {0.26f, 0.8f}, look.wood, 0.13f);
    prong->object()->SetLocalAngle(28 * side);
  }
  AddPanel(arm, {0, -0.85f, 0}, {0.7f, 0.3f}, look.shade, 0.15f);
  built.leftPost = NewObject(arm, "LeftPost", {-0.55f, -1.4f, -0.02f});
  built.rightPost = NewObject(arm, "RightPost", {0.55f, -1.4f, -0.02f});
  launcher->spot = NewObject(arm, "BallSpot", {0, -0.45f, -0.05f});
  launcher->ball = ball;
  launcher->flying = NewObject(parent, "ballz");
  AddAimingLine(parent, launcher);
  // Where the pupil drags to aim: the space about the catapult.
  const Ref<Object> area = NewObject(parent, "AimArea", {pivot.x, pivot.y - 0.6f, 0});
  AddBox(area, {9, 3.6f});
  area->Add<AimingArea>()->game = game;
  return built;
}

void AddPinBoardTutorial(Ref<Node> parent, Ref<PinBoardGame> game, Rect hintArea, Vec3 pivot, Vec2 firePlace,
                         const std::array<int, 5>& paragraphs, std::optional<Rect> emptyKeysArea, float hintFontSize) {
  const auto tut = game->gt = kit::Tutorial(parent);
  const auto hint = [&](int stage) {
    // The keypad's column is narrow: its two lines take smaller words.
    if (stage < 2 && emptyKeysArea) return FittedHint(tut, *emptyKeysArea, Paragraph(paragraphs[stage]), 6);
    return FittedHint(tut, hintArea, Paragraph(paragraphs[stage]), hintFontSize);
  };
  // The hand hangs down from its fingertip, so it drags along the catapult's sides at the height of its pivot, where
  // even its cuff stays above the top row of pins.
  tut->AddStage(
      {hint(0), kit::PointingHand(tut, {pivot.x - 2.3f, pivot.y + 0.1f}, Vec2{pivot.x + 2.3f, pivot.y + 0.1f})});
  tut->AddStage({hint(1), kit::PointingHand(tut, firePlace)});
  for (int stage = 2; stage < 5; ++stage) tut->AddStage({hint(stage)});
  tut->AddStage({});
}

}  // namespace vorby::story
