// The colours, lines and lettering that all maths pictures share.
#pragma once

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "topics/common/figure.h"

namespace vorby::topics::pictures {

inline constexpr Colour kInk = Hex(0x24204A);
/// Fills, all light enough to write on. `kUnknown` marks what the child has to find.
inline constexpr Colour kKnown = Hex(0xBFE6FF), kUnknown = Hex(0xFFD23F), kBlank = kWhite;
inline constexpr Colour kRed = Hex(0xFF8A8A), kGreen = Hex(0x7FE3B5), kBlue = Hex(0x6FBDF7), kOrange = Hex(0xFFB066),
                        kPurple = Hex(0xC4B0F7), kGrey = Hex(0xD9D5E8);

inline constexpr Stroke kOutline{kInk, 0.12f};
inline constexpr Stroke kThinLine{kInk, 0.06f};

/// Centred ink lettering. With a box it shrinks to fit. Sizes below 5.5 are too small to read.
Ref<Label> Write(Ref<Node> parent, std::string text, Vec2 position, float size = 8, Vec2 box = {});
/// `kUnknown` for a "?" or an empty text, else `known`.
Colour FillFor(const std::string& text, Colour known = kKnown);
/// The middle of a cell in a grid that is centred on the origin and filled row by row from the top left.
Vec2 CellCentre(int index, int columns, int rows, float cell);

}  // namespace vorby::topics::pictures
