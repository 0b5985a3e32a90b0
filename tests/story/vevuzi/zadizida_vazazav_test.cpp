#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/covering.h"
#include "pilot/inspection.h"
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

/// Reads the open question as a child does, and finds the number one thousand more or less among the answers.
std::optional<SeenText> FittingAnswer(const Pilot& pilot, bool listening) {
  const std::string question = pilot.Read("Question");
  const bool more = question.find("more") != std::string::npos;
  // The number that Vorby said last, which is this block of ice's.
  std::string heard;
  for (const std::string& sound : SoundsHeard()) {
    if (sound.starts_with("speech:")) heard = sound.substr(std::string_view("speech:").size());
  }
  for (const SeenText& answer : Answers(pilot)) {
    if (listening) {
      // What was heard is the number one thousand the other way from the right answer.
      if (heard == Join(story::SpokenNumberWords(Value(answer.text) + (more ? -1000 : 1000)), " ")) return answer;
    } else {
      std::smatch match;
      if (!std::regex_search(question, match, std::regex(R"(([\d,]+)\?)"))) break;
      if (Value(answer.text) == Value(match[1]) + (more ? 1000 : -1000)) return answer;
    }
  }
  ADD_FAILURE() << "no answer fits " << question;
  return std::nullopt;
}

const RocketVorby& Rocket() { return *Find("Vorby")->Get<RocketVorby>(); }

/// Waits for a question, thinks for a while, listens to its number where the ice hides it, and taps the answer that
/// fits it.
void AnswerTheNextQuestion(Pilot& pilot, bool listening) {
  const auto asking = [] { return static_cast<bool>(Find("Answers")); };
  pilot.WaitUntil([&] { return pilot.GameOver() || asking(); }, 60);
  if (pilot.GameOver()) return;
  const Ref<FlappyObstacle> asked = Rocket().currentObstacle;
  if (listening) pilot.Tap("Listen");
  pilot.Wait(1.5f);  // reads it
  if (pilot.GameOver() || !asking() || Rocket().currentObstacle != asked) return;
  if (const std::optional<SeenText> answer = FittingAnswer(pilot, listening)) pilot.Tap(answer->label);
}

class ZadizidaVazazav : public testing::TestWithParam<bool> {};

/// From the first moment the card asks about the nearest block of ice, with its answers beside it: a child may answer
/// at once, or as the rocket nears the ice and the run slows, and either way the block asked about is judged.
TEST_P(ZadizidaVazazav, TheCardAsksAboutTheNextBlockOfIceWithItsAnswersFromTheStart) {
  // Where nothing can be heard, the second stage shows its numbers as the first does.
  const bool second = GetParam(), listening = second && CanBeHeard();
  Pilot pilot(second ? "Levels/Vevuzi/Flappy/Stage2" : "Levels/Vevuzi/Flappy/Stage1");
  pilot.Tap("Play");
  pilot.Step();
  const RocketVorby& rocket = Rocket();
  for (int question = 0; question < 4; ++question) {
    const bool early = question % 2 == 0;
    ASSERT_TRUE(Find("Answers")) << question;
    ASSERT_TRUE(rocket.next);
    const Ref<FlappyObstacle> ahead = rocket.next;
    EXPECT_EQ(rocket.currentObstacle, ahead);
    const std::string card = pilot.Read("Question");
    if (!listening) EXPECT_TRUE(Contains(card, WithCommas(ahead->obstacle.number))) << card;
    EXPECT_EQ(Contains(card, "more"), ahead->high) << card;
    if (early) {
      EXPECT_FALSE(rocket.answeringQuestion) << "the run slows only as the ice nears";
      if (listening) pilot.Tap("Listen");
      pilot.Wait(0.3f);
    } else {
      pilot.WaitUntil([&] { return rocket.answeringQuestion; }, 30);
      // The card asked what the game now judges, with the same answers.
      EXPECT_EQ(rocket.currentObstacle, ahead);
      EXPECT_EQ(pilot.Read("Question"), card);
      pilot.Wait(0.5f);
    }
    const std::optional<SeenText> answer = FittingAnswer(pilot, listening);
    ASSERT_TRUE(answer);
    const int before = pilot.Score();
    pilot.Tap(answer->label);
    pilot.Step();
    EXPECT_TRUE(ahead->completed);
    EXPECT_GT(pilot.Score(), before);
    EXPECT_NE(rocket.next, ahead);
    // An answered block opens no question as the rocket passes it.
    pilot.WaitUntil([&] { return ahead->position().x < rocket.position().x; }, 30);
    EXPECT_NE(rocket.currentObstacle, ahead);
  }
}

