#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "engine/render/sprite.h"
#include "pilot/covering.h"
#include "pilot/pilot.h"
#include "story/reravezud/zuzid_adoreza_zeroru/controller.h"
#include "story/reravezud/zuzid_adoreza_zeroru/leaves.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::zuzid_adoreza_zeroru {
namespace {

constexpr char kScene[] = "Levels/Reravezud/ZuzidAdorezaZeroru/Stage1";
constexpr float kCountingSeconds = 2;
/// How long a child watches the leaves fall before choosing one to count.
constexpr int kLookingFrames = 6;

/// Square corners, counted by hand: the sides meet at 90°, and the corner points outwards.
int CountRightAngles(const std::vector<Vec2>& corners) {
  const int n = static_cast<int>(corners.size());
  float turning = 0;
  for (int i = 0; i < n; ++i) turning += corners[i].x * corners[(i + 1) % n].y - corners[(i + 1) % n].x * corners[i].y;
  int right = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2 a = corners[(i + n - 1) % n] - corners[i], b = corners[(i + 1) % n] - corners[i];
    const float degrees = std::acos((a.x * b.x + a.y * b.y) / (Length(a) * Length(b))) * 180 / kPi;
    const float cross = (corners[i] - corners[(i + n - 1) % n]).x * (corners[(i + 1) % n] - corners[i]).y -
                        (corners[i] - corners[(i + n - 1) % n]).y * (corners[(i + 1) % n] - corners[i]).x;
    if (std::abs(degrees - 90) < 0.5f && (cross > 0) == (turning > 0)) ++right;
  }
  return right;
}

