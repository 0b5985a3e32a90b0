// The game's four typefaces: which one has a character, how a run of characters is shaped, and what a glyph looks like.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace vorby::text {

enum class Face : uint8_t { Regular, Bold, Arabic, Symbols };

/// The height of the capitals and digits, in ems.
inline constexpr float kCapHeight = 0.712f;

bool HasCharacter(Face face, char32_t code);
/// The reading face when it has the character, and otherwise the first of the others that does.
Face FaceFor(char32_t code, bool bold);

/// Lengths are in ems.
struct ShapedGlyph {
  uint32_t index;  ///< in its face
  int character;   ///< the first of the run's characters that it shows
  float advance;
  Vec2 offset;
};

/// The glyphs from left to right. The result lasts until the next call.
const std::vector<ShapedGlyph>& Shape(const std::u32string& run, Face face, bool rightToLeft);

/// One byte a pixel, top row first.
struct Raster {
  int width = 0, height = 0;
  int left = 0, top = 0;  ///< the top left corner, in pixels right of and above the pen
  std::vector<uint8_t> pixels;
};

/// How much of each pixel the glyph covers. Empty for a space.
Raster Rasterise(Face face, uint32_t index, int pixelsPerEm);

}  // namespace vorby::text
