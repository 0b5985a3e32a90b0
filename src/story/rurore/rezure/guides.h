// The three ways in which the temple tells the pupil where the mirrors belong.
#pragma once

#include <functional>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "story/rurore/rezure/room.h"

namespace vorby::rurore::rezure {

class Guide : public Component {
 public:
  /// A new room has been built, whose Y axis counts in steps of `multiplier`.
  virtual void Show(const Room& room, int multiplier) = 0;
};

/// A table of every mirror's X value and right Y value, on a card that grows to the right as columns come.
class TableGuide : public Guide {
 public:
  Ref<Object> cells;  ///< its origin is the middle of the first column
  Ref<Panel> card;    ///< a child of the table's object, whose left edge stays where it is

  void Show(const Room& room, int multiplier) override;
};

/// A bar chart and a pie chart of how many mirrors belong on odd and on even rows.
class BarDisplay : public Component {
 public:
  static constexpr Colour kOddColour = Hex(0x3F8CE8), kEvenColour = Hex(0xF0605A);
  static constexpr float kBarWidth = 1.1f;

  /// Both parts are placed from their parent, which lies on the base line.
  struct Bar {
    Ref<Panel> column;
    Ref<Label> count;
  };
  Bar odd, even;
  Ref<Drawing> pie;

  void SpawnBars(int odds, int evens);
};

/// Four clues about the one displaced mirror, browsed with two arrows.
class ClueGuide : public Guide {
 public:
  Ref<Label> clue, pageNumber;
  Ref<BarDisplay> chart;

  void Show(const Room& room, int multiplier) override;
  void NextClue() { UpdateClue(clueIndex_ + 1); }
  void LastClue() { UpdateClue(clueIndex_ + kClueCount - 1); }

 private:
  void UpdateClue(int index);

  Room room_;
  int clueIndex_ = 0;
};

/// A spoken instruction.
class VoiceGuide : public Guide {
 public:
  /// Shows the instruction on a machine that has no voice; on one that has, what to do next: listen, then move.
  Ref<Label> subtitle;
  /// Called when the pupil listens, so that the first steps can go on to the arrows.
  std::function<void()> onListen;

  void Show(const Room& room, int multiplier) override;
  void Listen();

 private:
  std::string instruction_;
};

}  // namespace vorby::rurore::rezure
