#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/reravezud/crossing_conundrum/controller.h"
#include "story/reravezud/crossing_conundrum/map.h"

namespace vorby::reravezud::crossing_conundrum {
namespace {

constexpr char kScene[] = "Levels/Reravezud/CrossingConundrum/Stage1";

bool Holds(Ref<Node> node, std::string_view name) {
  if (node->name() == name) return true;
  for (const Ref<Object>& child : node->children()) {
    if (Holds(child, name)) return true;
  }
  return false;
}

/// A spot as the screen shows it: its red line's middle, and whether the line stands upright.
struct SeenSpot {
  Ref<Object> mark;
  Vec2 middle;
  bool upright = false;
  Rect line;
};

std::vector<SeenSpot> Spots(const Pilot& pilot) {
  std::vector<SeenSpot> spots;
  for (const Ref<Object>& mark : Find("Spots")->children()) {
    if (!mark->active()) continue;
    const Rect bounds = mark->GetInChildren<Drawing>()->bounds();
    const Vec2 shift = pilot.Where(mark) - mark->position().xy();
    const Rect line{bounds.min + shift, bounds.max + shift};
    spots.push_back({mark, line.centre(), line.size().y > line.size().x, line});
  }
  return spots;
}

/// Plays as a child does: walks to the nearest gem, bridging each gap on the way and jumping at each robot; a gem
/// up high is reached by a ladder built below it.
class Player {
 public:
  explicit Player(Pilot& pilot) : pilot_(pilot) {}

  Vec2 Vorby() const { return pilot_.Where(Find("Vorby")); }
  float ground() const { return ground_; }

  void Play() {
    ground_ = Vorby().y;
    const size_t radar = RadarParts();
    while (!pilot_.GameOver()) {
      EXPECT_EQ(RadarParts(), radar) << "a gem taken takes only its blip off the radar";
      const Ref<Object> gem = NearestGem();
      if (!gem) {
        pilot_.Wait(0.5f);
        continue;
      }
      if (pilot_.Where(gem).y > ground_ + 3) {
        Climb(gem);
      } else {
        WalkTo(gem, 0.8f);
      }
    }
  }

  /// What the radar is drawn with, blips left out.
  static size_t RadarParts() {
    const std::vector<Ref<Object>> parts = Find("gemdar")->children();
    return std::count_if(parts.begin(), parts.end(), [](const Ref<Object>& part) { return part->name() != "Blip"; });
  }

  /// The gems lying about, and those that robots hold up.
  Ref<Object> NearestGem() const {
    Ref<Object> nearest;
    const Vec2 vorby = Vorby();
    const auto consider = [&](Ref<Object> gem) {
      if (!nearest || std::abs(pilot_.Where(gem).x - vorby.x) < std::abs(pilot_.Where(nearest).x - vorby.x)) {
        nearest = gem;
      }
    };
    for (const Ref<Object>& gem : Find("Gems")->children()) consider(gem);
    for (const Ref<Object>& robot : Find("Vezlings")->children()) {
      if (Holds(robot, "Gem")) consider(robot);
    }
    return nearest;
  }

  /// The word that the picture asks for, dropped on the middle of its line.
  void Build(const SeenSpot& spot) {
    pilot_.Drag(pilot_.Where(Find(spot.upright ? "Vertical" : "Horizontal")), spot.middle, 0.4f);
    pilot_.Wait(0.3f);
  }

