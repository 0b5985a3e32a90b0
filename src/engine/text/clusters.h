// Turns styled characters into the smallest pieces that a line is made of. Lengths are in ems of the label's font size.
#pragma once

#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace vorby::text {

/// From one baseline to the next, in plain text.
inline constexpr float kLineHeight = 1.25f;

struct PlacedGlyph {
  Face face;
  uint32_t index;
  Vec2 pen;
  float size;     ///< of its em
  int character;  ///< whose style it has
};

/// A letter with its accents, a space, a picture or a whole fraction: what is never divided between lines.
struct Cluster {
  enum class Kind { Ink, Space, Tab, LineEnd };

  Kind kind = Kind::Ink;
  int firstCharacter = 0, endCharacter = 0;
  int firstGlyph = 0, endGlyph = 0;
  float width = 0;
  float ascent = 0, descent = 0;  ///< the room it needs above and below the baseline
  bool mayBreakAfter = false;
  /// How deeply it is nested in changes of direction: odd runs from right to left.
  int level = 0;
  bool inRightToLeftParagraph = false;
};

/// Glyphs and boxes are placed from the left end of their own cluster's baseline.
struct ClusteredText {
  std::vector<Cluster> clusters;  ///< in reading order
  std::vector<PlacedGlyph> glyphs;
  /// One for each character. That of a fraction's "/" is the bar, that of a picture its frame.
  std::vector<Rect> boxes;
};

ClusteredText MakeClusters(const std::vector<Character>& characters, float letterSpacing);

}  // namespace vorby::text
