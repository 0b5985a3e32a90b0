#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <regex>

#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "pilot/pilot.h"

namespace vorby::reravezud::diraru_dodo {
namespace {

constexpr char kScene[] = "Levels/Reravezud/DiraruDodo/Stage1";
constexpr float kThinkingSeconds = 1.5f;
constexpr Vec2 kRightEdge{31.2f, 8};
/// How far below the rabbit's middle its feet touch what it stands on, with a little to spare.
constexpr float kFeetBelow = 0.8f;

/// The grid as the axis numbers show it: where on the stage each view column and row lies.
struct Axes {
  float x0 = 0, xStep = 0, y0 = 0, yStep = 0;
  Vec2 At(Vec2 corner) const { return {x0 + corner.x * xStep, y0 + corner.y * yStep}; }
  int ColumnAt(float stageX) const { return static_cast<int>(std::lround((stageX - x0) / xStep)); }
};

Axes ReadAxes(const Pilot& pilot) {
  std::map<int, Vec2> columns, rows;
  for (const SeenText& seen : pilot.TextsOn("Numbers")) {
    const Vec2 at = seen.area.centre();
    (at.y > 3 ? rows : columns)[std::stoi(seen.text)] = at;
  }
  const float xStep = columns.at(1).x - columns.at(0).x, yStep = rows.at(2).y - rows.at(1).y;
  return {columns.at(0).x, xStep, rows.at(1).y - yStep, yStep};
}

std::vector<Vec2> ReadCorners(const Pilot& pilot, std::string_view panel) {
  static const std::regex kCorner(R"(\((-?\d+),(\d+)\))");
  std::vector<Vec2> corners;
  std::smatch match;
  for (const SeenText& seen : pilot.TextsOn(panel)) {
    if (std::regex_match(seen.text, match, kCorner)) corners.push_back({std::stof(match[1]), std::stof(match[2])});
  }
  return corners;
}

/// Holds a side of the screen until the view has moved far enough.
void PanUntil(Pilot& pilot, Vec2 side, const std::function<bool()>& done) {
  pilot.Press(side);
  for (int frame = 0; frame < 60 * 20 && !done(); ++frame) pilot.Step();
  pilot.Release();
  pilot.Step();
}

/// Runs the rabbit to the right, tapping it to jump wherever no ground lies a little ahead.
void RunToTheFlag(Pilot& pilot, const std::function<bool()>& arrived) {
  pilot.WaitUntil([&] { return bool(Find("Rabbit")); });
  const Ref<Object> rabbit = Find("Rabbit");
  float lastX = 0;
  for (int frame = 0; frame < 60 * 90 && !arrived(); ++frame) {
    if (!rabbit || !rabbit->activeSelf()) break;
    const Vec3 at = rabbit->position();
    // A child jumps at the edge of a gap, and where the rabbit is held up, but only from where it stands: a rabbit
    // still falling to the ground below a platform has no gap ahead of it.
    const bool standing = bool(Raycast2D({at.x, at.y}, {0, -1}, kFeetBelow));
    const bool gapAhead = standing && !Raycast2D({at.x + 1.6f, at.y}, {0, -1}, 2.5f);
    const bool stuck = frame % 30 == 29 && at.x < lastX + 0.5f;
    if (frame % 30 == 29) lastX = at.x;
    if (gapAhead || stuck) {
      pilot.Release();
      pilot.Step();
      pilot.TapAt(pilot.Where(rabbit));
      pilot.Press(kRightEdge);
      pilot.Wait(0.5f);
    } else {
      pilot.Press(kRightEdge);
      pilot.Step();
    }
  }
  pilot.Release();
}

/// Builds each listed platform by tapping its corners on the grid.
void BuildTheFirstMap(Pilot& pilot) {
  for (int shape = 0; shape < 4; ++shape) {
    // The first shape is begun from the start; each later one once the view reaches it.
    if (shape > 0) {
      PanUntil(pilot, kRightEdge, [&] { return pilot.CanTap("Add shape"); });
      pilot.Tap("Add shape");
    }
    const std::vector<Vec2> corners = ReadCorners(pilot, "Preset");
    ASSERT_EQ(corners.size(), 4u);
    const Axes axes = ReadAxes(pilot);
    for (const Vec2 corner : corners) {
      pilot.Wait(kThinkingSeconds);
      pilot.TapAt(axes.At(corner));
    }
    pilot.Tap("Create shape");
    pilot.Step();
    // Between shapes the next one's corners stay in sight, and none once all are built.
    EXPECT_EQ(ReadCorners(pilot, "Preset").size(), shape < 3 ? 4u : 0u);
  }
  pilot.Tap("Finished");
}

void TypeCorner(Pilot& pilot, Vec2 corner) {
  const std::string x = std::to_string(static_cast<int>(corner.x));
  pilot.Tap(x.substr(0, 1));
  if (x == "1") pilot.Tap("Skip");
  if (x.size() > 1) pilot.Tap(x.substr(1));
  pilot.Tap(std::to_string(static_cast<int>(corner.y)));
  pilot.Tap("Add point");
}

/// The stretches of ground that a child sees, as view columns: where each begins and ends, and how high it is.
struct Land {
  int from, to, height;
};
std::vector<Land> SeeTheGround(const Pilot& pilot, const Axes& axes) {
  std::vector<Land> land;
  for (const Ref<Collider>& ground : OverlapCircle2D({60, 5}, 200)) {
    if (ground->name() != "Ground" || !ground->active()) continue;
    const Rect area = ground->bounds();
    const Vec2 low = pilot.Where(ground) - area.size() / 2;
    land.push_back({axes.ColumnAt(low.x), axes.ColumnAt(low.x + area.size().x),
                    static_cast<int>(std::lround((low.y + area.size().y - axes.y0) / axes.yStep))});
  }
  std::sort(land.begin(), land.end(), [](const Land& a, const Land& b) { return a.from < b.from; });
  return land;
}

/// What a child would build over what it sees: a bridge with sloping ends over each gap, a ramp up to each step.
std::vector<std::vector<Vec2>> PlanPlatforms(const std::vector<Land>& land) {
  std::vector<std::vector<Vec2>> wanted;
  for (size_t i = 0; i + 1 < land.size(); ++i) {
    const float end = static_cast<float>(land[i].to), start = static_cast<float>(land[i + 1].from);
    if (start > end && land[i].height == 0 && land[i + 1].height == 0) {
      wanted.push_back({{end - 2, 0}, {end, 1}, {start, 1}, {start + 2, 0}});
    } else if (land[i + 1].height > land[i].height) {
      wanted.push_back({{start - 2, 0}, {start, 1}, {start, 0}});
    }
  }
  return wanted;
}

/// Types the corners of each platform, panning until the whole of it is in view beside the keypad.
void BuildTheSecondMap(Pilot& pilot) {
  pilot.WaitUntil([&] { return pilot.CanTap("Add shape"); });
  const std::vector<Land> atStart = SeeTheGround(pilot, ReadAxes(pilot));
  const auto column = [&] { return atStart[0].from - SeeTheGround(pilot, ReadAxes(pilot))[0].from; };
  // A shape begun and cancelled leaves the view free to pan.
  pilot.Tap("Add shape");
  pilot.Tap("Cancel");
  PanUntil(pilot, kRightEdge, [&] { return column() >= 2; });
  EXPECT_GE(column(), 2);
  for (const std::vector<Vec2>& shape : PlanPlatforms(atStart)) {
    const int target = std::max(0, static_cast<int>(shape[3 % shape.size()].x) - 10);
    PanUntil(pilot, kRightEdge, [&] { return column() >= target; });
    pilot.Tap("Add shape");
    const int c = column();
    for (const Vec2 corner : shape) {
      pilot.Wait(kThinkingSeconds);
      TypeCorner(pilot, {corner.x - c, corner.y});
    }
    EXPECT_EQ(ReadCorners(pilot, "Corners").size(), shape.size());
    pilot.Tap("Create shape");
    pilot.Step();
  }
  pilot.Tap("Finished");
}

TEST(DiraruDodo, OnlyTheListedCornersMakeAPlatformAndATappedCornerCanBeTakenBack) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const std::vector<Vec2> corners = ReadCorners(pilot, "Preset");
  ASSERT_EQ(corners.size(), 4u);
  const Axes axes = ReadAxes(pilot);
  Vec2 wrong = corners[3];
  while (std::find(corners.begin(), corners.end(), wrong) != corners.end()) wrong.y = std::fmod(wrong.y + 1, 6.f);
  for (int i = 0; i < 3; ++i) pilot.TapAt(axes.At(corners[i]));
  pilot.TapAt(axes.At(wrong));
  pilot.Tap("Create shape");
  EXPECT_TRUE(pilot.CanTap("Create shape"));
  pilot.TapAt(axes.At(wrong));
  pilot.TapAt(axes.At(corners[3]));
  pilot.Tap("Create shape");
  EXPECT_FALSE(pilot.CanTap("Create shape"));
}

// On every screen shape the first moment shows Vorby looking on, whole and beside the grid's board, and the grid's
// columns 0 to 13 with their numbers, and no more.
TEST(DiraruDodo, VorbyLooksOnBesideTheBoardAndEveryColumnOfTheGridHasItsNumber) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    const Ref<Object> vorby = Find("Controls/Lookout");
    ASSERT_TRUE(vorby);
    EXPECT_TRUE(vorby->active());
    // The board ends with the grid's last number; Vorby stands on his knoll to the right of it.
    float boardEnd = 0;
    for (const SeenText& seen : pilot.TextsOn("Numbers")) boardEnd = std::max(boardEnd, seen.area.max.x);
    for (const Ref<Sprite>& part : vorby->GetAllInChildren<Sprite>()) EXPECT_GT(part->bounds().min.x, boardEnd);
    std::vector<int> columns;
    for (const SeenText& seen : pilot.TextsOn("Numbers")) {
      if (seen.area.centre().y < 3) columns.push_back(std::stoi(seen.text));
    }
    std::sort(columns.begin(), columns.end());
    ASSERT_EQ(columns.size(), 14u);
    EXPECT_EQ(columns.front(), 0);
    EXPECT_EQ(columns.back(), 13);
  }
}

