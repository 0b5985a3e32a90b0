/*
 * Runs a chase in which the road scrolls at the runner's `speed`, so stopping Vorby stops the
 * world. When he touches a live bomb, `Runner` halts and hands the bomb to `Clock::SetupClock`,
 * which shows its time, has `DefuseKit` prepare the answer and lights the fuse. A right answer
 * leads to `KickingAnimation`; a wrong one or a burnt-out fuse leads to `BlowUp`. Both change
 * `defaultSpeed` and then call `Runner::Go`, which clears `solvingBomb`. `Bomb::exploding` is the
 * shared mark of a bomb that is finished with, whether it blew up or was kicked away.
 */
#include "story/zudezodez/zivovidev_ezivi/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/kit/hud.h"
#include "framework/kit/palette.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"
#include "framework/widgets/speech_handler.h"
#include "topics/common/pictures/clocks.h"

namespace vorby::zudezodez::zivovidev_ezivi {
namespace {

/// A bomb that has scrolled this far left, unanswered, goes off behind Vorby.
constexpr float kLeftBehind = -3;
/// Past the left edge of the widest screen.
constexpr float kOutOfSight = -8;
constexpr float kBombSeconds = 0.5f;
constexpr float kWallHoldsUp = 0.5f;
// Units a second, applied to `defaultSpeed`, so they show in the running speed at the next `Go`.
constexpr float kSlowerAfterBang = 0.5f, kFasterAfterKick = 0.4f;
constexpr int kFuseOutPoints = 10;
constexpr float kPlacingSeconds = 0.45f;
/// The first bomb stands at the first building at least this far ahead of Vorby.
constexpr float kFirstBombAhead = 3;
constexpr float kKickSeconds = 0.8f;
// Units a second, drawn separately for the sideways and the upward speed, so the direction of the
// kick varies too.
constexpr int kSlowestKick = 15, kFastestKick = 29;
constexpr float kSettleSeconds = 0.35f;
// The hour hand covers 360 / 12 = 30 degrees in 60 minutes.
constexpr float kHalfDegreePerMinute = 0.5f;
constexpr int kMinutesAround = 60, kMinuteStep = 5, kHours = 12;
constexpr int kPeriodPosition = 5;
// Indices into a time written like "09:45": index 2 is the colon, which typing must skip. In a
// 12-hour entry the A or P follows at `kPeriodPosition`.
constexpr int kDigitPositions[] = {0, 1, 3, 4};

Ref<GenericSettings> Game() { return GenericSettings::Current(); }

}  // namespace

// The bomb.

void Bomb::Start() {
  time = RandomTime(Random());
  if (!face) return;
  const topics::Figure clock = kind == BombKind::Digital ? topics::pictures::DigitalClock(time.hour, time.minute)
                                                         : topics::pictures::AnalogueClock(time.hour, time.minute);
  topics::DrawFigure(face, clock, Rect::Around({}, {1.3f, 1.3f}));
  // Too small to read on the bomb itself: its hands or its lit screen show the kind, and the card shows the time.
  for (const Ref<Label>& words : face->GetAllInChildren<Label>()) words->object()->SetActive(false);
}

void Bomb::Update() {
  // The object outlives its explosion by `kBombSeconds`; without the `exploding` test it would go
  // off again on each of those frames and cost more lives.
  if (!exploding && position().x < kLeftBehind) Explode();
}

void Bomb::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Bomb> another = other->GetInParents<Bomb>();
  // The search goes up through parents, so a collider of this bomb's own can lead back to itself.
  // Bombs already finished with are left to end in their own way.
  if (!another || another == Ref<Bomb>(this) || exploding || another->exploding) return;
  Destroy(another->object());
}

