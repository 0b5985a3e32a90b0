#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace vorby {

enum class Align { Left, Centre, Right };
enum class Upright { Top, Middle, Bottom };

/// Text in the scene. Its fields can be changed at any time and its measurements read straight afterwards.
///
/// Tags: <b> <i> <u> <s> <sup> <sub> <color=#RRGGBB[AA]> (or a common name) <alpha=#AA> <size=150%> (or a font size),
/// each closed as </b>; <br>; <sprite=stock/coin>; <frac=3/4>, a stacked fraction. Anything else prints as it stands.
class Label : public Renderer {
 public:
  std::string text;
  /// 10 is one local unit to the em. Nothing that a child must read is below 5.5.
  float fontSize = 8;
  /// With a width the text wraps inside this box, which is centred on the object. With none it is aligned on the
  /// object's origin: a left-aligned text starts there.
  Vec2 box;
  Align align = Align::Centre;
  Upright upright = Upright::Middle;
  /// Text that does not fit the box shrinks, down to this size.
  float minFontSize = 5;
  bool wrap = true;
  bool bold = true;
  bool tags = true;
  float lineSpacing = 1;
  float letterSpacing = 0;  ///< in ems
  float tabWidth = 2;       ///< in ems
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
