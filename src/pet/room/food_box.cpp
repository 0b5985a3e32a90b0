/*
 * Shows the foods that the pupil owns in a grid and lets them be dragged to the pet. Each opening
 * through `Toggle` rebuilds the grid from `PetStats`, and `SetupFood` puts a `FoodObject` on the
 * cells that the pet may have now. A release over the pet hands the food to `ZuraAI::FeedVorby`,
 * which may refuse it; the box closes once a food is accepted.
 */
#include "pet/room/food_box.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "framework/motion/travel.h"
#include "pet/room/zura_ai.h"
#include "texts/app_words.h"

namespace vorby::pet {
namespace {

constexpr Vec2 kCardCentre{6.1, 9.2}, kCardSize{11, 12.4};
constexpr int kColumns = 4;
constexpr Vec2 kCell{2.5, 2.6};
constexpr float kOpeningSeconds = 0.4f, kClosingSeconds = 0.3f;
/// A food that is let go this near to the pet is given to it.
constexpr float kReach = 1.5f;

bool IsNear(Rect area, Vec2 point) {
  // Measured from the nearest point of the area, so the reach is rounded at the corners: a drop
  // 1.2 to the side and 1.2 above a corner is about 1.7 away and misses.
  const Vec2 nearest = NearestIn(area, point);
  return Distance(nearest, point) <= kReach;
}

}  // namespace

void FoodBox::Toggle() {
  // Reopening during `Shrink` would let that routine hide the card again at its end.
  if (moving()) return;
  if (open_) return Close();
  open_ = true;
  card->SetLocalScale(0);
  card->SetActive(true);
  SetupFood();
  growing_ = StartRoutine(ScaleTo(card, 1, kOpeningSeconds, Ease::Back));
}

void FoodBox::Close() {
  // A second call changes nothing, so `ZuraAI::MenuGoBack` can call this whether the box is open
  // or not.
  if (!std::exchange(open_, false)) return;
  // The box may be closed while it still grows; two routines would then scale the card against
  // each other.
  growing_.Stop();
  growing_ = StartRoutine(Shrink());
}

Routine FoodBox::Shrink() {
  co_await ScaleTo(card, 0, kClosingSeconds, Ease::In);
  card->SetActive(false);
}

void FoodBox::SetupFood() {
  list->Clear();
  int count = 0;
  Vec2 row;
  for (const ZuraCollectable& item : PetStats().collectables) {
    const Food* food = FoodStorage::FindFood(item.accessory_key);
    // Skipped items do not raise `count`, so they leave no gaps in the grid.
    if (!food || item.quantity <= 0) continue;
    const int column = count++ % kColumns;
    // The fifth food has a count of 4 and so column 0, which starts a new row; the next three
    // share it.
    if (column == 0) row = list->NextPlace(kCell.y);
    const Ref<Object> cell =
        NewObject(list->content, food->id, row + Vec2{kit::FromMiddle(column, kColumns) * kCell.x, 0});
    AddSprite(cell, food->picture, {0, 0.35}, 1.8f);
    AddLabel(cell, fmt::format("×{}", item.quantity), {0, -0.9}, {.size = 6});
    const bool allowed = PetStats().state > LifeState::Baby || food->isBabyDrink();
    cell->SetGrey(!allowed);
    // A greyed food stays in view, but gets no box and no `FoodObject`, so it cannot be dragged.
    if (!allowed) continue;
    AddBox(cell, kCell);
    const auto portion = cell->Add<FoodObject>();
    portion->box = this;
    portion->food = *food;
  }
  emptyNotice->SetActive(count == 0);
}

void FoodObject::OnPress() {
  PlayOneShot("audio/effects/pick-up");
  // The picture has no parent, so it does not go with the cell; release, cancelling and disabling
  // each destroy it.
  carried_ = AddSprite({}, food.picture, input::PointerPosition(), 2.6f);
  carried_->SetLayer(Layer::Menu);
}

void FoodObject::OnDrag() {
  if (carried_) carried_->SetPosition(input::PointerPosition());
}

void FoodObject::OnRelease() {
  Destroy(carried_);
  const bool onPet = IsNear(box->ai->vorby->Get<Collider>()->bounds(), input::PointerPosition());
  // `FeedVorby` stands last because it starts the meal, which must not happen for a drop that
  // misses or after the box has closed.
  if (onPet && box->isOpen() && box->ai->FeedVorby(food)) box->Close();
}

Ref<FoodBox> AddFoodBox(Ref<Node> parent, Ref<ZuraAI> ai) {
  const auto box = NewObject(parent, "FoodBox")->Add<FoodBox>();
  box->ai = ai;
  box->card = kit::Card(box, kCardCentre, kCardSize)->object();
  AddBox(box->card, kCardSize);
  AddLabel(box->card, AppText("Drag a food to your pet"), {-0.8, 5.2}, {.size = 7, .box = {8.4, 1.4}})->wrap = false;
  kit::IconButton(box->card, {4.4, 5.2}, "CloseFoodBox", "close", kit::kStop, kit::kLeastTarget)
      ->OnTap(box, &FoodBox::Close);
  // The height comes to 10.5, room for four rows of cells.
  box->list = kit::ScrollList(box->card, {0, -0.7}, {kCardSize.x - 0.2f, 4 * kCell.y + 0.1f});
  box->emptyNotice = NewObject(box->card, "NoFood");
  AddSprite(box->emptyNotice, "stock/fork-and-knife-with-plate", {0, 1.2}, 4.5f);
  AddLabel(box->emptyNotice, AppText("No food left!\nBuy some in the Shop."), {0, -2.8}, {.bold = false});
  box->card->SetActive(false);
  return box;
}

}  // namespace vorby::pet
