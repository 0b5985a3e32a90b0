#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/catapult_play.h"
#include "story/zudezodez/deviridi_rodor/controller.h"
#include "story/zudezodez/deviridi_rodor/march.h"

namespace vorby::zudezodez::deviridi_rodor {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/DeviridiRodor/Stage1";
/// What a child who can convert needs to read a sign and work out the other unit.
constexpr float kThinkingSeconds = 4;
/// After a shot the potatoes march, and the catapult reloads.
constexpr float kReloadSeconds = 1.6f;

struct Sign {
  float value = 0;
  bool kilometres = false;
};

/// "3.1 km" or "1.9 mi", as the sign shows it.
Sign ReadSign(const std::string& text) {
  const bool kilometres = text.ends_with("km");
  return {static_cast<float>(*ParseReal(text.substr(0, text.find(' ')))), kilometres};
}

/// The number on the counter, in tenths.
int CounterTenths(Pilot& pilot) {
  const std::string shown = pilot.Read("Counter/Number");
  return static_cast<int>(std::lround(*ParseReal(shown.substr(0, shown.find(' '))) * 10));
}

/// Moves the counter from where it stands to `tenths`, in the unit given, as a child does: whole ones first.
void SetCounter(Pilot& pilot, int tenths, bool inKilometres) {
  TapTimes(pilot, inKilometres ? "Kilometres" : "Miles", 1);
  if (pilot.GameOver()) return;
  const int change = tenths - CounterTenths(pilot);
  const std::string_view way = change > 0 ? "Plus" : "Minus";
  TapTimes(pilot, "BigStep", 1);
  TapTimes(pilot, way, std::abs(change) / 10);
  TapTimes(pilot, "SmallStep", 1);
  TapTimes(pilot, way, std::abs(change) % 10);
}

/// The sign of the potato nearest the villa.
std::optional<Sign> NearestPotato(Pilot& pilot) {
  std::optional<Sign> nearest;
  float nearestX = 1e9f;
  for (const SeenText& seen : pilot.TextsOn("Potato(Clone)")) {
    if (seen.text.empty() || seen.area.min.x >= nearestX) continue;
    nearestX = seen.area.min.x;
    nearest = ReadSign(seen.text);
  }
  return nearest;
}

/// The seconds until the potatoes march on, from the board with the hourglass.
int TurnSecondsLeft(const Pilot& pilot) {
  const std::string shown = pilot.Read("TurnClock");
  const size_t digits = shown.find_first_of("0123456789");
  return digits == std::string::npos ? 0 : std::stoi(shown.substr(digits));
}

bool Same(const std::optional<Sign>& a, const std::optional<Sign>& b) {
  return a && b && a->value == b->value && a->kilometres == b->kilometres;
}

/// Breaks the spell on the nearest potato, converting its distance to the other unit and rounding to a tenth. The
/// potatoes march closer at each turn, so the child looks at the sign again before firing, and sets the counter
/// anew when it has changed. A potato in a helmet takes a second rock: the counter is right already, so the child
/// fires again at once.
void FreeOne(Pilot& pilot) {
  // A child who waited long for a sign to read finds the game paused, and goes on.
  if (pilot.CanTap("Continue")) pilot.Tap("Continue");
  std::optional<Sign> sign = NearestPotato(pilot);
  if (!sign || pilot.GameOver()) return pilot.Wait(1);
  pilot.Wait(kThinkingSeconds);
  for (int looks = 0; looks < 3 && !pilot.GameOver(); ++looks) {
    // With the march a moment away, the rock would find its potato gone on: the child waits for it first.
    if (TurnSecondsLeft(pilot) <= 2) {
      pilot.WaitUntil([&] { return TurnSecondsLeft(pilot) > 2 || pilot.GameOver(); }, 5);
    }
    sign = NearestPotato(pilot);
    if (!sign) return;
    const int tenths = static_cast<int>(std::lround(Converted(sign->value, sign->kilometres) * 10));
    SetCounter(pilot, tenths, !sign->kilometres);
    if (Same(sign, NearestPotato(pilot))) break;
  }
  for (int rock = 0; rock < 3 && !pilot.GameOver(); ++rock) {
    const int before = pilot.Score();
    Fire(pilot, kReloadSeconds);
    if (pilot.Score() != before || !Same(sign, NearestPotato(pilot))) return;
  }
}

TEST(DeviridiRodor, ConvertingEveryDistanceEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  EXPECT_EQ(pilot.Read("Counter/Number"), "0.0 mi");
  EXPECT_EQ(pilot.Read("BigStep"), "± 1");
  EXPECT_EQ(pilot.Read("SmallStep"), "± 0.1");
  while (!pilot.GameOver()) FreeOne(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c16")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c16"));
}

