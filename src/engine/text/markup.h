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

/// `fontSize` is what a size tag's own figure is measured against.
StyledText ReadMarkup(std::string_view text, bool bold, float fontSize);
/// The same for a text whose tags are to be printed.
StyledText ReadLiterally(std::string_view text, bool bold);

}  // namespace vorby::text
