#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/explosive_exercise/store.h"

namespace vorby::vodovadi::explosive_exercise {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/ExplosiveExercise/Stage1";
constexpr float kCellSize = 4;
constexpr float kThinkingSeconds = 0.5f;
/// A bomb bursts this long after it is dropped.
constexpr float kFuse = 3;

using Cells = std::vector<GridCell>;

/// The store as the pupil sees it: what stands on each cell, found from the things lying there.
struct Seen {
  std::map<std::pair<int, int>, std::string> things;
  std::map<std::pair<int, int>, Ref<Object>> blocks;
  GridCell robot;
  int gemsLeft = 0;

  static std::pair<int, int> Key(GridCell cell) { return {cell.x, cell.y}; }
  std::string At(GridCell cell) const {
    const auto found = things.find(Key(cell));
    return found == things.end() ? "" : found->second;
  }
  bool Walkable(GridCell cell) const {
    const std::string thing = At(cell);
    return Inside(cell) && thing != "Wall" && thing != "Bomb" && !blocks.contains(Key(cell));
  }
  /// Plain floor, on which a bomb can be dropped.
  bool Open(GridCell cell) const { return Walkable(cell) && At(cell).empty(); }
};

GridCell CellOf(Vec3 position) {
  return {static_cast<int>(std::lround(position.x / kCellSize)), static_cast<int>(std::lround(position.y / kCellSize))};
}

Seen Look() {
  Seen seen;
  for (const Ref<Object>& thing : Find("Store")->children()) {
    const GridCell cell = CellOf(thing->position());
    const std::string& name = thing->name();
    if (name == "Explosion") continue;
    if (name == "GemStand") {
      if (!thing->FindChild("Gem")) continue;
      ++seen.gemsLeft;
    }
    if (std::isdigit(static_cast<unsigned char>(name[0]))) seen.blocks[Seen::Key(cell)] = thing;
    // A bomb outranks the floor it lies on.
    if (seen.At(cell) != "Bomb") seen.things[Seen::Key(cell)] = name;
  }
  seen.robot = CellOf(Find("Robot")->position());
  return seen;
}

constexpr GridCell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// The cheapest way to each cell the robot can reach, going round acid where it can: the first step of each.
std::map<std::pair<int, int>, std::pair<int, GridCell>> Ways(const Seen& seen) {
  std::map<std::pair<int, int>, std::pair<int, GridCell>> best;
  using Entry = std::tuple<int, int, int, int, int>;  // cost, x, y, first step x, y
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({0, seen.robot.x, seen.robot.y, 0, 0});
  while (!open.empty()) {
    const auto [cost, x, y, fx, fy] = open.top();
    open.pop();
    if (best.contains({x, y})) continue;
    best[{x, y}] = {cost, {fx, fy}};
    for (const GridCell step : kSteps) {
      const GridCell next{x + step.x, y + step.y};
      if (!seen.Walkable(next) || best.contains(Seen::Key(next))) continue;
      const GridCell first = cost == 0 ? step : GridCell{fx, fy};
      open.push({cost + (seen.At(next) == "Acid" ? 12 : 1), next.x, next.y, first.x, first.y});
    }
  }
  return best;
}

/// One step as a child takes it: a press on that side of the robot, let go once it sets off.
void StepTowards(Pilot& pilot, GridCell step) {
  const Vec2 robot = pilot.Where(Find("Robot"));
  pilot.Press(robot + Vec2{static_cast<float>(step.x), static_cast<float>(step.y)} * 2.8f);
  pilot.Step(2);
  pilot.Release();
  const Vec3 target = Find("Robot")->position();
  pilot.WaitUntil(
      [&] {
        const Vec3 at = Find("Robot")->position();
        const GridCell cell = CellOf(at);
        const bool still = Distance(at, Vec3{cell.x * kCellSize, cell.y * kCellSize, at.z}) < 0.01f;
        return pilot.GameOver() || (still && Distance(at, target) > 0.1f);
      },
      2);
}

/// Walks to the cell by the cheapest way; false when it cannot be reached.
bool WalkTo(Pilot& pilot, GridCell goal) {
  for (int steps = 0; steps < 40 && !pilot.GameOver(); ++steps) {
    const Seen seen = Look();
    if (seen.robot == goal) return true;
    const auto ways = Ways(seen);
    const auto way = ways.find(Seen::Key(goal));
    if (way == ways.end()) return false;
    StepTowards(pilot, way->second.second);
  }
  return Look().robot == goal;
}

/// The sum on a block, worked out: "2/3 × 12" is 8.
int Answer(const Pilot& pilot, Ref<Object> block) {
  for (const SeenText& text : pilot.Texts()) {
    if (!text.label->object()->IsInside(block)) continue;
    const std::vector<std::string> parts = Split(text.text, " × ");
    const std::vector<std::string> fraction = Split(parts.at(0), "/");
    return std::stoi(fraction.at(0)) * std::stoi(parts.at(1)) / std::stoi(fraction.at(1));
  }
  ADD_FAILURE() << "no sum on the block";
  return 0;
}

int BlastRadius(const Pilot& pilot) {
  const std::vector<SeenText> upgrades = pilot.TextsOn("BlastUpgrades");
  return 1 + (upgrades.empty() ? 0 : std::stoi(Replace(upgrades[0].text, "×", "")));
}

bool InBlast(GridCell cell, GridCell bomb, int radius) {
  return (cell.x == bomb.x && std::abs(cell.y - bomb.y) <= radius) ||
         (cell.y == bomb.y && std::abs(cell.x - bomb.x) <= radius);
}

/// Drops the bomb that the block's sum asks for, then walks out of reach of its cross and waits for it.
void BlowUp(Pilot& pilot, Ref<Object> block) {
  pilot.Wait(kThinkingSeconds);
  const int answer = Answer(pilot, block);
  const GridCell bomb = Look().robot;
  pilot.Tap(Find("BombButtons/" + std::to_string(answer)));
  pilot.Step();
  const Seen seen = Look();
  const int radius = BlastRadius(pilot);
  std::optional<GridCell> shelter;
  int nearest = 1000;
  for (const auto& [cell, way] : Ways(seen)) {
    const GridCell at{cell.first, cell.second};
    if (!InBlast(at, bomb, radius) && seen.At(at) != "Acid" && way.first < nearest) nearest = way.first, shelter = at;
  }
  ASSERT_TRUE(shelter) << "nowhere to hide";
  WalkTo(pilot, *shelter);
  pilot.WaitUntil([] { return !Find("Bomb"); }, 5);
  pilot.Wait(0.3f);
}

/// The block that can be reached soonest, and the open floor beside it where the bomb goes.
std::optional<std::pair<Ref<Object>, GridCell>> NearestBlock(const Seen& seen) {
  const auto ways = Ways(seen);
  std::optional<std::pair<Ref<Object>, GridCell>> found;
  int nearest = 1000;
  for (const auto& [key, block] : seen.blocks) {
    for (const GridCell step : kSteps) {
      const GridCell beside{key.first + step.x, key.second + step.y};
      const auto way = ways.find(Seen::Key(beside));
      if (way == ways.end() || !seen.Open(beside) || way->second.first >= nearest) continue;
      nearest = way->second.first;
      found = {block, beside};
    }
  }
  return found;
}

/// The nearest reachable cell with that thing on it.
std::optional<GridCell> Nearest(const Seen& seen, const std::set<std::string>& names) {
  std::optional<GridCell> found;
  int nearest = 1000;
  for (const auto& [cell, way] : Ways(seen)) {
    const GridCell at{cell.first, cell.second};
    const bool gem = names.contains("GemStand") && seen.At(at) == "GemStand";
    if ((gem || (names.contains(seen.At(at)) && seen.At(at) != "GemStand")) && way.first < nearest) {
      nearest = way.first, found = at;
    }
  }
  return found;
}

TEST(ExplosiveExercise, BlowingUpEveryBlockAndGatheringTheGemsEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  std::set<std::string> upgradesSeen;
  for (int round = 0; round < 200 && !pilot.GameOver(); ++round) {
    const Seen seen = Look();
    // Upgrades first, then gems while more than one is left, then the blocks, and the last gem at the end.
    if (const auto upgrade = Nearest(seen, {"SpeedUpgrade", "BlastUpgrade"})) {
      WalkTo(pilot, *upgrade);
    } else if (const auto gem = seen.gemsLeft > 1 ? Nearest(seen, {"GemStand"}) : std::nullopt) {
      WalkTo(pilot, *gem);
    } else if (const auto block = NearestBlock(seen)) {
      if (WalkTo(pilot, block->second)) BlowUp(pilot, block->first);
    } else if (const auto last = Nearest(seen, {"GemStand"})) {
      WalkTo(pilot, *last);
      pilot.Wait(1);
    }
    for (const char* badge : {"SpeedUpgrades", "BlastUpgrades"}) {
      for (const SeenText& count : pilot.TextsOn(badge)) upgradesSeen.insert(count.text);
    }
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 200);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f08")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f08"));
  for (const std::string& count : upgradesSeen) {
    EXPECT_TRUE(count == "×1" || count == "×2") << count;
  }
}

