// Vuvazoro Razudo's targets: seven solids in five colours, numbered as the shoot orders are, and their pictures,
// drawn from their corners and curves as seen from a little above. Plain values and functions, with no scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"

namespace vorby::reravezud::vuvazoro_razudo {

enum SolidKind { kCone, kCube, kCuboid, kCylinder, kPyramid, kSphere, kTriangularPrism, kSolidKinds };
enum ColourName { kRed, kGreen, kBlue, kYellow, kOrange, kColourNames };
inline constexpr int kTargets = static_cast<int>(kSolidKinds) * static_cast<int>(kColourNames);

/// A target's number, 0 for the red cone to 34 for the orange triangular prism.
constexpr int TargetOf(int solid, int colour) { return kColourNames * solid + colour; }
constexpr int SolidOf(int target) { return target / kColourNames; }
constexpr int ColourOf(int target) { return target % kColourNames; }

inline constexpr uint32_t kSolidColours[kColourNames] = {0xE5484D, 0x3DBE5A, 0x2F6FE0, 0xFFD23F, 0xFF8C1A};

/// What a solid is made of, for the lessons: its flat faces, straight edges and vertices (a cone's apex counts).
struct Properties {
  int faces, edges, vertices;
};
Properties PropertiesOf(int solid);

/// The solid drawn flat in its colour with ink edges, in a square picture of that many pixels.
std::string SolidSvg(int solid, uint32_t colour, int side);

/// A wave: the target, then the others on the lanes, the target first.
struct Wave {
  int target = 0;
  /// The target on each lane, or -1 for an empty lane.
  int lanes[5] = {-1, -1, -1, -1, -1};
};
inline constexpr int kLanes = 5;
/// Until this score, a wave has three solids, and from it five.
inline constexpr int kFullWaveScore = 500;
Wave DrawWave(RandomSource& random, int score);

}  // namespace vorby::reravezud::vuvazoro_razudo