// Sets `exploding` first, since the other methods use it to leave this bomb alone. The parts are
// hidden at once, but the object itself is destroyed a moment later. A scene without "Lives" loses
// no life.
void Bomb::Explode() {
  exploding = true;
  kit::Explosion(position() + Vec3{0, 0.6f, 0}, {.size = 1.6f});
  PlayEffect("boom", 0.5f);
  for (const Ref<Object>& part : children()) part->SetActive(false);
  if (building) {
    // Gone for good, so that nothing that keeps the scenery whole brings it back.
    if (const Ref<Object> standing = building->FindChild("Standing")) Destroy(standing);
    if (const Ref<Object> rubble = building->FindChild("Rubble")) rubble->SetActive(true);
    kit::Puff(building->position() + Vec3{0, 1.5f, 0}, {.size = 2});
  }
  if (const Ref<Object> lives = Find("Lives")) lives->Get<Morvik_LifeSystem>()->RemoveLife();
  Destroy(object(), kBombSeconds);
}

// Walls.

void Wall::OnTriggerEnter(Ref<Collider> other) {
  // The wall stays in the scene for half a second after the hit, so a second contact must not
  // start another crumble.
  if (crumbling_ || other->name() != "Vorby") return;
  const Ref<Runner> runner = other->Get<Runner>();
  if (runner) StartRoutine(Crumble(runner));
}

void Wall::Update() {
  if (position().x < kOutOfSight) Destroy(object());
}

Routine Wall::Crumble(Ref<Runner> runner) {
  crumbling_ = true;
  // At a bomb he is already standing still, and that bomb decides when he runs on.
  if (!runner->solvingBomb) runner->Stop();
  for (const Ref<Object>& part : children()) part->SetActive(false);
  kit::Puff(position() + Vec3{0, 0.8f, 0}, {.size = 1.4f, .colour = Hex(0xC9734F)});
  PlayEffect("hit", 0.6f);
  co_await Seconds(kWallHoldsUp);
  // He may have met a bomb during the wait. `Go` would then clear `solvingBomb` and send him off
  // with the bomb still unanswered.
  if (runner && !runner->solvingBomb) runner->Go();
  Destroy(object());
}

// Vorby.

void Runner::Start() {
  // The starting speed becomes the ceiling, so kicks can win back lost speed but not go beyond it.
  // From 4.5, a bang gives 4.0, one kick 4.4, and the next is capped at 4.5.
  maxSpeed = defaultSpeed;
  speed = defaultSpeed;
  groundY_ = localPosition().y;
  figure->Play(kit::Move::Walk);
}

void Runner::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Bomb> bomb = other->GetInParents<Bomb>();
  // While one bomb is being solved, contact with another is ignored, so the clock and the kit deal
  // with a single bomb at a time.
  if (!bomb || bomb->exploding || solvingBomb) return;
  Stop();
  solvingBomb = true;
  if (jumpButton) jumpButton->SetActive(false);
  // He may have met the bomb in mid-jump; this ends the arc and puts him on the ground before the
  // clock opens.
  Land();
  clock->SetupClock(bomb);
}

void Runner::Stop() {
  speed = 0;
  figure->Play(kit::Move::Idle);
}

// Copies `defaultSpeed` into `speed`, so any `ReduceSpeed` or `IncreaseSpeed` must come before
// this call to take effect now.
void Runner::Go() {
  if (jumpButton) jumpButton->SetActive(true);
  solvingBomb = false;
  speed = defaultSpeed;
  figure->Play(kit::Move::Walk);
}

// Stops at `minSpeed`: with the defaults, five bangs take 4.5 down to 2, and further ones change
// nothing.
void Runner::ReduceSpeed(float reduction) { defaultSpeed = std::max(minSpeed, defaultSpeed - reduction); }

void Runner::IncreaseSpeed(float increment) { defaultSpeed = std::min(maxSpeed, defaultSpeed + increment); }

void Runner::Jump() {
  if (airborne_ || solvingBomb) return;
  StartRoutine(Jumping(), "Jumping");
}

