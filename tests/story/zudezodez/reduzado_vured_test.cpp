#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/reduzado_vured/field.h"

namespace vorby::zudezodez::reduzado_vured {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/ReduzadoVured/Stage1";
constexpr float kThinkingSeconds = 2;
/// As the scene has them: the launch speed for each unit of pull, and the longest pull.
constexpr float kSlingSpeed = 24, kLongestPull = 3.19f;

/// The goals that the challenge card shows, from its words.
struct Card {
  std::optional<Unit> unit;
  bool hoop = false;
  int atLeast = 0, atMost = 0;
};

int NumberIn(const std::string& text) {
  const size_t digit = text.find_first_of("0123456789");
  return digit == std::string::npos ? 0 : std::stoi(text.substr(digit));
}

Card ReadCard(Pilot& pilot) {
  Card card;
  for (const char* goal : {"Goal1", "Goal2"}) {
    const std::string text = pilot.Read(goal);
    if (text.find("millimetres") != std::string::npos) card.unit = Unit::Millimetres;
    if (text.find("centimetres") != std::string::npos) card.unit = Unit::Centimetres;
    if (text == "Answer in metres") card.unit = Unit::Metres;
    if (text.find("hoop") != std::string::npos) card.hoop = true;
    if (text.find("further than") != std::string::npos) card.atLeast = NumberIn(text);
    if (text.find("less than") != std::string::npos) card.atMost = NumberIn(text);
  }
  return card;
}

/// A rock lying by the sling.
Ref<Object> RockInThePile(Pilot& pilot) {
  for (const Ref<Object>& rock : Find("Rocks")->children()) {
    if (pilot.Where(rock).x < 7.5f) return rock;
  }
  return {};
}

/// How far to pull a rock back for it to fly about `range` units before it comes down, through `hoop` if there is
/// one: at 45 degrees, or else at the angle that passes through the hoop's middle on the way.
Vec2 PullFor(Vec2 seat, float range, std::optional<Vec2> hoop) {
  constexpr float g = 9.81f;
  Vec2 pull{};
  for (int round = 0; round < 8; ++round) {
    float angle = kPi / 4;
    if (hoop) {
      const Vec2 from = seat - pull;
      const float across = hoop->x - from.x, up = hoop->y - from.y;
      angle = std::atan(up / (across - across * across / range));
    }
    const float speed = std::sqrt(g * range / std::sin(2 * angle));
    pull = Vec2{std::cos(angle), std::sin(angle)} * (speed / kSlingSpeed);
    pull = {std::min(pull.x, kLongestPull), std::min(pull.y, kLongestPull)};
  }
  return pull;
}

void Shoot(Pilot& pilot, Ref<Object> rock, Vec2 pull) {
  pilot.Tap(rock);
  pilot.Wait(0.4f);
  const Vec2 seat = pilot.Where(Find("LaunchPad"));
  pilot.Press(seat);
  pilot.MoveTo(seat - pull, 0.4f);
  pilot.Wait(0.2f);
  pilot.Release();
}

/// Sets the keypad's unit with its key, and types the distance in it.
void Answer(Pilot& pilot, long long number, Unit unit) {
  for (int taps = 0; taps < 3 && !pilot.Read("Distance").ends_with(std::string(" ") + Symbol(unit)); ++taps) {
    const std::string shown = pilot.Read("Distance");
    const std::string symbol = Symbol(unit);
    const bool right = shown.ends_with(symbol) && (symbol != "m" || !(shown.ends_with("mm") || shown.ends_with("cm")));
    if (right) break;
    pilot.Tap("Unit");
    pilot.Wait(0.25f);
  }
  for (const char digit : std::to_string(number)) {
    pilot.Tap("Keypad/" + std::string(1, digit));
    pilot.Wait(0.15f);
  }
  pilot.Tap("Keypad/Submit");
}

/// Reads the card, aims for its goals, and answers where the rock comes to rest, in the unit that the card asks for.
void PlayOneRock(Pilot& pilot) {
  pilot.WaitUntil([&] { return pilot.GameOver() || (Find("Goal1") && bool(RockInThePile(pilot))); }, 10);
  if (pilot.GameOver()) return;
  pilot.Wait(kThinkingSeconds);
  const Card card = ReadCard(pilot);
  const float range = card.atLeast > 0 ? card.atLeast + 50.f : card.atMost > 0 ? card.atMost / 2.f : 150.f;
  std::optional<Vec2> hoop;
  if (card.hoop) hoop = pilot.Where(Find("HOOP1"));
  Shoot(pilot, RockInThePile(pilot), PullFor(pilot.Where(Find("LaunchPad")), range, hoop));
  pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("Keypad/Submit"); }, 40);
  if (pilot.GameOver()) return;
  pilot.Wait(kThinkingSeconds);
  const int metres = NumberIn(pilot.Read("Rested"));
  const Unit unit = card.unit.value_or(Unit::Metres);
  Answer(pilot, static_cast<long long>(metres) * PerMetre(unit), unit);
  pilot.Wait(1.5f);
}

