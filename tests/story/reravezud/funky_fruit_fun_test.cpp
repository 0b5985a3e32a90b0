#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/traced_collider.h"
#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "story/reravezud/funky_fruit_fun/shapes.h"

namespace vorby::reravezud::funky_fruit_fun {
namespace {

constexpr char kScene[] = "Levels/Reravezud/FunkyFruitFun/Stage1";
constexpr float kThinkingSeconds = 2.5f;

using DotPair = std::pair<int, int>;

std::vector<Ref<Object>> Dots() {
  std::vector<Ref<Object>> dots = Find("Shapes")->children();
  std::erase_if(dots, [](const Ref<Object>& dot) { return !dot->activeSelf() || IsDoomed(dot); });
  return dots;
}

std::vector<Ref<Sprite>> Pieces() {
  std::vector<Ref<Sprite>> pieces;
  for (const Ref<TracedCollider2D>& collider : FindAll<TracedCollider2D>()) {
    if (!IsDoomed(collider)) pieces.push_back(collider->Get<Sprite>());
  }
  return pieces;
}

/// Whether the picture that a child sees is coloured at a point of the world.
bool Coloured(const Sprite& sprite, const Image& image, Vec2 world) {
  const Vec3 local = sprite.ToLocal(Vec3(world, sprite.position().z));
  const Rect area = sprite.pictureArea();
  const int x = static_cast<int>((local.x - area.min.x) / (area.max.x - area.min.x) * image.width);
  const int y = static_cast<int>((1 - (local.y - area.min.y) / (area.max.y - area.min.y)) * image.height);
  return x >= 0 && y >= 0 && x < image.width && y < image.height && image.At(x, y).a > 0.5f;
}

Vec2 Mirrored(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = (b - a) / Length(b - a), offset = point - a;
  return a + along * (2 * (offset.x * along.x + offset.y * along.y)) - offset;
}

/// The pairs of dots whose line folds the whole fruit onto itself, found by looking at its picture.
std::vector<DotPair> FoldLines() {
  constexpr int kSamples = 72;
  constexpr float kMostMismatch = 0.03f;
  const Ref<Sprite> fruit = Pieces().at(0);
  const Image image = *fruit->picture.Pixels();
  const Rect box = fruit->bounds();
  const std::vector<Ref<Object>> dots = Dots();
  std::vector<DotPair> lines;
  for (int a = 0; a < std::ssize(dots); ++a) {
    for (int b = a + 1; b < std::ssize(dots); ++b) {
      const Vec2 from = dots[a]->position().xy(), to = dots[b]->position().xy();
      int coloured = 0, mismatched = 0;
      for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
          const Vec2 point = box.min + Vec2{box.size().x * i / kSamples, box.size().y * j / kSamples};
          const bool here = Coloured(*fruit, image, point);
          coloured += here;
          mismatched += here != Coloured(*fruit, image, Mirrored(point, from, to));
        }
      }
      if (mismatched < kMostMismatch * coloured) lines.push_back({a, b});
    }
  }
  return lines;
}

/// Whether the piece's outline keeps to one side of the line between two dots, give or take the width of the cut.
bool OnOneSide(const Sprite& piece, DotPair line) {
  constexpr float kSlack = 0.2f;
  const Vec2 from = Dots().at(line.first)->position().xy(), to = Dots().at(line.second)->position().xy();
  const Vec2 along = (to - from) / Length(to - from);
  float least = 1e9f, most = -1e9f;
  for (const Vec2 corner : piece.Get<TracedCollider2D>()->points) {
    const Vec2 offset = piece.ToWorld(Vec3(corner, 0)).xy() - from;
    const float side = along.x * offset.y - along.y * offset.x;
    least = std::min(least, side), most = std::max(most, side);
  }
  return least > -kSlack || most < kSlack;
}

void DrawLine(Pilot& pilot, DotPair line, float thinking = kThinkingSeconds) {
  pilot.Wait(thinking);
  const std::vector<Ref<Object>> dots = Dots();
  pilot.Drag(dots.at(line.first), dots.at(line.second));
}

/// The next-shape button throbs.
bool Invited(Pilot& pilot) {
  const Ref<Object> next = Find("NextShape");
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame, pilot.Step()) largest = std::max(largest, next->localScale().x);
  return largest > 1.02f;
}

