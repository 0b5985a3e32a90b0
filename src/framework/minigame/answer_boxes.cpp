/*
 * Carries an answer from the pupil's hand to a box or a slot. The answer keeps its own grabbed and
 * let-go flags and its slide home; boxes watch those flags to notice a drop, and a slot checks
 * them as the answer touches it. The hint helpers share one table, so that letters given away and
 * points paid move together with the score.
 */
#include "framework/minigame/answer_boxes.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/minigame/answer_typing.h"
#include "framework/minigame/generic_settings.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"

namespace vorby {
namespace {

constexpr float kSlideSpeed = 20;
constexpr int kHeldOrder = 50;
constexpr int kSlotScore = 10;

/// How many tenths of a word are given away at that score.
int HintTenths(int score) { return score < 100 ? 5 : score < 200 ? 3 : score < kSecondGemScore ? 1 : 0; }
// Adding 9 before the division rounds up: 7 letters at 5 tenths give 44 / 10, which is 4.
int TenthsRoundedUp(int count, int tenths) { return (count * tenths + 9) / 10; }

}  // namespace

std::string GenericAnswerBoxes::text() const {
  const Ref<Label> label = GetInChildren<Label>();
  return label ? label->text : "";
}

void GenericAnswerBoxes::Start() {
  // Overwrites any home set before Start; one set later holds, and a running slide follows it.
  boxPos = localPosition();
  if (!Get<BodyBase>()) AddKinematicBody(this);
}

void GenericAnswerBoxes::OnEnable() {
  // Hidden on its way home, or in the pupil's hand.
  if (isGrabbed_ || isLetGo_) {
    // A grab broken off by hiding ends here without a call to `onLetGo`.
    isGrabbed_ = false;
    if (SlideBack) Return();
  }
}

void GenericAnswerBoxes::Update() {
  // Clearing `SlideBack` during a slide leaves the answer where it has got to.
  if (!SlideBack && !slide_.done()) {
    slide_.Stop();
    SetOrder(restingOrder);
  }
  if (fallSpeed > 0) Move({0, -fallSpeed * DeltaTime()});
}

void GenericAnswerBoxes::OnPress() {
  if (!grabable) return;
  // A press can catch the answer on its way home; the slide would otherwise pull against the hand.
  slide_.Stop();
  isGrabbed_ = true;
  isLetGo_ = false;
  // Keeps the point that was gripped under the pointer, so the answer does not jump to centre
  // itself.
  offset_ = position() - PointerAt(this);
  // An answer resting at 60 is held at 61, one resting at 0 at 50.
  SetOrder(std::max(kHeldOrder, restingOrder + 1));
  PlayEffect("pick-up");
}

void GenericAnswerBoxes::OnDrag() {
  if (!grabable || !isGrabbed_) return;
  // Without limits the answer waits where it is while the pointer is off the stage; with them it
  // goes to the nearest point allowed.
  if (!limits && !kStage.Contains(input::PointerPosition())) return;
  Vec2 target = (PointerAt(this) + offset_).xy();
  if (limits) target = NearestIn(*limits, target);
  const Vec3 now = position();
  SetPosition({horizontal ? target.x : now.x, vertical ? target.y : now.y, now.z});
}

void GenericAnswerBoxes::OnRelease() {
  // Makes a second release, or one with no grab before it, do nothing.
  if (!std::exchange(isGrabbed_, false)) return;
  isLetGo_ = true;
  // The flags are already up to date for the callback, and `SlideBack` is read only afterwards, so
  // the callback can clear it to keep the answer where it was dropped.
  if (onLetGo) onLetGo(this);
  if (SlideBack)
    Return();
  else
    SetOrder(restingOrder);
}

void GenericAnswerBoxes::Return() {
  slide_.Stop();
  slide_ = StartRoutine(Slide());
}

Routine GenericAnswerBoxes::Slide() {
  while (localPosition() != boxPos) {
    co_await NextFrame();
    SetLocalPosition(MoveTowards(localPosition(), boxPos, kSlideSpeed * speedMod * DeltaTime()));
  }
  SetOrder(restingOrder);
}

void GenericBoxes::OnTriggerStay(Ref<Collider> other) {
  const auto answer = other->GetInParents<GenericAnswerBoxes>();
  // A held answer replaces one lying in the box, but a lying one never pushes out the current one.
  if (answer && (!hover || answer->IsGrabbed())) hover = answer;
}

void GenericBoxes::OnTriggerExit(Ref<Collider> other) {
  if (other->IsInside(hover)) hover = {};
}

void GenericBoxes::Update() {
  // True only in the frame after a hold ends: held at the last update and not at this one. The
  // exchange must run every frame to keep that memory fresh.
  const bool dropped = std::exchange(hoverWasHeld_, hover && hover->IsGrabbed()) && hover && !hover->IsGrabbed();
  // An answer already due for destruction, perhaps taken by another box, is not taken twice.
  if (!dropped || IsDoomed(hover)) return;
  // An answer that touches two boxes goes into the nearer.
  const auto distanceFrom = [&](Ref<GenericBoxes> box) {
    return Distance(box->position().xy(), hover->position().xy());
  };
  for (const Ref<GenericBoxes>& box : FindAll<GenericBoxes>()) {
    if (box->live() && box->hover == hover && distanceFrom(box) < distanceFrom(this)) return;
  }
  TriggerAction();
}

void GenericBoxes::TriggerAction() {
  if (!hover) return;
  // Copied first, since `onDrop` needs the words after the answer has been destroyed.
  const std::string text = hover->text();
  if (const Ref<Label> shown = label ? label : GetInChildren<Label>()) shown->text = text;
  PlayEffect("drop");
  if (destroy) Destroy(hover);
  if (onDrop) onDrop(this, text);
  if (reciver) reciver->Broadcast("UpdateWordbank", Ref(this));
}

void GenericSelection::SetMark(Mark mark) {
  // Indexed by `Mark`, so the order must match None, Selected, Right, Wrong.
  constexpr Colour kColours[] = {kWhite, kit::kCalm, kit::kGo, kit::kAttention};
  mark_ = mark;
  if (background) background->colour = kColours[static_cast<int>(mark)];
}

void GenericSelection::OnTap() {
  const Ref<AnswerTyping> typing = AnswerTyping::Current();
  if (text && typing) typing->SetTextmesh(text, this);
}

void GenericSelection::Triggered(Ref<Collider> answer) {
  const Ref<GenericSettings> game = GenericSettings::Current();
  const auto dragged = answer->Get<GenericAnswerBoxes>();
  // An answer still in the hand does not score by passing through, and an untagged one cannot
  // match an empty correct answer.
  if (!dragged || !dragged->IsLetGo() || answer->tag().empty() || answer->tag() != game->CorrectAnswer()) return;
  game->AddPoints(kSlotScore);
  SetMark(Mark::Right);
  game->Answer();
  Destroy(answer);
}

std::string GenericSelection::GetPartialFill(std::string_view answer, int score) {
  return Substring(answer, 0, TenthsRoundedUp(CharacterCount(answer), HintTenths(score)));
}

int GenericSelection::GetLetterScore(std::string_view answer, int score, int baseScore) {
  if (score >= kSecondGemScore) return 0;
  // Pays for the tenths not hinted: at score 150, 7 letters with a base of 2 count as 5 and give
  // 10.
  return baseScore * TenthsRoundedUp(CharacterCount(answer), 10 - HintTenths(score));
}

}  // namespace vorby