  void WalkTo(Ref<Object> target, float close) {
    const bool right = pilot_.Where(target).x > Vorby().x;
    // The keys are found once: the end of the game takes them away with the rest of the bar.
    const Vec2 button = pilot_.Where(Find(right ? "Right" : "Left"));
    const Vec2 back = pilot_.Where(Find(right ? "Left" : "Right"));
    pilot_.Press(button);
    for (int frame = 0; frame < 60 * 40 && !pilot_.GameOver(); ++frame) {
      if (!target || IsDoomed(target) || (target->name() != "Gem" && !Holds(target, "Gem"))) break;
      const float x = pilot_.Where(target).x;
      const Vec2 vorby = Vorby();
      if ((x - vorby.x) * (right ? 1 : -1) < -close) break;
      if (std::abs(vorby.x - x) < close) break;
      const float ahead = right ? 1 : -1;
      // A gap near by is bridged before he reaches it.
      for (const SeenSpot& spot : Spots(pilot_)) {
        const float to = std::abs(spot.middle.x - vorby.x);
        if (!spot.upright && to < 10 && spot.middle.x > 1 && spot.middle.x < 31) {
          pilot_.Release();
          Build(spot);
          pilot_.Press(button);
        }
      }
      // A robot coming up is jumped on, from far enough back to land on it.
      for (const Ref<Object>& robot : Find("Vezlings")->children()) {
        const Vec2 at = pilot_.Where(robot);
        const float to = (at.x - vorby.x) * ahead;
        if (std::abs(robot->angle()) > 1 || std::abs(vorby.y - ground_) > 0.05f) continue;
        // Never into a gap that has no bridge yet.
        const std::vector<SeenSpot> spots = Spots(pilot_);
        const bool gapAhead = std::any_of(spots.begin(), spots.end(), [&](const SeenSpot& spot) {
          return !spot.upright && (spot.middle.x - vorby.x) * ahead > 0 && (spot.middle.x - vorby.x) * ahead < 12;
        });
        if (to > 4.6f && to < 5.4f && !gapAhead) {
          pilot_.Release();
          pilot_.Tap("Jump");
          pilot_.Wait(1.7f);
          pilot_.Press(button);
          break;
        }
        // Too close to land on, with another robot close behind: backing away only walks into that one, so he
        // jumps now and presses on.
        const std::vector<Ref<Object>> robots = Find("Vezlings")->children();
        const bool caught = std::any_of(robots.begin(), robots.end(), [&](const Ref<Object>& other) {
          const float behind = (pilot_.Where(other).x - vorby.x) * ahead;
          return other != robot && std::abs(other->angle()) <= 1 && behind < 0 && behind > -6;
        });
        if (to > -0.5f && to <= 4.6f && caught) {
          pilot_.Release();
          pilot_.Tap("Jump");
          pilot_.Wait(1.7f);
          pilot_.Press(button);
          break;
        }
        // Too close to land on: back away first.
        if (to > -0.5f && to <= 4.6f) {
          pilot_.Release();
          pilot_.Press(back);
          pilot_.Wait(0.6f);
          pilot_.Release();
          pilot_.Press(button);
          break;
        }
      }
      pilot_.Step();
    }
    pilot_.Release();
  }

  void Climb(Ref<Object> target) {
    WalkTo(target, 0.2f);
    if (!target || IsDoomed(target) || pilot_.GameOver() || std::abs(pilot_.Where(target).x - Vorby().x) > 0.3f) {
      return;
    }
    const Vec2 gem = pilot_.Where(target);
    for (const SeenSpot& spot : Spots(pilot_)) {
      if (spot.upright && std::abs(spot.middle.x - gem.x) < 0.5f) Build(spot);
    }
    pilot_.Press(pilot_.Where(Find("Up")));
    for (int frame = 0; frame < 60 * 5 && Vorby().y < gem.y - 1.2f; ++frame) pilot_.Step();
    pilot_.Release();
    if (pilot_.GameOver()) return;
    pilot_.Press(pilot_.Where(Find("Down")));
    for (int frame = 0; frame < 60 * 6 && Vorby().y > ground_ + 1e-4f; ++frame) pilot_.Step();
    pilot_.Release();
    pilot_.Wait(0.3f);
  }

 private:
  Pilot& pilot_;
  float ground_ = 0;
};

TEST(CrossingConundrum, BridgingTheGapsClimbingToTheHighGemsAndJumpingOnRobotsEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Player(pilot).Play();
  EXPECT_GE(pilot.Score(), 800);
}

/// The lowest point of what an object draws, on the stage.
float FootOnStage(Ref<Node> object) {
  float lowest = INFINITY;
  for (const Ref<Renderer>& part : object->GetAllInChildren<Renderer>()) {
    if (part->live()) lowest = std::min(lowest, OnStage(part, {part->bounds().min, part->position().z}).y);
  }
  return lowest;
}

/// Every key lies in one row along the foot, below the ground that Vorby and the Vezlings walk on, on every screen.
TEST(CrossingConundrum, EveryKeyLiesAlongTheFootBelowTheGroundThatVorbyAndTheVezlingsWalk) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    const float feet = FootOnStage(Find("Vorby"));
    for (const char* key : {"Left", "Right", "Vertical", "Horizontal", "Up", "Down", "Jump"}) {
      const Ref<Object> object = Find(std::string("Controls/") + key);
      ASSERT_TRUE(object) << key;
      float top = -INFINITY;
      for (const Ref<Renderer>& part : object->GetAllInChildren<Renderer>()) {
        if (part->live()) top = std::max(top, part->bounds().max.y);
      }
      EXPECT_LT(top, feet) << key << " at " << width << "x" << height;
    }
  }
}

