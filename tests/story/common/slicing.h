// Plays the games in which numbered things fly up and the one that answers is sliced with a swipe.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "pilot/pilot.h"

namespace vorby::story {

/// Where a label must stand to be sliced in time: well up from the foot and inside the sides.
inline constexpr Rect kSliceable{{2, 3.8f}, {30, 10.5f}};

/// A thing of that object name in the open air whose label is the wanted one, or with `wrong` any other; in the air
/// is within `sliceable`, which a game whose throws rise lower than most may widen.
inline std::optional<SeenText> FlyingLabel(const Pilot& pilot, std::string_view thing, const std::string& wanted,
                                           bool wrong = false, Rect sliceable = kSliceable) {
  for (const SeenText& seen : pilot.TextsOn(thing)) {
    if ((seen.text == wanted) != wrong && sliceable.Contains(seen.area.centre())) return seen;
  }
  return std::nullopt;
}

/// A short swipe across the label, and so across the thing behind it.
inline void SliceAcross(Pilot& pilot, const SeenText& seen) {
  const Vec2 centre = seen.area.centre();
  pilot.Drag(centre - Vec2{1.3f, 0.5f}, centre + Vec2{1.3f, 0.5f}, 0.1f);
}

/// Slices the thing that carries `answer` once one is up, after looking at it as long as a child would; returns
/// whether there was one.
inline bool SliceTheAnswer(Pilot& pilot, std::string_view thing, const std::string& answer,
                           Rect sliceable = kSliceable) {
  constexpr float kThinkingSeconds = 0.6f;
  const std::optional<SeenText> seen = FlyingLabel(pilot, thing, answer, false, sliceable);
  if (!seen) {
    pilot.Wait(0.1f);
    return false;
  }
  pilot.Wait(kThinkingSeconds);
  if (const auto still = FlyingLabel(pilot, thing, seen->text, false, sliceable)) SliceAcross(pilot, *still);
  pilot.Wait(0.3f);
  return true;
}

/// Plays to the end, working out each answer from the screen, and says how many it sliced.
inline int PlaySlicingEveryAnswer(Pilot& pilot, std::string_view thing,
                                  const std::function<std::string(const Pilot&)>& answer, Rect sliceable = kSliceable) {
  constexpr int kMostLooks = 20000;
  int sliced = 0;
  for (int looks = 0; !pilot.GameOver(); ++looks) {
    if (looks > kMostLooks) throw std::runtime_error("the game does not end");
    sliced += SliceTheAnswer(pilot, thing, answer(pilot), sliceable);
  }
  return sliced;
}

}  // namespace vorby::story
