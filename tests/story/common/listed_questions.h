// What `pilot questions` lists for each level of a planet, as a planet's test of its questions reads it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "service/catalogues.h"

namespace vorby::story {

struct ListedLevel {
  std::string id;
  std::vector<ListedQuestion> questions;
};

/// `count` practice questions for each level of the catalogue whose key starts with `prefix`; a level that lists
/// none, or fewer, is a failure.
inline std::vector<ListedLevel> ListedForEveryLevel(Pilot& pilot, const std::string& prefix, size_t count) {
  std::vector<ListedLevel> listed;
  for (const Levels& level : catalogues::GetLevelsInfo()) {
    if (!level.id.starts_with(prefix)) continue;
    const QuestionLister::List& list = QuestionLister::For(level.id);
    if (!list) {
      ADD_FAILURE() << level.id << " lists no questions";
      continue;
    }
    listed.push_back({level.id, list(pilot, level.id, "practice", static_cast<int>(count))});
    EXPECT_EQ(listed.back().questions.size(), count) << level.id;
  }
  return listed;
}

}  // namespace vorby::story
