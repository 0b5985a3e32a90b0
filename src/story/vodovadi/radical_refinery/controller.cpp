/*
 * Runs the play from the first drop onwards. DropMachine makes the drops at gaps worked out from
 * the score, update moves them while play lasts, and Ride passes them on at the machine's mouth
 * and at its stop. A drop's state decides who moves it: update for Falling and Riding, a routine
 * for Leaving and FallingOff. inMachine_ is the machine's lock, set by EnterMachine and cleared by
 * an answer or the end of an explosion; whatever arrives while it is set goes to FallOffTable.
 */
#include "story/vodovadi/radical_refinery/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/developer_build.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::radical_refinery {
namespace {

constexpr float kExplodeDelay = 0.23f, kExplodeSeconds = 1, kFallOffSeconds = 2, kFallOffDrift = 2, kFallOffTurn = 120;
constexpr float kConvertSeconds = 1;

}  // namespace

// A barrel that is still falling or already in the machine ignores the press. The spot is noted
// before the base class takes the press, so that LetGo has a place on the belt to put it back to.
void DropperObject::OnPress() {
  if (type != Type::Toxic || state != State::Riding) return;
  pickedAt = localPosition();
  GenericAnswerBoxes::OnPress();
}

// The question is closed and the tutorial set to stage 0 before DropMachine starts, since its
// first cube opens the question and moves the tutorial to stage 2.
void RefinerySettings::StartGame() {
  GenericSettings::StartGame();
  odds_ = ToxicOdds(maxToxicChance);
  ShowQuestion(false);
  keypad->onSubmit = [this] { InputAnswer(); };
  if (tutorial) tutorial->ChangeStage(0);
  StartRoutine(DropMachine());
}

Routine RefinerySettings::DropMachine() {
  // The first cube is already in the machine as play begins, so its question and the keys to answer it are there from
  // the first moment.
  const Ref<DropperObject> first = DropOne(false);
  first->SetPosition({stopX, beltTop, first->position().z});
  first->state = DropperObject::State::Riding;
  EnterMachine(first);
  for (;;) {
    if (reachedEndGame) {
      log::Debug("GAME OVER");
      co_return;
    }
    const float gap = DropGap(scoreCount);
    log::Debug("Drop gap {} at {} hundred points", gap, scoreCount / 100.f);
    co_await Seconds(gap);
    DropOne(odds_.NextIsToxic(Random()));
  }
}

// A cube's number is drawn with the score of this moment, so one dropped at 90 points keeps a
// whole part of 8 at most, even if the score has passed 100 when it is answered.
Ref<DropperObject> RefinerySettings::DropOne(bool toxic) {
  const Ref<Object> copy = Instantiate(toxic ? toxicTemplate : scrapTemplate);
  copy->SetPosition(dropStart);
  const Ref<DropperObject> drop = copy->Get<DropperObject>();
  drop->boxPos = copy->localPosition();
  drop->SlideBack = false;
  drop->grabable = toxic;
  drop->onLetGo = [this](Ref<GenericAnswerBoxes> let) { LetGo(let.As<DropperObject>()); };
  if (!toxic) {
    drop->scrap = NewScrap(scoreCount, Random());
    drop->label->text = ScrapLabel(drop->scrap, decimalSign);
    drop->tag->SetActive(false);
  }
  drops_.push_back(drop);
  PlayEffect("drop", 0.3f);
  return drop;
}

