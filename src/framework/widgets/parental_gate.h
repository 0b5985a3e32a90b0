// The question that stands before anything meant for a grown-up: a purchase, or a page outside the game. A young
// child is not expected to know its answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"

namespace vorby {

/// Asks one of five questions of general knowledge for grown-ups, from the home edition's table, each with four answers
/// of which the first is right.
class ParentalGate : public Component {
 public:
  Ref<Label> title, question;
  std::vector<Ref<GenericMenus>> answers;  ///< four buttons, each with a label

  /// Shows a new question, its answers in a new order. A right answer hides the gate and calls `passed`; a wrong
  /// one hides it and calls `failed`.
  void Open(std::function<void()> passed, std::function<void()> failed = {});
  /// Called by the answer buttons.
  void Answer(bool right);
  /// Hides it, calling neither: its close button and Escape.
  void Cancel();

 private:
  std::function<void()> passed_, failed_;
};

/// A hidden gate on its own overlay.
Ref<ParentalGate> AddParentalGate(Ref<Node> parent);

}  // namespace vorby
