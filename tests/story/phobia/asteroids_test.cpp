#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "framework/kit/palette.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/phobia/asteroids/controller.h"
#include "story/phobia/asteroids/flight.h"
#include "story/phobia/asteroids/ship.h"
#include "story/phobia/listener.h"
#include "topics/common/player.h"
#include "topics/fractions/solver.h"

namespace vorby::phobia::asteroids {
namespace {

constexpr char kWords[] = "Levels/Phobia/AsteroidPhonics/Stage1", kNumbers[] = "Levels/Phobia/AsteroidFractions/Stage1";
constexpr Rect kOpenSpace{{0.5, 3}, {31.5, 15.5}};
/// The rock's picture reaches this far from its middle; the card's top lies this far below where options are read.
constexpr float kDrawnRadiusPerScale = 1.05f, kFloorMargin = 0.5f;

/// Whether the rock's picture lies wholly above the card along the foot, and by `room` more.
bool AboveTheCard(const AsteroidPhonicsMeteor& rock, float room = 0) {
  const float bottom = rock.position().y - rock.rock->localScale().y * kDrawnRadiusPerScale;
  return bottom >= rock.inSight.min.y - kFloorMargin + room;
}

/// Whether the rock can drift `room` any way and still be read: above the card, and its middle that far inside the
/// sides and the top, past which it hurries away out of sight.
bool WellInSight(const AsteroidPhonicsMeteor& rock, float room) {
  const Vec2 middle = rock.position().xy();
  return AboveTheCard(rock, room) && middle.x >= rock.inSight.min.x + room && middle.x <= rock.inSight.max.x - room &&
         middle.y <= rock.inSight.max.y - room;
}

/// Whether the meteor can be seen, with no other's middle within `room` of the way to it.
bool WayIsClear(Ref<Option> meteor, float room = 3) {
  const Vec2 ship = Find("Ship")->position().xy(), way = meteor->position().xy() - ship;
  for (const Ref<Option>& other : FindAll<Option>()) {
    const Vec2 ahead = Rotated(other->position().xy() - ship, -AngleOf(way));
    if (other != meteor && ahead.x > 0 && ahead.x < Length(way) && std::abs(ahead.y) < room) return false;
  }
  return kOpenSpace.Contains(meteor->position().xy());
}

/// How much room a rock's picture leaves a point, for every rock but the one flown to.
float Room(Vec2 point, Ref<Option> target) {
  float room = std::numeric_limits<float>::max();
  for (const Ref<AsteroidPhonicsMeteor>& rock : FindAll<AsteroidPhonicsMeteor>()) {
    const float reach = rock->rock->localScale().x * kDrawnRadiusPerScale;
    if (rock->option != target) room = std::min(room, Distance(point, rock->position().xy()) - reach);
  }
  return room;
}

/// Keeps a finger down until something is hit, looking afresh each moment: a step aside when another rock's edge comes
/// near, to wherever the rocks leave most room and the finger still steers; toward the meteor while the way to it is
/// clear; and otherwise on the ship, holding it still.
void FlyInto(Pilot& pilot, Ref<Option> meteor) {
  constexpr float kSafeRoom = 0.8f, kStep = 3;
  const Rect steering = Find("Ship")->Get<AsteroidPhonicsShip>()->steeringArea;
  pilot.Press(Find("Ship")->position().xy());
  while (meteor && !pilot.GameOver()) {
    const Vec2 ship = Find("Ship")->position().xy();
    if (Room(ship, meteor) < kSafeRoom) {
      Vec2 aside = ship;
      float most = -std::numeric_limits<float>::max();
      for (int way = 0; way < 360; way += 15) {
        const Vec2 to = ship + Direction(static_cast<float>(way)) * kStep;
        if (const float room = Room(to, meteor); steering.Contains(to) && room > most) {
          aside = to;
          most = room;
        }
      }
      pilot.MoveTo(aside);
    } else if (WayIsClear(meteor)) {
      pilot.MoveTo(pilot.Where(meteor));
    } else {
      pilot.MoveTo(ship);
    }
    pilot.Step();
  }
  pilot.Release();
}

/// Waits, and says whether the same meteors are still there.
bool Think(Pilot& pilot, float seconds) {
  const Ref<Option> first = FindFirst<Option>();
  pilot.Key("shift");  // keeps the idle pause away
  pilot.Wait(seconds);
  return first && !pilot.GameOver();
}

Ref<Option> SolveTheSum(const std::string& sum) {
  for (const Ref<Option>& candidate : FindAll<Option>()) {
    topics::Choice choice;
    for (const Ref<Option>& option : FindAll<Option>()) {
      choice.options.push_back({.text = option->label->text, .right = option == candidate});
    }
    if (Disagreement({.text = sum, .answer = choice}, topics::Mode::Rating, topics::fractions::Solve).empty()) {
      return candidate;
    }
  }
  throw std::runtime_error("no meteor answers " + sum);
}

TEST(PhobiaAsteroids, FlyingIntoEachSpokenWordEarnsThreeGems) {
  Pilot pilot(kWords, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) FlyInto(pilot, Decide(pilot));
  ExpectThreeGems(pilot, "Lvl_p1");
}

TEST(PhobiaAsteroids, AShotAnswersTooAndFiringNeedsAMomentToReload) {
  Pilot pilot(kWords);
  pilot.Tap("Play");
  pilot.Wait(1);
  const Ref<Option> wrong = OptionFor(Listen(pilot), false);
  Ref<AsteroidPhonicsMeteor> rock;
  for (const Ref<AsteroidPhonicsMeteor>& each : FindAll<AsteroidPhonicsMeteor>()) {
    if (each->option == wrong) rock = each;
  }
  ASSERT_TRUE(rock);
  // A child aims at a rock in plain sight, not one about to go under the card or off a side, where it hurries away,
  // and one near enough that it is still there when the shot arrives but not so near that the shot has arrived before
  // a second tap. In the moment that the finger aims and a shot crosses that far, at 22 units a second, the fastest
  // rock drifts less than its own size and less than the room it is given; and no other rock drifts into the shot's
  // way, as a big rock, which reaches further, drifts the more slowly.
  constexpr float kRoomToDrift = 2, kClearWay = 3.5f, kNearest = 6, kFarthest = 16;
  // She watches for as long as the rock takes to come round, a key now and then keeping the idle pause away.
  const auto inReach = [&] {
    const float away = Distance(rock->position().xy(), Find("Ship")->position().xy());
    return WayIsClear(wrong, kClearWay) && WellInSight(*rock, kRoomToDrift) && away > kNearest && away < kFarthest;
  };
  constexpr int kFramesBetweenKeys = static_cast<int>(10 / kFrameSeconds);
  for (int frames = 0; !inReach(); ++frames) {
    ASSERT_LT(frames, 12 * kFramesBetweenKeys) << "the rock never came within reach";
    if (frames % kFramesBetweenKeys == 0) pilot.Key("shift");
    pilot.Step();
  }
  pilot.Press(pilot.Where(wrong));
  pilot.Step(3);
  pilot.Release();
  pilot.Tap("Fire");
  pilot.Key("space");
  EXPECT_EQ(FindAll<Projectile>().size(), 1u);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), -10);
}

