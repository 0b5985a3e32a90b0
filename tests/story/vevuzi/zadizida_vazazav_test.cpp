#include <gtest/gtest.h>

#include <regex>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/common/spoken_number.h"
#include "story/vevuzi/zadizida_vazazav/controller.h"

namespace vorby::vevuzi::zadizida_vazazav {
namespace {

TEST(ZadizidaVazazavThousands, AnswersButtonsAndPoints) {
  EXPECT_EQ((Obstacle{8998, true}.answer()), 9998);
  EXPECT_EQ((Obstacle{1500, false}.answer()), 500);
  EXPECT_EQ((Obstacle{4305, true}.otherWay()), 3305);
  for (const auto& [score, listening, count] : {std::tuple{500, false, 2}, {501, false, 3}, {0, true, 3}}) {
    EXPECT_EQ(ButtonCount(score, listening), count) << score;
  }
  EXPECT_EQ(RightPoints(0.5f, 15), 0);
  EXPECT_EQ(RightPoints(1.99f, 15), 15);
  EXPECT_EQ(WrongPoints(1, 25), -12);
  RandomSource random;
  for (int draw = 0; draw < 300; ++draw) {
    const Obstacle obstacle = NewObstacle(draw % 2 == 0, random);
    ASSERT_TRUE(obstacle.number >= kLeast && obstacle.number <= kMost);
    for (const int count : {2, 3}) {
      const Buttons buttons = NewButtons(obstacle, count, random);
      ASSERT_EQ(buttons.numbers.size(), static_cast<size_t>(count));
      EXPECT_EQ(std::count(buttons.numbers.begin(), buttons.numbers.end(), obstacle.answer()), 1);
      EXPECT_EQ(buttons.numbers[buttons.right], obstacle.answer());
    }
  }
}

int Value(const std::string& shown) { return std::stoi(Replace(shown, ",", "")); }

/// The answer buttons that show, by their numbers.
std::vector<SeenText> Answers(const Pilot& pilot) {
  std::vector<SeenText> answers;
  for (const SeenText& seen : pilot.TextsOn("Answers")) answers.push_back(seen);
  return answers;
}

/// Waits for a question, reads it as a child does, and taps the number one thousand more or less.
void AnswerTheNextQuestion(Pilot& pilot, bool listening) {
  const auto asking = [] { return static_cast<bool>(Find("Question")); };
  pilot.WaitUntil([&] { return pilot.GameOver() || asking(); }, 60);
  if (pilot.GameOver()) return;
  pilot.Wait(2.5f);  // reads it
  if (pilot.GameOver() || !asking()) return;
  const std::string question = pilot.Read("Question");
  const bool more = question.find("more") != std::string::npos;
  for (const SeenText& answer : Answers(pilot)) {
    if (listening) {
      // What was heard is the number one thousand the other way from the right answer.
      const int heard = Value(answer.text) + (more ? -1000 : 1000);
      if (!pilot.Heard(Join(story::SpokenNumberWords(heard), " "))) continue;
    } else {
      std::smatch match;
      ASSERT_TRUE(std::regex_search(question, match, std::regex(R"(([\d,]+)\?)"))) << question;
      if (Value(answer.text) != Value(match[1]) + (more ? 1000 : -1000)) continue;
    }
    pilot.Tap(answer.label);
    return;
  }
  FAIL() << "no answer fits " << question;
}

class ZadizidaVazazav : public testing::TestWithParam<bool> {};

TEST_P(ZadizidaVazazav, DodgingEveryBlockOfIceReachesThreeGems) {
  const bool listening = GetParam();
  Pilot pilot(listening ? "Levels/Vevuzi/Flappy/Stage2" : "Levels/Vevuzi/Flappy/Stage1");
  pilot.Tap("Play");
  while (!pilot.GameOver()) AnswerTheNextQuestion(pilot, listening);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(ZadizidaVazazavCrash, AWrongAnswerCostsHalfAndFlyingIntoTheIceBreaksItAndSlowsTheRun) {
  Pilot pilot("Levels/Vevuzi/Flappy/Stage1");
  pilot.Tap("Play");
  // Answers wrongly until a block of ice stands in the rocket's way.
  Ref<FlappyObstacle> inTheWay;
  while (!inTheWay) {
    pilot.WaitUntil([] { return static_cast<bool>(Find("Question")); }, 60);
    const RocketVorby& rocket = *Find("Vorby")->Get<RocketVorby>();
    const bool atTheBottom = rocket.position().y < 8;
    const int before = pilot.Score();
    for (const SeenText& answer : Answers(pilot)) {
      if (Value(answer.text) == rocket.currentObstacle->obstacle.answer()) continue;
      if (atTheBottom == rocket.currentObstacle->high) inTheWay = rocket.currentObstacle;
      pilot.Tap(answer.label);
      break;
    }
    pilot.Wait(0.2f);
    EXPECT_EQ(pilot.Score(), before - 2);
  }
  pilot.WaitUntil([&] { return inTheWay->broken; }, 20);
  EXPECT_FALSE(Find("Question"));
  EXPECT_NEAR(Find("Vorby")->Get<RocketVorby>()->multiplier, 0.5f, 0.01f);
  pilot.Wait(1.1f);
  EXPECT_GE(Find("Vorby")->Get<RocketVorby>()->multiplier, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, ZadizidaVazazav, testing::Bool());

}  // namespace
}  // namespace vorby::vevuzi::zadizida_vazazav
