/*
 * Moves Vorby and the guardians through the maze as timed slides between neighbouring cells.
 * During a step cell_ stays the cell it began from and share_ is the part done; PutOn then settles
 * the walker on the next cell. Walk and Patrol choose a way and then call Advance, which adds one
 * frame's time, so each is to be called once a frame.
 */
#include "story/meso/vada_revirav/walkers.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso::vada_revirav {
namespace {

constexpr float kStunSeconds = 3;
constexpr float kWaddleDegrees = 7, kWaddleRate = 8;
constexpr Colour kFrightened = Hex(0x4F6FD9, 0.6f);

// The longer axis wins and a tie goes to the vertical: (3, -3) gives Down, and so does a zero
// offset.
Way WayOf(Vec2 offset) {
  if (std::abs(offset.x) > std::abs(offset.y)) return offset.x > 0 ? Way::Right : Way::Left;
  return offset.y > 0 ? Way::Up : Way::Down;
}

}  // namespace

void Walker::PutOn(Cell cell) {
  cell_ = cell;
  stepping_ = false;
  SetPosition(PlaceOf(cell));
}

void Walker::StartStep(Way way, float seconds) {
  heading_ = way;
  stepSeconds_ = seconds;
  share_ = 0;
  stepping_ = true;
}

// Swaps the ends of the step without moving: 0.3 of the way from one cell is 0.7 of the way from
// the other.
void Walker::TurnBack() {
  cell_ = Next(cell_, heading_);
  heading_ = Reverse(heading_);
  share_ = 1 - share_;
}

void Walker::Advance() {
  if (!stepping_) return;
  share_ += DeltaTime() / stepSeconds_;
  const Cell next = Next(cell_, heading_);
  if (share_ >= 1) return PutOn(next);
  SetPosition(Lerp(PlaceOf(cell_), PlaceOf(next), share_));
}

void FatVorby::ReadSteering() {
  if (input::Arrows() != Vec2{}) desiredDirection_ = WayOf(input::Arrows());
  if (input::PointerHeld() && !PressedObject()) desiredDirection_ = WayOf(input::PointerPosition() - position().xy());
}

void FatVorby::Walk(float secondsPerCell) {
  // Read before Play changes it. After AppearOn it is false, so he does not run on along his old
  // heading.
  const bool wasWalking = figure->move() == kit::Move::Walk;
  ReadSteering();
  if (!desiredDirection_) return;
  if (stepping()) {
    if (*desiredDirection_ == Reverse(heading_)) TurnBack();
  } else if (IsOpen(cell(), *desiredDirection_)) {
    StartStep(*desiredDirection_, secondsPerCell);
  } else if (wasWalking && IsOpen(cell(), heading_)) {
    StartStep(heading_, secondsPerCell);
  }
  figure->Play(stepping() ? kit::Move::Walk : kit::Move::Idle);
  if (heading_ == Way::Left) figure->Face(kit::Facing::Left);
  if (heading_ == Way::Right) figure->Face(kit::Facing::Right);
  // Comes after Play, so a step that ends here leaves the figure walking and the next call may
  // carry straight on.
  Advance();
}

void FatVorby::AppearOn(Cell cell) {
  PutOn(cell);
  figure->Play(kit::Move::Idle);
  kit::Sparkles(position());
  StartRoutine(PopIn(this));
}

void Security::Wake() {
  awake_ = true;
  SetGrey(false);
  kit::Puff(position());
}

void Security::Stun() {
  if (stunnedFor_ <= 0) PlayEffect("boing");
  // A second stun restarts the time and does not add to it.
  stunnedFor_ = kStunSeconds;
}

void Security::ReturnTo(Cell start) {
  PutOn(start);
  stunnedFor_ = 0;
}

void Security::Patrol(Tactic tactic, Cell vorby, float secondsPerCell) {
  stunnedFor_ -= DeltaTime();
  // A stun only holds back the next step; one under way is finished.
  if (!stepping() && stunnedFor_ <= 0) StartStep(ChooseWay(cell(), heading_, tactic, vorby, Random()), secondsPerCell);
  Advance();
  stars->SetActive(stunnedFor_ > 0);
  statue->flash = tactic == Tactic::Flee ? kFrightened : kClear;
  statue->SetLocalAngle(stepping() ? kWaddleDegrees * std::sin(SceneTime() * kWaddleRate) : 0);
}

}  // namespace vorby::meso::vada_revirav
