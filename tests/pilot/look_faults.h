// What makes a screen hard to see or to touch, found in the scene that the pilot has open and in its picture.
#pragma once

#include <map>

#include "engine/render/picture.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"

namespace vorby {

/// The kinds of fault, one word each, as the report counts them.
inline constexpr const char* kLookFaultKinds[] = {"small-target", "hint-covers", "black-bar",    "low-contrast",
                                                  "crowded-hud",  "cut-off",     "overlap",      "small-text",
                                                  "bar-covered",  "counts-zero", "nothing-to-do"};

struct LookFault {
  const char* kind;
  std::string what;
};

/// For the scene as `frame` shows it, drawn at the pilot's window size: a tappable thing whose shorter side is under
/// 60 px at 1280x720, a box of advice or a notice over a control, a card or its own pointing hand, or two boxes at
/// once, a tutorial's hand at rest over words or over much of a key, a side of the window left black, text without an
/// outline whose background is busy and at some point below 4.5:1 against it, more than four pills (the dark strips of
/// score, clock and counters) showing over the game, or a pill or small badge that counts 0. Where words, pictures and
/// keys lay at one moment, so that a look a few frames later tells what is moving across the screen's edge from what is
/// cut off there.
struct Glance {
  InkPlaces ink;
  /// Only looked up, never followed: what it points at may be gone.
  std::map<const Node*, Rect> places;
  /// How see-through each text was, looked up in the same way: one that has faded since is on its way in or out.
  std::map<const Node*, float> opacities;
};
Glance TakeGlance(const Pilot& pilot);

/// ... and, besides: words, the card or key they are written on, or a key, cut by the screen's edge, or words that
/// fill their key edge to edge; words over other words, over what carries a number or over a character; two pieces that
/// a finger uses, or a piece and a key, over each other; anything of the game's over a pill, or a character or a piece
/// under one; a box of advice over a character, a bar that shows how something is doing or a piece that moves; a
/// counter that says it counts 0; and, mid-play, nothing that a finger can use and no question.
std::vector<LookFault> LookFaults(const Pilot& pilot, const Image& frame, const Glance& earlier = {});

/// Of those, what a moment of play can bring that the first screen may not show: words over words or over what
/// carries a number, a box of advice or a tutorial's hand over what a child must read or tap, and words that fill
/// their card edge to edge. Words that have moved since `earlier` are on their way, and pass what they cross; so does
/// a piece that moves under a box of advice. Words of the game that a question laid over it hides are not seen.
std::vector<LookFault> PlayFaults(const Pilot& pilot, const Glance& earlier);

/// Looks at the scene as `pilot look` does in play, twice a few frames apart, and gives each fault as "kind: what".
std::vector<std::string> PlayFaultsNow(Pilot& pilot);

}  // namespace vorby
