#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "pilot/screen_sides.h"
#include "story/rurore/chart_reading.h"

namespace vorby::rurore::searching_the_temple {
namespace {

std::string ScenePath(int stage) { return fmt::format("Levels/Rurore/SearchingTheTemple/Stage{}", stage); }

std::string ReadOrHearTheClue(Pilot& pilot) {
  if (!Find("SayClue")) return pilot.Read("Clue");
  EXPECT_FALSE(pilot.Sees("What is"));
  pilot.Tap("SayClue");
  return SoundsHeard().back();
}

std::vector<int> WorkOutThePath(Pilot& pilot) {
  const std::string clue = ReadOrHearTheClue(pilot);
  const std::vector<Ref<Object>> charts = ChildrenNamed(Find("Map"), "Chart");
  const std::vector<int> first = ReadChart(charts[0]), second = ReadChart(charts[1]);
  std::vector<int> path;
  for (size_t i = 0; i < first.size(); ++i) {
    const int a = first[i], b = second[i];
    path.push_back(Contains(clue, "sum") ? a + b : Contains(clue, "difference") ? std::abs(a - b) : std::max(a, b));
  }
  return path;
}

TEST(SearchingTheTemple, FollowingEveryClueEarnsThreeGemsInEachStage) {
  for (int stage = 1; stage <= 4; ++stage) {
    Pilot pilot(ScenePath(stage));
    pilot.Tap("Play");
    while (!pilot.GameOver()) {
      const std::vector<int> path = WorkOutThePath(pilot);
      for (int glance = 0; glance < 2; ++glance) {
        pilot.Wait(17);
        DragPoints(pilot, path);
      }
      Cross(pilot);
    }
    EXPECT_GE(pilot.Score(), stage == 3 ? 1200 : 800) << stage;
  }
}

// Where the clue is heard, its key says what to do with it, and the clue it says is the one that the path is judged by.
TEST(SearchingTheTemple, TheHeardCluesKeySaysWhatToDoAndTheClueItSaysIsTheOneJudged) {
  Pilot pilot(ScenePath(4));
  pilot.Tap("Play");
  EXPECT_EQ(pilot.Read("SayClue"), "Listen to the clue, then set the points.");
  const std::vector<int> path = WorkOutThePath(pilot);
  // Once heard, the clue is on its key for the child to read again.
  EXPECT_EQ("speech:" + pilot.Read("SayClue"), SoundsHeard().back());
  DragPoints(pilot, path);
  Cross(pilot);
  EXPECT_GT(pilot.Score(), 0);
}

TEST(SearchingTheTemple, VorbyFallsAtAWrongPointAndOnlySomeStagesLockThoseBeforeIt) {
  for (const int stage : {1, 2}) {
    Pilot pilot(ScenePath(stage));
    pilot.Tap("Play");
    std::vector<int> path = WorkOutThePath(pilot), spoilt = path;
    spoilt[2] = (spoilt[2] + 1) % 9;
    DragPoints(pilot, spoilt);
    Cross(pilot);
    EXPECT_EQ(pilot.Score(), -50);

    path[0] = (path[0] + 1) % 9;
    DragPoints(pilot, path);
    Cross(pilot);
    EXPECT_EQ(pilot.Score(), stage == 1 ? 50 : -100);
  }
}

TEST(SearchingTheTemple, APointStepsOneAtATapAboveOrBelowItsNumberStaysAtATapOnItselfAndIsHeldAtAnyHeight) {
  Pilot pilot(ScenePath(1));
  pilot.Tap("Play");
  const Ref<Object> point = ChildrenNamed(Find("LineGraph"), "Platform")[1];
  const auto tapHalf = [&](const char* half) { pilot.Tap(point->Child(half)); };
  const auto value = [&] { return point->GetAllInChildren<Label>()[0]->text; };
  tapHalf("StepUp");
  tapHalf("StepUp");
  EXPECT_EQ(value(), "2");
  tapHalf("StepDown");
  EXPECT_EQ(value(), "1");
  pilot.Tap(point);
  EXPECT_EQ(value(), "1");
  // A finger on its number takes hold of it at every height, with no seam between its halves there.
  const std::vector<Ref<Object>> axis = ChildrenNamed(Find("LineGraph"), "Label");
  for (int height = 2; height < std::ssize(axis); ++height) {
    const Vec2 from = pilot.Where(point);
    pilot.Drag(from, {from.x, pilot.Where(axis[height]).y}, 0.3f);
    EXPECT_EQ(value(), std::to_string(height));
  }
}

TEST(SearchingTheTemple, TheMagnifierAndGoKeepToTheScreensBottomCornersOnAWideScreen) {
  ExpectKeptToTheSides(ScenePath(1), {{"Magnifier/Magnification", -1, 1.8f}, {"Submit", 1, 32 - 28.9f}});
}

}  // namespace
}  // namespace vorby::rurore::searching_the_temple
