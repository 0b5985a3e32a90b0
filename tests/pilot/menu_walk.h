// A walk through a game's menus by real taps, as a curious child makes it: every button of every screen that it
// reaches, each screen's buttons before the screens that they open.
//
//     MenuWalk walk = WalkMenus(pilot, {.start = SignInAsANewPupil, .isMenu = IsMenu});
//     EXPECT_THAT(walk.faults, IsEmpty());
//
// A screen is a scene and the buttons that a finger can reach on it. A tap must lead somewhere: to another scene, or
// to buttons, words or sounds that the screen did not have. Each screen that a tap opens needs a way back, its back
// button or Escape, to the screen it was opened from; one that leads to where the screen itself goes back to is a
// second view of that screen, such as a tab or a filter, which wears a ring once chosen. Scenes that are no menu, the
// games, are only entered and left. With VORBY_WALK_TRACE set in the environment it tells each tap, each new screen and
// each screen lost on standard error.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pilot/pilot.h"

namespace vorby {

struct WalkRules {
  /// Brings a fresh pilot to the first screen; the walk calls it again whenever it has lost its way.
  std::function<void(Pilot&)> start;
  /// The scenes whose buttons the walk taps; from any other it only comes back.
  std::function<bool(const std::string& scene)> isMenu;
  /// Comes back from a scene that is no menu.
  std::function<void(Pilot&)> leave;
  /// Buttons, by their path, that it must not tap. It never taps the settings' "Quit" or "Log out", nor another
  /// language.
  std::function<bool(const std::string& path)> skip = [](const std::string&) { return false; };
  /// Whatever else tells two screens with the same buttons apart, such as the subject whose menu it is, or the level
  /// chosen on a map. A button that chose another context in the same scene, such as a stop for a ship to fly to, is
  /// tapped once there, from whichever screen first shows it; and what led from a screen to a game is tapped again in
  /// each context, for each level plays its own.
  std::function<std::string()> context = [] { return std::string(); };
  /// What makes a screen worth walking whole although one like it was walked: the buttons of a screen like one walked
  /// before are tapped again only where they led out of its scene, unless this differs.
  std::function<std::string()> distinct = [] { return std::string(); };
  /// Buttons, by their path, tapped again even on a screen like one walked before, because what they open depends
  /// on more than its buttons, such as the card of the level where a ship stands.
  std::function<bool(const std::string& path)> again = [](const std::string&) { return false; };
  /// Whether screens alike are walked only for what they have new: a view chosen in place, such as a topic's tile,
  /// with the same buttons as one chosen before is not walked at all, nor is a screen, such as a trophy's card, opened
  /// by a button that lies beside one that opened a screen with the same buttons (its way back is still tried); and on
  /// a screen like one walked before a button that led from there to a game is not tapped again either. For screens
  /// such as a subject's topics, whose play buttons all open the same game.
  bool walkAlikeOnce = false;
  /// Whether the screen is still on its way after a tap, such as a ship flying between stops or a request to the
  /// school behind a busy sign; the walk waits until it is not before it looks, for at most `mostWaitSeconds`.
  std::function<bool()> busy;
  /// At most this many screens are walked, and at most this deep.
  int mostScreens = 400;
  int mostDepth = 8;
  /// How long a screen is given at most to come to rest after a tap, in game seconds: the walk looks as soon as its
  /// buttons stop moving, coming and going or changing their words.
  float settleSeconds = 0.6f;
  float mostWaitSeconds = 20;
};

struct MenuWalk {
  int screens = 0;  ///< walked
  int taps = 0;
  std::set<std::string> scenesReached;
  /// Each a sentence: a button that leads nowhere, or a screen with no way back.
  std::vector<std::string> faults;
  /// Screens that it could not find again by the taps that first led there, so whose buttons it tapped only in part.
  std::vector<std::string> lost;
};

MenuWalk WalkMenus(Pilot& pilot, const WalkRules& rules);

/// Its figures in a line, and the screens that it walked only in part.
std::string Summary(const MenuWalk& walk);

/// Taps the way out of a game until a menu shows: its "Leave", "Exit", "Back" or pause button, or Escape.
void LeaveForAMenu(Pilot& pilot, const WalkRules& rules);

}  // namespace vorby
