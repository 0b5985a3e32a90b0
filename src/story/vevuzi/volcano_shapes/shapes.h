// The shapes on the volcano's gates: regular ones, whose sides are all the same length and whose angles are all the
// same, and irregular ones, which are not.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::vevuzi::volcano_shapes {

/// The corners of a shape about its middle, as big as fits a circle of that radius.
using Corners = std::vector<Vec2>;

/// A regular shape of three to eight sides.
Corners RegularShape(int sides, float radius);
/// One of the irregular shapes: a kite, a rectangle, a right-angled triangle, an arrowhead and others.
Corners IrregularShape(int which, float radius);
inline constexpr int kRegularKinds = 6, kIrregularKinds = 6;
/// "a kite", "a rectangle", ...: what `IrregularShape` draws.
const char* IrregularName(int which);

/// Whether every side and every angle are the same, to a hundredth.
bool IsRegular(const Corners& corners);

/// The multiplier after a gate: a right one adds a quarter, a wrong one halves it, though not below 1.
float AfterGate(float multiplier, bool right);

/// The paragraphs of the game's table whose sign asks for a regular or an irregular shape.
inline constexpr int kRegularWording = 2, kIrregularWording = 3;

}  // namespace vorby::vevuzi::volcano_shapes
