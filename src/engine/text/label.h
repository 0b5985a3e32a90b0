#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/text/layout_options.h"

namespace vorby {

/// Text in the scene. Its fields can be changed at any time and its measurements read straight afterwards.
///
/// Tags: <b> <i> <u> <s> <sup> <sub> <color=#RRGGBB[AA]> (or a common name) <alpha=#AA> <size=150%> (or a font size),
/// each closed as </b>; <br>; <sprite=stock/coin>; <frac=3/4>, a stacked fraction. Anything else prints as it stands.
/// How it is set (`fontSize`, `box`, `align` and the rest) are the fields of `text::LayoutOptions`.
class Label : public Renderer, public text::LayoutOptions {
 public:
  std::string text;
  /// An edge around the letters, in ems, for text that must lie on a picture.
  float outlineWidth = 0;
  Colour outlineColour = kBlack;
  /// Not drawn when its object has turned its back, as a card does.
  bool oneSided = false;

  /// The text as a child reads it, without tags. A stacked fraction reads "3/4", after a space when it follows a digit.
  std::string plainText() const;
  /// The local rectangle of a character of `plainText`, also of a transparent one.
  Rect CharacterBounds(int index) const;
  int lineCount() const;
  /// The size in use, after any shrinking.
  float shownFontSize() const;
  /// The size of its smallest letters or figures as they are drawn, those of a fraction or a size tag too, after any
  /// shrinking; a power or an index, raised or lowered beside its letter, is not counted. With no letters, the size in
  /// use.
  float smallestShownFontSize() const;
  /// Whether it sticks out of its box even so.
  bool overflows() const;

  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;

 private:
  struct Cached;
  const Cached& LaidOut() const;
  mutable std::shared_ptr<const Cached> cached_;
};

struct LabelStyle {
  float size = 8;
  Colour colour = Hex(0x24204A);
  Vec2 box;
  Align align = Align::Centre;
  Upright upright = Upright::Middle;
  bool bold = true;
  const char* name = "Label";  ///< the object's
};

/// A new object with a label, at a local position.
Ref<Label> AddLabel(Ref<Node> parent, std::string text, Vec3 position, const LabelStyle& style = {});

}  // namespace vorby