Routine Runner::Jumping() {
  airborne_ = true;
  figure->Play(kit::Move::Jump);
  PlayEffect("jump", 0.5f);
  // Up and down at three quarters of his running speed, along an arc.
  const float seconds = 2 * jumpHeight / (defaultSpeed * jumpModifier);
  // At the default 4.5 the jump lasts 5.2 / 3.375, about 1.54 seconds. A slower Vorby stays up
  // longer, so while he runs at `defaultSpeed` a jump covers the same stretch of road, 5.2 / 0.75
  // or about 6.9 units.
  for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
    const Vec3 at = localPosition();
    SetLocalPosition({at.x, groundY_ + jumpHeight * std::sin(3.14159265f * elapsed / seconds), at.z});
    if (elapsed > seconds / 2) figure->Play(kit::Move::Fall);
    co_await NextFrame();
  }
  // The last frame seldom falls exactly at the end of the arc, so the height is set back to
  // `groundY_`.
  Land();
  if (!solvingBomb) figure->Play(speed > 0 ? kit::Move::Walk : kit::Move::Idle);
}

void Runner::Land() {
  StopRoutine("Jumping");
  airborne_ = false;
  const Vec3 at = localPosition();
  SetLocalPosition({at.x, groundY_, at.z});
}

// Vezizodav.

void Bomber::Update() {
  if (vorby->speed != 0) {
    if (!placing_) figure->Play(kit::Move::Walk);
  } else {
    figure->Play(kit::Move::Idle);
    // Clearing this also ends the wait in `PlaceBomb` early: when Vorby stops, the bomb in hand is
    // dropped at once instead of being given up.
    placing_ = false;
  }
}

void Bomber::OnTriggerEnter(Ref<Collider> other) {
  if (placing_ || other->tag() == "Bomb" || other->name() != "BombTrigger") return;
  const Ref<Object> mark = other->object();
  // Forgets marks whose objects are gone, so the list does not grow as the road is replaced.
  std::erase_if(used_, [](const Ref<Object>& used) { return !used; });
  if (std::find(used_.begin(), used_.end(), mark) != used_.end()) return;
  // A mark that fails the draw is not stored in `used_`, so it could be drawn for again if it
  // touched him again.
  if (chanceToBomb < static_cast<float>(Random().Between(0, 100))) return;
  used_.push_back(mark);
  StartRoutine(PlaceBomb(mark));
}

void Bomber::Start() {
  // The chase begins at a bomb that he has left a little way ahead, so that the first time to write is soon in sight.
  const float vorbyX = vorby->position().x;
  // Finds the nearest mark that is more than `kFirstBombAhead` beyond Vorby and still short of the
  // bomber himself.
  Ref<Object> first;
  for (const Ref<Object>& segment : road->children()) {
    for (const Ref<Object>& building : segment->children()) {
      const Ref<Object> mark = building->name() == "Building" ? building->FindChild("BombTrigger") : Ref<Object>();
      const float x = mark ? mark->position().x : 0;
      if (mark && x > vorbyX + kFirstBombAhead && x < position().x && (!first || x < first->position().x)) first = mark;
    }
  }
  if (!first) return;
  // Counts the mark as used, so that it does not get a second bomb from `OnTriggerEnter`.
  used_.push_back(first);
  const BombKind kind = KindFor(Random().Real(0, 1));
  // The opening obstacle must carry a time to answer, so a drawn wall becomes an analogue bomb. It
  // lands at the mark's own x, while later bombs land at `offset`.
  Drop(kind == BombKind::Wall ? BombKind::Analogue : kind, first->parent(), {first->position().x, offset.y, offset.z});
}

Routine Bomber::PlaceBomb(Ref<Object> mark) {
  const BombKind kind = KindFor(Random().Real(0, 1));
  const Ref<Object> building = mark->parent();
  placing_ = true;
  figure->Play(kit::Move::Wave);
  for (float waited = 0; waited < kPlacingSeconds && placing_; waited += DeltaTime()) co_await NextFrame();
  placing_ = false;
  Drop(kind, building, offset);
  PlayEffect("drop", 0.4f);
}