/// Whether a point lies inside the shape with these corners.
bool Inside(const std::vector<Vec2>& corners, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 a = corners[i], b = corners[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

/// Which leaf a picture shows, by laying it over each leaf's drawing.
int Identify(const Sprite& sprite) {
  const Image seen = *sprite.picture.Pixels();
  int best = -1, fewest = INT_MAX;
  for (int i = 0; i < std::ssize(Leaves()); ++i) {
    const Image drawn = *Picture::FromSvg(LeafSvg(Leaves()[i], seen.width)).Pixels();
    int differ = 0;
    for (int y = 0; y < seen.height; y += 2) {
      for (int x = 0; x < seen.width; x += 2) differ += std::abs(seen.At(x, y).r - drawn.At(x, y).r) > 0.2f;
    }
    if (differ < fewest) best = i, fewest = differ;
  }
  EXPECT_EQ(fewest, 0) << "a leaf that is none of the leaves";
  return best;
}

/// How many right angles a child counts on the leaf as it is drawn.
int Count(const Ref<Object>& leaf) {
  int right = 0;
  for (const LeafShape& shape : Leaves()[Identify(*leaf->GetInChildren<Sprite>())].shapes) {
    if (!shape.corners.empty()) right += CountRightAngles(shape.corners);
  }
  return right;
}

/// Whether another leaf lies over this one's middle, where a finger takes it: each leaf is touched on its own turned
/// square, four fifths of the picture across.
bool Covered(const Ref<W1L1S1LeavesFalling>& leaf, const std::vector<Ref<W1L1S1LeavesFalling>>& all, float size) {
  constexpr float kMargin = 0.4f;
  const float half = size * 0.8f / 2 + kMargin;
  return std::any_of(all.begin(), all.end(), [&](const Ref<W1L1S1LeavesFalling>& other) {
    if (other == leaf || IsDoomed(other)) return false;
    const Vec2 away = (leaf->position() - other->position()).xy();
    const float turn = -other->object()->angle() * kPi / 180;
    const Vec2 local{away.x * std::cos(turn) - away.y * std::sin(turn),
                     away.x * std::sin(turn) + away.y * std::cos(turn)};
    return std::abs(local.x) < half && std::abs(local.y) < half;
  });
}

/// Where a child takes a leaf: below, the leaves lie over the boxes; above, they have hardly come into the forest.
constexpr float kLowestTaken = 5, kHighestTaken = 14;

/// Whether a child can take the leaf now: it is in reach, not let go already, and no other leaf lies over its middle.
bool Takeable(const Ref<Object>& leaf) {
  if (!leaf || IsDoomed(leaf)) return false;
  const auto falling = leaf->Get<W1L1S1LeavesFalling>();
  const float y = leaf->position().y;
  if (y > kHighestTaken || y < kLowestTaken || falling->isLetGo) return false;
  return !Covered(falling, FindAll<W1L1S1LeavesFalling>(), Find("Player")->Get<W1L1S1Settings>()->leafSize);
}

/// The leaves that a child can take, lowest first: those that stand alone, or, when the leaves come thick and none
/// does, those with no other leaf over the middle.
std::vector<Ref<Object>> LeavesInView() {
  const std::vector<Ref<W1L1S1LeavesFalling>> all = FindAll<W1L1S1LeavesFalling>();
  std::vector<Ref<Object>> alone, uncovered;
  for (const Ref<W1L1S1LeavesFalling>& leaf : all) {
    if (!Takeable(leaf->object())) continue;
    const bool apart = std::none_of(all.begin(), all.end(), [&](const Ref<W1L1S1LeavesFalling>& other) {
      return other != leaf && !IsDoomed(other) && Distance(other->position(), leaf->position()) < 3.6f;
    });
    if (apart) alone.push_back(leaf->object());
    uncovered.push_back(leaf->object());
  }
  std::vector<Ref<Object>>& leaves = alone.empty() ? uncovered : alone;
  std::sort(leaves.begin(), leaves.end(),
            [](const Ref<Object>& a, const Ref<Object>& b) { return a->position().y < b->position().y; });
  return leaves;
}

/// The leaf that a child sets about counting: the lowest that will still be in reach once it is counted, by how fast
/// the leaves are seen to fall.
Ref<Object> LeafToCount(Pilot& pilot, const std::vector<Ref<Object>>& leaves) {
  std::vector<float> before;
  for (const Ref<Object>& leaf : leaves) before.push_back(leaf->position().y);
  pilot.Step(kLookingFrames);
  for (size_t i = 0; i < leaves.size(); ++i) {
    if (!leaves[i] || IsDoomed(leaves[i])) continue;
    const float speed = (before[i] - leaves[i]->position().y) * 60 / kLookingFrames;
    if (leaves[i]->position().y - speed * kCountingSeconds > kLowestTaken + 0.5f) return leaves[i];
  }
  return {};
}

/// The box whose label begins with the number.
Ref<Object> BoxFor(const Pilot& pilot, int number) {
  for (const Ref<Object>& box : Find("NumberBoxes")->children()) {
    if (pilot.Read(box->name()).starts_with(std::to_string(number))) return box;
  }
  return {};
}

bool BoxesMoving(Pilot& pilot) {
  std::vector<Vec2> before;
  for (const Ref<Object>& box : Find("NumberBoxes")->children()) before.push_back(pilot.Where(box));
  pilot.Step(2);
  std::vector<Vec2> after;
  for (const Ref<Object>& box : Find("NumberBoxes")->children()) after.push_back(pilot.Where(box));
  return before != after;
}

TEST(ZuzidAdorezaZeroru, SortingEveryLeafByItsRightAnglesEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int sorted = 0;
  // Seconds since the child last took a leaf: the game pauses itself after 30 idle seconds, so a child who finds
  // none to take for that long would be stuck.
  float idle = 0;
  while (!pilot.GameOver()) {
    ASSERT_LT(idle, 25) << "no leaf to take at " << pilot.Score() << " points";
    const Ref<Object> leaf = LeafToCount(pilot, LeavesInView());
    idle += kLookingFrames / 60.f;
    if (!leaf) {
      pilot.Wait(0.2f);
      idle += 0.2f;
      continue;
    }
    pilot.Wait(kCountingSeconds);
    idle += kCountingSeconds;
    // Another leaf has come over this one's middle, or the boxes are changing places: wait.
    if (pilot.GameOver() || !Takeable(leaf) || BoxesMoving(pilot)) continue;
    const int count = Count(leaf);
    // The picture and the leaf's own number agree.
    EXPECT_EQ(W1L1S1Settings::NumberIn(leaf->name()), count);
    const int before = pilot.Score();
    pilot.Drag(leaf, BoxFor(pilot, count));
    idle = 0;
    pilot.Step(2);
    if (pilot.GameOver()) break;
    // Boxes that set off to change places as the leaf came may take it into the wrong one, or leave it to glide
    // back and be sorted again.
    if (BoxesMoving(pilot) || (leaf && !IsDoomed(leaf))) continue;
    EXPECT_EQ(pilot.Score(), before + 20);
    ++sorted;
  }
  EXPECT_GE(sorted, 40);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(ZuzidAdorezaZeroru, AWrongBoxScoresNothingAndAnUntouchedLeafFallsThrough) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.WaitUntil([&] { return !LeavesInView().empty(); });
  Ref<Object> leaf = LeavesInView().front();
  pilot.Drag(leaf, BoxFor(pilot, (Count(leaf) + 1) % 9));
  pilot.Step(2);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_TRUE(!leaf || IsDoomed(leaf));
  // The next leaf is left alone: it lights no score on its way through the boxes and is gone below them.
  pilot.WaitUntil([&] { return !LeavesInView().empty(); });
  leaf = LeavesInView().front();
  pilot.WaitUntil([&] { return !leaf || IsDoomed(leaf); }, 30);
  EXPECT_EQ(pilot.Score(), 0);
}

// While the first hint shows, the leaves fall clear of it in the language whose hint is widest too, so that none
// passes under it where the child must count its right angles.
TEST(ZuzidAdorezaZeroru, NoLeafFallsUnderTheFirstHint) {
  for (const int language : {kEnglish, kFrench}) {
    TextReader::ChangeLanguage(language);
    Pilot pilot(kScene);
    pilot.StartPlaying();
    pilot.WaitUntil([] { return !BoxesShowing().empty(); });
    for (float watched = 0; watched < 20; watched += 0.25f) {
      pilot.Wait(0.25f);
      const std::vector<std::string> showing = BoxesShowing();
      ASSERT_EQ(showing.size(), 1u) << watched;
      for (const std::string& covered : WhatItCovers(Find(showing.front()))) {
        EXPECT_EQ(covered.find("Leaf"), std::string::npos) << covered << " at " << watched << " s in " << language;
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

// On the learning pages a child taps a number, the right angle or a shape to hear its name.
TEST(ZuzidAdorezaZeroru, TheLearningPagesSayTheNumbersTheRightAngleAndTheShapesThatAreTapped) {
  Pilot pilot(kScene);
  pilot.Tap("Learning");
  pilot.Tap("Say4");
  EXPECT_TRUE(pilot.Heard("speech:four"));
  pilot.Tap("Menubar/Next");
  pilot.Tap("SayRightAngle");
  EXPECT_TRUE(pilot.Heard("speech:Right Angle"));
  pilot.Tap("Menubar/Next");
  const char* names[] = {"Circle", "Triangle", "Square", "Oblong", "Pentagon", "Hexagon", "Heptagon", "Octagon"};
  for (int i = 0; i < 8; ++i) {
    pilot.Tap("SayShape" + std::to_string(i));
    EXPECT_TRUE(pilot.Heard(std::string("speech:") + names[i])) << names[i];
  }
}

TEST(ZuzidAdorezaZeroru, EveryLeafIsNamedByItsRightAnglesAndEveryCountHasOne) {
  std::set<int> counts;
  for (const Leaf& leaf : Leaves()) {
    int right = 0;
    for (const LeafShape& shape : leaf.shapes) {
      if (!shape.corners.empty()) right += CountRightAngles(shape.corners);
    }
    EXPECT_EQ(RightAngles(leaf), right);
    counts.insert(right);
  }
  // Each right angle is marked inside its shape, small beside its sides.
  for (const Leaf& leaf : Leaves()) {
    for (const LeafShape& shape : leaf.shapes) {
      for (const RightAngleMark& mark : RightAngleMarks(shape)) {
        EXPECT_TRUE(Inside(shape.corners, (mark.onSideBefore + mark.onSideAfter) / 2));
        EXPECT_TRUE(Inside(shape.corners, mark.across));
        EXPECT_NEAR(Distance(mark.onSideBefore, mark.across), Distance(mark.onSideAfter, mark.across), 1e-4f);
      }
    }
  }
  EXPECT_EQ(counts.size(), 9u);
  for (int first = 0; first < 5; ++first) EXPECT_EQ(Leaves()[first].shapes.size(), 1u);
  // An L has five right angles, not six: its sixth corner turns inwards.
  EXPECT_EQ(RightAngles(Leaves()[5]), 5);
}

TEST(ZuzidAdorezaZeroru, ReversingTheBoxesLeavesFourInItsPlaceAndSwapsThePairs) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const auto game = Find("Player")->Get<W1L1S1Settings>();
  std::array<float, 9> before;
  for (int i = 0; i < 9; ++i) before[i] = game->boxes[i].box->position().x;
  game->random = 3;
  game->transitionOne = true;
  pilot.Wait(2);
  game->transitionOne = false;
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(game->boxes[i].box->position().x, before[8 - i], 0.01f) << i;
  game->random = 4;
  game->transitionTwo = true;
  pilot.Wait(1);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(game->boxes[i].box->position().x, before[8 - i], 0.01f) << i;
}

TEST(ZuzidAdorezaZeroru, EveryLanguageHasEveryParagraphWithTheSameGaps) {
  Pilot pilot;
  for (int language = 0; language < 9; ++language) {
    SCOPED_TRACE(language);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/SuperFallingLeaves").GetFile(0);
    ASSERT_EQ(words.size(), 49u);
    for (int paragraph = 0; paragraph < 49; ++paragraph) {
      EXPECT_EQ(words[paragraph].empty(), paragraph == 29 || paragraph == 44) << paragraph;
    }
    EXPECT_EQ(words[3], words[2]);
    // Each box's label begins with its digit.
    for (int box = 0; box <= 9; ++box) EXPECT_TRUE(words[7 + box].starts_with(std::to_string(box) + "\n"));
  }
  TextReader::ChangeLanguage(0);
}

}  // namespace
}  // namespace vorby::reravezud::zuzid_adoreza_zeroru
