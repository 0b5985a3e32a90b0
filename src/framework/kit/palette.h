// The colours and sizes that make every screen look as if it came from the same box.
#pragma once

#include "engine/core/maths.h"

namespace vorby::kit {

inline constexpr Colour kInk = Hex(0x24204A);
inline constexpr Colour kPaper = Hex(0xFFF9EE);
inline constexpr Colour kGo = Hex(0x3DDC97);
inline constexpr Colour kStop = Hex(0xFF6B6B);
inline constexpr Colour kAttention = Hex(0xFFD23F);
inline constexpr Colour kCalm = Hex(0xBFE6FF);
inline constexpr Colour kSpaceDark = Hex(0x1B1745);
inline constexpr Colour kSpaceLight = Hex(0x5A3FB5);
inline constexpr Colour kLilac = Hex(0xC9C2E3);  ///< paper's lip, tracks and rules
inline constexpr Colour kOrange = Hex(0xFF9F43);

/// Right, wrong and quiet words that are dark enough to read on paper.
inline constexpr Colour kGoText = Hex(0x0B7A4B);
inline constexpr Colour kStopText = Hex(0xC62F3E);
inline constexpr Colour kSoftText = Hex(0x5D588A);

/// The smallest thing that a finger is asked to touch, in units (60 px at 1280 by 720).
inline constexpr float kLeastTarget = 1.5f;
/// The top bar lies above this height; a game keeps what matters below it.
inline constexpr float kTopBarFoot = 15.8f;

/// Ink or white, whichever reads better on that colour.
constexpr Colour TextColourOn(Colour background) {
  return 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 0.5f ? kInk : kWhite;
}

/// The darker edge under a button or a card of that colour.
constexpr Colour LipOf(Colour face) { return face == kPaper || face == kWhite ? kLilac : face.Darker(0.22f); }

}  // namespace vorby::kit
