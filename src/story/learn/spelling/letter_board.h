#pragma once

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"

namespace vorby::learn::spelling {

/// A letter tile.
class FourRoundsDragWord : public GenericAnswerBoxes {
 public:
  Ref<Panel> face;
  Ref<Label> letter;

  void SetColour(Colour colour);
};

/// A place for one letter of the word.
class FourRoundsLetterHolder : public Component {
 public:
  Ref<FourRoundsDragWord> tile;
};

/// A row of holders, and under it a word's letters to drag onto them.
class LetterBoard : public Component {
 public:
  void Deal(const std::string& word);
  /// The letters on the holders; an empty holder adds nothing.
  std::string Spelt() const;
  /// Turns the tiles red, and lets go of them.
  void ShowWrong();
  /// Lays the word out on the holders, in green.
  void ShowRight(const std::string& word);

 private:
  void AddTile(const std::string& letter, Vec2 place);
  void Drop(Ref<FourRoundsDragWord> tile);

  std::vector<Ref<FourRoundsLetterHolder>> holders_;
  std::vector<Ref<FourRoundsDragWord>> tiles_;
};

}  // namespace vorby::learn::spelling
