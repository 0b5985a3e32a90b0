// Sets a text in lines, shrinking it to fit its box. It needs no scene and draws nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/clusters.h"
#include "engine/text/layout_options.h"

namespace vorby::text {

/// The size of the em, in local units, at font size 1.
inline constexpr float kUnitsPerFontSize = 0.1f;

/// A fraction's bar, or a line under or through some characters.
struct Stroke {
  Rect area;
  int character;  ///< whose style it has
};

/// Lengths are in the label's local units.
struct Layout {
  StyledText text;
  std::vector<Rect> boxes;  ///< one for each of the text's characters
  std::vector<PlacedGlyph> glyphs;
  std::vector<Stroke> strokes;
  Rect bounds;
  int lineCount = 0;
  float fontSize = 0;
  /// Also when a word had to be cut in two.
  bool overflows = false;
};

Layout LayOut(std::string_view text, const LayoutOptions& options);

}  // namespace vorby::text