void Bomber::Drop(BombKind kind, Ref<Object> building, Vec3 at) {
  const Ref<Bomb> placed = InstantiateAt(bomb, at, road);
  // `Bomb::Start` reads the kind to draw its little clock, so it has to be set straight after the
  // copy is made.
  placed->kind = kind;
  placed->building = building;
  if (kind == BombKind::Wall) {
    // A wall is a bomb's box turned into bricks: it takes no part in the bomb's game.
    placed->SetTag("Untagged");
    placed->face->SetActive(false);
    if (const Ref<Object> bricks = placed->FindChild("Bricks")) bricks->SetActive(true);
    if (const Ref<Object> body = placed->FindChild("Body")) body->SetActive(false);
    placed->Add<Wall>();
    // Takes away the `Bomb` component but keeps the object. `Runner::OnTriggerEnter` then finds no
    // bomb here, and the new `Wall` handles the contact.
    Remove(placed);
  }
}

void BombRoad::GenerateRoad() { Place(roadsToGenerate.at(Decor().Index(roadsToGenerate))); }

// The clock.

void Clock::Start() { Hide(); }

void Clock::Hide() {
  // Does nothing when the panel is already closed, so the top bar's clock is brought back just
  // when a bomb's panel really closes.
  if (!panel || !panel->activeSelf()) return;
  panel->SetActive(false);
  Game()->topBar->ShowClock(true);
}

void Clock::SetupClock(Ref<Bomb> bomb) {
  const ClockTime time = bomb->time;
  // Must be set before the fuse routine starts, as `FuseDeplete` divides by it on each frame.
  timeToDefuse = DefuseSeconds(baseTimeToDefuse, Game()->scoreCount, time);
  log::Debug("Time to defuse = {}", timeToDefuse);
  panel->SetActive(true);
  // While a time is read or set, the game's own clock stands aside, so that it is not mistaken for the bomb's.
  Game()->topBar->ShowClock(false);
  fuse->SetShare(1);
  const bool analogue = bomb->kind == BombKind::Analogue;
  analogueClock->SetActive(analogue);
  digitalClock->SetActive(!analogue);
  if (analogue) {
    const TwelveHour twelve = ToTwelveHour(time.hour);
    log::Debug("{}:{:02}{}", twelve.hour, time.minute, twelve.pm ? "PM" : "AM");
    // A clock face looks the same at 3:00 and 15:00; the sun or moon tells the pupil which half of
    // the day is meant.
    sun->SetActive(!twelve.pm);
    moon->SetActive(twelve.pm);
    const Ref<Object> face = analogueClock->FindChild("Face");
    face->DestroyChildren();
    topics::DrawFigure(face, topics::pictures::AnalogueClock(time.hour, time.minute), faceArea);
    kit->SetupAnswer(bomb, Random().Between(0, 1) == 0 ? Entry::TwelveHour : Entry::TwentyFourHour);
  } else {
    digitalClock->Child("bombText")->Get<Label>()->text = TwentyFourHourAnswer(time);
    kit->SetupAnswerDigital(bomb);
  }
  // Started under a name so that `StopFuse` can end it when an answer comes in.
  StartRoutine(FuseDeplete(bomb), "FuseDeplete");
}

Routine Clock::FuseDeplete(Ref<Bomb> bomb) {
  for (float elapsed = 0; elapsed < timeToDefuse; elapsed += DeltaTime()) {
    fuse->SetShare(1 - elapsed / timeToDefuse);
    // The fuse is centred on its origin: a full share puts the spark at plus half the length, a
    // quarter share at minus a quarter, and an empty one at minus half.
    spark->SetLocalPosition({fuseLength * (fuse->share() - 0.5f), 0, spark->localPosition().z});
    co_await NextFrame();
  }
  log::Debug("Out of Time");
  ExplodeBomb(bomb);
}