TEST_P(ZadizidaVazazav, DodgingEveryBlockOfIceReachesThreeGems) {
  // Where nothing can be heard, the second stage shows its numbers as the first does.
  const bool second = GetParam(), listening = second && CanBeHeard();
  Pilot pilot(second ? "Levels/Vevuzi/Flappy/Stage2" : "Levels/Vevuzi/Flappy/Stage1");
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
    pilot.WaitUntil([] { return static_cast<bool>(Find("Answers")); }, 60);
    const RocketVorby& rocket = Rocket();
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
  pilot.Step();
  EXPECT_NE(Rocket().currentObstacle, inTheWay);
  EXPECT_NEAR(Find("Vorby")->Get<RocketVorby>()->multiplier, 0.5f, 0.01f);
  pilot.Wait(1.1f);
  EXPECT_GE(Find("Vorby")->Get<RocketVorby>()->multiplier, 1);
}

/// Where a picture lies on the stage.
Rect OnScreen(Ref<Renderer> drawn) {
  const Rect world = drawn->bounds();
  const float depth = drawn->position().z;
  return {OnStage(drawn, {world.min, depth}), OnStage(drawn, {world.max, depth})};
}

class ZadizidaVazazavScreens : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

TEST_P(ZadizidaVazazavScreens, EveryAnswerShowsWholeAndTouchableWhileItsQuestionDoesAndNothingCoversTheQuestion) {
  const auto [second, size] = GetParam();
  const bool listening = second && CanBeHeard();
  Pilot pilot(second ? "Levels/Vevuzi/Flappy/Stage2" : "Levels/Vevuzi/Flappy/Stage1",
              {.width = size.first, .height = size.second});
  pilot.Tap("Play");
  const std::string stage = fmt::format("{}-{}x{}", second ? "listening" : "reading", size.first, size.second);
  // Looks twice a second through the whole run, and answers once the question has shown for two seconds.
  Ref<FlappyObstacle> asked;
  for (int look = 0, shownFor = 0; !pilot.GameOver(); ++look, pilot.Wait(0.5f)) {
    const RocketVorby& rocket = Rocket();
    if (!Find("Answers") || rocket.currentObstacle != asked) {
      shownFor = 0;
      asked = rocket.currentObstacle;
      if (!Find("Answers")) continue;
    }
    if (shownFor++ == 0) {
      KeepShot(pilot, fmt::format("zadizida-vazazav-{}-{:03}", stage, look));
      if (listening) pilot.Tap("Listen");
    }
    int showing = 0;
    for (const Ref<GenericMenus>& button : rocket.buttons) {
      if (!button->live()) continue;
      ++showing;
      const std::string name = button->object()->name();
      const Rect area = OnScreen(button->panel), screen = SafeScreen();
      EXPECT_TRUE(area.min.x >= screen.min.x && area.max.x <= screen.max.x && area.min.y >= screen.min.y &&
                  area.max.y <= screen.max.y)
          << name << " at " << look;
      EXPECT_TRUE(pilot.CanTap(name)) << name << " at " << look;
    }
    ASSERT_EQ(showing, ButtonCount(pilot.Score(), listening)) << look;
    // The arrow that shows the way lies neither over the question nor ahead of the ship, on its way.
    const Rect card = OnScreen(Find("Question")->GetInParents<Panel>());
    const float nose = OnScreen(rocket.ship->GetInChildren<Sprite>()).max.x;
    for (const Ref<Object>& arrow : {rocket.upArrow, rocket.downArrow}) {
      for (const Ref<Renderer>& part : arrow->GetAllInChildren<Renderer>()) {
        if (!part->live()) continue;
        EXPECT_FALSE(OnScreen(part).Overlaps(card)) << part->path() << " at " << look;
        EXPECT_LT(OnScreen(part).max.x, nose) << part->path() << " at " << look;
      }
    }
    // No icicle of the roof and no bat reaches behind the question's card, where only a scrap of it would show.
    for (const Ref<Mesh>& icicle : FindAll<Mesh>()) {
      const Ref<Node> stretch = icicle->object()->parent();
      if (!icicle->live() || !stretch || !stretch->name().starts_with("Cave")) continue;
      EXPECT_FALSE(OnScreen(icicle).Overlaps(card)) << icicle->path() << " at " << look;
    }
    for (const Ref<Sprite>& bat : FindAll<Sprite>()) {
      if (bat->live() && bat->object()->name() == "bat") EXPECT_FALSE(OnScreen(bat).Overlaps(card)) << look;
    }
    for (const std::string& box : BoxesShowing()) {
      // No box of advice lies in the open cave through which the ship flies.
      EXPECT_FALSE(Contains(box, "Tutorial")) << box << " at " << look;
      for (const std::string& covered : WhatItCovers(Find(box))) {
        EXPECT_FALSE(Contains(covered, "Question")) << box << " covers " << covered << " at " << look;
      }
    }
    if (shownFor == 4) {
      if (const std::optional<SeenText> answer = FittingAnswer(pilot, listening)) pilot.Tap(answer->label);
    }
  }
  EXPECT_GE(pilot.Score(), 800);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ZadizidaVazazavScreens,
                         testing::Combine(testing::Bool(), testing::Values(std::pair{1280, 720}, std::pair{2520, 1080},
                                                                           std::pair{1024, 768})));

INSTANTIATE_TEST_SUITE_P(Stages, ZadizidaVazazav, testing::Bool());

}  // namespace
}  // namespace vorby::vevuzi::zadizida_vazazav
