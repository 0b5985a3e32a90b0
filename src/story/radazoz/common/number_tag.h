// A number written on a tag that a piece carries, as a fruit's label or a bird's sign. A long number widens its tag,
// so that it keeps its size and a margin inside it; only one too long for the widest tag is written smaller:
//
//     const radazoz::NumberTag tag = radazoz::AddNumberTag(holder, {.size = {2.6f, 1.5f}, .widest = 4.6f});
//     tag.Write("4,496,588");
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace vorby::radazoz {

struct NumberTagStyle {
  Vec2 size;     ///< the tag's usual size, which a short number keeps
  float widest;  ///< that it grows to
  float fontSize = 9.5f;
  float radius = 0.4f;
  float margin = 0.25f;  ///< kept either side of the number
  Colour colour;
};

struct NumberTag {
  Ref<Panel> tag;
  Ref<Label> number;
  float usualWidth = 0, widest = 0, margin = 0;

  /// Writes `text` on the tag, widened as it needs, and gives the tag's width.
  float Write(std::string text) const;
};

NumberTag AddNumberTag(Ref<Node> parent, const NumberTagStyle& style);

}  // namespace vorby::radazoz
