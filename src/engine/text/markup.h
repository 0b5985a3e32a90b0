// Reads the tags of a label's text (label.h lists them) into characters that each carry their own style.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace vorby::text {

struct Style {
  bool bold = false, italic = false, underlined = false, struck = false;
  /// Times the label's font size.
  float size = 1;
  /// 1 for a superscript, -1 for a subscript.
  int script = 0;
  /// Nothing means the label's own.
  std::optional<Colour> colour;
  float alpha = 1;
};

/// What a character is part of. `FractionGap` is the space between a whole number and its fraction.
enum class Role { Text, Picture, FractionGap, Numerator, FractionBar, Denominator };

struct Character {
  char32_t code;
  Role role;
  Style style;
};

struct StyledText {
  std::vector<Character> characters;
  /// The resources of the characters that are pictures, in order.
  std::vector<std::string> pictures;

  /// As UTF-8, without the pictures.
  std::string Plain() const;
};

/// `fontSize` is what a size tag's own figure is measured against. The signs of sums come out as a teacher writes them
/// (see `WriteMathsSigns`).
StyledText ReadMarkup(std::string_view text, bool bold, float fontSize);
/// A letter x between two numbers becomes a times sign, and a hyphen a minus sign where it stands before a number
/// (after a space, a bracket, a comma or nothing) or between two numbers with a space either side: "9 x 11" reads "9 ×
/// 11", "at -18°" "at −18°" and "12 - 5" "12 − 5". A "?", "□", "_" or a fraction counts as a number. Words stay as they
/// are written: "twenty-one", "x-axis", "1-4" and "Box x".
void WriteMathsSigns(std::vector<Character>& characters);
/// The same for a text whose tags are to be printed.
StyledText ReadLiterally(std::string_view text, bool bold);

}  // namespace vorby::text