void Clock::StopFuse() { StopRoutine("FuseDeplete"); }

void Clock::ExplodeBomb(Ref<Bomb> bomb) {
  // This penalty belongs to running out of time. A wrong answer takes `wrongPoints` in
  // `DefuseKit::Check` and calls `Explode` directly, so the two are not added together.
  Game()->IncreaseScore(-kFuseOutPoints);
  StopFuse();
  Explode(bomb);
}

void Clock::Explode(Ref<Bomb> bomb) { StartRoutine(BlowUp(bomb), "Explode"); }

// The speed is cut before `Go` so that he sets off at the slower pace. After a wrong answer the
// bomb has already exploded, and the test keeps it from costing a second life. The panel stays up
// for 0.3 seconds more while he runs on.
Routine Clock::BlowUp(Ref<Bomb> bomb) {
  vorby->ReduceSpeed(kSlowerAfterBang);
  vorby->Go();
  if (bomb && !bomb->exploding) bomb->Explode();
  co_await Seconds(0.3f);
  Hide();
}

// The hands of the answer clock.

float ClockHand::PointerAngle() const { return AngleOf((PointerAt(Ref<const ClockHand>(this)) - position()).xy()); }

void ClockHand::OnPress() {
  if (!kit || kit->kicking()) return;
  StopAllRoutines();
  dragging_ = true;
  // Remembers the gap between hand and pointer, so the hand does not jump when gripped off its
  // line. With the hand at 90 degrees and the pointer at 80 the grip is 10; moving the pointer to
  // 50 turns the hand to 60.
  grip_ = localAngle() - PointerAngle();
}

void ClockHand::OnDrag() {
  if (dragging_) SetLocalAngle(PointerAngle() + grip_);
}

void ClockHand::OnRelease() {
  if (!dragging_) return;
  dragging_ = false;
  // The offset is added back before looking for a mark, as the hour hand lies away from its
  // number. At half past three it rests at 255 degrees; adding 15 gives 270, which is index 9
  // counter-clockwise from 12, the number 3.
  const int number = numbers.at(NearestMark(localAngle() + minuteOffset, static_cast<int>(numbers.size())));
  if (hourHand) {
    kit->SetHour(number);
  } else {
    kit->SetMinute(number);
  }
}

// A number that this hand does not carry is ignored. Otherwise any drag or earlier turn ends
// first, so that two movements do not pull at the hand together.
void ClockHand::SettleOn(int number) {
  const auto found = std::find(numbers.begin(), numbers.end(), number);
  if (found == numbers.end()) return;
  dragging_ = false;
  StopAllRoutines();
  StartRoutine(FinishRotation(step() * static_cast<float>(found - numbers.begin()) - minuteOffset));
}

Routine ClockHand::FinishRotation(float angle) {
  const float from = localAngle(), turn = AngleBetween(from, angle);
  co_await Tween(
      kSettleSeconds, [this, from, turn](float share) { SetLocalAngle(from + turn * share); }, Ease::Out);
}

// The defuse kit.

void DefuseKit::SetupAnswer(Ref<Bomb> bomb, Entry entry) {
  bomb_ = bomb;
  entry_ = entry;
  const bool twelve = entry == Entry::TwelveHour;
  answer_ = twelve ? TwelveHourAnswer(bomb->time) : TwentyFourHourAnswer(bomb->time);
  currentTime_ = BlankEntry(entry);
  typed_ = 0;
  digitsPanel->SetActive(true);
  handsPanel->SetActive(false);
  periodButtons->SetActive(twelve);
  format->text = twelve ? twelveHourWord : twentyFourHourWord;
  ShowEntry();
  ShowPeriod();
  // The stage 2 choices for an analogue bomb are written by `FaceReading`, and picks are compared
  // as text, so the answer must take the same form.
  if (stage == 2) answer_ = FaceReading(bomb->time);
  // Needs `bomb_` to be set already, and comes after the panels above because it hides the digits
  // again.
  if (stage > 1) SetupStageKit(true);
  if (tutorial) tutorial->ChangeStage(1);
}

