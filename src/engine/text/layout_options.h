// How a text is set: the options that a label and the layout share.
#pragma once

#include "engine/core/maths.h"

namespace vorby {

enum class Align { Left, Centre, Right };
enum class Upright { Top, Middle, Bottom };

namespace text {

/// The fields of a `Label` that decide where its characters go.
struct LayoutOptions {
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
  /// Keeps wrapped text on one line where it fits there at little less than the size that two or more lines would
  /// take, as a button's words do.
  bool oneLineFirst = false;
  bool bold = true;
  bool tags = true;
  /// Shows each whole number of five or more digits with thousands commas, as `GroupedDigits` does, leaving the text
  /// itself as it is: for what a child types, and for numbers that a game writes without them.
  bool groupsDigits = false;
  /// The marks that part a grouped number's thousands and its decimals.
  std::string thousandsMark = ",", decimalMark = ".";
  float lineSpacing = 1;
  float letterSpacing = 0;  ///< in ems
  float tabWidth = 2;       ///< in ems

  bool operator==(const LayoutOptions&) const = default;
};

}  // namespace text
}  // namespace vorby
