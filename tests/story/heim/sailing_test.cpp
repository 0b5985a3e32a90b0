/*
 * Sails a boat by a held finger between rocks and prizes to gates that bear spellings, and checks
 * the score, the lives, the recorded answers, the waves and the shore's scenery. Sail presses the
 * water once and then alternates two steps until the game is over: SailToTheGates follows
 * ClearWater's choice of place until signs appear, and ChooseGate steers to a sign. Those two just
 * move the finger, so a press must come before them and a release after.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/kit/palette.h"

#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/sailing/controller.h"
#include "story/heim/speller.h"

namespace vorby::heim::sailing {
namespace {

constexpr char kScene[] = "Levels/Heim/ScrollingSpelling/Stage1";
constexpr float kCruisingHeight = 3;

/// The nearest place across the river with nothing about to hit it, taking a prize on the way.
float ClearWater() {
  const Vec3 boat = Find("Boat")->position();
  const auto risk = [&](float x) {
    // The cost of a place starts with how far the boat must go, plus a quarter of the distance
    // from the middle, so the boat drifts back to the centre when nothing else matters.
    float total = std::abs(x - boat.x) + std::abs(x - kStageCentre.x) / 4;
    for (const Ref<Obstacle>& obstacle : FindAll<Obstacle>()) {
      const Vec3 place = obstacle->position();
      // Obstacles more than 2 behind the boat or 11 ahead of it do not count.
      if (place.y < boat.y - 2 || place.y > boat.y + 11) continue;
      if (obstacle->kind.points > 0) {
        // A child makes for a prize in reach, as long as no rock is in the way.
        if (place.y > boat.y && std::abs(place.x - x) < 1.5f) total -= 20;
        continue;
      }
      // A rock straight ahead costs 50, one 2 to the side costs 30, and from 3 on it costs
      // nothing. Any rock nearer than 3 thus costs more than the 20 that a prize takes off.
      if (std::abs(place.x - x) < 3) total += 50 - 10 * std::abs(place.x - x);
      // The product is negative when the rock lies between the boat and the place, so going there
      // would mean crossing in front of it.
      if (place.y < boat.y + 5 && (place.x - x) * (place.x - boat.x) < 0) total += 100;
    }
    return total;
  };
  float best = boat.x;
  // The search starts from where the boat is and moves on only for a strictly lower risk, so a tie
  // does not make the boat swerve.
  for (float x = kLeftShore + 1; x < kRightShore; ++x) best = risk(x) < risk(best) ? x : best;
  return best;
}

// The word is read before the wait. With right false the first sign with another spelling is
// taken.
void ChooseGate(Pilot& pilot, bool right) {
  const std::string word = ReadWordCard(pilot).word;
  pilot.Wait(5);
  for (const SeenText& sign : pilot.TextsOn("Gates")) {
    if ((sign.text == word) != right) continue;
    // The finger first goes level with the sign's middle, which gives the boat two seconds to line
    // up, and then onto the sign itself.
    pilot.MoveTo({sign.area.centre().x, 7});
    pilot.Wait(2);
    pilot.MoveTo(sign.area.centre());
    PlayingWhen(pilot, [&] { return !IsAsking(pilot); });
    return;
  }
}

bool GatesInSight(const Pilot& pilot) { return !pilot.TextsOn("Gates").empty(); }

/// With a finger held on the water. False when the game ends first.
bool SailToTheGates(Pilot& pilot) {
  // The place is chosen afresh every quarter of a second, because the rocks move on meanwhile.
  do {
    pilot.MoveTo({ClearWater(), kCruisingHeight});
    pilot.Wait(0.25f);
  } while (!pilot.GameOver() && !GatesInSight(pilot));
  return !pilot.GameOver();
}

void Sail(Pilot& pilot, bool right) {
  pilot.Press({kStageCentre.x, kCruisingHeight});
  while (SailToTheGates(pilot)) ChooseGate(pilot, right);
  pilot.Release();
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  Sail(pilot, true);
});

TEST(Sailing, TheRightGatesEarnThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(Sailing, WrongGatesUseUpTheLivesAndAreNotRecorded) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "y3-ture", "1");
  Sail(pilot, false);
  EXPECT_TRUE(pilot.GameOver()) << "the lives are used up";
  EXPECT_TRUE(edition.answers().questionsAnswered.empty());
  EXPECT_TRUE(pilot.Heard("boom"));
}

TEST(Sailing, AFingerOnAGateTakesThatGateEvenFromTheFarShore) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "y3-ture", "1");
  pilot.Press({kStageCentre.x, kCruisingHeight});
  ASSERT_TRUE(SailToTheGates(pilot));
  const std::string word = ReadWordCard(pilot).word;
  const auto gate = [&] {
    // The signs are looked up again on each call, so the second call finds the gate where it has
    // got to after the six seconds. One sign must bear the word.
    const std::vector<SeenText> signs = pilot.TextsOn("Gates");
    return *std::find_if(signs.begin(), signs.end(), [&](auto& sign) { return sign.text == word; });
  };
  // The finger goes to the shore away from the gate: to the right shore for the leftmost gate, to
  // the left one for the others.
  const bool leftmost = gate().area.centre().x < kLeftShore + kGateWidth;
  pilot.MoveTo({leftmost ? kRightShore : kLeftShore, 8.5});
  pilot.Wait(6);
  pilot.MoveTo(gate().area.centre());
  pilot.WaitUntil([&] { return !IsAsking(pilot); });
  pilot.Release();
  Sail(pilot, false);  // to the end, which hands in the answers; wrong gates are not among them
  const std::vector<QuestionAnswered>& answers = edition.answers().questionsAnswered;
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].correct);
  EXPECT_EQ(answers[0].answer, word);
}

TEST(Sailing, TheFirstGatesWaitFromTheStartAndEachWordAfterIsAskedAsItsWaveSetsOff) {
  Pilot pilot;
  UseTestEdition();
  PlayTopic(pilot, kScene, "y3-ture", "1");
  EXPECT_TRUE(IsAsking(pilot));
  EXPECT_TRUE(GatesInSight(pilot)) << "the first spellings to choose from are there as play begins";
  pilot.Press({kStageCentre.x, kCruisingHeight});
  ChooseGate(pilot, true);
  pilot.Wait(3);
  EXPECT_TRUE(IsAsking(pilot)) << "the next word is in sight while the boat sails";
  EXPECT_FALSE(GatesInSight(pilot));
  ASSERT_TRUE(SailToTheGates(pilot));
  EXPECT_TRUE(IsAsking(pilot));
  pilot.Release();
}

TEST(Sailing, AFingerThatTakesHoldOfTheBoatSteersIt) {
  Pilot pilot;
  UseTestEdition();
  PlayTopic(pilot, kScene, "y3-ture", "1");
  const Vec3 start = Find("Boat")->position();
  pilot.Press(start.xy());
  ASSERT_EQ(PressedObject(), Find("Boat")) << "the boat, not the water behind it, takes the press";
  pilot.MoveTo({kRightShore - 1, kCruisingHeight});
  pilot.Wait(1.5f);
  EXPECT_GT(Find("Boat")->position().x, start.x + 3);
  pilot.Release();
}

TEST(Sailing, AWaveKeepsToItsLimitsAndEndsWhenNoKindIsLeft) {
  RandomSource random;
  // At 100 to 1 the gems are all but sure to reach their limit of 5 within the wave of 15, which
  // leaves 10 rocks.
  ObstacleKind kinds[] = {{.name = "Gem", .chance = 100, .most = 5}, {.name = "Rock", .chance = 1}};
  const std::vector<ObstacleKind> wave = DrawWave(kinds, random);
  EXPECT_EQ(wave.size(), 15u);
  EXPECT_EQ(std::count_if(wave.begin(), wave.end(), [&](auto& kind) { return kind.name == kinds[0].name; }), 5);

  // With no chance of a rock, nothing is left to draw after the fifth gem, so the wave stops short
  // of 15.
  kinds[1].chance = 0;
  EXPECT_EQ(DrawWave(kinds, random).size(), 5u);
}

TEST(Sailing, APineOnTheScrollingShoreNeverShowsUnderTheTopBar) {
  for (const auto& [width, height] : {std::pair{2400, 1080}, {1280, 720}, {1024, 768}}) {
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    // The bar hangs from the top of the real screen, so its depth on the stage is taken off the
    // screen's own top.
    const float barFoot = Screen().max.y - (kStage.max.y - kit::kTopBarFoot);
    for (int glance = 0; glance < 20; ++glance, pilot.Wait(0.5f)) {
      for (const Ref<Sprite>& pine : FindAll<Sprite>()) {
        if (pine->picture.name() != "art/scenery/pine") continue;
        const float top = pine->position().y + pine->size.y;
        // A pine's position is its foot. One that reaches above the bar's foot while its own foot
        // is still below the screen's top must be fully transparent.
        if (top > barFoot && pine->position().y < Screen().max.y) EXPECT_EQ(pine->opacity(), 0) << width;
      }
    }
  }
}

}  // namespace
}  // namespace vorby::heim::sailing
