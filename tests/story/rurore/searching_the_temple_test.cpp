#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/look_faults.h"
#include "pilot/screen_sides.h"
#include "story/common/help_pages.h"
#include "story/rurore/chart_reading.h"
#include "texts/language.h"
#include "texts/text_reader.h"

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

// At the top a point has nothing to step up to: a tap on it leaves it, a tap below steps it down, and it is held
// from its top edge as from anywhere on it.
TEST(SearchingTheTemple, APointAtTheTopStaysAtATapOnItsUpperPartAndIsHeldThere) {
  Pilot pilot(ScenePath(1));
  pilot.Tap("Play");
  const Ref<Object> point = ChildrenNamed(Find("LineGraph"), "Platform")[2];
  const auto value = [&] { return point->GetAllInChildren<Label>()[0]->text; };
  for (int step = 0; step < 8; ++step) pilot.Tap(point->Child("StepUp"));
  ASSERT_EQ(value(), "8");
  // Near its top edge, and two steps down the axis.
  const Vec2 top = pilot.Where(point) + Vec2{0, 0.45f};
  const Vec2 six = {top.x, pilot.Where(ChildrenNamed(Find("LineGraph"), "Label")[6]).y};
  pilot.TapAt(top);
  EXPECT_EQ(value(), "8");
  pilot.Drag(top, six, 0.3f);
  EXPECT_EQ(value(), "6");
  for (int step = 0; step < 2; ++step) pilot.Tap(point->Child("StepUp"));
  pilot.Tap(point->Child("StepDown"));
  EXPECT_EQ(value(), "7");
}

// The first hints lie between the torches, where they stay over none of the points at any height, and the clue's
// words keep their margin on the key that says it, in every language.
TEST(SearchingTheTemple, TheHintsStayClearOfThePointsAndTheCluesWordsInsideTheirKey) {
  const auto hintAt = [] {
    for (const Ref<KeepsClear>& box : FindAll<KeepsClear>()) {
      if (box->active()) return box->position();
    }
    return Vec3{};
  };
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(ScenePath(4));
    pilot.Tap("Play");
    const std::vector<Ref<Object>> points = ChildrenNamed(Find("LineGraph"), "Platform");
    pilot.Tap(points[0]->Child("StepUp"));
    pilot.Wait(1);
    const Vec3 place = hintAt();
    for (int column = 1; column < std::ssize(points) - 1; ++column) {
      for (int step = 0; step < (column == 2 ? 8 : 7); ++step) pilot.Tap(points[column]->Child("StepUp"));
    }
    pilot.Tap("SayClue");
    for (int clue = 0; clue < 3; ++clue) {
      Find("SayClue")->Get<GenericMenus>()->SetText(story::Paragraph(39 + clue));
      pilot.Wait(3);  // as long as a box of advice takes to look about it
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << language << " " << clue;
      EXPECT_EQ(hintAt(), place) << language;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(SearchingTheTemple, TheMagnifierAndGoKeepToTheScreensBottomCornersOnAWideScreen) {
  ExpectKeptToTheSides(ScenePath(1), {{"Magnifier/Magnification", -1, 1.8f}, {"Submit", 1, 32 - 28.9f}});
}

}  // namespace
}  // namespace vorby::rurore::searching_the_temple
