#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "engine/physics/traced_collider.h"
#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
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

/// The next-shape button, or another, throbs.
bool Invited(Pilot& pilot, std::string_view button = "NextShape") {
  const Ref<Object> next = Find(button);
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

// The naming stages.

constexpr char kDragStage[] = "Levels/Reravezud/FunkyFruitFun/Stage2",
               kTypeStage[] = "Levels/Reravezud/FunkyFruitFun/Stage3";
/// What a child calls the things drawn round the fruit, in the order of the drawings that the test compares them with.
constexpr const char* kThingWords[] = {"star", "heart", "moon", "sun", "leaf", "drop", "cloud", "ring"};

struct DotName {
  std::string thing;
  bool blue = false;
  bool operator==(const DotName&) const = default;
};

/// What a dot shows: the thing whose outline its picture matches best, and whether it is more blue than red.
DotName ReadDot(const Ref<Object>& dot) {
  const Image seen = *dot->GetInChildren<Sprite>()->picture.Pixels();
  int best = 0, fewest = INT_MAX;
  for (int thing = 0; thing < kThings; ++thing) {
    const Image drawn = *Picture::FromSvg(MarkerSvg(thing, 0, seen.width)).Pixels();
    int mismatched = 0;
    for (int y = 0; y < seen.height; ++y) {
      for (int x = 0; x < seen.width; ++x) mismatched += (seen.At(x, y).a > 0.5f) != (drawn.At(x, y).a > 0.5f);
    }
    if (mismatched < fewest) best = thing, fewest = mismatched;
  }
  float red = 0, blue = 0;
  for (int y = 0; y < seen.height; ++y) {
    for (int x = 0; x < seen.width; ++x) {
      if (seen.At(x, y).a > 0.5f) red += seen.At(x, y).r, blue += seen.At(x, y).b;
    }
  }
  return {kThingWords[best], blue > red};
}

/// Puts the name of a dot into a box, by dragging its word card or by typing it on the keys, and sets the box's colour.
/// The clock can end the game at any step of it.
void NameEnd(Pilot& pilot, int slot, const DotName& name, bool typed) {
  const std::string box = fmt::format("Slot{}", slot), colour = fmt::format("Colour{}", slot);
  if (typed) {
    pilot.Tap(box);
    for (const char letter : name.thing) {
      if (pilot.GameOver()) return;
      pilot.Tap(std::string(1, letter));
      pilot.Wait(0.2f);
    }
  } else {
    for (int card = 0; card < kThings && !pilot.GameOver(); ++card) {
      const std::string word = fmt::format("Word{}", card);
      if (pilot.Read(word) == name.thing) pilot.Drag(Find(word), Find(box));
    }
  }
  if (!pilot.GameOver() && pilot.Read(colour) != (name.blue ? "blue" : "red")) pilot.Tap(colour);
}

/// Longer than for drawing a line: the child finds both pictures and their words.
constexpr float kNamingSeconds = 4;

void NameLine(Pilot& pilot, DotPair line, bool typed) {
  pilot.Wait(kNamingSeconds);
  const std::vector<Ref<Object>> dots = Dots();
  for (const int slot : {0, 1}) {
    if (!pilot.GameOver()) NameEnd(pilot, slot, ReadDot(dots.at(slot == 0 ? line.first : line.second)), typed);
  }
  if (pilot.GameOver()) return;
  pilot.Tap("Cut");
  pilot.Wait(1);
}

TEST(FunkyFruitFunNaming, NamingTheEndsOfEveryLineOfSymmetryEarnsThreeGemsInBothStages) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "dragged");
    Pilot pilot(typed ? kTypeStage : kDragStage);
    pilot.StartPlaying();
    int fruits = 0, lines = 0;
    while (!pilot.GameOver()) {
      size_t cut = 0;
      for (const DotPair& line : FoldLines()) {
        if (pilot.GameOver()) break;
        NameLine(pilot, line, typed);
        if (pilot.GameOver()) break;
        // Every line through the middle cuts every piece that it runs through: n lines leave 2n pieces.
        EXPECT_EQ(Pieces().size(), 2 * ++cut) << pilot.Read("ShapeName");
        ++lines;
      }
      if (pilot.GameOver()) break;
      NextFruit(pilot);
      ++fruits;
    }
    EXPECT_GE(pilot.Score(), 800) << fruits << " fruits, " << lines << " lines";
  }
}

TEST(FunkyFruitFunNaming, EveryDotOfEveryFruitHasAPictureOfItsOwn) {
  for (int shape = 0; shape < std::ssize(Shapes()); ++shape) {
    std::set<int> labels;
    for (int dot = 0; dot < Shapes()[shape].dots; ++dot) {
      labels.insert(LabelOfDot(shape, dot));
      EXPECT_NE(LabelOfDot(shape, dot) % kThings, LabelOfDot(shape, (dot + 1) % Shapes()[shape].dots) % kThings);
    }
    EXPECT_EQ(std::ssize(labels), Shapes()[shape].dots) << shape;
    const std::array<int, kLabels> dots = RelationShips(shape);
    for (int label = 0; label < kLabels; ++label) {
      EXPECT_EQ(dots[label] == kNoDot, !labels.contains(label));
      if (dots[label] != kNoDot) EXPECT_EQ(LabelOfDot(shape, dots[label]), label);
    }
  }
}

/// The first fruit is the square; the test finds which of its labels name a line of symmetry, one that does not, and
/// a label that no dot carries.
struct SquareNames {
  DotPair line;
  DotName from, to;
};

SquareNames ReadSquare() {
  const DotPair line = FoldLines().at(0);
  return {line, ReadDot(Dots()[line.first]), ReadDot(Dots()[line.second])};
}

