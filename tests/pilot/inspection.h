// For tests that look at a screen. Pictures are kept only when VORBY_SHOTS names a folder.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "pilot/label_faults.h"

namespace vorby {

inline void KeepShot(Pilot& pilot, const std::string& name) {
  if (const char* folder = std::getenv("VORBY_SHOTS")) pilot.Shot(std::string(folder) + "/" + name + ".png");
}

/// Expects every label to be readable, and keeps a picture.
inline void Inspect(Pilot& pilot, const std::string& name) {
  EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << name;
  KeepShot(pilot, name);
}

}  // namespace vorby
