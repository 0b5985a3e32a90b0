/*
 * Runs small prop behaviours from a call, a tap or the frame update. The bob and the row work out
 * their state afresh from the clock or from positions, while the bubble source keeps a countdown
 * and hands each bubble to its own routine, which destroys it at the end.
 */
#include "story/common/scene_props.h"

#include "engine/animation/tween.h"
#include "framework/effects/animation_switches.h"

namespace vorby::props {
namespace {

constexpr size_t kShortestHiddenRow = 4;
constexpr float kSwellSeconds = 0.5f, kBurstSeconds = 0.3f, kBurstScale = 1.6f;

}  // namespace

void MoveUp::Lift(float height) {
  if (!mover || mover->Moving) return log::Debug("can't move");
  // Set before the move starts, so that the mover already has its callback when the routine runs.
  mover->MyDelegate = Call(this, &MoveUp::DestoryMe);
  StartRoutine(mover->MoveMe(position() + Vec3{0, height}));
}

void ToggleBoxes::OnTap() {
  if (const Ref<Object> player = FindWithTag("Player")) player->Send("SetBoxes", Status);
}

void Floating::Update() {
  if (AnimationsOff()) return;
  Vec3 place = localPosition();
  place.y = y0_ + Amplitude * std::sin(Speed * SceneTime());
  SetLocalPosition(place);
}

void RenderRow::Update() {
  // A shorter row is left as it is, neither hidden nor shown.
  if (!Dropper || Renderers.size() < kShortestHiddenRow) return;
  const bool shown = std::abs(position().y - Dropper->position().y) > RenderDistance;
  for (const Ref<Sprite>& sprite : Renderers) sprite->SetEnabled(shown);
}

void SpawnBubbles::Update() {
  untilNext_ -= DeltaTime();
  // The countdown runs on while animations are off, so a bubble that fell due meanwhile comes as
  // soon as they are back.
  if (!BubblePrefab || AnimationsOff() || untilNext_ >= 0) return;
  untilNext_ = Decor().Real(Delay.x, Delay.y);
  const Vec3 place = position() + Vec3{Decor().Real(-Width, Width), 0};
  StartRoutine(Bubble(InstantiateAt(BubblePrefab, place, this), Decor().Real(1, Height)));
}

Routine SpawnBubbles::Bubble(Ref<Object> bubble, float rise) {
  co_await PopIn(bubble, kSwellSeconds);
  co_await MoveTo(bubble, bubble->localPosition() + Vec3{0, rise}, speed, Ease::Linear);
  // Not awaited, so the fade runs alongside the swelling below, which takes equally long.
  StartRoutine(FadeTo(bubble, 0, kBurstSeconds));
  co_await ScaleTo(bubble, kBurstScale, kBurstSeconds);
  Destroy(bubble);
}

}  // namespace vorby::props