TEST(ReduzadoVured, ShootingForEachCardsGoalsAndAnsweringInItsUnitEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  for (int rock = 0; rock < 12 && !pilot.GameOver(); ++rock) PlayOneRock(pilot);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 5);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c12")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c12"));
}

TEST(ReduzadoVured, OnlyTheExactDistanceInTheChosenUnitIsRight) {
  struct Case {
    long long typed;
    Unit unit;
    int metres;
    bool right;
  };
  for (const Case& c : {Case{37, Unit::Metres, 37, true}, Case{3700, Unit::Centimetres, 37, true},
                        Case{3799, Unit::Centimetres, 37, false}, Case{37000, Unit::Millimetres, 37, true},
                        Case{37999, Unit::Millimetres, 37, false}, Case{370, Unit::Centimetres, 37, false},
                        Case{1000000, Unit::Millimetres, 1000, true}}) {
    EXPECT_EQ(IsDistance(c.typed, c.unit, c.metres), c.right) << c.typed << Symbol(c.unit);
  }
  EXPECT_EQ(MetresAt(24.4f, 24), 0);
  EXPECT_EQ(MetresAt(26.5f, 24), 2);
  EXPECT_EQ(MetresAt(27.5f, 24), 4);
  EXPECT_EQ(MetresAt(61.2f, 24), 37);
}

TEST(ReduzadoVured, EachCardPaysForTheGoalsThatItsShotMet) {
  // Card 1: through the hoop and 500 m; card 2: millimetres and 100 m at most; card 4: centimetres and 250 m.
  EXPECT_EQ(CardBonus(kChallenges[0], 500, true, Unit::Metres), kHoopPoints + kReachPoints);
  EXPECT_EQ(CardBonus(kChallenges[0], 499, true, Unit::Millimetres), kHoopPoints);
  EXPECT_EQ(CardBonus(kChallenges[1], 100, false, Unit::Millimetres), kUnitPoints + kReachPoints);
  EXPECT_EQ(CardBonus(kChallenges[1], 101, false, Unit::Centimetres), 0);
  EXPECT_EQ(CardBonus(kChallenges[3], 250, false, Unit::Centimetres), kUnitPoints + kReachPoints);
  EXPECT_EQ(CardBonus(kChallenges[5], 80, true, Unit::Metres), kHoopPoints + kUnitPoints);
  EXPECT_EQ(DistancePoints(37), 3);
  const std::vector<TrapPlace> traps = [] {
    RandomSource random(3);
    return LayTraps(random);
  }();
  ASSERT_EQ(traps.size(), 68u);
  EXPECT_GE(traps.front().metres, 20);
  EXPECT_LT(traps[37].metres, 400);
  EXPECT_GE(traps[38].metres, 400);
  EXPECT_LE(traps.back().metres, kFieldMetres);
}

/// Fires a rock at a middling distance and waits for the keypad.
void ShootAndLand(Pilot& pilot) {
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return bool(RockInThePile(pilot)); });
  pilot.Wait(1);
  Shoot(pilot, RockInThePile(pilot), PullFor(pilot.Where(Find("LaunchPad")), 60, {}));
  pilot.WaitUntil([&] { return pilot.CanTap("Keypad/Submit"); }, 40);
}

