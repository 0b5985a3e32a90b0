#pragma once

#include "engine/text/label.h"

namespace vorby::heim::dragon_crossing {

class DragonSettings;

/// The card on its side that carries its option, and the room for the option's words, which keep a margin to either
/// side of them.
inline constexpr Vec2 kCardSize{4.9, 1.55}, kOptionBox{4.4, 1.55};

/// Flies round and round its row with an option on its side. Its origin is on its back, where Vorby stands.
class Dragon : public Component {
 public:
  Ref<DragonSettings> gameSettings;
  int direction = 1;
  float speed = 0;           ///< units a second, before the game's multiplier
  float max = 0, spawn = 0;  ///< on passing the first x it goes back to the second
  Ref<Object> figure;        ///< all that is seen of it
  Ref<Sprite> wing;
  /// On a card, which shows only while the dragon can be landed on and all of the card is on the screen.
  Ref<Label> optionText;

  /// Shows it at its full size, with a new option.
  void ResetDragon(std::string option);
  /// It keeps its place in the row, but cannot be landed on.
  void HideDragon() { figure->SetActive(false); }
  /// Shrinks away with its rider, and is hidden.
  Routine Sink(float seconds);

  /// Whether it is in the row and not faded away at a side.
  bool usable() const;

  void Update() override;

 private:
  void Drift();
  void Flap();
  bool Catches(Vec3 feet) const;
};

}  // namespace vorby::heim::dragon_crossing
