#include <gtest/gtest.h>

#include "story/meso/action_games.h"

namespace vorby::meso::dividing_wall {
namespace {

constexpr char kScene[] = "Levels/Meso/DividingWall/Stage1";

Ref<Object> TileOf(char digit) { return Find(std::string("Tile") + digit); }

/// Keeps the ball up, never quite in the middle of the paddle, until those digits are free.
void FreeDigits(Pilot& pilot, const std::string& digits) {
  pilot.Press({11, 2});
  while (!pilot.GameOver() && !std::all_of(digits.begin(), digits.end(), [](char d) { return bool(TileOf(d)); })) {
    pilot.MoveTo({pilot.Where(Find("Ball")).x + 1.5f * std::sin(SceneTime()), 2}, 0.15f);
  }
  pilot.Release();
}

void Drop(Pilot& pilot, char digit, int slot) {
  pilot.Wait(1);
  if (!pilot.GameOver()) pilot.Drag(pilot.Where(TileOf(digit)), pilot.Where(Find("Slots")->Child(slot)), 0.5f);
}

TEST(DividingWall, WritingEachQuotientEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    const std::string answer = std::to_string(ValueOf(pilot.Read("Question")));
    pilot.Wait(5);
    FreeDigits(pilot, answer);
    for (int slot = 0; slot < std::ssize(answer); ++slot) Drop(pilot, answer[slot], slot);
    pilot.Wait(2);
  }
  EXPECT_GE(pilot.Score(), 800);
}

TEST(DividingWall, ASlotTakesOnlyItsDigitAndAnAnswerPaysOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string question = pilot.Read("Question"), answer = std::to_string(ValueOf(question));
  FreeDigits(pilot, "0123456789");
  Drop(pilot, '0', 0);
  EXPECT_TRUE(pilot.TextsOn("Slots").empty());

  for (int slot = 0; slot < std::ssize(answer); ++slot) Drop(pilot, answer[slot], slot);
  pilot.Wait(0.6f);
  pilot.Drag(TileOf(answer[0]), Find("Slots")->Child(0));
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 100);
  EXPECT_NE(pilot.Read("Question"), question);
}

}  // namespace
}  // namespace vorby::meso::dividing_wall
