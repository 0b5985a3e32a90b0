/*
 * Runs the round of question, journey and gem. The number and unit entered in TimeMachine are
 * judged by TimeTravel against FatherTime's current question; the Travelling routine then shifts
 * the sky, has FatherTime draw the next question and set out gem and obstacles, and scans again. A
 * right answer also sends the Traveller outside after a short delay, and his touch on the gem
 * scores through FatherTime. The insideTimemachine flag decides whether keys drive the machine or
 * the Traveller, and travelling_ locks the entry while a journey is under way.
 */
#include "story/zudezodez/voda_zivivarida/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/plural.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::voda_zivivarida {
namespace {

/// The units' singulars and plurals, from `kMoreWords` five further forms of each unit, and from `kGenders` the rows
/// that say where a unit is feminine (`NounForms`).
constexpr int kSingularWords = 29, kPluralWords = 36, kMoreWords = 158, kFormsPerUnit = 5, kGenders = 193;
constexpr int kClosestGem = 49, kAhead = 50, kBehind = 51;
// Digits. The largest answer is 240, so four are enough, and 9999 at most keeps std::stoi far from
// overflow.
constexpr int kLongestEntry = 4;
// Units to either side of machineX. The door, where he comes out, is 2 units from it, so he can go
// straight back in.
constexpr float kEnterReach = 3;
constexpr float kExitDelay = 0.5f;
constexpr float kTravelSeconds = 1.2f;
constexpr float kPi = 3.14159265f;
constexpr Vec3 kFeedbackAt{16, 10, 0};

Ref<GenericSettings> Game() { return GenericSettings::Current(); }

void SetPressable(Ref<GenericMenus> button, bool on) {
  if (on) {
    button->EnableButton();
  } else {
    button->DisableButton();
  }
}

// Counts on from the first row of each block by the enum's number, so TimeType and the table must
// keep the same order. Days is 3: singular 32, plural 39, further forms from 173, gender 196.
NounForms UnitForms(TimeType type) {
  const int unit = static_cast<int>(type);
  return {.singular = kSingularWords + unit,
          .plural = kPluralWords + unit,
          .more = kMoreWords + kFormsPerUnit * unit,
          .gender = kGenders + unit};
}

}  // namespace

std::string UnitWord(TimeType type, int amount) { return CountedNoun(amount, UnitForms(type)); }

std::string ScanSentence(std::string_view table, const GemQuestion& question) {
  return fmt::format("{}\n{} {}.", TableText(table, 0, kClosestGem),
                     CountedInWords(table, question.amount, UnitForms(question.unit)),
                     TableText(table, 0, question.ahead ? kAhead : kBehind));
}

std::string UnitsWord(std::string_view table, TimeType type) {
  return TableText(table, 0, kPluralWords + static_cast<int>(type));
}

// The sky.

void SkyClock::Update() {
  // The remainder keeps the phase from 0 up to 1. At 0.02 turns a second a whole turn lasts 50
  // seconds.
  if (running) phase_ = std::fmod(phase_ + speed * DeltaTime(), 1.f);
  Place();
}

void SkyClock::Shift(float turns) {
  // std::fmod keeps the sign of its first argument, so 100 whole turns are added to hold a
  // backward jump above zero: 0.3 - 0.48 becomes 99.82 and then 0.82. The longest jump, 9999
  // minutes at 0.01 turn each, is 99.99 turns, just within that margin.
  phase_ = std::fmod(phase_ + turns + 100, 1.f);
  Place();
}

void SkyClock::Place() {
  // Across the sky from the left in the first half of a turn, and back beneath the land in the second.
  const float angle = kPi * (1 - 2 * phase_);
  // Phase 0 is the left end, 0.25 the top, 0.5 the right end and 0.75 the lowest point. The factor
  // 0.45 flattens the circle, so the sun rises less than half as far as it travels sideways.
  SetLocalPosition({centre.x + radius * std::cos(angle), centre.y + radius * 0.45f * std::sin(angle), 0});
}

