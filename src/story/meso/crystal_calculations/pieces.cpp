/*
 * Moves the gems: the one in the mouth is hidden and dropped in anew by Renew, while those set in
 * slots stay until RemoveGem lets them fall, singly or through Wire::Remove.
 */
#include "story/meso/crystal_calculations/pieces.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "framework/kit/buttons.h"

namespace vorby::meso::crystal_calculations {
namespace {

constexpr Vec3 kDropFrom{0, 0.9}, kFallAway{0, -18};
constexpr float kDropSeconds = 0.5f, kFallSeconds = 1.2f;

}  // namespace

void Gem::Renew(float seconds) {
  // An earlier drop is stopped first, or two routines would move the gem at once.
  StopAllRoutines();
  StartRoutine(DropIn(seconds));
}

Routine Gem::DropIn(float afterSeconds) {
  grabable = false;
  picture->SetActive(false);
  SetLocalPosition(boxPos + kDropFrom);
  co_await Seconds(afterSeconds);
  grabable = true;
  picture->SetActive(true);
  co_await MoveTo(this, boxPos, kDropSeconds, Ease::Bounce);
}

void Gem::OnPress() {
  // During the bounce the drop must stop, or it would pull the gem from the pupil's hand; during
  // the wait it must go on, or the gem would not come back.
  if (grabable) StopAllRoutines();
  GenericAnswerBoxes::OnPress();
}

void WireBox::SetGem(std::function<void()> onTap) {
  gem = AddSprite(this, kGemPicture, {}, kGemSize);
  gem->SetOrder(1);
  kit::MakeTappable(gem, {kGemSize, kGemSize})->OnTap(std::move(onTap));
}

void WireBox::RemoveGem() {
  // Emptying the slot at once lets it take a new gem while the old one falls. There must be a gem
  // to remove.
  const Ref<Node> falling = std::exchange(gem, {});
  falling->Get<Collider>()->SetEnabled(false);
  StartRoutine(MoveTo(falling, kFallAway, kFallSeconds, Ease::In));
  Destroy(falling, kFallSeconds);
}

void Wire::Remove() const {
  left->RemoveGem();
  right->RemoveGem();
  Destroy(bolts);
}

}  // namespace vorby::meso::crystal_calculations