void NextFruit(Pilot& pilot) {
  const Ref<Object> before = Find("Shapes");
  pilot.Tap("NextShape");
  pilot.WaitUntil([&] { return pilot.GameOver() || (Find("Shapes") && Find("Shapes") != before); });
}

TEST(FunkyFruitFun, CuttingEveryFruitAlongItsLinesOfSymmetryEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int fruits = 0;
  while (!pilot.GameOver()) {
    const std::vector<DotPair> lines = FoldLines();
    for (const DotPair& line : lines) {
      if (!pilot.GameOver()) DrawLine(pilot, line);
    }
    pilot.Wait(1);
    if (pilot.GameOver()) break;
    // However the fruit is turned, n lines through its middle leave 2n pieces, none of which crosses a line.
    EXPECT_EQ(Pieces().size(), lines.empty() ? 1 : 2 * lines.size()) << pilot.Read("ShapeName");
    for (const DotPair& line : lines) {
      for (const Ref<Sprite>& piece : Pieces()) EXPECT_TRUE(OnOneSide(*piece, line)) << pilot.Read("ShapeName");
    }
    NextFruit(pilot);
    ++fruits;
  }
  EXPECT_GE(fruits, 12);
  EXPECT_GE(pilot.Score(), 800) << fruits << " fruits";
}

TEST(FunkyFruitFun, RightLinesCutAndScoreOnceAndWrongOnesCostOnceEachWayRound) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // The first fruit is always the square.
  const std::vector<DotPair> lines = FoldLines();
  ASSERT_EQ(lines.size(), 4u);
  const DotPair wrong{0, 1};
  ASSERT_EQ(std::count(lines.begin(), lines.end(), wrong), 0);

  const struct {
    DotPair line;
    int score;
    size_t pieces;
  } kSteps[] = {
      {lines[0], 20, 2}, {{lines[0].second, lines[0].first}, 20, 2}, {wrong, 10, 2},
      {wrong, 10, 2},    {{wrong.second, wrong.first}, 0, 2},        {lines[2], 20, 4},
  };
  for (const auto& step : kSteps) {
    DrawLine(pilot, step.line);
    pilot.Wait(1);
    EXPECT_EQ(pilot.Score(), step.score);
    EXPECT_EQ(Pieces().size(), step.pieces);
  }
  // Across the first line, the third one cuts the square into quarters, each with a collider of its own shape.
  for (const Ref<Sprite>& piece : Pieces()) {
    const std::vector<Vec2>& outline = piece->Get<TracedCollider2D>()->points;
    float doubled = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
      doubled +=
          outline[i].x * outline[(i + 1) % outline.size()].y - outline[(i + 1) % outline.size()].x * outline[i].y;
    }
    const float side = 0.48f * 9 * std::sqrt(2.f);
    EXPECT_NEAR(doubled / 2, side * side / 4, side * side * 0.04f);
  }
}

TEST(FunkyFruitFun, OnlyFindingEveryLineInvitesThePupilOn) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const std::vector<DotPair> lines = FoldLines();
  ASSERT_EQ(lines.size(), 4u);
  DrawLine(pilot, {0, 1});
  DrawLine(pilot, {1, 2});
  for (int i = 0; i < 3; ++i) DrawLine(pilot, lines[i]);
  pilot.Wait(1);
  EXPECT_FALSE(Invited(pilot));
  DrawLine(pilot, lines[3]);
  pilot.Wait(1);
  EXPECT_TRUE(Invited(pilot));
  EXPECT_EQ(pilot.Score(), 4 * 20 - 2 * 10);
}

TEST(FunkyFruitFun, LinesDrawnWhileAFruitIsBeingCutAreEachJudgedAndCutOnce) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const std::vector<DotPair> lines = FoldLines();
  // Tapped dot by dot, each line is finished a few frames after the one before, while that one is still being cut.
  for (const DotPair& line : {lines[0], lines[1], lines[1], lines[2]}) {
    pilot.Tap(Dots()[line.first]);
    pilot.Tap(Dots()[line.second]);
  }
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 60);
  EXPECT_EQ(Pieces().size(), 6u);
}