TEST(ExplosiveExercise, AWrongBombLeavesTheBlockStandingAndHurtsTheRobotBesideIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto block = NearestBlock(Look());
  ASSERT_TRUE(block);
  ASSERT_TRUE(WalkTo(pilot, block->second));
  // A value that no block within reach of the blast asks for.
  const Seen seen = Look();
  std::set<int> asked;
  for (const GridCell step : kSteps) {
    const auto beside = seen.blocks.find(Seen::Key(block->second + step));
    if (beside != seen.blocks.end()) asked.insert(Answer(pilot, beside->second));
  }
  const int answer = Answer(pilot, block->first);
  const int wrong = *std::find_if(kAnswers.begin(), kAnswers.end(), [&](int value) { return !asked.contains(value); });
  pilot.Tap(Find("BombButtons/" + std::to_string(wrong)));
  pilot.Tap(Find("BombButtons/" + std::to_string(answer)));  // a second bomb cannot lie on the first
  pilot.Step();
  int bombs = 0;
  for (const Ref<Object>& thing : Find("Store")->children()) bombs += thing->name() == "Bomb";
  EXPECT_EQ(bombs, 1);
  const float health = pilot.Filled("HealthBar");
  pilot.Wait(kFuse + 0.5f);
  EXPECT_TRUE(block->first) << "the block stands";
  EXPECT_LT(pilot.Filled("HealthBar"), health);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(ExplosiveExercise, SumsAreProperFractionsOfWholeNumbersAndBlastsStopAtTheFirstBlock) {
  RandomSource random;
  for (int i = 0; i < 400; ++i) {
    const int answer = kAnswers[i % kAnswers.size()];
    const Sum sum = NewSum(answer, random);
    EXPECT_LT(sum.numerator, sum.denominator);
    EXPECT_GE(sum.denominator, 2);
    EXPECT_EQ(sum.numerator * sum.whole, answer * sum.denominator) << "a whole-number answer";
  }
  const Store store = StartLayout();
  int gems = 0, blocks = 0;
  for (const auto& row : store) {
    gems += std::count(row.begin(), row.end(), kGem);
    blocks += std::count_if(row.begin(), row.end(), IsBlock);
  }
  EXPECT_EQ(gems, kGems);
  EXPECT_EQ(blocks, 24);
  // The cross reaches the first block of an arm but not past it, and passes over gems but not into walls.
  const struct {
    GridCell bomb;
    int radius;
    Cells reached;
  } cases[] = {
      {{1, 1}, 1, {{1, 1}, {1, 2}, {2, 1}}},                  // the walls below and left are not hit
      {{3, 1}, 3, {{3, 1}, {3, 2}, {2, 1}, {1, 1}, {4, 1}}},  // barrel above and crate right stop it
      {{3, 3}, 3, {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 2}, {2, 3}, {4, 3}, {5, 3}, {6, 3}}},  // over the gem
  };
  for (const auto& each : cases) {
    EXPECT_EQ(BlastCells(store, each.bomb, each.radius), each.reached) << each.bomb.x << "," << each.bomb.y;
  }
}

