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
    // A question that counts a million on or back brings up a long number unless its answer is short (back from
    // 1,913,307 is 913,307): one that has brought none up for a while is answered as any other. Such questions come by
    // luck, one in a few dozen.
    constexpr int kMostQuestions = 150, kMostLooks = 20000;
    constexpr float kLongestWait = 8;
    std::string question;
    int questions = 0;
    float waited = 0;
    for (int looks = 0; !Contains(pilot.Read("Question"), "1,000,000") || !longNumberUp(); ++looks) {
      if (pilot.Read("Question") != question) {
        question = pilot.Read("Question");
        ++questions;
        waited = 0;
      }
      if (questions > kMostQuestions || looks > kMostLooks || pilot.GameOver())
        throw std::runtime_error(fmt::format("no million was counted in {} questions", questions));
      if (Contains(question, "1,000,000") && waited < kLongestWait) {
        pilot.Wait(0.2f);
        waited += 0.2f;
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