TEST(DeviridiRodor, ARockInThePotatosOwnUnitOrOnTheGroundScoresNothingButMovesThePotatosOn) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Sign sign = *NearestPotato(pilot);
  SetCounter(pilot, static_cast<int>(std::lround(sign.value * 10)), sign.kilometres);
  // The farthest potato marches on, as the nearest may not: it may stand at the villa already. None steps back.
  std::vector<std::pair<Ref<Potato>, float>> standing;
  Ref<Potato> farthest;
  for (const Ref<Potato>& potato : FindAll<Potato>()) {
    standing.emplace_back(potato, potato->position().x);
    if (!farthest || potato->position().x > farthest->position().x) farthest = potato;
  }
  const float before = farthest->position().x;
  Fire(pilot, kReloadSeconds);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_LT(farthest->position().x, before);
  for (const auto& [potato, x] : standing) EXPECT_LE(potato->position().x, x) << potato->label->text;
  // The warning is said as well as shown.
  const std::string warning = pilot.Read("warning");
  EXPECT_FALSE(warning.empty());
  EXPECT_TRUE(pilot.Heard("speech:" + warning));

  // Twenty of either unit throws past the end of the land: the rock still comes down, and the catapult fires again.
  TapTimes(pilot, "BigStep", 1);
  TapTimes(pilot, "Plus", 21);
  EXPECT_EQ(pilot.Read("Counter/Number"), sign.kilometres ? "20.0 km" : "20.0 mi");
  for (int shot = 0; shot < 2; ++shot) {
    // The turn clock may have marched the potatoes on meanwhile, and the catapult is reloading: the child taps again.
    for (int tap = 0; tap < 3 && !Find("Rock"); ++tap) {
      if (tap > 0) pilot.Wait(kReloadSeconds);
      pilot.Tap("Fire");
      pilot.Wait(kSwingSeconds);
    }
    ASSERT_TRUE(Find("Rock"));
    pilot.WaitUntil([] { return !Find("Rock"); }, 10);
    ASSERT_FALSE(Find("Rock"));
    EXPECT_TRUE(pilot.Sees("Miss!"));
    EXPECT_TRUE(pilot.Heard("speech:Miss!"));
    pilot.Wait(kReloadSeconds);
  }
  EXPECT_EQ(pilot.Score(), 0);
}

// At the villa the potatoes that reach it stand on one spot, one sign above the other: a rock set for either sign
// frees that one, whichever is drawn in front.
TEST(DeviridiRodor, ARockSetForOneOfTwoPotatoesOnOneSpotFreesThatOne) {
  for (const bool kilometres : {true, false}) {
    SCOPED_TRACE(kilometres ? "km" : "mi");
    Pilot pilot(kScene);
    pilot.Tap("Play");
    const Ref<RodorSettings> game = Find("Player")->Get<RodorSettings>();
    Ref<Potato> aimed, other;
    for (const Ref<Potato>& potato : game->potatoes()) {
      Ref<Potato>& pick = potato->kilometres == kilometres ? aimed : other;
      if (!pick) {
        pick = potato;
        potato->hitsNeeded = 1;  // one rock frees it, whatever it wears
        potato->SetPosition({12, potato->position().y, potato->position().z});
      } else {
        potato->SetPosition({30, potato->position().y, potato->position().z});  // out of the way
      }
    }
    ASSERT_TRUE(aimed && other);
    pilot.Wait(0.2f);
    const Sign sign = ReadSign(aimed->label->plainText());
    SetCounter(pilot, static_cast<int>(std::lround(Converted(sign.value, sign.kilometres) * 10)), !sign.kilometres);
    Fire(pilot, kReloadSeconds);
    EXPECT_TRUE(aimed->freed);
    EXPECT_FALSE(other->freed);
    EXPECT_EQ(pilot.Score(), 75);
  }
}

