// Typing into answer slots, for the games that have them.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorby {

class GenericSelection;
class Label;

/// Types a keypad's keys into the answer slot that was tapped last. A game with typed slots adds it beside its
/// controller on "Player"; a `GenericSelection` that is tapped in a game without it is not typed into.
class AnswerTyping : public Component {
 public:
  /// The game on whose object it is; empty in a scene that has none.
  static Ref<AnswerTyping> Current();

  /// Makes that slot the one typed into, and marks it, unless it is already right.
  virtual void SetTextmesh(Ref<Label> text, Ref<GenericSelection> relatedSelection);
  /// Marks the slot typed into as right or wrong.
  virtual void AnswerAttempt(bool success);
  /// A character, "Delete" or "Clear". A character past the slot's `characterLimit` is dropped.
  virtual void InputKey(const std::string& key);

  Ref<Label> currentText;
  Ref<GenericSelection> selection;
};

}  // namespace vorby