void DefuseKit::SetupAnswerDigital(Ref<Bomb> bomb) {
  bomb_ = bomb;
  // In stage 2 the answer keeps its 24-hour hour: the face picked stands for the digits shown.
  hourAnswer_ = stage == 2 ? bomb->time.hour : DialHour(bomb->time.hour);
  minuteAnswer_ = bomb->time.minute;
  // Padded to two figures, so hour 9 and minute 5 give "09:05". Stage 2 compares this text with
  // the choice picked; the hands are checked by the two numbers instead.
  answer_ = fmt::format("{:02}:{:02}", hourAnswer_, minuteAnswer_);
  yourHour_ = kHours;
  yourMinute_ = 0;
  digitsPanel->SetActive(false);
  handsPanel->SetActive(true);
  ShowHands(false);
  if (stage > 1) SetupStageKit(false);
  if (tutorial) tutorial->ChangeStage(1);
}

void DefuseKit::SetupStageKit(bool analogue) {
  const ClockTime time = bomb_->time;
  digitsPanel->SetActive(false);
  handsPanel->SetActive(false);
  (stage == 2 ? stage2Kit : stage3Kit)->SetActive(true);
  if (stage == 2) {
    // The right time and two that a child might take for it, each different on a face.
    std::vector<ClockTime> times{time};
    // Repeats until there are enough different faces. Times are compared as they look on a face,
    // since 3:00 and 15:00 would otherwise give two identical pictures.
    while (times.size() < choices.size()) {
      const ClockTime miss = NearMiss(time, true, Random());
      if (std::none_of(times.begin(), times.end(), [&](ClockTime t) { return SameOnAFace(t, miss); }))
        times.push_back(miss);
    }
    Random().Shuffle(times);
    for (size_t i = 0; i < choices.size(); ++i) {
      // Kept under the same index as the button, so `Choose` can look up what was picked after the
      // shuffle.
      choiceAnswers_[i] = analogue ? FaceReading(times[i]) : TwentyFourHourAnswer(times[i]);
      choices[i]->SetActive(analogue);
      choices[i]->SetText(choiceAnswers_[i]);
      faceChoices[i]->SetActive(!analogue);
      if (!analogue) {
        const Ref<Object> face = faceChoices[i]->FindChild("Face");
        face->DestroyChildren();
        topics::DrawFigure(face, topics::pictures::AnalogueClock(times[i].hour, times[i].minute), faceArea);
      }
    }
    return;
  }
  // Stage 3: the time the other way round, half the time right.
  shownIsRight_ = Random().Chance();
  const ClockTime shown = shownIsRight_ ? time : NearMiss(time, false, Random());
  shownDigits->SetActive(analogue);
  shownTime->text = TwentyFourHourAnswer(shown);
  shownFace->SetActive(!analogue);
  if (!analogue) {
    // Noon itself counts as afternoon: hours 0 to 11 show the sun, 12 to 23 the moon.
    const bool pm = shown.hour >= 12;
    shownSun->SetActive(!pm);
    shownMoon->SetActive(pm);
    const Ref<Object> face = shownFace->FindChild("Face");
    face->DestroyChildren();
    topics::DrawFigure(face, topics::pictures::AnalogueClock(shown.hour, shown.minute), faceArea);
  }
}

void DefuseKit::Choose(int choice) { DefuseStage2(choiceAnswers_.at(choice)); }

// A cross is right when the shown time is wrong: false equals false, so the bomb is defused.
void DefuseKit::Judge(bool same) { DefuseStage3(same == shownIsRight_); }