TEST(DiraruDodo, BuildingBothMapsAndRunningToTheFlagsEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // From the first moment the first shape's corners are listed, and the hint says where to tap them.
  EXPECT_EQ(ReadCorners(pilot, "Preset").size(), 4u);
  EXPECT_TRUE(pilot.CanTap("Create shape"));
  EXPECT_TRUE(pilot.Sees("place the corners"));
  // The first steps' hand points at the first listed corner on the grid, its fingertip stopping just off it, below
  // and to the right, so that the corner stays in sight.
  const Ref<Object> hand = Find("Tutorial/Corner hand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->active());
  const Vec2 first = ReadAxes(pilot).At(ReadCorners(pilot, "Preset").front());
  const Vec2 off = hand->position().xy() - first;
  EXPECT_GT(off.x, 0.1f);
  EXPECT_LT(off.y, -0.1f);
  EXPECT_LT(Length(Vec3(off, 0)), 0.6f);
  BuildTheFirstMap(pilot);
  RunToTheFlag(pilot, [&] { return !Find("Map 1"); });
  // The second map lists no corners: the hint sends the child to "Add shape".
  pilot.WaitUntil([&] { return pilot.CanTap("Add shape"); });
  EXPECT_TRUE(pilot.Sees("start plotting"));
  BuildTheSecondMap(pilot);
  RunToTheFlag(pilot, [&] { return pilot.GameOver(); });
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_GE(pilot.Score(), 800);
}

}  // namespace
}  // namespace vorby::reravezud::diraru_dodo