/// The tape ends with its reel inside the screen, and every distance on it shows whole on the tape.
void ExpectTheTapeEndsInSight(Pilot& pilot) {
  const Rect screen = Screen();
  const Ref<Object> reel = Find("Ruler/Reel");
  ASSERT_TRUE(reel);
  const Vec2 at = pilot.Where(reel);
  EXPECT_LT(at.x + 0.65f, screen.max.x) << "the reel is cut by the side of the screen";
  EXPECT_GT(at.x, screen.min.x);
  const Ref<Object> tape = Find("Ruler/Tape");
  for (const SeenText& seen : pilot.TextsOn("Ruler")) {
    EXPECT_TRUE(seen.text.ends_with(" m")) << seen.text << " has no unit";
    EXPECT_LT(seen.area.max.x, at.x - 0.65f) << seen.text << " runs into the reel";
    EXPECT_GT(seen.area.min.x, screen.min.x) << seen.text << " is cut by the side of the screen";
  }
  EXPECT_TRUE(tape && tape->active());
  // Its last tick reads its distance, and no two distances run together.
  int lastTick = 0;
  while (const Ref<Object> piece = Find(fmt::format("Ruler/Metres{}", lastTick + 1))) {
    if (!piece->active()) break;
    ++lastTick;
  }
  const std::vector<SeenText> seen = pilot.TextsOn("Ruler");
  ASSERT_FALSE(seen.empty());
  const auto rightmost = std::max_element(
      seen.begin(), seen.end(), [](const SeenText& a, const SeenText& b) { return a.area.max.x < b.area.max.x; });
  EXPECT_EQ(NumberIn(rightmost->text), lastTick) << "the tape's end is not labelled";
  // Every long tick in sight, clear of the screen's side by half its words, carries its distance.
  const Vec3 zero = Find("Ruler")->position();
  for (int fifth = 0; fifth <= lastTick; fifth += 5) {
    if (MainCamera()->WorldToStage(zero + Vec3{float(fifth), 0, 0}).x < screen.min.x + 1.3f) continue;
    const bool labelled =
        std::any_of(seen.begin(), seen.end(), [&](const SeenText& s) { return NumberIn(s.text) == fifth; });
    EXPECT_TRUE(labelled) << "the long tick at " << fifth << " m has no distance";
  }
  for (const SeenText& a : seen) {
    for (const SeenText& b : seen) {
      if (&a != &b) EXPECT_FALSE(a.area.Overlaps(b.area)) << a.text << " runs into " << b.text;
    }
  }
}

/// The field map shows the whole field on one scale: its ends read 0 m and 1000 m, and its flag, which reads the
/// card's distance, lies as far along it as that distance is along the field.
void ExpectTheMapAgrees(Pilot& pilot, int metres) {
  const Rect screen = Screen();
  const auto only = [&](const std::string& path) {
    const std::vector<SeenText> seen = pilot.TextsOn(path);
    EXPECT_EQ(seen.size(), 1u) << path;
    return seen.empty() ? SeenText{} : seen[0];
  };
  const SeenText start = only("MapStart"), middle = only("MapMiddle"), end = only("MapEnd"), goal = only("MapGoal");
  EXPECT_EQ(NumberIn(start.text), 0);
  EXPECT_EQ(NumberIn(middle.text), 500);
  EXPECT_EQ(NumberIn(end.text), 1000);
  EXPECT_EQ(goal.text, pilot.Read("Goal"));
  EXPECT_EQ(NumberIn(goal.text), metres);
  const float along = (goal.area.centre().x - start.area.centre().x) / (end.area.centre().x - start.area.centre().x);
  EXPECT_NEAR(along, metres / 1000.f, 0.02f);
  for (const SeenText& seen : {start, middle, end, goal}) {
    EXPECT_GT(seen.area.min.x, screen.min.x) << seen.text << " is cut by the side of the screen";
    EXPECT_LT(seen.area.max.x, screen.max.x) << seen.text << " is cut by the side of the screen";
  }
}

