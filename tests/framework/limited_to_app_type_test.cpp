/*
 * Runs each row of a table through one Pilot, checking that a marked object is switched off at
 * once if its edition or platform rules it out, and is gone a step later.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/limited_to_app_type.h"
#include "pilot/pilot.h"
#include "pilot/test_edition.h"

namespace vorby {
namespace {

TEST(LimitedToAppType, WhatIsMarkedForOneEditionIsGoneInTheOtherAndWhatIsForIOSEverywhere) {
  struct Case {
    bool atSchool;
    AppType appType;
    AppPlatform platform;
    // The edition alone does not decide: away from school a HomeApp mark stays for All and EXE,
    // but goes for iOS.
    bool stays;
  } cases[] = {
      {true, AppType::Skolary, AppPlatform::All, true},     {true, AppType::HomeApp, AppPlatform::All, false},
      {false, AppType::Skolary, AppPlatform::All, false},   {false, AppType::HomeApp, AppPlatform::All, true},
      {false, AppType::HomeApp, AppPlatform::EXE, true},    {false, AppType::HomeApp, AppPlatform::iOS, false},
      {true, AppType::Skolary, AppPlatform::Android, true},
  };
  Pilot pilot;
  for (const Case& each : cases) {
    TestEdition& edition = UseTestEdition();
    // Set before the object is marked, as the mark's effect is checked before any step runs.
    if (!each.atSchool) edition.off = {Feature::School};
    const Ref<Object> marked = NewObject({}, "Marked");
    LimitToEdition(marked, each.appType, each.platform);
    EXPECT_EQ(marked->activeSelf(), each.stays);
    pilot.Step();
    EXPECT_EQ(static_cast<bool>(marked), each.stays) << each.atSchool << " " << static_cast<int>(each.appType);
    // Only survivors are left to destroy; the step after it lets that finish before the next row.
    if (marked) Destroy(marked);
    pilot.Step();
  }
}

}  // namespace
}  // namespace vorby
