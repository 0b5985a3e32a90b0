// The magic gem, the slots that it is dragged to, and the wires between them.
#pragma once

#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"

namespace vorby::meso::crystal_calculations {

inline constexpr float kGemSize = 1.8f;
inline constexpr char kGemPicture[] = "art/meso/crystal_calculations/crystal";

/// The gem in the statue's mouth. Once it is let go, another drops into its place.
class Gem : public GenericAnswerBoxes {
 public:
  Ref<Sprite> picture;

  /// Vanishes, and is back after that many seconds.
  void Renew(float seconds);
  void OnPress() override;

 private:
  Routine DropIn(float afterSeconds);
};

/// A numbered slot.
class WireBox : public Component {
 public:
  int number = 0;
  bool onTheLeft = false;
  Ref<Label> label;
  Ref<Node> gem;  ///< the one that is set in it, if any

  /// Sets a gem in it, which can be tapped.
  void SetGem(std::function<void()> onTap);
  /// Lets its gem fall away.
  void RemoveGem();
};

/// A bolt between a slot of each column.
struct Wire {
  Ref<WireBox> left, right;
  Ref<Node> bolts;

  bool contains(Ref<WireBox> slot) const { return slot == left || slot == right; }
  int result() const { return left->number * right->number; }
  void Remove() const;
};

}  // namespace vorby::meso::crystal_calculations