// Vorby.

void Traveller::Start() {
  // Jumps and teleports bring him back to this height, so he must stand on the ground when the
  // scene starts.
  ground_ = localPosition().y;
  // A body of his own, moved by his steps, so that his trigger meets the gems and obstacles, which stand still.
  if (!Get<Body>()) AddKinematicBody(this);
}

void Traveller::Update() {
  if (!Game() || !Game()->playing() || insideTimemachine) return;
  // The buttons' direction holds unless an arrow key is down; with both arrows held, right wins
  // because it is tested last.
  int direction = walking_;
  if (input::KeyHeld("left")) direction = -1;
  if (input::KeyHeld("right")) direction = 1;
  if (input::KeyPressed("up") || input::KeyPressed("space")) Jump();
  // In the air the Jumping routine moves him instead, so a jump can't be steered or lengthened by
  // walking.
  if (direction != 0 && !airborne_) {
    const Vec3 at = localPosition();
    const float x = std::clamp(at.x + static_cast<float>(direction) * movementSpeed * DeltaTime(), xLimitLower, xLimit);
    SetLocalPosition({x, at.y, at.z});
    figure->Face(direction > 0 ? kit::Facing::Right : kit::Facing::Left);
  }
  if (!airborne_) figure->Play(direction != 0 ? kit::Move::Walk : kit::Move::Idle);
}

void Traveller::Jump() {
  if (insideTimemachine || airborne_) return;
  StartRoutine(Jumping(), "Jumping");
}

Routine Traveller::Jumping() {
  airborne_ = true;
  figure->Play(kit::Move::Jump);
  PlayEffect("jump", 0.5f);
  // With a height of 3 and a speed of 5 this gives 6 / 3.75 = 1.6 seconds. At the same 3.75 units
  // a second sideways he covers 6 units, twice the height, whatever the speed. He goes the way he
  // faces, even from a standstill.
  const float seconds = 2 * jumpHeight / (movementSpeed * 0.75f);
  const float sideways = (figure->facing() == kit::Facing::Right ? 1.f : -1.f) * movementSpeed * 0.75f;
  for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
    const Vec3 at = localPosition();
    const float x = std::clamp(at.x + sideways * DeltaTime(), xLimitLower, xLimit);
    // Half a sine wave: on the ground at both ends, highest at half the time.
    SetLocalPosition({x, ground_ + jumpHeight * std::sin(kPi * elapsed / seconds), at.z});
    if (elapsed > seconds / 2) figure->Play(kit::Move::Fall);
    co_await NextFrame();
  }
  const Vec3 at = localPosition();
  // The last frame rarely falls exactly on the end of the curve, so he is set down on the ground
  // itself.
  SetLocalPosition({at.x, ground_, at.z});
  airborne_ = false;
}

void Traveller::EnterMachine() {
  if (insideTimemachine || airborne_ || std::abs(position().x - machineX) >= kEnterReach) return;
  insideTimemachine = true;
  // Update doesn't run its walking part while he is inside, so a direction kept here would set him
  // off as soon as he came out.
  walking_ = 0;
  const Vec3 at = localPosition();
  // He is put at the door while going in, so that he reappears there when ExitMachine shows the
  // figure.
  SetLocalPosition({doorX, ground_, at.z});
  figure->SetActive(false);
  insidePanel->SetActive(true);
  outsidePanel->SetActive(false);
  PlayEffect("door", 0.6f);
  machine->ScanForNextGem();
  father->HideHints();
}

// Reached from the Leave button and from FatherTime's VorbyExit. Whichever comes second finds him
// outside and does nothing. Clearing hasScanned lets the next EnterMachine show the question
// again.
void Traveller::ExitMachine() {
  if (!insideTimemachine) return;
  machine->hasScanned = false;
  insideTimemachine = false;
  figure->SetActive(true);
  insidePanel->SetActive(false);
  outsidePanel->SetActive(true);
}

void Traveller::OnTriggerEnter(Ref<Collider> other) {
  if (!insideTimemachine && other->GetInParents<Obstacle>()) SendBack();
}