void DefuseKit::DefuseStage2(const std::string& input) {
  if (!bomb_ || kicking_) return;
  Check(input == answer_);
}

void DefuseKit::DefuseStage3(bool correctAnswer) {
  if (!bomb_ || kicking_) return;
  Check(correctAnswer);
}

void DefuseKit::ShowEntry() {
  // `currentTime_` must hold at least five characters, or `at` throws. The period letter is shown
  // by `ShowPeriod` instead.
  for (size_t i = 0; i < digits.size(); ++i) digits[i]->text = std::string(1, currentTime_.at(i));
}

void DefuseKit::ShowPeriod() {
  if (entry_ != Entry::TwelveHour) return;
  const bool evening = currentTime_.at(kPeriodPosition) == 'P';
  am->SetToggled(!evening);
  pm->SetToggled(evening);
  am->SetColour(evening ? kit::kPaper : kit::kAttention);
  pm->SetColour(evening ? kit::kAttention : kit::kPaper);
}

// `position` counts characters in the entry, colon included, so the first minute digit is 3, not
// 2.
void DefuseKit::PlusDigit(int position) {
  if (!bomb_ || kicking_) return;
  StepDigit(currentTime_, position, true, entry_);
  ShowEntry();
}

void DefuseKit::MinusDigit(int position) {
  if (!bomb_ || kicking_) return;
  StepDigit(currentTime_, position, false, entry_);
  ShowEntry();
}

void DefuseKit::AMPM(bool evening) {
  if (!bomb_ || kicking_ || entry_ != Entry::TwelveHour) return;
  currentTime_[kPeriodPosition] = evening ? 'P' : 'A';
  ShowPeriod();
}

void DefuseKit::Defuse() {
  if (!bomb_ || kicking_) return;
  // The whole text must match, including leading zeros and, in a 12-hour entry, the A or P part.
  Check(currentTime_ == answer_);
}

// Hours run from 1 to 12 with no zero: 11 % 12 + 1 is 12, and 12 % 12 + 1 is 1.
void DefuseKit::PlusClockHour() { SetHour(yourHour_ % kHours + 1); }
void DefuseKit::MinusClockHour() { SetHour(yourHour_ == 1 ? kHours : yourHour_ - 1); }
void DefuseKit::PlusClockMinute() { SetMinute((yourMinute_ + kMinuteStep) % kMinutesAround); }
// Adding 60 first keeps the remainder from going negative: from 0 it gives 55 % 60, which is 55.
void DefuseKit::MinusClockMinute() { SetMinute((yourMinute_ + kMinutesAround - kMinuteStep) % kMinutesAround); }

void DefuseKit::SetHour(int hour) {
  if (kicking_) return;
  yourHour_ = hour;
  ShowHands(true);
}

void DefuseKit::SetMinute(int minute) {
  if (kicking_) return;
  yourMinute_ = minute;
  ShowHands(true);
}

void DefuseKit::ShowHands(bool settle) {
  // Set before the hands are turned, because `SettleOn` subtracts it. A new minute therefore moves
  // the hour hand too: at 45 minutes it lies 22.5 degrees back from the next mark's reckoning, its
  // own number.
  hourHand->minuteOffset = kHalfDegreePerMinute * static_cast<float>(yourMinute_);
  for (const auto& [hand, number] : {std::pair{hourHand, yourHour_}, std::pair{minuteHand, yourMinute_}}) {
    hand->SettleOn(number);
    // For a new bomb the hands must stand at their start at once, so the turn that `SettleOn` has
    // just begun is cancelled and the angle set directly.
    if (!settle) {
      const auto found = std::find(hand->numbers.begin(), hand->numbers.end(), number);
      hand->StopAllRoutines();
      hand->SetLocalAngle(360.f / static_cast<float>(hand->numbers.size()) *
                              static_cast<float>(found - hand->numbers.begin()) -
                          hand->minuteOffset);
    }
  }
}

