// How a child aims a pin board's catapult: by following the curve that its dotted line begins to the first pin in the
// way.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pilot/pilot.h"
#include "story/common/pin_board.h"

namespace vorby::story {

struct SeenPin {
  int digit;
  Vec2 at;
};

struct Meeting {
  size_t pin;
  float miss;  ///< how far from the pin's centre the path passes
};

/// The first of `pins` that a ball fired from `from` at `degrees` comes within `reach` of, and how squarely.
inline std::optional<Meeting> FirstPinMet(const std::vector<SeenPin>& pins, Vec2 from, float degrees, float reach) {
  const Vec2 velocity = LaunchVelocity(degrees);
  float lowest = from.y;
  for (const SeenPin& pin : pins) lowest = std::min(lowest, pin.at.y);
  std::optional<Meeting> met;
  for (float t = 0; t < 2; t += 0.003f) {
    const Vec2 at = BallPath(from, velocity, t);
    if (at.y < lowest - reach) break;
    for (size_t i = 0; i < pins.size(); ++i) {
      const float miss = Length(at - pins[i].at);
      if (met && met->pin == i) met->miss = std::min(met->miss, miss);
      if (!met && miss < reach) met = Meeting{i, miss};
    }
    // Once met, the path is followed on a little to find how squarely.
    if (met && t > 0 && Length(at - pins[met->pin].at) > reach) return met;
  }
  return met;
}

/// How many of `digit` the column of keys holds.
inline int Collected(Pilot& pilot, int digit) {
  for (const SeenText& seen : pilot.TextsOn("Key" + std::to_string(digit))) {
    if (seen.label->name() == "Count") return std::stoi(seen.text);
  }
  return 0;
}

/// The digits of `answer` that the keys do not yet hold as often as it needs them.
inline std::string MissingDigits(Pilot& pilot, const std::string& answer) {
  std::map<char, int> needed;
  for (const char digit : answer) ++needed[digit];
  std::string missing;
  for (const auto& [digit, count] : needed) {
    if (Collected(pilot, digit - '0') < count) missing += digit;
  }
  return missing;
}

/// Shoots for the missing digits of `answer` until the keys hold them all, or the game ends.
inline void CollectDigits(Pilot& pilot, const std::string& answer,
                          const std::function<void(const std::string& missing)>& shootFor) {
  for (std::string missing = MissingDigits(pilot, answer); !missing.empty() && !pilot.GameOver();
       missing = MissingDigits(pilot, answer)) {
    shootFor(missing);
  }
}

/// Collects the digits of `answer`, types it, submits it and waits for the next question.
/// Taps a key, unless the clock ends the game first; a key missing while the game goes on is a fault.
inline bool TapWhilePlaying(Pilot& pilot, std::string_view name) {
  if (pilot.TapUnlessOver(name)) return true;
  EXPECT_TRUE(pilot.GameOver()) << "there is no \"" << name << "\" to tap";
  return false;
}

inline void CollectAndSubmit(Pilot& pilot, const std::string& question, const std::string& answer,
                             const std::function<void(const std::string& missing)>& shootFor) {
  CollectDigits(pilot, answer, shootFor);
  if (pilot.GameOver()) return;
  for (const char digit : answer) {
    if (!TapWhilePlaying(pilot, std::string("Key") + digit)) return;
  }
  if (!TapWhilePlaying(pilot, "Submit")) return;
  pilot.WaitUntil([&] { return pilot.GameOver() || pilot.Read("Question") != question; }, 20);
  pilot.WaitUntil([&] { return pilot.GameOver() || !pilot.Read("Question").empty(); }, 20);
}

}  // namespace vorby::story