TEST(FunkyFruitFunNaming, TheSameDotTwiceIsAWrongLineAndALabelThatNoDotCarriesCostsNothing) {
  Pilot pilot(kDragStage);
  pilot.StartPlaying();
  const SquareNames square = ReadSquare();
  NameEnd(pilot, 0, square.from, false);
  NameEnd(pilot, 1, square.from, false);
  EXPECT_FALSE(Invited(pilot, "Cut"));
  pilot.Tap("Cut");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), -12);
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(pilot.Read("Slot0") + pilot.Read("Slot1"), "");

  // The square has eight dots, so of each thing's two colours one is not round it.
  std::set<std::pair<std::string, bool>> round;
  for (const Ref<Object>& dot : Dots()) round.insert({ReadDot(dot).thing, ReadDot(dot).blue});
  DotName missing;
  for (const char* thing : kThingWords) {
    for (const bool blue : {false, true}) {
      if (!round.contains({thing, blue})) missing = {thing, blue};
    }
  }
  ASSERT_FALSE(missing.thing.empty());
  NameEnd(pilot, 0, missing, false);
  NameEnd(pilot, 1, square.to, false);
  pilot.Tap("Cut");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), -12);
  EXPECT_EQ(pilot.Read("Slot0") + pilot.Read("Slot1"), "");
  EXPECT_EQ(FindAll<Line>().size(), 0u);
}

TEST(FunkyFruitFunNaming, ChangingAColourAfterTheWordNamesTheOtherDotWithThatPicture) {
  Pilot pilot(kDragStage);
  pilot.StartPlaying();
  const SquareNames square = ReadSquare();
  NameEnd(pilot, 0, {square.from.thing, !square.from.blue}, false);
  NameEnd(pilot, 1, square.to, false);
  const std::string word = pilot.Read("Slot0");
  pilot.Tap("Colour0");
  EXPECT_EQ(pilot.Read("Slot0"), word);
  EXPECT_TRUE(Invited(pilot, "Cut"));
  pilot.Tap("Cut");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 25);
  EXPECT_EQ(Pieces().size(), 2u);
  // The colours stay as they were set.
  EXPECT_EQ(pilot.Read("Colour0"), square.from.blue ? "blue" : "red");
}

TEST(FunkyFruitFunNaming, AWordEditedIntoNoWordNamesNothingUntilItIsMended) {
  Pilot pilot(kTypeStage);
  pilot.StartPlaying();
  const SquareNames square = ReadSquare();
  NameEnd(pilot, 1, square.to, true);
  NameEnd(pilot, 0, square.from, true);
  // One letter more, and the box no longer names the dot: Cut does nothing, and no colour change brings it back.
  pilot.Tap(std::string(1, square.from.thing[0]));
  pilot.Tap("Colour0");
  pilot.Tap("Colour0");
  EXPECT_FALSE(Invited(pilot, "Cut"));
  pilot.Tap("Cut");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(pilot.Read("Slot0"), square.from.thing + square.from.thing[0]);
  // Mended with the real keyboard's Backspace, it names the dot again.
  pilot.Key("backspace");
  pilot.Key("return");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 30);
  EXPECT_EQ(Pieces().size(), 2u);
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

// The inside of each fruit, its seeds, segments or stone, folds onto itself along every line of symmetry of its
// shape, so the picture never shows a line of symmetry that the shape lacks or hides one that it has.
TEST(FunkyFruitFunShapes, EachFruitsPictureFoldsOntoItselfAlongTheLinesOfItsShape) {
  constexpr int kSide = 120;
  constexpr float kMostMismatch = 0.02f;
  for (const FruitShape& shape : Shapes()) {
    const Image image = *Picture::FromSvg(FruitSvg(shape, kSide)).Pixels();
    const auto pixel = [&](Vec2 at) { return Vec2{kSide / 2.f + at.x, kSide / 2.f - at.y}; };
    for (const Cut& line : LinesOfSymmetry(shape)) {
      const Vec2 a = DotDirection(line.from, shape.dots), b = DotDirection(line.to, shape.dots);
      int seen = 0, differ = 0;
      for (int y = 0; y < kSide; y += 2) {
        for (int x = 0; x < kSide; x += 2) {
          const Vec2 at{x + 0.5f - kSide / 2.f, kSide / 2.f - y - 0.5f};
          const Vec2 mirrored = pixel(Mirrored(at, a, b));
          const int mx = static_cast<int>(mirrored.x), my = static_cast<int>(mirrored.y);
          if (mx < 0 || my < 0 || mx >= kSide || my >= kSide) continue;
          const Colour here = image.At(x, y), there = image.At(mx, my);
          if (here.a < 0.5f && there.a < 0.5f) continue;
          ++seen;
          differ += std::abs(here.r - there.r) + std::abs(here.g - there.g) + std::abs(here.b - there.b) +
                        std::abs(here.a - there.a) >
                    0.6f;
        }
      }
      EXPECT_LT(static_cast<float>(differ) / seen, kMostMismatch)
          << shape.name << " along " << line.from << "-" << line.to;
    }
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

TEST(FunkyFruitFun, NextShapeKeepsToTheScreensBottomRightCornerOnAWideScreenInEveryStage) {
  for (const auto& [scene, x] : {std::pair{kScene, 27.6f}, {kDragStage, 27.6f}, {kTypeStage, 28.4f}}) {
    ExpectKeptToTheSides(scene, {{"NextShape", 1, 32 - x}});
  }
}

}  // namespace
}  // namespace vorby::reravezud::funky_fruit_fun
