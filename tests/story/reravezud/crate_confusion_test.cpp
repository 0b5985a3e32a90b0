#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "framework/minigame/tutorial.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "story/reravezud/crate_confusion/warehouse.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::crate_confusion {
namespace {

constexpr char kScene[] = "Levels/Reravezud/CrateConfusion/Stage1";

/// The floor as its numbers show it: each column's x along the foot, each row's y up the left side.
struct Floor {
  std::map<int, float> columns, rows;

  explicit Floor(const Pilot& pilot) {
    float foot = 1e9f;
    for (const SeenText& seen : pilot.TextsOn("Floor")) foot = std::min(foot, seen.area.centre().y);
    for (const SeenText& seen : pilot.TextsOn("Floor")) {
      const bool onFoot = seen.area.centre().y < foot + 0.1f;
      (onFoot ? columns[std::stoi(seen.text)] : rows[std::stoi(seen.text)]) =
          onFoot ? seen.area.centre().x : seen.area.centre().y;
    }
  }
  Vec2 Centre(Cell cell) const { return {columns.at(cell.x), rows.at(cell.y)}; }
  /// The cell, named as the numbers name it, that a point lies in.
  Cell Under(Vec2 at) const {
    Cell nearest{columns.begin()->first, rows.begin()->first};
    for (const auto& [column, x] : columns) {
      if (std::abs(x - at.x) < std::abs(columns.at(nearest.x) - at.x)) nearest.x = column;
    }
    for (const auto& [row, y] : rows) {
      if (std::abs(y - at.y) < std::abs(rows.at(nearest.y) - at.y)) nearest.y = row;
    }
    return nearest;
  }
};

std::optional<Cell> ReadScan(const Pilot& pilot) {
  Cell cell;
  if (std::sscanf(pilot.Read("Found").c_str(), "(%d, %d)", &cell.x, &cell.y) != 2) return std::nullopt;
  return cell;
}

/// Every other number along one side of the floor, and its last: a scan there reaches every cell beside it.
std::vector<int> EveryOther(const std::map<int, float>& numbers) {
  std::vector<int> chosen;
  int index = 0;
  for (const auto& [number, at] : numbers) {
    if (index++ % 2 == 0 || number == numbers.rbegin()->first) chosen.push_back(number);
  }
  return chosen;
}

/// Taps the floor here and there, all over it, until the display names a gem.
std::optional<Cell> ScanForAGem(Pilot& pilot, const Floor& floor) {
  // The near half of the floor first, then all of it.
  std::vector<Cell> spots{{1, 2}, {1, 3}, {3, 2}, {3, 3}, {5, 2}, {5, 3}};
  for (const int row : EveryOther(floor.rows)) {
    for (const int column : EveryOther(floor.columns)) spots.push_back({column, row});
  }
  for (const Cell spot : spots) {
    pilot.TapAt(floor.Centre(spot));
    pilot.Wait(0.8f);
    // The last gem home can end the game while the child scans.
    if (pilot.GameOver()) return std::nullopt;
    if (const std::optional<Cell> gem = ReadScan(pilot)) return gem;
  }
  return std::nullopt;
}

/// Enters the translation from the claw's cell to `to` with the arrows, and presses Move.
void FlyTo(Pilot& pilot, Cell from, Cell to) {
  for (int x = from.x; x != to.x; x += to.x > from.x ? 1 : -1) pilot.Tap(to.x > from.x ? "right" : "left");
  for (int y = from.y; y != to.y; y += to.y > from.y ? 1 : -1) pilot.Tap(to.y > from.y ? "up" : "down");
  pilot.Wait(0.3f);
  pilot.Tap("Move");
  pilot.Wait(std::abs(to.x - from.x) * 0.3f + std::abs(to.y - from.y) * 0.5f + 2.6f);
}

TEST(CrateConfusion, FlyingTheClawToEachScannedGemAndEachRobotWithAGemEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const Floor floor(pilot);
  int flights = 0;
  while (!pilot.GameOver()) {
    // The time left turns into points once the last gem is home.
    if (!pilot.CanTap("Move")) {
      pilot.Wait(0.5f);
      continue;
    }
    const Cell claw = floor.Under(pilot.Where(Find("Claw")));
    if (const Ref<Object> thief = Find("VezGem")) {
      FlyTo(pilot, claw, floor.Under(pilot.Where(thief)));
    } else if (const std::optional<Cell> gem = ScanForAGem(pilot, floor)) {
      pilot.Wait(1.5f);
      FlyTo(pilot, claw, *gem);
    } else {
      pilot.Wait(0.5f);
      continue;
    }
    ++flights;
  }
  EXPECT_LE(flights, 40);
  EXPECT_GE(pilot.Score(), 800);
}

// Until a scan finds a gem the display shows where its place will be written.
TEST(CrateConfusion, AScanWhileTheClawGlidesNamesTheGemsOwnCell) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const Floor floor(pilot);
  EXPECT_TRUE(pilot.Sees("(?, ?)"));
  std::optional<Cell> gem = ScanForAGem(pilot, floor);
  ASSERT_TRUE(gem);
  EXPECT_FALSE(pilot.Sees("(?, ?)"));
  const Cell claw = floor.Under(pilot.Where(Find("Claw")));
  for (int x = claw.x; x != 1; --x) pilot.Tap("left");
  pilot.Tap("Move");
  pilot.Wait(0.3f);
  // Where two gems lie near the tap the scan names the one nearest the claw, so it names a gem's own cell, not
  // always this one's, and never a cell shifted by the glide.
  std::vector<Cell> gems;
  for (const Ref<Object>& box : Find("Gems")->children()) gems.push_back(floor.Under(pilot.Where(box)));
  pilot.TapAt(floor.Centre(*gem));
  pilot.Step();
  const std::optional<Cell> named = ReadScan(pilot);
  ASSERT_TRUE(named);
  EXPECT_NE(std::find(gems.begin(), gems.end(), *named), gems.end()) << named->x << ", " << named->y;
}

