// What makes text on the screen hard to read.
#pragma once

#include <map>

#include "pilot/pilot.h"

namespace vorby {

/// Where each visible label's letters lay on the stage at one moment.
using InkPlaces = std::map<const Label*, Rect>;
InkPlaces InkOfTexts(const Pilot& pilot);

/// Whether letters that lie partly off `screen` have come further onto it, or gone further off it, since they lay at
/// `earlier`: they are on their way across the edge, as an asteroid that enters, a boat that sails away or a seed that
/// falls back out of sight, and not cut off where they stand.
bool IsCrossingTheEdge(const Rect& earlier, const Rect& now, const Rect& screen);

/// How high an em of the label's letters stands on the stage, in units.
float EmOnStage(Ref<Label> label);
/// Whether a label is hidden by a page that lies over it and takes the pointer, such as a pause or a help page.
bool IsBehindAPage(const SeenText& seen);

/// Whether it hangs by a joint, as a crane's load does: it goes where the child steers it, past what it hangs before,
/// as a piece that is dragged does.
bool IsCarried(const Ref<Node>& node);

struct TextFault {
  enum Kind { Cut, Overlap, Small } kind;
  std::string what;
};

/// Each visible label that overflows its box, lies partly off the screen, overlaps another or is too small for a
/// child. Text that is crossing the edge since `earlier` is not counted as lying off it.
std::vector<TextFault> TextFaults(const Pilot& pilot, const InkPlaces& earlier = {});
/// Of `texts`, each that overlaps another, other than its own shadow.
std::vector<TextFault> OverlappingTexts(const std::vector<SeenText>& texts);
/// The same, a sentence each.
std::vector<std::string> LabelFaults(const Pilot& pilot, const InkPlaces& earlier = {});

}  // namespace vorby
