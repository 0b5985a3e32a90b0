/*
 * Plays the percentages game by steering the ship with a held pointer, and checks its scoring,
 * steering and number drawing. The player reads the question from the sign, works out the text the
 * right fish must show, and compares it with the nearest fish in each lane to choose a height. Two
 * tests draw questions and numbers directly, without a scene. The last one watches fish at the
 * sides of a wide and a narrow screen.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/screen.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/daverod/percentages_shooter/controller.h"

namespace vorby::daverod::percentages_shooter {
namespace {

constexpr char kScene[] = "Levels/Daverod/PercentagesShooter/Stage1";
// Where the tests hold the ship while it moves between lanes. Coming also uses it to tell which
// fish have gone by.
constexpr float kShipX = 6;

/// The answer to the question on the sign, worked out from its words, as a fish shows it.
std::string AnswerTo(const std::string& question) {
  // A percentage times a whole number is already the answer in hundredths: 10% of 15 gives 150,
  // shown as "1.5". No division is needed, so nothing is rounded.
  int percentage = 0, whole = 0;
  EXPECT_EQ(std::sscanf(question.c_str(), "What is %d%% of %d?", &percentage, &whole), 2) << question;
  return HundredthsText(percentage * whole);
}

/// The fish still to pass the ship, each the first in its lane.
std::vector<SeenText> Coming(const Pilot& pilot) {
  std::vector<SeenText> fish = pilot.TextsOn("AnswerFish(Clone)");
  // The fish swim leftwards, so sorting by left edge puts the one nearest the ship first. The
  // filter below depends on this order to keep the right fish of each lane.
  std::sort(fish.begin(), fish.end(), [](const SeenText& a, const SeenText& b) { return a.area.min.x < b.area.min.x; });
  std::vector<SeenText> first;
  for (const SeenText& coming : fish) {
    const Vec2 place = coming.area.centre();
    const auto sameLane = [&](const SeenText& other) { return std::abs(other.area.centre().y - place.y) < 1; };
    // Fish within one unit of height share a lane. One counts until its centre is a unit behind
    // the ship, at x = 5, so the ship does not leave a lane too soon or turn into a fish it is
    // still touching.
    if (place.x > kShipX - 1 && std::none_of(first.begin(), first.end(), sameLane)) first.push_back(coming);
  }
  return first;
}

/// In the lane of the fish with the answer once it is the next to come along that lane, and else between the two
/// lower lanes, where no fish reaches the ship.
Vec2 WhereToWait(const Pilot& pilot, const std::string& answer) {
  // An answer swimming behind a wrong fish is not in this list yet, so the ship keeps out of that
  // lane until the wrong one has passed.
  for (const SeenText& fish : Coming(pilot)) {
    if (fish.text == answer) return {kShipX, fish.area.centre().y};
  }
  return {kShipX, (kLanes[0] + kLanes[1]) / 2};
}

TEST(PercentagesShooter, CatchingTheFishWithEveryAnswerEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // The pointer goes down once and stays down; MoveTo then drags the ship along until Release.
  pilot.Press({kShipX, (kLanes[0] + kLanes[1]) / 2});
  while (!pilot.GameOver()) {
    // The sign is read afresh on each pass, since a caught answer brings a new question.
    pilot.MoveTo(WhereToWait(pilot, AnswerTo(pilot.Read("Question"))));
    pilot.Step(3);
  }
  pilot.Release();
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_daverod03")->score, pilot.Score());
}

TEST(PercentagesShooter, AWrongFishCostsTwentyPoints) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Press({kShipX, (kLanes[0] + kLanes[1]) / 2});
  // The condition also does the steering: on finding the first wrong fish it moves the ship into
  // that lane, then returns true to end the wait.
  pilot.WaitUntil([&] {
    const std::string answer = AnswerTo(pilot.Read("Question"));
    for (const SeenText& fish : Coming(pilot)) {
      if (fish.text != answer) {
        pilot.MoveTo({kShipX, fish.area.centre().y});
        return true;
      }
    }
    return false;
  });
  // Waits for any change of score, so a gain would end it as well and fail the check that follows.
  pilot.WaitUntil([&] { return pilot.Score() != 0; });
  EXPECT_EQ(pilot.Score(), -20);
}

TEST(PercentagesShooter, AsksForTenPerCentAndSteersWithinTheFieldTurningOnlyForAMouse) {
  for (const bool mouse : {false, true}) {
    Pilot pilot(kScene, {.mouse = mouse});
    pilot.Tap("Play");
    pilot.Wait(0.5f);
    EXPECT_TRUE(pilot.Sees("What is 10% of "));
    // This point lies left of the field, so the ship must stop at the field's edge. A mouse turns
    // it to face left, 180 degrees; a touch leaves it at 0.
    pilot.Press({0.2, 7});
    pilot.Wait(4);
    EXPECT_FLOAT_EQ(Find("Ship")->position().x, kField.min.x);
    EXPECT_NEAR(Find("Ship")->angle(), mouse ? 180 : 0, 1);
  }
}

TEST(PercentagesShooter, TheScoreChoosesThePercentage) {
  RandomSource random;
  // A score below zero still gets the easiest percentage, while at 699 the draw may give either of
  // two.
  EXPECT_EQ(GenerateQuestion(-20, random).percentage, 10);
  EXPECT_EQ(GenerateQuestion(199, random).percentage, 15);
  EXPECT_THAT(GenerateQuestion(699, random).percentage, testing::AnyOf(30, 45));
  // Trailing zeros are dropped: 10 times 15 is 150 hundredths, "1.5", while 5 times 13 is 65,
  // "0.65".
  EXPECT_EQ(HundredthsText(PercentageQuestion{10, 15}.hundredths()), "1.5");
  EXPECT_EQ(HundredthsText(PercentageQuestion{5, 13}.hundredths()), "0.65");
}

TEST(PercentagesShooter, EveryFewFishOneCarriesTheAnswerAndNoOtherDoes) {
  RandomSource random;
  FishNumbers numbers;
  for (int i = 0; i < 300; ++i) {
    const PercentageQuestion question = GenerateQuestion(i * 3, random);
    numbers.Reset();
    // Counts draws, the answer's included: if the third number is the answer, the body runs twice
    // and fish ends at 3.
    int fish = 1;
    for (int number = numbers.Next(question, random); number != question.hundredths(); ++fish) {
      ASSERT_GT(number, 0);
      number = numbers.Next(question, random);
    }
    ASSERT_LE(fish, FishNumbers::kFishPerAnswer);
  }
}

// Neither a number nor a blank bubble is ever seen cut by a side.
TEST(PercentagesShooter, AFishAndItsNumberShowOnlyOnceWhollyOnTheScreen) {
  for (const auto& [width, height] : {std::pair{2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(width);
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    int seen = 0;
    for (int glance = 0; glance < 60; ++glance, pilot.Wait(0.1f)) {
      for (const SeenText& fish : pilot.TextsOn("AnswerFish(Clone)")) {
        ++seen;
        EXPECT_LE(fish.area.centre().x + kBubble / 2, Screen().max.x + 0.1f) << fish.text;
        EXPECT_GE(fish.area.centre().x - kBubble / 2, Screen().min.x - 0.1f) << fish.text;
      }
      for (const Ref<AnswerFish>& fish : FindAll<AnswerFish>()) {
        // A fish that is still fully transparent may overlap the side; only visible ones are held
        // to the limits.
        if (!fish->live() || fish->opacity() == 0) continue;
        EXPECT_LE(fish->position().x + kBubbleAhead, Screen().max.x + 0.01f);
        EXPECT_GE(fish->position().x - kFishBehind, Screen().min.x - 0.01f);
      }
    }
    // Without this, a round in which no fish came would pass with nothing checked.
    EXPECT_GT(seen, 0);
  }
}

}  // namespace
}  // namespace vorby::daverod::percentages_shooter