TEST(CrateConfusion, APlainCrateCostsFortyOnlyOnceAndAnEmptyCellTwenty) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const Floor floor(pilot);
  std::vector<Cell> taken;
  for (const char* container : {"Crates", "Gems"}) {
    for (const Ref<Object>& box : Find(container)->children()) taken.push_back(floor.Under(pilot.Where(box)));
  }
  const Cell crate = floor.Under(pilot.Where(Find("Crates")->Child(0)));
  FlyTo(pilot, floor.Under(pilot.Where(Find("Claw"))), crate);
  EXPECT_EQ(pilot.Score(), -40);
  FlyTo(pilot, crate, crate);
  EXPECT_EQ(pilot.Score(), -40) << "an opened crate costs nothing more";
  // A robot that has robbed a crate gives its gem up to the claw wherever it stands, and robots walk a cell while the
  // arrows are tapped: the empty cell is the free one farthest from every robot, three steps or more with one robot.
  std::vector<Cell> robots;
  for (const Ref<Object>& robot : Find("Vezlings")->children()) robots.push_back(floor.Under(pilot.Where(robot)));
  const auto stepsFromRobots = [&](Cell cell) {
    int fewest = kMapSize.x + kMapSize.y;
    for (const Cell robot : robots) fewest = std::min(fewest, std::abs(robot.x - cell.x) + std::abs(robot.y - cell.y));
    return fewest;
  };
  Cell empty = crate;
  int farthest = -1;
  for (int x = 1; x <= kMapSize.x; ++x) {
    for (int y = 1; y <= kMapSize.y; ++y) {
      if (std::find(taken.begin(), taken.end(), Cell{x, y}) != taken.end() || stepsFromRobots({x, y}) <= farthest)
        continue;
      empty = {x, y};
      farthest = stepsFromRobots(empty);
    }
  }
  ASSERT_GE(farthest, 3) << robots.size() << " robots";
  FlyTo(pilot, crate, empty);
  EXPECT_EQ(pilot.Score(), -60);
}