void RefinerySettings::update() {
  std::erase_if(drops_, [](const Ref<DropperObject>& drop) { return !drop; });
  if (!playing()) return;
  if constexpr (kDeveloperKeys) {
    if (input::KeyPressed("t")) DropOne(true);
    if (input::KeyPressed("s")) DropOne(false);
  }
  const float speed = BeltSpeed(baseSpeed, scoreCount), step = DeltaTime();
  for (const Ref<Object>& stripe : stripes) {
    Vec3 at = stripe->localPosition();
    at.x += speed * step;
    // Subtracting the span instead of going back to 0 keeps the overshoot, so the stripes hold
    // their distance: with a span of 25.2, 25.3 becomes 0.1.
    if (at.x > stripeSpan) at.x -= stripeSpan;
    stripe->SetLocalPosition(at);
  }
  for (const Ref<DropperObject>& drop : std::vector<Ref<DropperObject>>(drops_)) {
    if (!drop) continue;
    if (drop->state == DropperObject::State::Falling) {
      const Vec3 at = drop->position();
      if (at.y - fallSpeed * step > beltTop) {
        drop->SetPosition(at - Vec3{0, fallSpeed * step, 0});
      } else {
        drop->SetPosition({at.x, beltTop, at.z});
        drop->state = DropperObject::State::Riding;
        PlayEffect("land", 0.3f);
      }
    } else if (drop->state == DropperObject::State::Riding) {
      Ride(drop, speed * step);
    }
  }
}

// The machine is tested at the mouth and again at the stop, because two drops can pass the mouth
// while it is free, and only the first to halt gets it. The belt does not move a held barrel; it
// stays with the hand until it is past entranceX.
void RefinerySettings::Ride(const Ref<DropperObject>& drop, float distance) {
  if (drop->IsGrabbed()) {
    // A barrel held up to the machine's mouth is knocked out of the hand.
    if (drop->position().x < entranceX) return;
    drop->OnRelease();
    StartRoutine(FallOffTable(drop));
    return;
  }
  const Vec3 at = drop->position();
  const float next = at.x + distance;
  if (at.x < entranceX && next >= entranceX) {
    drop->grabable = false;
    if (inMachine_) {
      StartRoutine(FallOffTable(drop));
      return;
    }
  }
  if (next >= stopX) {
    drop->SetPosition({stopX, at.y, at.z});
    if (inMachine_) {
      StartRoutine(FallOffTable(drop));
    } else {
      EnterMachine(drop);
    }
    return;
  }
  drop->SetPosition({next, at.y, at.z});
}

// inMachine_ is set before ShowQuestion, which reads the cube's number from it. A barrel holds the
// machine too, for the 1.23 seconds of its explosion, but opens no question.
void RefinerySettings::EnterMachine(Ref<DropperObject> drop) {
  drop->state = DropperObject::State::InMachine;
  inMachine_ = drop;
  if (drop->type == DropperObject::Type::Toxic) {
    log::Debug("toxic explode");
    StartRoutine(ToxicExplode(drop));
    return;
  }
  drop->tag->SetActive(true);
  ShowQuestion(true);
  if (tutorial) tutorial->ChangeStage(2);
}

void RefinerySettings::ShowQuestion(bool shown) {
  questionPanel->SetActive(shown);
  keypad->object()->SetActive(shown);
  keypad->accepting = shown;
  typed->text = "";
  if (shown && inMachine_) {
    std::string text = "<b>" + ScrapLabel(inMachine_->scrap, decimalSign) + "</b>";
    if (!questionLead.empty()) text = questionLead + " " + text;
    question->text = text + " " + questionTail;
  }
}

void RefinerySettings::InputAnswer() {
  if (!playing() || !inMachine_ || inMachine_->type != DropperObject::Type::Scrap) return;
  const Ref<DropperObject> drop = inMachine_;
  // The texts must match exactly: 47 tenths want "5", so "05" or an empty box is wrong. This comes
  // before ShowQuestion, which clears the typed text.
  const bool right = typed->text == std::to_string(drop->scrap.answer());
  NewChallenge(right);
  GiveFeedback(machine->position() + Vec3{0, 0, -5}, right);
  // This frees the machine at once, while the gem is still on its way out; the local drop keeps
  // hold of the cube for the lines below.
  inMachine_ = {};
  ShowQuestion(false);
  if (right) {
    IncreaseScore(kRightPoints);
    StartRoutine(Pulse());
    StartRoutine(AnswerCorrect(drop));
    if (vorby) vorby->Play(kit::Move::Cheer);
  } else {
    IncreaseScore(-kWrongCost);
    PlayEffect("shatter", 0.4f);
    Destroy(drop->object());
    if (vorby) vorby->Play(kit::Move::Sad);
  }
}