TEST(PhobiaAsteroids, SolvingEachSumEarnsThreeGemsWithFractionsAndWithDecimals) {
  constexpr float kSumSeconds = 7;
  bool sawDecimals = false;
  Pilot pilot(kNumbers, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  for (int asked = 0; !pilot.GameOver(); ++asked) {
    ZavadSave::save->CurrentApp().abilityLevel = asked % 10;
    pilot.Wait(1.1f);
    if (!Think(pilot, kSumSeconds)) continue;
    const Ref<Option> answer = SolveTheSum(Find("Question")->GetInChildren<Label>()->text);
    const bool decimal = answer->label->text.starts_with("0.");
    const int before = pilot.Score();
    FlyInto(pilot, answer);
    sawDecimals |= decimal && pilot.Score() > before;
  }
  EXPECT_TRUE(sawDecimals);
  ExpectThreeGems(pilot, "Lvl_p7");
}

TEST(PhobiaAsteroids, NoMeteorHidesAnothersAnswer) {
  Pilot pilot(kNumbers);
  pilot.Tap("Play");
  for (int look = 0; look < 100; ++look) {
    pilot.Wait(0.25f);
    std::vector<Ref<Option>> options = FindAll<Option>();
    std::erase_if(options, [](Ref<Option> option) { return !kStage.Contains(option->position().xy()); });
    for (size_t i = 0; i < options.size(); ++i) {
      for (size_t j = 0; j < i; ++j) ASSERT_GT(Distance(options[i]->position(), options[j]->position()), 3);
    }
  }
}

TEST(PhobiaAsteroids, MeteorsDoNotPushOneAnotherIntoAPupilWhoIsThinking) {
  Pilot pilot({.seed = 1});
  int hits = 0;
  for (int game = 0; game < 50; ++game) {
    pilot.Open(kNumbers);
    pilot.Tap("Play");
    pilot.Wait(1.1f);
    hits += !Think(pilot, 7);
  }
  EXPECT_LE(hits, 1) << "only one that has come round the stage again may hit";
}

TEST(PhobiaAsteroids, ARockDriftingAlongOutOfSightComesBackRound) {
  Pilot pilot(kNumbers);
  pilot.Tap("Play");
  pilot.Wait(1.5f);  // the sum's rocks come a moment after it
  const Ref<AsteroidPhonicsMeteor> rock = FindFirst<AsteroidPhonicsMeteor>();
  ASSERT_TRUE(rock);
  rock->SetPosition({30, 19});
  rock->Launch(0);  // along the top, above the stage
  pilot.WaitUntil([&] { return rock->inSight.Contains(rock->position().xy()); }, 8);
}

// Two rocks that meet head on part again: pressed together, each would hold the other still for ever.
TEST(PhobiaAsteroids, RocksThatMeetHeadOnDriftApart) {
  Pilot pilot(kWords);
  pilot.Tap("Play");
  pilot.Wait(1);
  const std::vector<Ref<AsteroidPhonicsMeteor>> rocks = FindAll<AsteroidPhonicsMeteor>();
  ASSERT_EQ(rocks.size(), 2u);
  rocks[0]->SetPosition({6, 5});
  rocks[0]->Launch(0);
  rocks[1]->SetPosition({9.9f, 5});
  rocks[1]->Launch(180);
  pilot.Wait(2);
  for (const Ref<AsteroidPhonicsMeteor>& rock : rocks) EXPECT_GT(Distance(rock->position().xy(), {7.95f, 5}), 3);
}

TEST(PhobiaAsteroids, ThereIsAlwaysRoomForFourMeteorsAwayFromTheShip) {
  RandomSource random;
  for (int draw = 0; draw < 500; ++draw) {
    const Vec2 ship{random.Real(0, 32), random.Real(0, 16)};
    std::set<std::pair<float, float>> starts;
    for (const Course& course : PlanCourses(4, ship, random)) {
      starts.insert({course.start.x, course.start.y});
      ASSERT_GT(Distance(course.start, ship), 6);
    }
    ASSERT_EQ(starts.size(), 4u);
  }
  EXPECT_EQ(WrappedRoundStage({36.5, -4.5}), (Vec2{-3.5, 21.5}));
}

// The first rocks come in wholly above the card along the foot, so that none is seen tucked under it.
TEST(PhobiaAsteroids, TheFirstRocksStartWhollyAboveTheCard) {
  for (const char* scene : {kWords, kNumbers}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.Wait(1);
      pilot.Tap("Play");
      // Each rock where it is first seen: once it flies on, one that heads down may dive under the card.
      std::set<const AsteroidPhonicsMeteor*> seen;
      for (int frame = 0; frame < 3 / kFrameSeconds; ++frame) {
        pilot.Step();
        for (const Ref<AsteroidPhonicsMeteor>& rock : FindAll<AsteroidPhonicsMeteor>()) {
          if (!seen.insert(rock.get()).second) continue;
          EXPECT_TRUE(AboveTheCard(*rock));
        }
      }
      EXPECT_GE(seen.size(), 2u);
    }
  }
}

