// The maths of a pie of twenty slices in four colours.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace vorby::rurore::unstable_footing {

inline constexpr int kSlices = 20, kSegments = 4;
inline constexpr int kNoColour = -1;
inline constexpr const char* kColourNames[kSegments] = {"Red", "Blue", "Green", "Yellow"};

/// The colour of each slice, clockwise from the top.
using Slices = std::array<int, kSlices>;

/// A table to be shown as a pie.
struct PieTable {
  std::vector<int> slices;  ///< how many each colour takes
  int total = kSlices;      ///< what the whole pie stands for

  int ValueOf(int colour) const { return slices[colour] * total / kSlices; }
};

/// Four colours of a slice or more each, which fill the pie between them.
PieTable NewPieTable(RandomSource& random);
/// The colours side by side, from the top.
Slices LaidOut(const PieTable& table);
/// The length of a colour's first unbroken run, which may wrap past the top.
int RunLength(const Slices& pie, int colour);

}  // namespace vorby::rurore::unstable_footing