TEST(ExplosiveExercise, TheFirstStepsHintsLieInTheSpaceUnderTheStoreOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Wait(1);
    // Below every sum in sight and below the robot, and on the screen.
    const auto expectUnderTheStore = [&](std::string_view words) {
      std::optional<Rect> hint;
      float lowestOfTheStore = pilot.Where(Find("Robot")).y - kCellSize / 2;
      for (const SeenText& text : pilot.Texts()) {
        if (text.text.find(words) != std::string::npos) hint = text.area;
        if (text.text.find("×") != std::string::npos) lowestOfTheStore = std::min(lowestOfTheStore, text.area.min.y);
      }
      ASSERT_TRUE(hint) << "no hint saying " << words;
      EXPECT_LT(hint->max.y, lowestOfTheStore);
      EXPECT_GE(hint->min.y, Screen().min.y);
    };
    expectUnderTheStore("move the robot");
    // Further in, where the store runs past the foot of the screen.
    const auto block = NearestBlock(Look());
    ASSERT_TRUE(block);
    ASSERT_TRUE(WalkTo(pilot, block->second));
    expectUnderTheStore("drop a bomb");
  }
}

TEST(ExplosiveExercise, TheWindowOnTheStoreShowsWholeCellsAndWholeSumsOnEveryScreenShape) {
  constexpr float kRimOutside = 0.3f;
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Wait(1);
    const Ref<Panel> rim = Find("StoreWindow")->GetAllInChildren<Panel>().at(0);
    const Rect window = Rect::Around(rim->position().xy(), rim->size - Vec2{2 * kRimOutside, 2 * kRimOutside});
    // Its edges lie on the seams between cells, whichever cell the robot stands in.
    const Vec2 robot = pilot.Where(Find("Robot"));
    for (const float along : {robot.x - window.min.x, robot.y - window.min.y, window.max.x - robot.x}) {
      EXPECT_NEAR(std::fmod(along, kCellSize), kCellSize / 2, 0.05f);
    }
    int sums = 0;
    for (const SeenText& text : pilot.Texts()) {
      if (text.text.find("×") == std::string::npos) continue;
      ++sums;
      EXPECT_TRUE(text.area.min.x >= window.min.x && text.area.max.x <= window.max.x &&
                  text.area.min.y >= window.min.y && text.area.max.y <= window.max.y)
          << text.text;
    }
    EXPECT_GE(sums, 3);
  }
}

}  // namespace
}  // namespace vorby::vodovadi::explosive_exercise
