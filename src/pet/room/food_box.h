#pragma once

#include "framework/widgets/scroll_view.h"
#include "pet/catalogue.h"

namespace vorby::pet {

class ZuraAI;

/// The food that the pupil owns, to be dragged to the pet.
class FoodBox : public Component {
 public:
  Ref<ZuraAI> ai;
  Ref<Object> card, emptyNotice;
  Ref<CustomScrollView> list;

  bool isOpen() const { return open_; }
  bool moving() const { return !growing_.done(); }
  /// Opens or closes it, unless it is still moving.
  void Toggle();
  void Close();

 private:
  void SetupFood();
  Routine Shrink();

  bool open_ = false;
  RoutineHandle growing_;
};

/// One food in the box. A drag carries a portion, and a drop on the pet feeds it.
class FoodObject : public Component {
 public:
  Ref<FoodBox> box;
  Food food;

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { Destroy(carried_); }
  void OnDisable() override { Destroy(carried_); }

 private:
  Ref<Sprite> carried_;
};

Ref<FoodBox> AddFoodBox(Ref<Node> parent, Ref<ZuraAI> ai);

}  // namespace vorby::pet
