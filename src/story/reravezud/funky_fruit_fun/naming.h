// Funky Fruit Fun's naming stages: the same fruit and cutting, but the pupil names the two dots at the ends of a line
// (such as "red star" and "blue moon") instead of drawing it. Stage 2 drags the words into the two boxes, stage 3 types
// them; a tap on a box's colour changes it, and "Cut" draws the named line, which is judged and cut as a drawn one.
#pragma once

#include <array>

#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/answer_typing.h"
#include "story/reravezud/funky_fruit_fun/controller.h"

namespace vorby::reravezud::funky_fruit_fun {

/// A word of the word bank, dragged into one of the two boxes.
class W1L9S2AnswerBoxes : public GenericAnswerBoxes {
 public:
  int ID = 0;  ///< the thing that it names
};

class W1L9S2Settings : public W1L9S1Settings {
 public:
  // Set by the scene.
  bool Stage3 = false;                          ///< the words are typed
  std::array<Ref<GenericSelection>, 2> slots;   ///< the two boxes, from the first end of the line to the second
  std::array<Ref<GenericMenus>, 2> colourKeys;  ///< beside each box, showing its colour word
  Ref<GenericMenus> cutKey;                     ///< "Cut"
  std::array<Ref<Sprite>, 2> slotMarkers;       ///< the picture of what each box names, once it names something

  /// The words of the eight things, and of the two colours.
  std::vector<std::string> values;
  std::array<std::string, 2> colourWords;
  /// The colour of each box: 0 the first, 1 the second.
  std::array<int, 2> colours{};
  /// The label that each box names, or `kNoLabel`.
  std::array<int, 2> choice{kNoLabel, kNoLabel};

  void Start() override;

  /// A word was dropped into a box.
  void UpdateWordbank(int slot, int thing);
  /// A box's colour key: the box takes the other colour, and what it names the same thing in that colour.
  void ToggleColour(int slot);
  /// Matches what a box shows against the words: the label that it names, or none when nothing matches.
  void UpdateText(int slot);
  /// "Cut": the line between the two named dots is drawn and judged.
  void TextCut();

  /// The words of a box, as shown.
  const std::string& SlotText(int slot) const;

 protected:
  Picture MarkerFor(int dot) const override;

 private:
  void ShowSlot(int slot);
  void PulseCut(bool on);
  /// Both boxes are empty again, and the first is the one typed into.
  void ClearSlots();
};

/// Types the keys into the box that was tapped last, and has the game match each change.
class W1L9S3Typing : public AnswerTyping {
 public:
  Ref<W1L9S2Settings> game;

  void InputKey(const std::string& key) override;
};

}  // namespace vorby::reravezud::funky_fruit_fun
