/*
 * Plays Peckish Pirate by swiping across flying fruit, then checks its sums, fruit numbers and
 * points without a scene. The playing tests read the question card, work out its answer and look
 * for a fruit whose label carries it, or one that doesn't when a wrong cut is wanted. Shared
 * slicing helpers do the swiping, and the players registered for both stages use the same path.
 * Other tests follow the fruit objects themselves from glance to glance, to catch bumps and
 * overlapping numbers. Those on homework and topics compare what was handed in or saved with what
 * was played.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/render/frame.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "pilot/test_edition.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/set_work.h"
#include "story/common/slicing.h"
#include "story/common/story_mode.h"
#include "story/radazoz/long_numbers.h"
#include "story/radazoz/peckish_pirate/controller.h"
#include "story/radazoz/peckish_pirate/sums.h"
#include "story/radazoz/radazoz_sums.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::radazoz::peckish_pirate {
namespace {

constexpr char kScene[] = "Levels/Radazoz/PeckishPirate/Stage1";
constexpr char kAtYourLevel[] = "Levels/Radazoz/PeckishPirate/Stage2";

std::string AnswerOnTheCard(const Pilot& pilot) { return AnswerTo(pilot.Read("Question")); }

constexpr char kFruit[] = "Fruit(Clone)";

// With `wrong` set, the label sought is one that differs from `wanted`. Nothing is returned while
// no such fruit is up, so callers wait on the result.
std::optional<SeenText> FruitShowing(const Pilot& pilot, const std::string& wanted, bool wrong = false) {
  return story::FlyingLabel(pilot, kFruit, wanted, wrong);
}

// Reads the card afresh on each call, so repeated calls move on to the next answer with the
// question. False means that the answer was not cut, and callers simply try again.
bool CutTheAnswer(Pilot& pilot) { return story::SliceTheAnswer(pilot, kFruit, AnswerOnTheCard(pilot)); }

int PlayCuttingEveryAnswer(Pilot& pilot) { return story::PlaySlicingEveryAnswer(pilot, kFruit, AnswerOnTheCard); }

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlayCuttingEveryAnswer(pilot);
});
const ScenePlayer kAtYourLevelPlayer(kAtYourLevel, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlayCuttingEveryAnswer(pilot);
});

TEST(PeckishPirate, CuttingEveryAnswerQuicklyEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  EXPECT_TRUE(pilot.Sees("swipe across the"));
  pilot.Tap("Play");
  EXPECT_TRUE(pilot.Read("Question").starts_with("How much is "));
  EXPECT_GT(PlayCuttingEveryAnswer(pilot), 30);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t06")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t06"));
}

TEST(PeckishPirate, TheSecondStageOnTheMapAsksFromTheSheetAtThePupilsLevel) {
  Pilot pilot;
  story::OpenFromStoryMode(pilot, kAdditionApp, "Peckish Pirate: Stage 2", kAtYourLevel);
  pilot.Tap("Play");
  // Level 2 of the sheet adds and takes away within ten, and knows number bonds to ten.
  for (int i = 0; i < 5 && !pilot.GameOver(); ++i) {
    // Read before the cut, because a right cut brings up another question.
    const std::string answer = AnswerOnTheCard(pilot);
    EXPECT_LE(std::stoi(answer), 10) << pilot.Read("Question");
    while (!CutTheAnswer(pilot)) {
    }
  }
  EXPECT_GT(pilot.Score(), 0);
}

TEST(PeckishPirate, AWrongCutCostsPointsAndKeepsTheQuestion) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string question = pilot.Read("Question");
  std::optional<SeenText> wrong;
  // The condition also stores the label it finds, so `wrong` is filled once the wait ends and the
  // swipe goes where the fruit was just seen.
  pilot.WaitUntil([&] { return (wrong = FruitShowing(pilot, AnswerOnTheCard(pilot), true)).has_value(); });
  story::SliceAcross(pilot, *wrong);
  pilot.Wait(0.5f);
  EXPECT_LT(pilot.Score(), 0);
  EXPECT_EQ(pilot.Read("Question"), question);
}

TEST(PeckishPirate, APressWithoutASwipeCutsNothing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::optional<SeenText> fruit;
  // An empty `wanted` with `wrong` set takes a fruit with whatever number it carries, right or
  // wrong, as the press should cut neither.
  pilot.WaitUntil([&] { return (fruit = FruitShowing(pilot, "", true)).has_value(); });
  pilot.TapAt(fruit->area.centre());
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(PeckishPirate, AMultiplicationHomeworkAsksItsTopicAndHandsInEveryCut) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "mult4", "1");
  EXPECT_TRUE(Contains(pilot.Read("Question"), " × 4 =")) << pilot.Read("Question");
  std::optional<SeenText> wrong;
  // One wrong cut comes before the right ones, so that the tally below must show more asked than
  // correct.
  pilot.WaitUntil([&] { return (wrong = FruitShowing(pilot, AnswerOnTheCard(pilot), true)).has_value(); });
  story::SliceAcross(pilot, *wrong);
  pilot.Wait(0.5f);
  EXPECT_LT(pilot.Score(), 0);
  PlayCuttingEveryAnswer(pilot);
  EXPECT_GE(pilot.Score(), 800);
  const TopicInfoHolder& tally = edition.answers().topics.at(0);
  EXPECT_EQ(tally.topic_key, "mult4");
  EXPECT_GT(tally.num_correct, 20);
  EXPECT_GT(tally.num_asked, tally.num_correct) << "the wrong cut is handed in too";
  // The tally and the list of single answers are kept side by side and must agree, wrong cut
  // included.
  EXPECT_EQ(edition.answers().questionsAnswered.size(), static_cast<size_t>(tally.num_asked));
}

TEST(PeckishPirate, ATopicCardOfAddingAsksItsTopicAndKeepsTheBestScore) {
  Pilot pilot;
  PlayTopic(pilot, kScene, "adddec");
  EXPECT_TRUE(pilot.Read("Question").starts_with("0.")) << pilot.Read("Question");
  for (int i = 0; i < 3; ++i) {
    while (!CutTheAnswer(pilot)) {
    }
  }
  // Hundredths are written as decimals on the fruit: 0.5, never 0.50 or 0.05.
  for (const SeenText& fruit : pilot.TextsOn("Fruit(Clone)")) EXPECT_FALSE(fruit.text.ends_with("0")) << fruit.text;
  while (!pilot.GameOver()) CutTheAnswer(pilot);
  EXPECT_EQ(ZavadSave::save->spellingSaves.back().topic_key, "adddec");
  EXPECT_EQ(ZavadSave::save->spellingSaves.back().score, pilot.Score());
}

// The sheet's longest numbers widen their fruit's tags, and stay whole and easy to read. Fruit in the air pass each
// other.
TEST(PeckishPirate, AMillionCountedOnOrBackIsWrittenWholeOnTheFruit) {
  const auto cut = [](Pilot& pilot) { CutTheAnswer(pilot); };
  EXPECT_THAT(FaultsOnLongNumbers(kScene, kFruit, cut, {"cut-off", "small-text"}), testing::IsEmpty());
}

// Every third fruit goes up the column of the one thrown three before as that one falls: they pass each other, where a
// bump would stop both low on the screen, one over the other's number.
TEST(PeckishPirate, FruitGoingUpAndComingDownPassEachOther) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Sideways speed of each fruit at the last look, keyed by its object. A fruit in free flight
  // keeps this speed, so a change between two looks means that something knocked it.
  std::map<const FFFruit*, float> drifts;
  int bumped = 0;
  for (int tenth = 0; tenth < 200; ++tenth) {
    pilot.Wait(0.1f);
    std::map<const FFFruit*, float> now;
    for (const Ref<FFFruit>& fruit : FindAll<FFFruit>()) {
      const float drift = fruit->object()->Get<Body2D>()->velocity.x;
      const auto before = drifts.find(fruit.get());
      // A fruit not there at the last look has nothing to compare with and is passed over. The
      // small margin leaves room for rounding.
      if (before != drifts.end() && std::abs(before->second - drift) > 0.01f) ++bumped;
      now[fruit.get()] = drift;
    }
    // Replacing the whole map drops the fruit that are gone, so a later one is not measured
    // against their speeds.
    drifts = std::move(now);
  }
  EXPECT_EQ(bumped, 0);
}

// Fruit thrown one after another, drifting across or going up where one comes down, keep their numbers off each
// other's and off each other's fruit, at 16:9 and on a 4:3 screen that shows more below the deck; a fruit that finds
// no way clear waits a moment, and one still goes up about every two seconds.
TEST(PeckishPirate, NoFruitsNumberLiesOverAnothers) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    Pilot pilot(PilotOptions{.width = width, .height = height});
    pilot.Open(kScene);
    pilot.Tap("Play");
    FindFirst<FruitSettings>()->inactiveTime = 100;  // a child who watches the fruit a while
    // A fruit is new when it has been up less long than when last seen.
    std::map<const FFFruit*, float> upFor;
    int thrown = 0;
    std::vector<std::string> found;
    // 300 glances 0.2 seconds apart make a minute, so the 25 throws asked for below are one every
    // 2.4 seconds at the slowest.
    for (int glance = 0; glance < 300; ++glance) {
      pilot.Wait(0.2f);
      for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height))) {
        if (fault.kind == std::string_view("overlap") && Contains(fault.what, kFruit))
          found.push_back(fmt::format("{}x{} at {}: {}", width, height, glance, fault.what));
      }
      for (const Ref<FFFruit>& fruit : FindAll<FFFruit>()) {
        // A fruit that is put away keeps its last time in `upFor`, which shows it as new when it
        // comes back.
        if (!fruit->object()->active()) continue;
        const auto seen = upFor.find(fruit.get());
        // The same object can be thrown again: last seen at 3.0 and now at 0.2, it counts as
        // another throw. The stored time must be updated after this test, not before.
        if (seen == upFor.end() || seen->second > fruit->scoreMod) ++thrown;
        upFor[fruit.get()] = fruit->scoreMod;
      }
    }
    EXPECT_THAT(found, testing::IsEmpty());
    EXPECT_GE(thrown, 25) << "fruit in a minute";
  }
}

TEST(PeckishPirate, AFrenchChildReadsDecimalCommasOnTheCardAndTheFruitAndHandsInTheSameAnswers) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  TextReader::ChangeLanguage(kFrench);
  PlayTopic(pilot, kScene, "adddec", "1");
  EXPECT_TRUE(pilot.Read("Question").starts_with("0,")) << pilot.Read("Question");
  EXPECT_FALSE(Contains(pilot.Read("Question"), ".")) << pilot.Read("Question");
  // The child reads each comma as a decimal point, and looks for the answer written with a comma.
  const auto answer = [](const Pilot& seen) { return NumberMarks(AnswerTo(Replace(seen.Read("Question"), ",", "."))); };
  story::PlaySlicingEveryAnswer(pilot, kFruit, answer);
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_GE(pilot.Score(), 800);
  const std::vector<QuestionAnswered>& handedIn = edition.answers().questionsAnswered;
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(handedIn.empty());
  for (const QuestionAnswered& cut : handedIn) {
    EXPECT_TRUE(cut.correct) << cut.question << " = " << cut.answer;
    // Joining question and answer lets one check cover both.
    EXPECT_FALSE(Contains(cut.question + cut.answer, ",")) << "answers are handed in as before: " << cut.answer;
  }
}

TEST(PeckishPirateSums, AreThreeDigitsAddedOrTakenAwayAndNeverBelowNothing) {
  RandomSource random(5);
  for (int i = 0; i < 3000; ++i) {
    const PirateSum sum = SpawnQuestion(random);
    EXPECT_GE(sum.number1, sum.subtract ? 101 : 100);
    EXPECT_LE(sum.number1, sum.subtract ? 999 : 499);
    EXPECT_GE(sum.number2, 1);
    EXPECT_GT(sum.answer(), 0);
    // The limit still leaves something over: 101 may lose at most 100, leaving 1, and 500 at most
    // 498, leaving 2.
    if (sum.subtract) EXPECT_LE(sum.number2, std::max(100, sum.number1 - 2));
  }
}

TEST(PeckishPirateSums, TheAnswerComesAtLeastOnceInThreeFruit) {
  RandomSource random(3);
  // One object serves all the throws, since the promise spans several fruit in a row and not a
  // single draw.
  FruitNumbers numbers;
  int wrongInARow = 0, answers = 0;
  for (int i = 0; i < 600; ++i) {
    const int number = numbers.Next({.answer = 4}, random);
    const bool right = number == 4;
    if (!right) EXPECT_TRUE(number >= 0 && number <= 13) << number;
    wrongInARow = right ? 0 : wrongInARow + 1;
    answers += right;
    // At most two wrong in a row puts the answer in each run of three. That alone makes 200 of
    // 600, so the count below asks for slightly more.
    EXPECT_LE(wrongInARow, 2);
  }
  EXPECT_GT(answers, 200);
}

TEST(PeckishPirateSums, ARightCutNeverCostsAndAWrongOneNeverPays) {
  struct Case {
    bool right;
    int tenths, points;
  };
  // The rows for a right cut fit 60 points less one for each tenth of a second, held at 0: 15
  // tenths give 45, and 60 or 2000 give 0. Those for a wrong cut fit a loss that shrinks at the
  // same rate, from 60 at 15 tenths to 0 at 75, and stays there at 200 without turning into a
  // gain.
  for (const Case& c : {Case{true, 15, 45},
                        {false, 15, -60},
                        {false, 75, 0},
                        {false, 200, 0},
                        {true, 60, 0},
                        {true, 2000, 0},
                        {true, 0, 60}}) {
    EXPECT_EQ(CutPoints(c.right, c.tenths), c.points) << c.right << " " << c.tenths;
  }
}

}  // namespace
}  // namespace vorby::radazoz::peckish_pirate
