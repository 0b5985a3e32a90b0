#pragma once

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "pilot/pilot.h"

namespace vorby::hub {

/// Starts at the intro and signs Sam in by hand, as far as a hub whose requests have been answered.
inline void SignInFromTheIntro(Pilot& pilot) {
  prefs::SetInt("CheckedPolicy", 1);
  LoadScene("App/Intro");
  pilot.WaitForScene("App/Hub");
  pilot.Wait(1);
  EXPECT_FALSE(pilot.Sees("Spelling"));
  pilot.Tap("School");
  pilot.Type("vorby");
  pilot.Tap("Vorby Primary School");
  pilot.Type("sam");
  pilot.Key("return");
  pilot.Type("rocket");
  pilot.Key("return");
  pilot.WaitFor("Hello, Sam!");
  pilot.Wait(4);
  if (pilot.CanTap("Collect")) pilot.Tap("Collect");
}

}  // namespace vorby::hub
