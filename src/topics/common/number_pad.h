// The keypad, and the boxes that it types into.
#pragma once

#include "engine/text/label.h"
#include "topics/common/answer_pad.h"

namespace vorby {
class Keypad;
}

namespace vorby::topics {

class NumberPad : public AnswerPad {
 public:
  explicit NumberPad(NumberEntry entry) : entry_(std::move(entry)) {}
  void Build();

  const std::vector<Ref<Label>>& boxes() const { return boxes_; }

  Rect cardArea() const override;
  Vec2 listenPlace() const override;
  void Reveal() override;

 private:
  void AddKeypad();
  void AddSwapKey();
  /// The key's two small rows, the keypad's top and bottom ones, in the order the keypad shows them.
  void ShowSwapRows();
  void AddForm();
  /// Each adds a piece of the form, centred on the origin of `slot`, and returns its width.
  float AddInline(Ref<Node> slot, const std::string& text, float height);
  float AddStacked(Ref<Node> slot, const std::string& word);
  float AddBox(Ref<Node> slot, float height);

  int Limit(int box) const;
  bool KeepsZeros(int box) const;
  void Select(int box);
  void Type(const std::string& character);
  void Delete();
  void Submit();
  /// Whether what was typed into the boxes is that accepted answer.
  bool Matches(const NumberEntry::Boxes& typed, const NumberEntry::Boxes& accepted) const;
  void SwapNumbers();

  NumberEntry entry_;
  Ref<Keypad> keypad_;
  std::vector<Ref<Label>> rowsOnKey_;
  std::vector<Ref<Label>> boxes_;
  int selected_ = 0;
};

}  // namespace vorby::topics
