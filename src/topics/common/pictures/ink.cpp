/*
 * Implements the lettering, fills and grid places that the pictures share.
 */
#include "topics/common/pictures/ink.h"
#include "framework/kit/layout.h"

namespace vorby::topics::pictures {

Ref<Label> Write(Ref<Node> parent, std::string text, Vec2 position, float size, Vec2 box) {
  const Ref<Label> label = AddLabel(parent, std::move(text), position, {.size = size, .colour = kInk, .box = box});
  label->wrap = false;
  return label;
}

Colour FillFor(const std::string& text, Colour known) { return text.empty() || text == "?" ? kUnknown : known; }

Vec2 CellCentre(int index, int columns, int rows, float cell) {
  // Rows count downwards while y grows upwards, so the row's offset is negated; without that,
  // filling would start at the bottom left.
  return Vec2{kit::FromMiddle(index % columns, columns), -kit::FromMiddle(index / columns, rows)} * cell;
}

}  // namespace vorby::topics::pictures