TEST(ReduzadoVured, TheTapeIsPulledOutOfItsReelOnlyAsFarAsTheScreenShowsWithEachDistanceInMetres) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(0.5f);
    ExpectTheTapeEndsInSight(pilot);
    EXPECT_GE(pilot.TextsOn("Ruler").size(), 2u) << "the first screen shows more than its 0";
    // The first card asks for more than 500 m: the field map, from 0 m to 1000 m, has its flag half way along,
    // with the same words as the flag at 500 m on the field.
    EXPECT_NEAR(Find("DistanceFlag")->position().x - Find("Ruler")->position().x, 500, 0.01f);
    ExpectTheMapAgrees(pilot, 500);
  }
  // Followed down the field, the tape pays out with the view, and the rock lies on the map where it rests.
  Pilot pilot(kScene);
  ShootAndLand(pilot);
  ExpectTheTapeEndsInSight(pilot);
  // Nor does it run on under the answer panel.
  const float panel = pilot.TextsOn("Question").at(0).area.min.x;
  EXPECT_LT(pilot.Where(Find("Ruler/Reel")).x + 0.65f, panel);
  for (const SeenText& seen : pilot.TextsOn("Ruler")) EXPECT_LT(seen.area.max.x, panel) << seen.text;
  const Ref<Object> dot = Find("FieldMap/Rock");
  ASSERT_TRUE(dot && dot->active());
  const float start = pilot.TextsOn("MapStart").at(0).area.centre().x,
              end = pilot.TextsOn("MapEnd").at(0).area.centre().x;
  EXPECT_NEAR((pilot.Where(dot).x - start) / (end - start), NumberIn(pilot.Read("Rested")) / 1000.f, 0.01f);
}

TEST(ReduzadoVured, WhileAnAnswerIsDueNoOtherRockLoadsAndANearlyRightOneCostsFivePoints) {
  Pilot pilot(kScene);
  ShootAndLand(pilot);
  const Ref<Object> lying = RockInThePile(pilot);
  // Where it lies on the field, which the view may still be gliding over.
  const float before = lying->position().x;
  pilot.Tap(lying);
  pilot.Wait(0.5f);
  EXPECT_NEAR(lying->position().x, before, 0.1f);
  // A hundred centimetres and a few more is not the distance.
  const int metres = NumberIn(pilot.Read("Rested"));
  Answer(pilot, metres * 100LL + 99, Unit::Centimetres);
  pilot.Wait(0.2f);
  EXPECT_EQ(pilot.Score(), kWrongPoints);
  EXPECT_TRUE(pilot.Sees("Try again"));
  // Seven digits, enough for 1000 m in millimetres, and no more.
  for (int i = 0; i < 9; ++i) pilot.Tap("Keypad/1");
  EXPECT_EQ(pilot.Read("Distance"), "1,111,111cm");
}

TEST(ReduzadoVured, ARockThatFallsShortOfTheRulerGoesBackToThePileToBeShotAgain) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return bool(RockInThePile(pilot)); });
  pilot.Wait(1);
  const Ref<Object> rock = RockInThePile(pilot);
  // Let go without pulling: it drops from the sling.
  Shoot(pilot, rock, {});
  pilot.WaitUntil([&] { return pilot.Where(rock).x < 7.5f; }, 10);
  pilot.Wait(2.5f);
  EXPECT_FALSE(pilot.CanTap("Keypad/Submit"));
  pilot.Tap(rock);
  pilot.Wait(0.4f);
  EXPECT_NEAR(pilot.Where(rock).x, pilot.Where(Find("LaunchPad")).x, 0.1f);
}

TEST(ReduzadoVured, AMeasuredRockIsLeftAloneByTheFieldsEdges) {
  Pilot pilot(kScene);
  ShootAndLand(pilot);
  Ref<Object> measured;
  for (const Ref<Object>& rock : Find("Rocks")->children()) {
    if (pilot.Where(rock).x > 10) measured = rock;
  }
  ASSERT_TRUE(measured);
  // Wherever it went afterwards, the keypad still asks for where it rested.
  const Vec3 edge = Find("OutOfBounds")->position();
  measured->Get<BodyBase>()->kinematic = false;
  measured->SetPosition({edge.x, edge.y - 30, measured->position().z});
  pilot.Wait(0.5f);
  EXPECT_TRUE(pilot.CanTap("Keypad/Submit"));
  EXPECT_GT(measured->position().x, edge.x - 3);
  EXPECT_FALSE(pilot.Sees("Out of bounds!"));
}

}  // namespace
}  // namespace vorby::zudezodez::reduzado_vured