TEST(FunkyFruitFun, MovingOnWhileAFruitIsBeingCutLeavesNoPieceBehind) {
  // "Next shape" is pressed a frame or a few after the second line, while its two halves are being cut.
  for (int frames = 0; frames < 6; frames += 2) {
    SCOPED_TRACE(frames);
    Pilot pilot(kScene);
    pilot.StartPlaying();
    const std::vector<DotPair> lines = FoldLines();
    DrawLine(pilot, lines[0]);
    pilot.Wait(1);
    pilot.Tap(Dots()[lines[1].first]);
    pilot.Press(pilot.Where(Dots()[lines[1].second]));
    pilot.Step(frames);
    pilot.Key("return");
    pilot.Release();
    const Ref<Object> before = Find("Shapes");
    pilot.WaitUntil([&] { return Find("Shapes") != before; });
    pilot.Wait(0.5f);
    EXPECT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(FindAll<Line>().size(), 0u);
  }
}

TEST(FunkyFruitFun, ATapAndATapDrawALineButAPressHeldOnOneDotDropsIt) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const DotPair line = FoldLines()[0];
  const std::vector<Ref<Object>> dots = Dots();
  pilot.Press(pilot.Where(dots[line.first]));
  pilot.Wait(0.5f);
  pilot.Release();
  pilot.Tap(dots[line.second]);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 0);

  pilot.Tap(dots[line.first]);
  pilot.Wait(0.5f);
  pilot.Tap(dots[line.second]);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 20);
}

TEST(FunkyFruitFun, EveryFruitDiffersFromTheOneBeforeAndTheNextButtonWaitsForTheSweep) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  std::string name = pilot.Read("ShapeName");
  EXPECT_EQ(name, "Square");
  EXPECT_TRUE(pilot.Heard(name));
  for (int fruit = 0; fruit < 8; ++fruit) {
    const Ref<Object> before = Find("Shapes");
    pilot.Tap("NextShape");
    pilot.Wait(0.5f);
    pilot.Tap("NextShape");
    pilot.WaitUntil([&] { return Find("Shapes") != before; });
    EXPECT_NE(pilot.Read("ShapeName"), name);
    name = pilot.Read("ShapeName");
    EXPECT_TRUE(pilot.Heard(name));
    pilot.Wait(0.5f);
    EXPECT_EQ(Pieces().size(), 1u);
  }
}

TEST(FunkyFruitFunShapes, EachHasTheLinesOfSymmetryOfItsKind) {
  const std::pair<int, size_t> kLines[] = {{8, 3},  {9, 1},  {10, 0}, {11, 1}, {12, 4}, {13, 2},
                                           {14, 2}, {15, 0}, {16, 1}, {17, 1}, {18, 5}, {19, 6}};
  ASSERT_EQ(Shapes().size(), std::size(kLines));
  for (size_t i = 0; i < std::size(kLines); ++i) {
    EXPECT_EQ(Shapes()[i].name, kLines[i].first);
    EXPECT_EQ(LinesOfSymmetry(Shapes()[i]).size(), kLines[i].second) << kLines[i].first;
  }
  RandomSource random(3);
  for (int current = 0, draw = 0; draw < 50; ++draw) {
    const int next = NextShape(random, 12, current);
    EXPECT_NE(next, current);
    current = next;
  }
}

TEST(FunkyFruitFunShapes, ACutKeepsThePixelsOnTheLineOnBothSides) {
  const Image square = Image::Filled(10, 10, kWhite);
  const Halves halves = CutAlong(square, {5, 0}, {5, 10});
  EXPECT_EQ(halves.leftPixels, 50);
  EXPECT_EQ(halves.rightPixels, 50);
  EXPECT_TRUE(halves.crosses());
  EXPECT_EQ(halves.left.At(7, 3).a, 1);
  EXPECT_EQ(halves.left.At(2, 3).a, 0);
  const Halves diagonal = CutAlong(square, {0, 0}, {10, 10});
  EXPECT_EQ(diagonal.onLine, 10);
  EXPECT_EQ(diagonal.leftPixels + diagonal.rightPixels, 110);
  EXPECT_FALSE(CutAlong(square, {12, 0}, {12, 10}).crosses());
}

}  // namespace
}  // namespace vorby::reravezud::funky_fruit_fun
