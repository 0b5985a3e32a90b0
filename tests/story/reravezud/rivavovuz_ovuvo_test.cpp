#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "story/reravezud/rivavovuz_ovuvo/ramps.h"

namespace vorby::reravezud::rivavovuz_ovuvo {
namespace {

constexpr char kScene[] = "Levels/Reravezud/RivavovuzOvuvo/Stage1";

/// A piece in the tray as it is drawn: its ramp's slope, in degrees from the level.
struct SeenPiece {
  Ref<Object> piece;
  float degrees = 0;
};

std::vector<SeenPiece> Tray() {
  std::vector<SeenPiece> pieces;
  for (const char* set : {"Acute", "Obtuse"}) {
    for (const Ref<Object>& piece : Find(set)->children()) pieces.push_back({piece, piece->Child("Ladder")->angle()});
  }
  return pieces;
}

/// Drops a piece so that its start lands on a red dot.
void Attach(Pilot& pilot, const SeenPiece& seen, Vec2 dot) {
  // A moment to compare the angles, then the drag.
  pilot.Wait(1.5f);
  if (pilot.GameOver()) return;
  const Vec2 grab = pilot.Where(seen.piece);
  pilot.Drag(grab, dot + (grab - seen.piece->position().xy()), 0.4f);
  pilot.Wait(0.2f);
}

/// Builds both ramps in order, as the angles are seen: the acute ones rising, smallest first, from the near dot; the
/// obtuse ones falling, largest first, from the island's dot.
void BuildRamps(Pilot& pilot) {
  std::vector<SeenPiece> acute, obtuse;
  for (const SeenPiece& seen : Tray()) (seen.degrees < 90 ? acute : obtuse).push_back(seen);
  std::sort(acute.begin(), acute.end(), [](auto& a, auto& b) { return a.degrees < b.degrees; });
  std::sort(obtuse.begin(), obtuse.end(), [](auto& a, auto& b) { return a.degrees > b.degrees; });
  for (const auto& [ramp, start] : {std::pair(&acute, "Start"), {&obtuse, "Island"}}) {
    Vec2 dot = start == std::string("Start") ? pilot.Where(Find("Start")) : Find("Island")->position().xy();
    for (const SeenPiece& seen : *ramp) {
      Attach(pilot, seen, dot);
      if (pilot.GameOver()) return;
      dot = pilot.Where(seen.piece->FindChild("Ladder/End1"));
    }
  }
}

void WaitForGo(Pilot& pilot) {
  pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("Go"); }, 12);
}

TEST(RivavovuzOvuvo, RampsBuiltInTheOrderOfTheirAnglesCarryTheBabiesHomeForThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // Each bank says how its ramp is built from the first moment, as the child plays.
  EXPECT_TRUE(pilot.Sees("Acute: smallest angle first"));
  EXPECT_TRUE(pilot.Sees("Obtuse: largest angle first"));
  while (!pilot.GameOver()) {
    WaitForGo(pilot);
    if (pilot.GameOver()) break;
    BuildRamps(pilot);
    if (pilot.GameOver()) break;
    pilot.Tap("Go");
    pilot.Wait(1);
  }
  EXPECT_GE(pilot.Score(), 800);
}

TEST(RivavovuzOvuvo, EachTrayPieceIsDrawnAtAnAngleOfItsKindEndsWhereItsSlopeLeadsAndHasItsOwnStretch) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const std::vector<SeenPiece> tray = Tray();
  ASSERT_EQ(tray.size(), 2u * kPieces);
  int acute = 0;
  for (const SeenPiece& seen : tray) {
    acute += seen.degrees < 90;
    EXPECT_TRUE((seen.degrees >= 25 && seen.degrees <= 79) || (seen.degrees >= 110 && seen.degrees <= 170))
        << seen.degrees;
    // The red dot at the ramp's end lies along its slope, at its length as the tray shows it.
    const Vec2 start = seen.piece->position().xy(), end = seen.piece->FindChild("Ladder/End1")->position().xy();
    const float radians = seen.degrees * kRadiansPerDegree;
    const float scale = seen.piece->localScale().x;
    EXPECT_NEAR(end.x - start.x, std::cos(radians) * kPieceLength * scale, 1e-3f);
    EXPECT_NEAR(end.y - start.y, std::sin(radians) * kPieceLength * scale, 1e-3f);
  }
  EXPECT_EQ(acute, kPieces);
  // Each piece on its own stretch of the tray: no two pieces, nor their shadows, reach over one another.
  const auto span = [](const Ref<Object>& piece) {
    Rect all = piece->GetInChildren<Renderer>()->bounds();
    for (const Ref<Renderer>& part : piece->GetAllInChildren<Renderer>()) {
      if (!part->live()) continue;
      const Rect area = part->bounds();
      all = {{std::min(all.min.x, area.min.x), std::min(all.min.y, area.min.y)},
             {std::max(all.max.x, area.max.x), std::max(all.max.y, area.max.y)}};
    }
    return all;
  };
  std::vector<Rect> spans;
  for (const SeenPiece& seen : tray) spans.push_back(span(seen.piece));
  std::sort(spans.begin(), spans.end(), [](const Rect& a, const Rect& b) { return a.min.x < b.min.x; });
  const Rect card = Find("Tray")->GetInChildren<Panel>()->bounds();
  EXPECT_GE(spans.front().min.x, card.min.x);
  EXPECT_LE(spans.back().max.x, card.max.x);
  for (size_t i = 1; i < spans.size(); ++i) EXPECT_LT(spans[i - 1].max.x, spans[i].min.x) << i;
}