void Traveller::SendBack() { StartRoutine(Teleport(), "Teleport"); }

Routine Traveller::Teleport() {
  // Borrowed here to mean out of play: for the second this takes, Update, Jump, EnterMachine and
  // further obstacle hits all turn back on it.
  insideTimemachine = true;
  // A routine stopped by name never reaches its own last line, so airborne_ has to be cleared
  // here, or he could neither walk nor jump again.
  StopRoutine("Jumping");
  airborne_ = false;
  PlayEffect("teleport", 0.6f);
  kit::Puff(position() + Vec3{0, 1.2f, 0});
  figure->SetActive(false);
  co_await Seconds(0.5f);
  SetLocalPosition({doorX, ground_, localPosition().z});
  figure->SetActive(true);
  figure->Play(kit::Move::Sad);
  kit::Sparkles(position() + Vec3{0, 1.2f, 0});
  co_await Seconds(0.5f);
  insideTimemachine = false;
}

// Obstacles.

void Obstacle::OnEnable() {
  // The resting height is measured only the first time. An obstacle hidden halfway up would
  // otherwise take that height as its rest and climb a little with every round.
  if (!measured_) {
    lowerLimit_ = localPosition().y;
    measured_ = true;
  }
  const Vec3 at = localPosition();
  SetLocalPosition({at.x, lowerLimit_, at.z});
  // Ends any earlier Moving, so that two of them never pull at the same obstacle.
  StopAllRoutines();
  if (upperLimit > 0) StartRoutine(Moving(), "Moving");
}

// Rises, waits at the top for a random time, sinks, and rises again a frame later. With a limit of
// 0.9 and a speed of 2, each way takes about 0.45 seconds. The clamps stop it exactly at its
// limits, which ends each inner loop.
Routine Obstacle::Moving() {
  while (true) {
    while (localPosition().y < lowerLimit_ + upperLimit) {
      const Vec3 at = localPosition();
      SetLocalPosition({at.x, std::min(at.y + speed * DeltaTime(), lowerLimit_ + upperLimit), at.z});
      co_await NextFrame();
    }
    co_await Seconds(Decor().Real(0.5f, 2.5f));
    while (localPosition().y > lowerLimit_) {
      const Vec3 at = localPosition();
      SetLocalPosition({at.x, std::max(at.y - speed * DeltaTime(), lowerLimit_), at.z});
      co_await NextFrame();
    }
    co_await NextFrame();
  }
}

// Gems.

void TimeGem::OnTriggerEnter(Ref<Collider> other) {
  // Only Vorby picks it up, and only once, however often he touches it as it goes.
  if (picked_ || other->name() != "Vorby") return;
  picked_ = true;
  // The points are given at the touch, not after the animation, which only swells the gem and
  // shrinks it away.
  father->PickupGem();
  StartRoutine(Animating());
}

Routine TimeGem::Animating() {
  kit::Sparkles(position(), {.size = 1.4f});
  PlayEffect("gem", 0.8f);
  co_await ScaleTo(this, 1.6f, 0.25f);
  co_await ScaleTo(this, 0, 0.2f);
  Destroy(object());
}

// Father Time.

void FatherTime::Start() {
  for (const Ref<Obstacle>& obstacle : obstacles) obstacle->SetActive(false);
  HideHints();
  GenerateGemPositions();
}

// A gem that was not fetched is lost here, at the next journey.
void FatherTime::ClearAll() {
  if (currentGem_) Destroy(currentGem_->object());
  currentGem_ = {};
  for (const Ref<Obstacle>& obstacle : currentObstacles_) obstacle->SetActive(false);
  currentObstacles_.clear();
}

// Draws the next question and clears the last round's gem and obstacles; the gem's place is chosen
// later, in PlaceGem.
void FatherTime::GenerateGemPositions() {
  ClearAll();
  question_ = RandomQuestion(Random());
}

