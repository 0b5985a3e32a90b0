/*
 * Plays the number bonds scene through its keypad and checks score, length and the level handed to
 * homework. Each answer is worked out from the question on screen, so the tests follow whatever is
 * asked. One test checks the mean time of the answer record on its own, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/players.h"
#include "pilot/screen_sides.h"
#include "service/answer_record.h"
#include "service/zavad_save.h"
#include "story/common/set_work.h"

namespace vorby {
namespace {

constexpr char kScene[] = "Levels/Radazoz/NumberBondsNET/Stage1";

// Leaves the answer in the box without submitting it. The gap stands first or third: "□ + 7 = 12"
// and "7 + □ = 12" both give 12 - 7 = 5, and a wrong answer types 6.
void TypeAnswer(Pilot& pilot, bool right) {
  const std::vector<std::string> words = Split(pilot.Read("Question"), " ");
  const int missing = std::stoi(words[4]) - std::stoi(words[words[0] == "□" ? 2 : 0]);
  for (const std::string& digit : Characters(std::to_string(missing + !right))) pilot.Tap("Keypad/" + digit);
}

void Answer(Pilot& pilot, bool right) {
  TypeAnswer(pilot, right);
  pilot.Tap("Submit");
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  while (!pilot.GameOver()) Answer(pilot, true);
});

TEST(NumberBonds, SevenRightLeadToTheSecondRoundAndEveryAnswerReachesTheSchool) {
  for (const auto& [right, asked] : {std::pair(20, 20), {7, 20}, {6, 10}}) {
    Pilot pilot;
    pilot.Open(kScene, [] { ZavadSave::save->useHWID = std::to_string(HomeworkOfType("numberbonds1020")->id); });
    pilot.Tap("Play");
    int answered = 0;
    for (; !pilot.GameOver(); ++answered) {
      // The points expected below hold at this pace, since a right answer earns less the longer it
      // takes: 7 right of 20 make 672 - 650 = 22.
      pilot.Wait(4);
      Answer(pilot, answered < right);
    }
    EXPECT_EQ(answered, asked);
    EXPECT_EQ(pilot.Score(), 96 * right - 50 * (asked - right));

    pilot.Key("return");
    pilot.Wait(2);
    ZavadSave::save->UpdateHomework();
    pilot.Wait(1);
    EXPECT_EQ(HomeworkOfType("numberbonds1020")->highest_level_reached, std::to_string(right));
  }
}

TEST(NumberBonds, ASlowRightAnswerCostsNothing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  pilot.Wait(120);
  Answer(pilot, true);
  EXPECT_EQ(pilot.Score(), 0);
}

// The answer is typed but not submitted, so the level of 1 can come only from the game's end
// judging the box.
TEST(NumberBonds, TheClockMarksWhatIsInTheBox) {
  Pilot pilot;
  pilot.Open(kScene, [] { ZavadSave::save->useHWID = std::to_string(HomeworkOfType("numberbonds1020")->id); });
  pilot.Tap("Play");
  TypeAnswer(pilot, true);
  pilot.KeyDown("shift");  // keeps the idle pause away
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 400);
  pilot.Wait(2);
  ZavadSave::save->UpdateHomework();
  pilot.Wait(1);
  EXPECT_EQ(HomeworkOfType("numberbonds1020")->highest_level_reached, "1");
}

TEST(AnswerRecord, TheMeanTimeIsTheTrueMean) {
  AnswerRecord record;
  // The wrong answer at 6 seconds counts too: 12 / 3 = 4, where the right ones alone would give 3.
  for (float seconds : {2, 4, 6}) record.Add("bonds", {.correct = seconds < 5}, seconds);
  EXPECT_EQ(record.answeredTopics().at(0).average_ans_time, 4);
}

TEST(NumberBondsNet, TheKeypadKeepsToTheScreensRightEdgeOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Keypad", 1, 32 - 26.8f}});
}

}  // namespace
}  // namespace vorby