/// At the start each high platform is seen whole or not at all, on every screen: the widest would otherwise cut the
/// one over the third meeting of pieces in half. Its grass overhangs its earth by a tenth of a unit, which an edge may
/// cut or show.
TEST(CrossingConundrum, TheFirstViewShowsEachHighPlatformAndEachRedLineWholeOrNotAtAll) {
  constexpr float kOverhang = 0.11f;
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
      Pilot pilot(kScene, {.seed = seed, .width = width, .height = height});
      pilot.StartPlaying();
      const Rect screen = Screen();
      for (const Ref<Object>& upper : Find("Platforms")->children()) {
        if (upper->name() != "Upper") continue;
        const float shift = pilot.Where(upper).x - upper->position().x;
        float left = INFINITY, right = -INFINITY;
        for (const Ref<Renderer>& part : upper->GetAllInChildren<Renderer>()) {
          left = std::min(left, part->bounds().min.x + shift);
          right = std::max(right, part->bounds().max.x + shift);
        }
        const bool whole = left >= screen.min.x - kOverhang && right <= screen.max.x + kOverhang;
        const bool unseen = right <= screen.min.x + kOverhang || left >= screen.max.x - kOverhang;
        EXPECT_TRUE(whole || unseen) << left << " to " << right << " at " << width << "x" << height << ", seed "
                                     << seed;
      }
      // A red line, arrowheads and all, is a place to drop a word on: none runs off the screen's edge.
      for (const Ref<Object>& mark : Find("Spots")->children()) {
        const Ref<Drawing> line = mark->GetInChildren<Drawing>();
        if (!line->live()) continue;
        const float shift = pilot.Where(mark).x - mark->position().x;
        EXPECT_GE(line->bounds().min.x + shift, screen.min.x) << width << "x" << height << ", seed " << seed;
        EXPECT_LE(line->bounds().max.x + shift, screen.max.x) << width << "x" << height << ", seed " << seed;
      }
    }
  }
}

TEST(CrossingConundrum, EachSpotsRedLineIsUprightUnderAHighPlatformAndLevelAcrossAGap) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int ladders = 0, bridges = 0;
  for (const SeenSpot& spot : Spots(pilot)) {
    if (spot.upright) {
      // From the ground up to the top of the platform right above it.
      ++ladders;
      bool under = false;
      for (const Ref<Object>& upper : Find("Platforms")->children()) {
        if (upper->name() != "Upper") continue;
        const Vec2 top = pilot.Where(upper);
        under = under || (std::abs(top.x - spot.middle.x) < 1e-3f && std::abs(top.y - kUpper) < 1e-3f);
      }
      EXPECT_TRUE(under) << spot.middle.x;
      EXPECT_NEAR(spot.line.size().y, kUpper - kGround, 0.3f);
    } else {
      ++bridges;
      EXPECT_NEAR(spot.middle.y, kGround, 0.3f);
      EXPECT_GT(spot.line.size().x, 6);
    }
  }
  EXPECT_GT(ladders + bridges, 0);
}