void DefuseKit::DefuseAnalogueAnswer() {
  if (!bomb_ || kicking_) return;
  Check(yourHour_ == hourAnswer_ && yourMinute_ == minuteAnswer_);
}

void DefuseKit::Check(bool right) {
  const Ref<Bomb> bomb = bomb_;
  // Cleared before anything else, so a second tap or key finds no bomb and one bomb cannot be
  // judged twice. The local reference carries it through the rest.
  bomb_ = {};
  // An answer has been given, so the fuse must not burn out and punish the same bomb again.
  clock->StopFuse();
  if (tutorial) tutorial->ChangeStage(2);
  if (right) {
    log::Debug("Correct");
    Game()->GiveFeedback(bomb->position() + Vec3{0, 1.6f, 0}, true);
    bomb->exploding = true;  // it is harmless now, and flies away
    StartRoutine(KickingAnimation(bomb), "KickingAnimation");
    return;
  }
  Game()->IncreaseScore(-wrongPoints);
  Game()->GiveFeedback(bomb->position() + Vec3{0, 1.6f, 0}, false);
  // Explodes the bomb before the clock's routine runs; `BlowUp` then sees `exploding` and leaves
  // it alone.
  bomb->Explode();
  clock->Explode(bomb);
}

Routine DefuseKit::KickingAnimation(Ref<Bomb> bomb) {
  // While this is set, the answer methods and the hands refuse input. It is cleared last, after
  // Vorby is running again.
  kicking_ = true;
  vorby->figure->Play(kit::Move::Jump);
  clock->Hide();
  PlayEffect("whoosh", 0.6f);
  Game()->IncreaseScore(rightPoints);
  const Vec3 velocity{static_cast<float>(Random().Between(kSlowestKick, kFastestKick)),
                      static_cast<float>(Random().Between(kSlowestKick, kFastestKick)), 0};
  // In 0.8 seconds the bomb flies 12 to 23.2 units along each axis and spins about 576 degrees.
  // The loop also ends if the bomb is destroyed on the way.
  for (float elapsed = 0; elapsed < kKickSeconds && bomb; elapsed += DeltaTime()) {
    bomb->Move(velocity * DeltaTime());
    bomb->SetLocalAngle(bomb->localAngle() - 720 * DeltaTime());
    co_await NextFrame();
  }
  if (bomb) Destroy(bomb->object());
  vorby->IncreaseSpeed(kFasterAfterKick);
  vorby->Go();
  kicking_ = false;
}

// Wraps after four digits, so a fifth typed digit goes back to the first place.
int DefuseKit::NextPosition() const { return kDigitPositions[typed_ % std::size(kDigitPositions)]; }

void DefuseKit::Update() {
  // The later stages' kits are tapped; the digits and hands take keys.
  if (!bomb_ || kicking_ || !Game() || !Game()->playing() || stage > 1) return;
  if (handsPanel->activeSelf()) {
    if (input::KeyPressed("return")) DefuseAnalogueAnswer();
    return;
  }
  for (const char typed : input::TypedText()) {
    if (typed >= '0' && typed <= '9') {
      // Moves on when the digit is accepted; a refused one leaves the same place waiting.
      if (PutDigit(currentTime_, NextPosition(), typed, entry_)) ++typed_;
    } else if (typed == 'a' || typed == 'A' || typed == 'p' || typed == 'P') {
      AMPM(typed == 'p' || typed == 'P');
    }
  }
  if (input::KeyPressed("backspace") && typed_ > 0) {
    // Steps back before asking for the place, so that it names the digit typed last. With three
    // typed, the count becomes 2 and index 3 is reset to zero.
    --typed_;
    currentTime_[NextPosition()] = '0';
  }
  ShowEntry();
  // Handled after the typed text, so digits that arrive in the same frame are part of the answer.
  if (input::KeyPressed("return")) Defuse();
}

}  // namespace vorby::zudezodez::zivovidev_ezivi