// A rock drifting along under the top bar, where the bar's pills would hide its number, hurries out of sight; one
// just below the bar, its whole card in sight, drifts at its own pace.
TEST(PhobiaAsteroids, ARockWhoseNumberTheTopBarWouldHideHurriesOutOfSight) {
  Pilot pilot(kNumbers);
  pilot.Tap("Play");
  pilot.Wait(1.5f);
  std::vector<Ref<AsteroidPhonicsMeteor>> rocks = FindAll<AsteroidPhonicsMeteor>();
  ASSERT_FALSE(rocks.empty());
  const Ref<AsteroidPhonicsMeteor> rock = rocks.front();
  // The others go far below, out of its way.
  for (const Ref<AsteroidPhonicsMeteor>& other : rocks) {
    if (other != rock) other->SetPosition({4.f * (&other - &rocks.front()), 4, other->position().z});
  }
  const auto drift = [&](float y) {
    rock->SetPosition({16, y, rock->position().z});
    pilot.Step();
    const Vec3 from = rock->position();
    pilot.Wait(0.1f);
    return Distance(rock->position().xy(), from.xy());
  };
  const float cardTop = rock->option->GetInChildren<Panel>()->size.y / 2;
  // Its pace is its own, drawn at random, so the two are weighed against each other; under the bar it starts high
  // enough to stay there for the tenth of a second even heading down.
  const float under = drift(kit::kTopBarFoot - cardTop + 1.3f), below = drift(kit::kTopBarFoot - cardTop - 1.5f);
  EXPECT_GT(below, 0.f);
  EXPECT_GT(under, 3 * below) << "under the bar " << under << ", below it " << below;
}

}  // namespace
}  // namespace vorby::phobia::asteroids