// The first hint asks for the word to drag, and stays while he walks; once a piece is built it says how to walk.
TEST(CrossingConundrum, TheWrongWordBuildsNothingAndTheRightOneBuildsOnce) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Player player(pilot);
  EXPECT_TRUE(pilot.Sees("Drag Vertical or Horizontal"));
  pilot.Press(pilot.Where(Find("Right")));
  pilot.Wait(0.3f);
  pilot.Release();
  EXPECT_TRUE(pilot.Sees("Drag Vertical or Horizontal"));
  const std::vector<SeenSpot> spots = Spots(pilot);
  ASSERT_FALSE(spots.empty());
  const SeenSpot spot = *std::min_element(spots.begin(), spots.end(),
                                          [](const SeenSpot& a, const SeenSpot& b) { return a.middle.x < b.middle.x; });
  const char* wrong = spot.upright ? "Horizontal" : "Vertical";
  pilot.Drag(pilot.Where(Find(wrong)), spot.middle, 0.4f);
  pilot.Wait(1.5f);
  EXPECT_EQ(Find("Ladders")->childCount() + Find("Bridges")->childCount(), 0);
  player.Build(spot);
  pilot.Wait(1.5f);
  EXPECT_FALSE(pilot.Sees("Drag Vertical or Horizontal"));
  EXPECT_TRUE(pilot.Sees("Hold left or right to walk"));
  player.Build(spot);
  EXPECT_EQ(Find("Ladders")->childCount() + Find("Bridges")->childCount(), 1);
  EXPECT_EQ(pilot.Score(), 0) << "building costs and pays nothing";
}

TEST(CrossingConundrum, ABridgeLetGoCloseToAnotherBuildsNothing) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // A small map of two gaps side by side, nearer than a bridge's range, and a third well beyond it.
  const auto game = Find("Player")->Get<CrossingConundrumSettings>();
  game->map.spots = {{false, {5, kGround}, {7, kGround}},
                     {false, {9.5f, kGround}, {11.5f, kGround}},
                     {false, {13, kGround}, {15, kGround}}};
  game->built.assign(game->map.spots.size(), false);
  game->spotMarks.clear();
  const auto dropAt = [&](float x) {
    const Ref<Object> probe = NewObject(Find("Spots"), "Probe", {x, kGround, 0});
    pilot.Drag(pilot.Where(Find("Horizontal")), pilot.Where(probe), 0.4f);
    pilot.Wait(0.5f);
    DestroyNow(probe);
    return Find("Bridges")->childCount();
  };
  EXPECT_EQ(dropAt(6), 1);
  EXPECT_EQ(dropAt(10.5f), 1) << "a bridge 4.5 from the first";
  EXPECT_FALSE(game->built[1]);
  EXPECT_EQ(dropAt(14), 2) << "a bridge 8 from the first";
}

TEST(CrossingConundrumMap, EveryMapHasSevenPiecesFiveRobotsAndTenReachableGems) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    RandomSource random(seed);
    const Map map = Generate(random);
    ASSERT_EQ(map.pieces.size(), 1u + kMainPieces);
    EXPECT_EQ(map.upperDraws, kMainPieces);
    EXPECT_EQ(map.robots.size(), static_cast<size_t>(kRobots));
    const auto carriers = std::count_if(map.robots.begin(), map.robots.end(), [](const Robot& r) { return r.hasGem; });
    EXPECT_EQ(static_cast<int>(map.gems.size() + carriers), kGems) << seed;
    const std::vector<Span> ground = map.Ground();
    const auto onGround = [&](float x) {
      return std::any_of(ground.begin(), ground.end(), [x](const Span& s) { return s.Holds(x); });
    };
    for (const Vec2 gem : map.gems) {
      if (gem.y > kUpper) {
        // A gem up high lies over a ladder's spot, whose foot stands on the ground.
        const bool ladder = std::any_of(map.spots.begin(), map.spots.end(), [&](const Spot& s) {
          return s.ladder && std::abs(s.from.x - gem.x) < 1e-3f && onGround(s.from.x);
        });
        EXPECT_TRUE(ladder) << seed << " " << gem.x;
      } else {
        EXPECT_TRUE(onGround(gem.x)) << seed << " " << gem.x;
      }
    }
    for (const Robot& robot : map.robots) {
      EXPECT_TRUE(onGround(robot.at.x - robot.reach) && onGround(robot.at.x + robot.reach)) << seed;
    }
    // Every upper platform has its ladder, and every gap is too wide to jump.
    for (const Upper& upper : map.uppers) EXPECT_GE(upper.kind, kFirstUpperWithLadder);
    for (const Spot& spot : map.spots) {
      if (!spot.ladder) EXPECT_GT(spot.to.x - spot.from.x, 5.8f);
    }
  }
}

}  // namespace
}  // namespace vorby::reravezud::crossing_conundrum