// Must follow GenerateGemPositions, whose ClearAll would remove what is set out here. By then the
// question is already the next one, so the verdict is passed in. A wrong journey brings obstacles
// but no gem, and Vorby stays inside.
void FatherTime::PlaceGem(bool correct) {
  const Vec2 at = gemPositions.at(Random().Index(gemPositions));
  if (correct) {
    currentGem_ = InstantiateAt(gem, {at.x, at.y, 0});
    // The template has no father of its own, and the copy needs one to report that it was picked
    // up.
    currentGem_->father = Ref<FatherTime>(this);
    Game()->IncreaseScore(rightPoints);
    Game()->GiveFeedback(kFeedbackAt, true);
    StartRoutine(VorbyExit(), "VorbyExit");
  } else {
    Game()->GiveFeedback(kFeedbackAt, false);
  }
  const int count = Random().Between(1, maxObstacles);
  for (int i = 0; i < count; ++i) {
    // The same obstacle may be drawn twice, so the count is an upper bound: draws of 0, 2 and 0
    // put out two.
    const Ref<Obstacle> obstacle = obstacles.at(Random().Index(obstacles));
    obstacle->SetActive(true);
    currentObstacles_.push_back(obstacle);
  }
}

Routine FatherTime::VorbyExit() {
  co_await Seconds(kExitDelay);
  vorby->ExitMachine();
  if (tutorial && collectHint) collectHint->SetActive(true);
}

void FatherTime::PickupGem() {
  Game()->IncreaseScore(gemScore);
  if (!tutorial) return;
  if (collectHint) collectHint->SetActive(false);
  if (returnHint) returnHint->SetActive(true);
}

void FatherTime::HideHints() {
  if (collectHint) collectHint->SetActive(false);
  // The return hint shows only after a gem is picked up. Going in without one therefore leaves the
  // advice on for the next right journey.
  if (returnHint) {
    // Once the first gem is home, the advice has done its work.
    if (returnHint->activeSelf()) tutorial = false;
    returnHint->SetActive(false);
  }
}

// The machine.

void TimeMachine::Start() {
  ResetEntry();
  UpdateDisplay();
}

void TimeMachine::Update() {
  if (!Game() || !Game()->playing() || !vorby->insideTimemachine || travelling_) return;
  // Play begins inside the machine: its display asks where the first gem is at once.
  if (!hasScanned && !scannedOnce_) {
    scannedOnce_ = true;
    ScanForNextGem();
  }
  for (const char typed : input::TypedText()) {
    if (typed >= '0' && typed <= '9') InputValue(typed - '0');
  }
  if (input::KeyPressed("backspace")) DeleteValue();
}

// Shows the current question once until hasScanned is cleared, so pressing the button again
// changes nothing.
void TimeMachine::ScanForNextGem() {
  if (hasScanned) return;
  const GemQuestion& question = father->question();
  yunnaText->text = ScanSentence(kTable, question);
  yunna->Play(kit::Move::Wave);
  PlayEffect("beep", 0.5f);
  hasScanned = true;
  // The stage numbers here and below follow the order in which the scene adds the tutorial's
  // hints.
  if (tutorial) tutorial->ChangeStage(1);
}

void TimeMachine::ChangeCurrentType(TimeType type) {
  // Travelling still reads the unit and the digits after its shake, so every way of changing them
  // is shut until it ends.
  if (travelling_) return;
  currentType_ = type;
  for (int i = 0; i < kTimeTypes; ++i) {
    buttons[i]->SetToggled(i == static_cast<int>(type));
    buttons[i]->SetColour(i == static_cast<int>(type) ? kit::kAttention : kit::kCalm);
  }
  UpdateDisplay();
  if (tutorial) tutorial->ChangeStage(2);
}

void TimeMachine::InputValue(int digit) {
  if (travelling_) return;
  // A leading zero gives way to the next digit: 0 then 5 reads "5", not "05".
  if (typed_ == "0") typed_.clear();
  if (static_cast<int>(typed_.size()) < kLongestEntry) typed_ += static_cast<char>('0' + digit);
  UpdateDisplay();
  if (tutorial) tutorial->ChangeStage(3);
}