TEST(DeviridiRodor, SwitchingUnitsKeepsTheNumber) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  TapTimes(pilot, "Plus", 5);
  EXPECT_EQ(pilot.Read("Counter/Number"), "5.0 mi");
  EXPECT_EQ(pilot.Read("Counter/Unit"), "Miles");
  pilot.Tap("Kilometres");
  EXPECT_EQ(pilot.Read("Counter/Number"), "5.0 km");
  EXPECT_EQ(pilot.Read("Counter/Unit"), "Kilometres");
  TapTimes(pilot, "SmallStep", 1);
  TapTimes(pilot, "Minus", 3);
  EXPECT_EQ(pilot.Read("Counter/Number"), "4.7 km");
}

TEST(DeviridiRodor, AHighScoreStillLeavesThreeSecondsATurn) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<RodorSettings> game = Find("Player")->Get<RodorSettings>();
  game->SetScore(2000);
  pilot.Wait(15.5f);  // the first turn, set at a score of 0, runs out; the next lasts 3 s
  const size_t potatoes = game->potatoes().size();
  pilot.Wait(2);
  EXPECT_EQ(game->potatoes().size(), potatoes);
  EXPECT_EQ(pilot.Read("TurnClock"), "1s");
  pilot.Wait(1);
  EXPECT_LE(game->potatoes().size(), potatoes + 1);
}

TEST(DeviridiRodor, TurnsShortenWithTheScoreDownToThreeSeconds) {
  for (const auto& [score, seconds] :
       std::vector<std::pair<int, int>>{{0, 15}, {99, 15}, {250, 13}, {1000, 5}, {1200, 3}, {1500, 3}, {9000, 3}}) {
    EXPECT_EQ(TurnSeconds(score), seconds) << score;
  }
}

TEST(DeviridiRodor, LabelsAndPointsFollowTheConversion) {
  EXPECT_FLOAT_EQ(LabelValue(6, true), 3.1f);
  EXPECT_FLOAT_EQ(LabelValue(6, false), 1.9f);
  EXPECT_EQ(PointsFor(1.9f, 3.1f, true), 75);   // 3.1 km is 1.93 mi
  EXPECT_EQ(PointsFor(3.1f, 1.9f, false), 75);  // 1.9 mi is 3.06 km
  EXPECT_EQ(PointsFor(2.5f, 3.1f, true), 25);
  EXPECT_EQ(PointsFor(1.4f, 3.1f, true), 25);
}

TEST(DeviridiRodor, AMileIsExactAndTheTaughtRuleOfFiveMilesToEightKilometresScoresEveryLabel) {
  EXPECT_EQ(FixedText(Converted(5.5f, false), 1), "8.9");  // 8.85 km, where 1.609 gave 8.8
  for (float steps = kNearest; steps <= kFarthest; steps += 0.1f) {
    for (const bool kilometres : {true, false}) {
      const float label = LabelValue(steps, kilometres);
      const float taught = kilometres ? label * 5 / 8 : label * 8 / 5;
      const float written = std::round(taught * 10) / 10;  // as a child sets the counter, to one decimal
      EXPECT_EQ(PointsFor(written, label, kilometres), 75) << label << (kilometres ? " km" : " mi");
    }
  }
}

TEST(DeviridiRodor, PlacesPotatoesApartAndPlacesNoneWhenTheGroundIsFull) {
  RandomSource random(5);
  std::vector<float> used;
  while (const std::optional<float> next = FreeDistance(random, used)) {
    for (const float other : used) EXPECT_GE(std::abs(*next - other), kSpacing - 1e-4f);
    used.push_back(*next);
    ASSERT_LE(used.size(), 12u);
  }
  EXPECT_GE(used.size(), 6u);
  // Every spot from 1 to 18 within 1.6 of one already used: the draws give up.
  std::vector<float> full;
  for (float d = kNearest; d <= kFarthest + 1; d += 1.5f) full.push_back(d);
  EXPECT_FALSE(FreeDistance(random, full));
  // Far out there is room unless a potato stands near; then it falls back on the near ground, which is full too.
  EXPECT_GE(*ArrivalDistance(random, {5}, full), 1.2f * kFarthest);
  std::vector<float> crowdedFarOut{5};
  for (float d = 20; d <= 34; d += 1) crowdedFarOut.push_back(d);
  EXPECT_FALSE(ArrivalDistance(random, crowdedFarOut, full));
  // With none left on the near ground, the next comes onto it, clear of those on their way, however full it was.
  for (const std::vector<float>& onTheirWay : {std::vector<float>{}, {18.5f, 24, 30}}) {
    const std::optional<float> arrival = ArrivalDistance(random, onTheirWay, full);
    ASSERT_TRUE(arrival);
    EXPECT_LE(*arrival, kFarthest);
    for (const float other : onTheirWay) EXPECT_GE(std::abs(*arrival - other), kSpacing - 1e-4f);
  }
}