TEST(CrateConfusionWarehouse, CountsTranslationsNamesAndRobotSteps) {
  constexpr Range kCrates{6, 8}, kRobots{1, 3}, kGems{3, 4};
  const struct {
    int score, crates, robots, gems;
  } kCounts[] = {{-50, 6, 1, 3}, {0, 6, 1, 3},   {175, 6, 2, 3},  {350, 6, 2, 3},
                 {700, 6, 3, 3}, {999, 6, 3, 3}, {1000, 8, 3, 4}, {2000, 8, 3, 4}};
  for (const auto& c : kCounts) {
    const MapCounts counts = CountsFor(c.score, kCrates, kRobots, kGems);
    EXPECT_EQ(counts.crates, c.crates) << c.score;
    EXPECT_EQ(counts.robots, c.robots) << c.score;
    EXPECT_EQ(counts.gems, c.gems) << c.score;
  }
  EXPECT_EQ(CountsFor(350, kCrates, {1, 4}, kGems).robots, 2) << "2.5 rounds to the even 2";
  EXPECT_LE(kCrates.high + kRobots.high + kGems.high, kMapSize.x * kMapSize.y);

  // The arrows never lead off the grid.
  EXPECT_EQ(AddToQueue({3, 0}, {1, 0}, {3, 1}), (Cell{3, 0}));
  EXPECT_EQ(AddToQueue({-3, 0}, {-1, 0}, {3, 1}), (Cell{-3, 0}));
  EXPECT_EQ(AddToQueue({0, -1}, {0, -1}, {3, 1}), (Cell{0, -1}));
  EXPECT_EQ(AddToQueue({0, 1}, {0, 1}, {3, 1}), (Cell{0, 2}));
  EXPECT_EQ(CellText({0, 0}), "(1, 1)") << "columns and rows both count from 1, as the labels do";
  EXPECT_EQ(CellText({6, 3}), "(7, 4)");

  // A robot turns back only at a dead end, and never steps off the grid or onto a crate.
  const std::vector<Cell> corridor = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(OpenSteps({1, 0}, corridor, 1), std::vector<int>{0});
  EXPECT_EQ(OpenSteps({2, 0}, corridor, 0), std::vector<int>{1});
  EXPECT_EQ(OpenSteps({0, 0}, {{0, 0}}, -1), std::vector<int>{});
  EXPECT_EQ(OpenSteps({6, 3}, {{6, 3}, {5, 3}, {6, 2}}, -1), (std::vector<int>{1, 3}));
}

TEST(CrateConfusionTexts, EveryLanguageHasEveryWord) {
  Pilot pilot;
  for (int language = 0; language < 9; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/Claw").GetFile(0);
    ASSERT_EQ(words.size(), 28u) << language;
    for (int paragraph = 0; paragraph < 28; ++paragraph) {
      const bool empty = paragraph == 8 || paragraph == 12 || paragraph == 16 || paragraph == 23;
      EXPECT_EQ(words[paragraph].empty(), empty) << language << " " << paragraph;
    }
    EXPECT_EQ(TextReader("Reravezud/Claw").GetText(1, 0), "There is no such text file!");
  }
  TextReader::ChangeLanguage(0);
}

TEST(CrateConfusion, TheControlsKeepToTheScreensLeftEdgeOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Controls/Scan", -1, 2.75f}, {"Controls/Move", -1, 2.75f}});
}

// Each first step's box, the two-line one too, lies between the timer and the floor without touching either.
TEST(CrateConfusion, EachFirstStepsBoxLeavesTheFloorClearOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    for (int step = 0; step < 3; ++step) {
      Find("Tutorial")->Get<GennericTutorial>()->ChangeStage(step);
      pilot.Wait(1);
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << width << "x" << height << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace vorby::reravezud::crate_confusion
