/*
 * Tests the duck game at two levels: its equations straight from the generator, and its gallery of
 * swimming ducks through a Pilot that plays the scene. Solves judges a number by the equation's
 * text alone, and both the generator test and the shooting test rely on it. The gallery tests
 * sample the screen at short intervals and compare where the ducks are with the numbers that can
 * be read on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "pilot/giveaways.h"
#include "story/mechanus/duck_demonstration/equations.h"

#include "story/common/gallery_player.h"
#include "story/common/shooting_gallery.h"

namespace vorby::mechanus::duck_demonstration {
namespace {

constexpr char kScene[] = "Levels/Mechanus/DuckDemonstration/Stage1";

// Tries the three forms in turn; a form fits only when both its numbers are read. "x - 8 = 1"
// stops the first pattern at the plus sign, fits the second, and is solved by 9. Text of no known
// form is solved by nothing.
bool Solves(const std::string& equation, int x) {
  int a = 0, b = 0;
  if (std::sscanf(equation.c_str(), "x + %d = %d", &a, &b) == 2) return x + a == b;
  if (std::sscanf(equation.c_str(), "x - %d = %d", &a, &b) == 2) return x - a == b;
  return std::sscanf(equation.c_str(), "%dx = %d", &a, &b) == 2 && a * x == b;
}

TEST(DuckDemonstration, NoEquationsRightDuckStandsOutFromItsDecoysEvenWhenLittleIsLeftBelowIt) {
  RandomSource random(5);
  int smallest = 0;
  for (int draw = 0; draw < 20000; ++draw) {
    const story::NumberProblem problem = GenQuestion(random);
    ASSERT_TRUE(Solves(problem.text, problem.answer)) << problem.text;
    std::vector<ShownOption> shown{{std::to_string(problem.answer), true}};
    for (const int wrong : problem.wrong) {
      // A decoy that also solved the equation would make two ducks right.
      ASSERT_FALSE(Solves(problem.text, wrong)) << problem.text << " " << wrong;
      shown.push_back({std::to_string(wrong), false});
    }
    EXPECT_EQ(problem.wrong.size(), 3u) << problem.text;
    EXPECT_EQ(Giveaway(problem.text, shown), "") << problem.text << " " << testing::PrintToString(problem.wrong);
    // Counts how often the equation with answer 9 is drawn, so that the test can't pass without
    // having met this case of few smaller numbers.
    smallest += problem.text == "x - 8 = 1";
  }
  EXPECT_GT(smallest, 0);
}

TEST(DuckDemonstration, AWrongDuckKeepsTheEquationAndRightOnesEarnThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string first = pilot.Read("Question");
  // Any duck whose number fails the equation will do as the wrong shot.
  shooting_gallery::ShootAt(pilot, "Duck(Clone)", [&](int x) { return !Solves(first, x); });
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_EQ(pilot.Read("Question"), first);

  while (!pilot.GameOver()) {
    // Read afresh for each shot, since a right hit brings another equation. The score starts from
    // the 25 points lost above.
    const std::string equation = pilot.Read("Question");
    pilot.Wait(5);
    shooting_gallery::ShootAt(pilot, "Duck(Clone)", [&](int x) { return Solves(equation, x); });
  }
  EXPECT_GE(pilot.Score(), 800);
}

// However the draws fall, the answer comes into sight with the next duck to swim in, and stays in sight.
TEST(DuckDemonstration, TheAnswerIsNeverLongOutOfSightHoweverFewDrawsItWins) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto gallery = Find("Stand")->Get<shooting_gallery::Gallery>();
  // Twenty decoys, none of them on a duck, and not one duck that shows the answer.
  story::NumberProblem problem{"x + 10 = 50", 40, {}};
  for (int decoy = 1; decoy <= 20; ++decoy) problem.wrong.push_back(decoy);
  gallery->Ask(problem);
  // Every duck is made to show a decoy, so 40 can come into sight only by being dealt anew.
  for (const Ref<shooting_gallery::Target>& duck : gallery->targets) duck->Show(1);

  constexpr float kGlance = 0.25f, kMostUnseen = 10;
  float unseen = 0, longest = 0;
  for (float played = 0; played < 90; played += kGlance, pilot.Wait(kGlance)) {
    const Rect screen = Screen();
    const std::vector<SeenText> numbers = pilot.TextsOn("Duck(Clone)");
    const bool inSight = std::ranges::any_of(
        numbers, [&](const SeenText& number) { return number.text == "40" && screen.Contains(number.area.centre()); });
    // Adds up the time since 40 was last seen: eight glances in a row without it make 2 seconds. A
    // single sighting starts the count again, and longest keeps the worst stretch.
    unseen = inSight ? 0 : unseen + kGlance;
    longest = std::max(longest, unseen);
    pilot.Key("shift");  // keeps the idle pause away
  }
  EXPECT_LE(longest, kMostUnseen);
}

TEST(DuckDemonstration, OnAWideScreenEveryDuckInSightShowsItsNumberAndNoneJumpsAcrossIt) {
  Pilot pilot(kScene, {.width = 2520, .height = 1080});
  pilot.Tap("Play");
  const auto gallery = Find("Stand")->Get<shooting_gallery::Gallery>();
  // A duck fades in and out whole inside the screen's sides; past this it is fully in sight.
  const float margin = gallery->targets[0]->figure->size.x / 2 + 1.5f;
  // Each duck's place at the glance before, in the order of the targets. It is empty at the first
  // glance, when there is nothing to compare.
  std::vector<float> was;
  for (int glance = 0; glance < 40; ++glance, pilot.Wait(0.1f)) {
    const Rect screen = Screen();
    std::vector<float> now;
    int inSight = 0;
    for (const Ref<shooting_gallery::Target>& duck : gallery->targets) {
      const float x = pilot.Where(duck).x;
      // Pushed before the comparison below, so that now.size() - 1 is this duck's own index in
      // both lists.
      now.push_back(x);
      inSight += x > screen.min.x + margin && x < screen.max.x - margin;
      // A duck goes round from one end of its pass to the other only where nobody sees it.
      if (!was.empty() && std::abs(x - was[now.size() - 1]) > 2) {
        // The screen's middle height is used for both ends of the jump, so only the sideways place
        // decides.
        EXPECT_FALSE(screen.Contains({x, screen.centre().y}));
        EXPECT_FALSE(screen.Contains({was[now.size() - 1], screen.centre().y}));
      }
    }
    int shown = 0;
    for (const SeenText& number : pilot.TextsOn("Duck(Clone)")) {
      // The same margin as for the ducks, or a number near a side would be counted without its
      // duck.
      shown += number.area.centre().x > screen.min.x + margin && number.area.centre().x < screen.max.x - margin;
    }
    EXPECT_EQ(shown, inSight);
    was = now;
  }
}

}  // namespace
}  // namespace vorby::mechanus::duck_demonstration
