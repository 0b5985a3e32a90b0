// Plays a Radazoz game on counting in powers of ten, whose numbers are the additions sheet's longest, and looks at the
// numbers that its pieces carry.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "story/common/set_work.h"

namespace vorby::radazoz {

/// Opens the game on counting in powers of ten, at 16:9 and at 4:3, and answers with `answer` until a question counts
/// a million on or back and a piece named `piece` carries a number of seven digits or more. Then, `settle` seconds on,
/// the faults of those kinds that the look finds in what those pieces carry, each after its screen's size, leaving out
/// a piece that is coming in past the screen's edge.
inline std::vector<std::string> FaultsOnLongNumbers(std::string_view scene, const std::string& piece,
                                                    const std::function<void(Pilot&)>& answer,
                                                    std::initializer_list<std::string_view> kinds, float settle = 0) {
  std::vector<std::string> found;
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    Pilot pilot(PilotOptions{.width = width, .height = height});
    PlayTopic(pilot, scene, "countingpowersof10");
    const auto longNumberUp = [&] {
      const std::vector<SeenText> numbers = pilot.TextsOn(piece);
      return std::any_of(numbers.begin(), numbers.end(), [](const SeenText& seen) { return seen.text.size() >= 9; });
    };
    for (int asked = 0; !Contains(pilot.Read("Question"), "1,000,000") || !longNumberUp(); ++asked) {
      if (asked > 300 || pilot.GameOver()) throw std::runtime_error("no million was counted");
      if (Contains(pilot.Read("Question"), "1,000,000")) {
        pilot.Wait(0.2f);
      } else {
        answer(pilot);
      }
    }
    pilot.Wait(settle);
    for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height), TakeGlance(pilot))) {
      const bool atTheEdge = Contains(fault.what, "off the screen") || Contains(fault.what, "screen's edge");
      if (std::find(kinds.begin(), kinds.end(), fault.kind) != kinds.end() && Contains(fault.what, piece) && !atTheEdge)
        found.push_back(fmt::format("{}x{} {}: {}", width, height, fault.kind, fault.what));
    }
  }
  return found;
}

}  // namespace vorby::radazoz
