#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "story/reravezud/crocodile_creek/controller.h"

namespace vorby::reravezud::crocodile_creek {
namespace {

constexpr char kScene[] = "Levels/Reravezud/CrocodileCreek/Stage1";
constexpr float kThinkingSeconds = 1.2f;
/// The fish fly under a gentler pull than the world's, which the pupil learns by watching them.
constexpr float kFishGravity = 14;

/// What the lines in a crocodile's bubble are, worked out from the lines as they are drawn.
LineKind SeenKind(const W1L6S1EatFish& crocodile) {
  std::vector<Segment> drawn;
  for (const Ref<Line>& line : crocodile.dreamPos->object()->GetAllInChildren<Line>()) {
    drawn.push_back({line->points.at(0).xy(), line->points.at(1).xy()});
  }
  EXPECT_EQ(drawn.size(), 2u);
  return drawn.size() == 2 ? KindOf({drawn[0], drawn[1]}) : LineKind::Neither;
}

std::vector<Ref<W1L6S1EatFish>> Hungry() {
  std::vector<Ref<W1L6S1EatFish>> hungry;
  for (const Ref<W1L6S1EatFish>& crocodile : FindAll<W1L6S1EatFish>()) {
    if (!IsDoomed(crocodile) && crocodile->Get<Collider>()->enabled() && crocodile->dreamPos)
      hungry.push_back(crocodile);
  }
  return hungry;
}

/// The power at which a fish leaving `from` in that direction passes through `target`.
float PowerFor(Vec2 from, Vec2 target, float angle) {
  const float c = (10 - angle) / 10, s = angle / 10;
  const float dx = target.x - from.x, dy = target.y - from.y;
  return std::sqrt(kFishGravity * dx * dx / (2 * c * c * (dx * s / c - dy)));
}

/// Loads the fish that the crocodile is thinking of and fires when the bar shows the power that reaches it.
void Feed(Pilot& pilot, const Ref<W1L6S1EatFish>& crocodile, bool rightFish = true) {
  const auto game = Find("Player")->Get<CrocodileCreekSettings>();
  const LineKind kind = SeenKind(*crocodile);
  const bool parallel = (kind == LineKind::Parallel) == rightFish;
  pilot.Tap(parallel ? "Parallel" : "Perpendicular");
  const Vec2 target = crocodile->object()->position().xy() + Vec2{0.3f, 1.4f};
  const float power = PowerFor(game->position().xy(), target, game->vorbyAngle);
  const float wanted = power / 22 * 6.5f - 5;
  const Ref<Object> marker = Find("Marker");
  const float frame = game->scoreCount < 600 ? 0.1f : 0.17f;
  pilot.WaitUntil([&] { return pilot.GameOver() || std::abs(marker->localPosition().y - wanted) < frame; }, 10);
  if (!pilot.GameOver()) pilot.Key("space");
}

TEST(CrocodileCreek, EveryBubblePictureIsTheKindThatItIsFiledUnder) {
  for (const LinePair& lines : ParallelPictures()) EXPECT_EQ(KindOf(lines), LineKind::Parallel);
  for (const LinePair& lines : PerpendicularPictures()) EXPECT_EQ(KindOf(lines), LineKind::Perpendicular);
  EXPECT_EQ(KindOf({{{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}}), LineKind::Neither);
}

TEST(CrocodileCreek, FeedingEachCrocodileTheLinesItThinksOfEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int fed = 0;
  while (!pilot.GameOver()) {
    pilot.WaitUntil([&] { return pilot.GameOver() || !Hungry().empty(); });
    if (pilot.GameOver()) break;
    pilot.Wait(kThinkingSeconds);
    // The clock can run out while the child thinks.
    if (pilot.GameOver()) break;
    const std::vector<Ref<W1L6S1EatFish>> hungry = Hungry();
    if (hungry.empty()) continue;
    const Ref<W1L6S1EatFish> crocodile = hungry.front();
    EXPECT_EQ(SeenKind(*crocodile) == LineKind::Parallel, crocodile->wantParallel);
    const int before = pilot.Score();
    Feed(pilot, crocodile);
    pilot.WaitUntil([&] { return pilot.GameOver() || (!Find("ParaFish(Clone)") && !Find("PerpFish(Clone)")); }, 8);
    if (pilot.Score() > before) ++fed;
  }
  EXPECT_GE(pilot.Score(), 800) << fed << " fed";
}

TEST(CrocodileCreek, AWrongFishCostsPointsAndAFedCrocodileTakesNoMore) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.Wait(kThinkingSeconds);
  const Ref<W1L6S1EatFish> crocodile = Hungry().at(0);
  // The refused fish flies on, and a crocodile that has come up behind may want it: the first change is the refusal.
  Feed(pilot, crocodile, false);
  int firstChange = 0;
  for (int frame = 0; frame < static_cast<int>(3 / kFrameSeconds); ++frame) {
    pilot.Step();
    if (firstChange == 0) firstChange = pilot.Score();
  }
  EXPECT_EQ(firstChange, -20);
  const int before = pilot.Score();
  Feed(pilot, crocodile);
  pilot.Wait(3);
  const int fed = pilot.Score() - before;
  EXPECT_GE(fed, 15 + 10);
  EXPECT_LE(fed, 15 + 20);
  // Loading a second fish over the first changes nothing: the cannon keeps what it holds.
  pilot.Tap("Parallel");
  pilot.Tap("Perpendicular");
  const auto game = Find("Player")->Get<CrocodileCreekSettings>();
  EXPECT_TRUE(game->para);
  EXPECT_FALSE(game->perp);
}

TEST(CrocodileCreek, TheFishKeepToTheScreensBottomLeftCornerAndFireToItsRightOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Parallel", -1, 4.6f}, {"Perpendicular", -1, 13.8f}, {"Fire", 1, 32 - 28.4f}});
}

}  // namespace
}  // namespace vorby::reravezud::crocodile_creek
