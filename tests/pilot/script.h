// The scripts of `pilot play`: one step a line. Blank lines, and those that start with #, are skipped.
#pragma once

#include <iosfwd>

#include "pilot/pilot.h"

namespace vorby {

/// Plays the script, starting at the intro unless it opens a scene first. The first step that fails, or during which
/// the game logs an error, throws with its line number.
void PlayScript(Pilot& pilot, std::istream& script, std::ostream& out);

/// The steps and what they take, one a line.
std::string ScriptHelp();

}  // namespace vorby
