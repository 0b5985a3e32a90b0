/*
 * Plays the division game through one pointer: FreeDigits holds the paddle near the ball until the
 * digits wanted have tiles, and Drop then drags a tile to its slot. Both leave off once the game
 * is over, so the playing loop can end in the middle of an answer. The other tests look at the
 * empty tray, the ball beside a wall and what a slot takes.
 */
#include <gtest/gtest.h>

#include "story/meso/action_games.h"
#include "story/meso/dividing_wall/controller.h"
#include "story/meso/dividing_wall/court.h"

namespace vorby::meso::dividing_wall {
namespace {

constexpr char kScene[] = "Levels/Meso/DividingWall/Stage1";

// Null as long as the digit has no tile, which callers use as their test.
Ref<Object> TileOf(char digit) { return Find(std::string("Tile") + digit); }

/// Keeps the ball up, and sends it towards a brick with a missing digit, until those digits are free.
void FreeDigits(Pilot& pilot, const std::string& digits) {
  if (pilot.GameOver()) return;
  pilot.Press({11, 2});
  for (char digit : digits) {
    // A digit that already has a tile is passed over, so an answer such as 11 needs only one brick
    // with a 1.
    while (!pilot.GameOver() && !TileOf(digit)) {
      const float ball = pilot.Where(Find("Ball")).x;
      float aim = 0;
      for (const SeenText& brick : pilot.TextsOn("Brick")) {
        // With the ball at 8 and the brick at 10 the aim is 1, so the pointer goes to 7, on the
        // side away from the brick. The clamp keeps it within 1.5 of the ball, before the wobble.
        if (brick.text[0] == digit) aim = std::clamp((brick.area.centre().x - ball) / 2, -1.5f, 1.5f);
      }
      const float wobble = 0.5f * std::sin(SceneTime());  // or the ball might go round the same way for ever
      pilot.MoveTo({ball - aim + wobble, 2}, 0.05f);
    }
  }
  pilot.Release();
}

void Drop(Pilot& pilot, char digit, int slot) {
  pilot.Wait(1);
  // Checked after the wait, since the game can end during it.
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

/// An empty tray of ten hollows read as a keypad that did nothing: the empty tray says what will fill it instead.
TEST(DividingWall, ADigitShowsOnThePadOnlyOnceItsBrickIsBrokenAndTheEmptyPadSaysSo) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (char digit = '0'; digit <= '9'; ++digit) EXPECT_FALSE(TileOf(digit)) << digit;
  EXPECT_EQ(pilot.Read("TrayCaption"), "Each brick you break leaves its digit here.");
  FreeDigits(pilot, "7");
  EXPECT_TRUE(TileOf('7'));
  EXPECT_FALSE(pilot.Sees("Each brick you break leaves its digit here.")) << "the words would lie behind the digits";
}

TEST(DividingWall, TheBallDoesNotStayBesideTheWallThatThePaddleIsHeldAgainst) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // With no bricks left to turn it, the ball must get away from the wall by the paddle and the
  // court alone.
  for (const Ref<BreakoutTile>& brick : FindAll<BreakoutTile>()) brick->SetActive(false);
  const Ref<BreakoutBall> ball = FindFirst<BreakoutBall>();
  ball->SetPosition({kCourt.min.x + 1.5f, kBallStart.y});
  pilot.Press({kCourt.min.x, 2});
  pilot.WaitUntil([&] { return ball->position().x > kCourt.min.x + 2.5f; }, 10);
}

TEST(DividingWall, ASlotTakesOnlyItsDigitAndAnAnswerPaysOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string question = pilot.Read("Question"), answer = std::to_string(ValueOf(question));
  // Frees 0 as well, a digit that no quotient above 0 begins with, so the first slot must refuse
  // it.
  FreeDigits(pilot, "0123456789");
  Drop(pilot, '0', 0);
  EXPECT_TRUE(pilot.TextsOn("Slots").empty());

  for (int slot = 0; slot < std::ssize(answer); ++slot) Drop(pilot, answer[slot], slot);
  pilot.Wait(0.6f);
  // Drops the first digit again after the answer is complete: a second payment would take the
  // score past 100.
  pilot.Drag(TileOf(answer[0]), Find("Slots")->Child(0));
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 100);
  EXPECT_NE(pilot.Read("Question"), question);
}

}  // namespace
}  // namespace vorby::meso::dividing_wall
