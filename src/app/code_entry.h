// Two small pieces of the hub: the box for a worksheet's code, and the teacher's switch for the pet.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

class TextField;

namespace app {

/// A pop-up in which the pupil types a worksheet's code. The save object looks it up, and tells the hub the outcome.
class CodeInputScreen : public Component {
 public:
  Ref<Object> box;
  Ref<TextField> inputField;

  void OpenBox();
  void CloseBox();
  void EnterCode();

 private:
  RoutineHandle lookingUp_;
};

/// It starts closed. The hub's request pop-up must lie over it: later in the tree, or of a higher order.
Ref<CodeInputScreen> CodeEntry(Ref<Node> parent);

/// Disables the button on its object when the teacher has switched the pet off for the class.
class DisableVadoriraru : public Component {
 public:
  void OnEnable() override;
};

}  // namespace app
}  // namespace vorby
