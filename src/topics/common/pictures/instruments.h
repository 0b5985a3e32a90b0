// Rulers, scales, jugs and height charts, each drawn to its reading. They number as many marks as there is room for.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// The marks of an instrument: one for each `step` from `from` to `to`.
struct Graduation {
  float from = 0, to = 10, step = 1;
  std::string unit;
};

enum class Measured { Ribbon, Rope, Line };

/// Something that lies along a ruler and ends at the reading. Marks that start above zero are the far end of a long
/// tape, with a ribbon along it.
Figure Ruler(float reading, const Graduation& marks, Measured what = Measured::Ribbon, float width = 16);
/// Kitchen scales whose pointer makes one whole turn from the first mark to the last.
Figure DialScale(float reading, const Graduation& marks);
/// A jug filled to the reading.
Figure Jug(float reading, const Graduation& marks, float height = 8);
/// A figure beside an upright scale, resized to reach the reading, which is written out when it lies between marks.
Figure HeightChart(const Figure& thing, float reading, const Graduation& marks, float height = 8);
/// A figure on scales that show their reading in digits: "12kg".
Figure DigitalScale(const Figure& load, const std::string& reading);

// Things to measure and weigh. Each stands on the foot of its figure.

/// Fills the height of its figure exactly: "vorby", "yunna", "vezizodav" or "vezling".
Figure CastMember(const std::string& name);
Figure Gem();
Figure Ladder();
Figure Weight();

}  // namespace vorby::topics::pictures