TEST(RivavovuzOvuvo, GoWithNoRampLetsTheBabiesFallAndTheNextPuzzleStillComes) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const float first = Tray().front().degrees;
  pilot.Tap("Go");
  pilot.Wait(0.5f);
  EXPECT_FALSE(pilot.CanTap("Go"));
  WaitForGo(pilot);
  EXPECT_TRUE(pilot.CanTap("Go"));
  EXPECT_NE(Tray().front().degrees, first) << "a new puzzle";
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(RivavovuzOvuvo, APieceOutOfOrderFallsAndTheBabiesWithIt) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  std::vector<SeenPiece> acute;
  for (const SeenPiece& seen : Tray()) {
    if (seen.degrees < 90) acute.push_back(seen);
  }
  std::sort(acute.begin(), acute.end(), [](auto& a, auto& b) { return a.degrees > b.degrees; });
  Attach(pilot, acute.front(), pilot.Where(Find("Start")));
  pilot.Tap("Go");
  WaitForGo(pilot);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(RivavovuzOvuvoRamps, APuzzleDrawsEachAngleFromItsRangeAndStopsTryingAtTheLimit) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    RandomSource random(seed);
    const Puzzle puzzle = Spawn(random, {6, 3.6f}, 20.5f);
    EXPECT_TRUE(puzzle.accepted) << seed;
    EXPECT_GE(puzzle.islandY, kLowestIsland);
    for (int i = 0; i < kPieces; ++i) {
      EXPECT_GE(puzzle.acute[i], AcuteRange(i).x);
      EXPECT_LE(puzzle.acute[i], AcuteRange(i).y);
      EXPECT_GE(puzzle.obtuse[i], ObtuseRange(i).x);
      EXPECT_LE(puzzle.obtuse[i], ObtuseRange(i).y);
    }
  }
  // No island so far away can be reached: the last try is kept rather than trying for ever.
  RandomSource random(3);
  const Puzzle far = Spawn(random, {6, 3.6f}, 500);
  EXPECT_FALSE(far.accepted);
  EXPECT_EQ(far.attempts, kMostAttempts);
  EXPECT_EQ(far.acute.size(), static_cast<size_t>(kPieces));
  // The tray: each piece on its own stretch, in a random order, with equal room between them and at either end.
  const std::vector<Stretch> stretches = {TrayStretch(30), TrayStretch(75), TrayStretch(165), TrayStretch(114)};
  EXPECT_LT(stretches[0].left, 0);
  EXPECT_GT(stretches[0].right, Offset(30).x) << "past the plank's end";
  EXPECT_LT(stretches[2].left, Offset(165).x) << "past the obtuse plank's end, on the left";
  EXPECT_GE(stretches[2].right, kGroundLine) << "the ground line of its angle mark";
  std::set<int> firsts;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    RandomSource tray(seed);
    const std::vector<TraySlot> slots = ShuffleTray(tray, stretches, 1, 21);
    ASSERT_EQ(slots.size(), 4u);
    firsts.insert(slots.front().piece);
    float taken = 0;
    for (const Stretch& reach : stretches) taken += reach.right - reach.left;
    const float gap = (20 - taken) / 5;
    float end = 1;
    for (const TraySlot& slot : slots) {
      EXPECT_NEAR(slot.x + stretches[slot.piece].left - end, gap, 1e-4f) << seed;
      end = slot.x + stretches[slot.piece].right;
    }
    EXPECT_NEAR(21 - end, gap, 1e-4f);
  }
  EXPECT_GT(firsts.size(), 1u) << "the order is drawn anew";
}

TEST(RivavovuzOvuvo, GoKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Go", 1, 32 - 29.4f}});
}

}  // namespace
}  // namespace vorby::reravezud::rivavovuz_ovuvo
