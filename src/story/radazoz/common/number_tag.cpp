/*
 * Builds a number's panel and label, and on each write measures the label to choose the width of
 * both.
 */
#include "story/radazoz/common/number_tag.h"

#include <algorithm>
#include <utility>

#include "framework/kit/palette.h"

namespace vorby::radazoz {

float NumberTag::Write(std::string text) const {
  number->text = std::move(text);
  // The label is measured in the widest box first, so that its last width cannot limit it: with a
  // margin of 0.25, a number 3 wide gives a tag of 3.5.
  number->box.x = widest - 2 * margin;
  const float width = std::clamp(number->localBounds().size().x + 2 * margin, usualWidth, widest);
  number->box.x = width - 2 * margin;
  tag->size.x = width;
  return width;
}

NumberTag AddNumberTag(Ref<Node> parent, const NumberTagStyle& style) {
  NumberTag made{.usualWidth = style.size.x, .widest = style.widest, .margin = style.margin};
  made.tag = AddPanel(parent, {}, style.size, style.colour, style.radius);
  made.tag->lip = 0.12f;
  made.number = AddLabel(
      parent, "", {}, {.size = style.fontSize, .colour = kit::kInk, .box = style.size - Vec2{2 * style.margin, 0.2f}});
  made.number->wrap = false;
  return made;
}

}  // namespace vorby::radazoz
