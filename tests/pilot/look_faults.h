// What makes a screen hard to see or to touch, found in the scene that the pilot has open and in its picture.
#pragma once

#include "engine/render/picture.h"
#include "pilot/pilot.h"

namespace vorby {

/// The kinds of fault, one word each, as the report counts them.
inline constexpr const char* kLookFaultKinds[] = {"small-target", "hint-covers", "black-bar", "low-contrast",
                                                  "crowded-hud"};

struct LookFault {
  const char* kind;
  std::string what;
};

/// For the scene as `frame` shows it, drawn at the pilot's window size: a tappable thing whose shorter side is under
/// 60 px at 1280x720, a box of advice or a notice over a control, a card or its own pointing hand, or two boxes at
/// once, a side of the window left black, text without an outline whose background is busy and at some point
/// below 4.5:1 against it, more than four pills (the dark strips of score, clock and counters) showing over the game,
/// or a pill or small badge that counts 0.
std::vector<LookFault> LookFaults(const Pilot& pilot, const Image& frame);

}  // namespace vorby