void TimeMachine::ClearValue() {
  if (travelling_) return;
  typed_.clear();
  UpdateDisplay();
}

void TimeMachine::DeleteValue() {
  if (travelling_) return;
  if (!typed_.empty()) typed_.pop_back();
  UpdateDisplay();
}

void TimeMachine::UpdateDisplay() {
  // Without this test std::stoi below would throw on an empty entry.
  const bool any = !typed_.empty() && currentType_;
  // The ways through time stay in sight, grey until there is an amount and a unit to travel by.
  SetPressable(forwardButton, any && !travelling_);
  SetPressable(backwardsButton, any && !travelling_);
  // The digits show as they are typed, and the unit joins them once it is chosen, whichever comes first.
  if (!currentType_) {
    counter->text = typed_;
    return;
  }
  const int amount = any ? std::stoi(typed_) : 0;
  counter->text = (any ? typed_ : std::string()) + " " + Lower(UnitWord(*currentType_, amount));
}

void TimeMachine::ResetEntry() {
  currentType_.reset();
  typed_.clear();
  for (int i = 0; i < kTimeTypes; ++i) {
    buttons[i]->SetToggled(false);
    buttons[i]->SetColour(kit::kCalm);
  }
  UpdateDisplay();
}

void TimeMachine::TimeTravel(bool forwards) {
  if (typed_.empty() || !currentType_ || travelling_) return;
  // Judged before the routine starts, since Travelling replaces the question on its way.
  const bool correct = IsRight(father->question(), std::stoi(typed_), *currentType_, forwards);
  log::Debug("{}", correct ? "Correct" : "Fail");
  StartRoutine(Travelling(correct, forwards), "Travelling");
  if (tutorial) tutorial->ChangeStage(4);
}

Routine TimeMachine::Travelling(bool correct, bool forwards) {
  travelling_ = true;
  SetPressable(exitButton, false);
  SetPressable(forwardButton, false);
  SetPressable(backwardsButton, false);
  PlayEffect("teleport", 0.6f);
  co_await Shake(body, 0.3f, kTravelSeconds);
  // The jump: the day moves on or back by an amount that grows with the time travelled.
  const float turns = *currentType_ == TimeType::Seconds   ? 0.002f * std::stof(typed_)
                      : *currentType_ == TimeType::Minutes ? 0.01f * std::stof(typed_)
                                                           : 0.1f;
  // An entry of 60 seconds moves the sun 0.12 of a turn and 60 minutes 0.6; hours and longer units
  // move it a fixed 0.1. It comes before ResetEntry, which wipes the unit and digits it is worked
  // out from.
  sky->Shift(forwards ? turns : -turns);
  kit::Sparkles(body->position() + Vec3{0, 3, 0}, {.size = 2});
  father->GenerateGemPositions();
  father->PlaceGem(correct);
  ResetEntry();
  // Cleared so that the scan shows the question just drawn instead of returning at once.
  hasScanned = false;
  ScanForNextGem();
  travelling_ = false;
  SetPressable(exitButton, true);
  UpdateDisplay();
}

// The controller.

void TimeMachineSettings::StartGame() {
  log::Debug("Start");
  GenericSettings::StartGame();
  StartRoutine(StopTime(), "StopTime");
}

Routine TimeMachineSettings::StopTime() {
  // Time stands still while the bubble spreads over the land, then runs on, broken.
  const float held = timeCount;
  bubble->SetActive(true);
  PlayEffect("power-up", 0.5f);
  co_await Tween(2, [this, held](float share) {
    // Written back at each step, so the two seconds of the bubble cost no playing time.
    timeCount = held;
    bubble->SetLocalScale(bubbleSize * share);
    bubble->SetOpacity(0.6f * (1 - share));
  });
  bubble->SetActive(false);
  sky->running = true;
}

}  // namespace vorby::zudezodez::voda_zivivarida