// A child who frees every potato in sight has the next one to convert at once, not turns later with nothing to do.
TEST(DeviridiRodor, FreeingEveryPotatoInSightEndsTheTurnAndBringsTheNextOntoTheNearGround) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<RodorSettings> game = Find("Player")->Get<RodorSettings>();
  pilot.Wait(3);
  float out = kFarthest + 2;
  for (const Ref<Potato>& potato : game->potatoes()) {
    potato->SetPosition({potato->origin + out * potato->unitsPerStep, potato->position().y, potato->position().z});
    out += 2;
  }
  const size_t onTheirWay = game->potatoes().size();
  pilot.Step();
  ASSERT_EQ(game->potatoes().size(), onTheirWay + 1);
  EXPECT_LE(game->potatoes().back()->steps(), kFarthest + 0.01f);
  EXPECT_EQ(game->turnLeft(), TurnSeconds(0));
  ASSERT_TRUE(NearestPotato(pilot));
}

TEST(DeviridiRodor, TheFirstStepsEndAtTheFirstShotWhicheverStepItCameFrom) {
  // A child who switched units and fired without pressing plus once found "Press the plus and minus" there for good.
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<RodorSettings> game = Find("Player")->Get<RodorSettings>();
  TapTimes(pilot, "Kilometres", 1);
  ASSERT_FALSE(pilot.TextsOn(game->tut->name()).empty());
  Fire(pilot);
  pilot.Wait(1);
  EXPECT_THAT(pilot.TextsOn(game->tut->name()), testing::IsEmpty());
}

// The line that says what went wrong once lay over the top rows of signs, and so did the first steps' box: three
// potatoes standing together raise theirs to the highest row, and both keep clear of every one on every screen.
TEST(DeviridiRodor, TheWarningKeepsClearOfTheHighestSignsOnEveryScreen) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    const Ref<RodorSettings> game = Find("Player")->Get<RodorSettings>();
    // Three at each spot, their signs every other row up to the highest, the first three in the middle of the sky.
    constexpr float kSpots[] = {9.2f, 1.5f, 5.5f, 13, 17};
    for (int index = 0; const Ref<Potato>& potato : game->potatoes()) {
      const float steps = kSpots[index++ / 3 % std::size(kSpots)];
      potato->SetPosition({potato->origin + steps * potato->unitsPerStep, potato->position().y, potato->position().z});
    }
    pilot.Wait(1);
    ASSERT_THAT(LabelFaults(pilot), testing::IsEmpty()) << "the signs in their rows";
    // The first steps' boxes in the sky keep above the highest row, each of them, the longest too: the three tallest
    // under the box, the tallest of them in the highest row.
    std::vector<Ref<Potato>> under = game->potatoes();
    std::sort(under.begin(), under.end(),
              [](const Ref<Potato>& a, const Ref<Potato>& b) { return a->signHeight > b->signHeight; });
    for (int index = 0; const Ref<Potato>& potato : under) {
      // The rest three at each of the other spots, as before.
      constexpr float kOthers[] = {9.2f, 5.5f, 13, 17};
      const float steps = index < 3 ? 1.5f - 0.01f * index : kOthers[(index - 3) / 3 % std::size(kOthers)];
      ++index;
      potato->SetPosition({potato->origin + steps * potato->unitsPerStep, potato->position().y, potato->position().z});
    }
    for (int stage = 1; stage < 3; ++stage) {
      game->AdvanceTutorial(stage);
      pilot.Wait(1);
      ASSERT_THAT(LabelFaults(pilot), testing::IsEmpty()) << "the first steps' box " << stage << " at " << width;
    }
    // At nought the rock comes down by the catapult: a miss.
    Fire(pilot);
    ASSERT_TRUE(pilot.Sees("Miss!")) << width;
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << width << "x" << height;
  }
}

}  // namespace
}  // namespace vorby::zudezodez::deviridi_rodor
