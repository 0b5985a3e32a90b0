/*
 * Checks the rules behind the monorail game: the numbers on bridge pieces and fuel cans, the order
 * of road segments, the wait between robots and the flight of thrown food. The random rules are
 * drawn many times from fixed seeds, so that a failure comes back on the next run. Bounds are
 * checked on each draw, while totals over the draws show that the rarer outcomes do turn up. The
 * last test alone needs a Pilot, since it steps a scene.
 */
#include "story/common/monorail.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"

#include <algorithm>
#include <set>

namespace vorby::story {
namespace {

// Cross-multiplied, so that nothing is rounded: 74/200 is worth 37 hundredths, as 74 * 100 == 37 *
// 200.
bool Worth(ShownFraction shown, int hundredths) { return shown.top * 100 == hundredths * shown.bottom; }

TEST(Monorail, ABridgeRunHasItsTwoAnswersOnceAndWrongPiecesThatAreNeitherInTheRunNorWorthAnAnswer) {
  RandomSource random(7);
  int decoys = 0;
  for (int draw = 0; draw < 3000; ++draw) {
    const HundredthsRun run = NewHundredthsRun(4, random);
    ASSERT_GE(run.start, 1);
    ASSERT_LE(run.start + 6, 96);
    ASSERT_EQ(run.pieces.size(), 4u);
    int right1 = 0, right2 = 0;
    std::set<int> wrongTops;
    for (const ShownFraction& piece : run.pieces) {
      if (piece == ShownFraction{run.answer1(), 100}) {
        ++right1;
        continue;
      }
      if (piece == ShownFraction{run.answer2(), 100}) {
        ++right2;
        continue;
      }
      EXPECT_FALSE(Worth(piece, run.answer1()) || Worth(piece, run.answer2())) << piece.top << "/" << piece.bottom;
      // The run spans seven numbers: with a start of 10, no wrong piece may show 10 to 16 on top,
      // whatever its bottom number.
      EXPECT_TRUE(piece.top < run.start || piece.top > run.start + 6) << piece.top;
      // Tops alone are compared, so 20/100 beside 20/50 fails too, though their values differ.
      EXPECT_TRUE(wrongTops.insert(piece.top).second) << "two wrong pieces show " << piece.top;
      if (piece.bottom != 100) ++decoys;
    }
    EXPECT_EQ(right1, 1);
    EXPECT_EQ(right2, 1);
  }
  EXPECT_GT(decoys, 300) << "about every other bridge has a piece over another bottom number";
}

TEST(Monorail, AWrongCanIsNeverWorthTheFuelAskedForNorAnotherCanNorEmpty) {
  RandomSource random(3);
  for (int asked : {0, 1, 37, 50, 98, 100}) {
    bool otherBottom = false;
    for (int draw = 0; draw < 2000; ++draw) {
      // For 37 asked these are 38/100 and 78/200, the second worth 39, so a can must be compared
      // by value and not by its top number.
      const std::vector<ShownFraction> others{{asked + 1, 100}, {(asked + 2) * 2, 200}};
      const ShownFraction can = WrongFuel(asked, others, random);
      ASSERT_FALSE(Worth(can, asked)) << asked << ": " << can.top << "/" << can.bottom;
      for (const ShownFraction& other : others) ASSERT_FALSE(can.top * other.bottom == other.top * can.bottom);
      // Rules out the empty can for every amount asked; Worth does so only where 0 is asked.
      ASSERT_GE(can.top, 1);
      ASSERT_LE(can.top, 98);
      ASSERT_GE(can.bottom, 1);
      ASSERT_LE(can.bottom, 109);
      otherBottom |= can.bottom != 100;
    }
    EXPECT_TRUE(otherBottom);
  }
}

TEST(Monorail, TheRoadBringsABridgeAfterOneOrTwoSegmentsAndAStationOnlyRightAfterABridge) {
  RandomSource random(11);
  RoadPlan plan;
  std::vector<NextSegment> road;
  for (int i = 0; i < 5000; ++i) {
    road.push_back(ChooseSegment(plan, 3, true, random));
    if (road.back().kind == NextSegment::Bridge) plan.q = 0, ++plan.t;  // as placing a bridge does
  }
  int sinceBridge = 0, stations = 0, oneBetween = 0, bridges = 0, lastPlain = -1;
  for (size_t i = 0; i < road.size(); ++i) {
    const NextSegment& next = road[i];
    if (next.kind == NextSegment::Bridge) {
      // A bridge that opens the road has no segments before it to count, so it stays out of the
      // share as well.
      if (i > 0) {
        EXPECT_TRUE(sinceBridge == 1 || sinceBridge == 2) << i;
        oneBetween += sinceBridge == 1;
        ++bridges;
      }
      sinceBridge = 0;
      continue;
    }
    if (next.kind == NextSegment::Station) {
      ++stations;
      EXPECT_TRUE(i > 0 && road[i - 1].kind == NextSegment::Bridge) << i;
    }
    if (next.kind == NextSegment::Plain) {
      // Right after a bridge the choice is free, and never falls on the plain segment placed last.
      if (i > 0 && road[i - 1].kind == NextSegment::Bridge) EXPECT_NE(next.plain, lastPlain) << i;
      // Kept across bridges and stations: plain 1, bridge, station, bridge, plain 1 is still a
      // repeat.
      lastPlain = next.plain;
    }
    ++sinceBridge;
  }
  // The share of bridges with a single segment before them; some two thousand bridges keep chance
  // well inside the margin.
  EXPECT_NEAR(static_cast<float>(oneBetween) / static_cast<float>(bridges), 0.65f, 0.05f);
  EXPECT_GT(stations, 100);

  const struct {
    RoadPlan plan;
    int plainCount;
    bool hasStation;
    NextSegment::Kind expected;
  } kCases[] = {
      {{.q = 0, .t = 0, .last = 1}, 3, true, NextSegment::Plain},     // no station straight after another
      {{.q = 0, .t = 10, .last = 1}, 3, true, NextSegment::Station},  // certain from ten segments on
      {{.q = 2, .t = 10, .last = 1}, 3, true, NextSegment::Bridge},
      {{.q = 0, .t = 1, .last = 0}, 1, true, NextSegment::Station},  // a lone plain segment may not repeat
      {{.q = 0, .t = 1, .last = 0}, 1, false, NextSegment::Plain},   // unless nothing else could come
  };
  for (const auto& c : kCases) {
    for (int draw = 0; draw < 50; ++draw) {
      // A fresh copy for each draw, so that nothing a choice changes in the plan reaches the next
      // one.
      RoadPlan plan = c.plan;
      EXPECT_EQ(ChooseSegment(plan, c.plainCount, c.hasStation, random).kind, c.expected) << c.plan.t;
    }
  }
}

TEST(Monorail, RobotsComeSoonerAsTheScoreGrowsButNeverMoreThanTwiceASecond) {
  const struct {
    float drawn;
    int score;
    float wait;
  } kCases[] = {{8, 0, 8}, {8, 199, 8}, {8, 200, 7}, {8, 1000, 3}, {8, 1600, 0.5f}, {8, 5000, 0.5f}};
  // Each full 200 points takes a second off, down to the floor of 0.5: 199 leaves 8, 1000 leaves 8
  // - 5 = 3, and 1600 would leave 0.
  for (const auto& c : kCases) EXPECT_FLOAT_EQ(RobotWait(c.drawn, c.score, 0.5f), c.wait) << c.score;
}

TEST(Monorail, VezizodavsMotherThrowsFoodInAnArcThatLandsOnTheHeadAndTheRunnerWaitsForIt) {
  Pilot pilot;
  const Ref<TGVorby> runner = NewObject({}, "Vorby", {6, 4})->Add<TGVorby>();
  NewObject({}, "DinoHead", {6, 6});
  const Ref<VezizodavMum> mum = NewObject({}, "Mum", {14, 3})->Add<VezizodavMum>();
  mum->meatPrefab = NewTemplate("Meat");
  mum->ThrowMeat();
  EXPECT_TRUE(runner->eating);
  const Ref<Object> meat = Find("Meat(Clone)");
  ASSERT_TRUE(meat);
  float highest = meat->position().y;
  for (int frame = 0; frame < 120; ++frame) {
    pilot.Step();
    highest = std::max(highest, meat->position().y);
  }
  EXPECT_FLOAT_EQ(meat->position().x, 6) << "it stops on the head's x";
  // The bar is 4.5, halfway between the thrower's height of 3 and the head's 6.
  EXPECT_GT(highest, 3 + (6 - 3) * 0.5f) << "it rises on its way";
  Destroy(meat);  // eaten
  pilot.Step(2);
}

}  // namespace
}  // namespace vorby::story