void RefinerySettings::LetGo(Ref<DropperObject> drop) {
  const Vec2 at = drop->position().xy();
  // A barrel still held when the time runs out earns nothing more: the end page has the score already.
  if (playing() && drop->state == DropperObject::State::Riding && disposal.Contains(at)) {
    IncreaseScore(kRecycledPoints);
    NewChallenge(true);
    GiveFeedback(drop->position() + Vec3{0, 0, -5}, true);
    PlayEffect("bubble", 0.5f);
    Destroy(drop->object());
    if (tutorial) tutorial->ChangeStage(1);
    return;
  }
  // The barrel is still Riding and the belt did not move it while it was held, so it rides on from
  // the spot where it was picked up.
  drop->SetLocalPosition(drop->pickedAt);
}

Routine RefinerySettings::Pulse() {
  const Ref<Object> door = machineDoor;
  co_await Tween(0.3f, [=](float t) { door->SetLocalScale(1 + 0.08f * std::sin(t * 3.14159265f)); });
}

// The points go only after the swelling, and inMachine_ is cleared last, so drops that reach the
// machine during the blast fall off.
Routine RefinerySettings::ToxicExplode(Ref<DropperObject> drop) {
  StartRoutine(Pulse());
  co_await Seconds(kExplodeDelay);
  if (!drop) co_return;
  drop->state = DropperObject::State::Exploding;
  PlayEffect("boom", 0.6f);
  const Ref<Object> body = drop->body;
  co_await Tween(kExplodeSeconds, [=](float t) { body->SetLocalScale(1 + t * 0.6f); });
  IncreaseScore(-kExplodeCost);
  NewChallenge(false);
  GiveFeedback(machine->position() + Vec3{0, 0, -5}, false);
  if (vorby) vorby->Play(kit::Move::Sad);
  if (drop) Destroy(drop->object());
  inMachine_ = {};
}

// The motion is added up from frame times, not from the tween's value: in 2 seconds the drop goes
// about 4 units left.
Routine RefinerySettings::FallOffTable(Ref<DropperObject> drop) {
  if (drop->state == DropperObject::State::Exploding) co_return;
  drop->state = DropperObject::State::FallingOff;
  drop->grabable = false;
  PlayEffect("clang", 0.5f);
  IncreaseScore(-kFallOffCost);
  NewChallenge(false);
  const Ref<Object> object = drop->object();
  co_await Tween(kFallOffSeconds, [=, this](float) {
    const float step = DeltaTime();
    object->SetPosition(object->position() + Vec3{-kFallOffDrift * step, -fallSpeed * step, 0});
    object->SetLocalAngle(object->localAngle() + kFallOffTurn * step);
  });
  if (object) Destroy(object);
}

// Leaving takes the cube out of update's hands, so this routine moves it: right at the belt's
// speed to the bucket's x, then down to its y. The object is tested again after each NextFrame, as
// it may be gone by then.
Routine RefinerySettings::AnswerCorrect(Ref<DropperObject> drop) {
  drop->state = DropperObject::State::Leaving;
  drop->tag->SetActive(false);
  PlayEffect("sparkle", 0.5f);
  const Ref<Object> body = drop->body, gem = drop->gem;
  co_await Tween(kConvertSeconds, [=](float t) { body->SetLocalScale(1 - t); });
  body->SetActive(false);
  gem->SetActive(true);
  const Ref<Object> object = drop->object();
  while (object && object->position().x < bucket.x) {
    co_await NextFrame();
    if (object) object->SetPosition(object->position() + Vec3{BeltSpeed(baseSpeed, scoreCount) * DeltaTime(), 0, 0});
  }
  while (object && object->position().y > bucket.y) {
    co_await NextFrame();
    if (object) object->SetPosition(object->position() - Vec3{0, fallSpeed * DeltaTime(), 0});
  }
  PlayEffect("gem", 0.5f);
  if (object) Destroy(object);
}

}  // namespace vorby::vodovadi::radical_refinery
