/*
 * Plays the river game through a pilot, both as a careful child and as one who makes mistakes, and
 * checks score, answers and layout. CrossRivers is the full loop: from the start spot it reads the
 * next letter from the word card and calls Board, and on the log it hands over to Balance. Where
 * he is gets read from the scene each time, by his position and by the gauge, so the helpers keep
 * no state between calls. The layout tests follow the boats frame by frame or measure the buttons
 * on several screen sizes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/screen.h"

#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/frogger/controller.h"
#include "story/heim/speller.h"

namespace vorby::heim::frogger {
namespace {

constexpr char kScene[] = "Levels/Heim/FroggerSpelling/Stage1";

Ref<SpellingFroggerSettings> Game() { return FindFirst<SpellingFroggerSettings>(); }
Vec3 VorbyPlace() { return Find("Vorby")->position(); }
/// The balance gauge, with its needle, is up while he rides a log.
bool OnTheLog() { return static_cast<bool>(Find("Needle")); }
bool AtTheStart() { return VorbyPlace().xy() == kStartSpot; }

void Hold(Pilot& pilot, const char* button, float seconds) {
  pilot.Press(pilot.Where(Find(button)));
  pilot.Wait(seconds);
  pilot.Release();
}

/// Waits where he stands for the boat with that letter, or else for any other, and jumps.
void Board(Pilot& pilot, const std::string& letter, bool right) {
  const auto boatComes = [&] {
    for (const Ref<Longboat>& boat : FindAll<Longboat>()) {
      // Positive while the boat has still to reach him, whichever way it sails: with him at 4, a
      // boat at 2 with dir 1 and a boat at 6 with dir -1 are both 2 ahead. One that has passed
      // gives a negative number and is left alone.
      const float ahead = (VorbyPlace().x - boat->position().x) * boat->dir;
      if ((boat->letter->text == letter) == right && ahead > 0 && ahead < 3) return true;
    }
    return false;
  };
  if (PlayingWhen(pilot, boatComes)) Hold(pilot, "Jump", 0.6f);
}

void Balance(Pilot& pilot) {
  while (OnTheLog() && !pilot.GameOver()) {
    const float needle = Find("Needle")->localPosition().x;
    // Steers against the needle, and only beyond 0.6 either side, so that a small swing is not
    // answered with a push that starts a larger one.
    if (std::abs(needle) > 0.6f) Hold(pilot, needle > 0 ? "ArrowPad/Left" : "ArrowPad/Right", 0.25f);
    pilot.Wait(0.2f);
  }
}

// Each turn waits until he is back at the start or on the log, since a jump, a sinking or a ride
// may still be under way, and then does what that place needs.
void CrossRivers(Pilot& pilot) {
  while (PlayingWhen(pilot, [] { return AtTheStart() || OnTheLog(); })) {
    pilot.Wait(0.1f);
    if (OnTheLog()) {
      Balance(pilot);
      continue;
    }
    pilot.Wait(1);
    // The clock may run out during the wait, so this is checked before the word card is read.
    if (pilot.GameOver()) return;
    Board(pilot, ReadWordCard(pilot).NextLetter(), true);
    // A second, short jump takes him off the boat; without it even the right boat carries him off
    // the stage and the letter is not won.
    if (!pilot.GameOver()) Hold(pilot, "Jump", 0.1f);
  }
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  CrossRivers(pilot);
});

TEST(Frogger, SpellingAndBalancingEarnThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(Game()->record().wrong(), 0);
}

TEST(Frogger, AWrongBoatSinksAndTheRightOneCarriesHimOffTheStage) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (const bool right : {false, true}) {
    Board(pilot, ReadWordCard(pilot).NextLetter(), right);
    // The score runs on between the two boats: the wrong one takes 5, then boarding the right one
    // adds 2, which makes -3.
    EXPECT_EQ(pilot.Score(), right ? -3 : -5);
    pilot.WaitUntil(AtTheStart);
    pilot.Wait(0.1f);
    EXPECT_LT(pilot.TextsOn("Boat").size(), 4u);
  }
  // Boarding the right boat does not spell the letter by itself; he has to get across as well.
  EXPECT_EQ(ReadWordCard(pilot).known, 0);
}

TEST(Frogger, WithoutBalancingHeFallsOffTheLogAndTriesAgain) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "soundfspeltff", "1");
  const std::string word = ReadWordCard(pilot).word;
  for (const char letter : word) {
    Board(pilot, {letter}, true);
    Hold(pilot, "Jump", 0.1f);
    // The start spot means another letter is to come, the log that the word is complete.
    pilot.WaitUntil([] { return AtTheStart() || OnTheLog(); });
  }
  pilot.WaitUntil([&] { return pilot.Heard("splash"); });
  pilot.WaitUntil(OnTheLog);
  // Each letter is worth 12, so a word of three gives 36. Read after the splash, this also shows
  // that the fall costs nothing.
  EXPECT_EQ(pilot.Score(), 12 * std::ssize(word));

  CrossRivers(pilot);  // to the end, which hands in the answers
  const std::vector<QuestionAnswered>& answers = edition.answers().questionsAnswered;
  ASSERT_GE(answers.size(), 2u);
  EXPECT_TRUE(answers[0].correct);
  EXPECT_EQ(answers[0].answer, word);
  EXPECT_NE(answers[1].question, answers[0].question) << "the fall does not ask the word again";
}

// A boat comes round out of sight, and it and its letter show only while the whole of them is on the screen, so that
// no boat sails in cut by a side with half a letter or a blank sail.
TEST(Frogger, BoatsComeRoundOutOfSightOnAnyScreenAndAsBeforeOnSixteenByNineAndAreSeenOnlyWhole) {
  // The wide screens keep a height of 18 units, so 2400x1080 is 18 * 2400 / 1080 = 40 across. The
  // 4:3 screen keeps the circuit of 32 plus a boat, though less of the river is in sight.
  const struct {
    int width, height;
    float circuit;  ///< the river's width, in stage units, from a boat's length beyond one edge to the other
  } kScreens[] = {{1280, 720, 32 + kBoatLength},
                  {1024, 768, 32 + kBoatLength},
                  {2400, 1080, 40 + kBoatLength},
                  {2520, 1080, 42 + kBoatLength}};
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    Pilot pilot(kScene, {.width = screen.width, .height = screen.height});
    pilot.Tap("Play");
    std::vector<Ref<Longboat>> boats;
    for (const Ref<Longboat>& boat : FindAll<Longboat>()) {
      if (boat->active()) boats.push_back(boat);
    }
    ASSERT_EQ(boats.size(), 4u);
    // Evenly spaced, and on 16:9 at the places they always had.
    for (size_t i = 0; i < boats.size(); ++i) {
      const float since = boats[i]->position().x - boats[0]->position().x;
      // Wrapping both sides lets a boat behind the first match its place in the round: on a
      // circuit of 40, -10 and 30 are the same spot.
      EXPECT_NEAR(Wrap(since, screen.circuit), Wrap(screen.circuit * i / 4, screen.circuit), 0.05f);
    }
    const Rect shown = Screen();
    std::vector<float> before;
    for (const Ref<Longboat>& boat : boats) before.push_back(boat->position().x);
    int wraps = 0, lettersShown = 0;
    for (int frame = 0; frame < 1500; ++frame) {
      pilot.Step();
      for (size_t i = 0; i < boats.size(); ++i) {
        if (boats[i]->letter->active()) {
          ++lettersShown;
          const Rect letter = boats[i]->letter->bounds();
          EXPECT_TRUE(letter.min.x >= shown.min.x && letter.max.x <= shown.max.x)
              << "a letter from " << letter.min.x << " to " << letter.max.x << " on a screen from " << shown.min.x
              << " to " << shown.max.x;
        }
        const float x = boats[i]->position().x;
        if (boats[i]->hull->opacity() > 0) {
          EXPECT_TRUE(x - kBoatLength / 2 >= shown.min.x && x + kBoatLength / 2 <= shown.max.x)
              << "a boat seen at " << x << " on a screen from " << shown.min.x << " to " << shown.max.x;
        }
        // No boat sails its own length in one frame, so a larger change of place is a coming
        // round, by about one whole circuit.
        if (std::abs(x - before[i]) > kBoatLength) {
          ++wraps;
          EXPECT_NEAR(std::abs(x - before[i]), screen.circuit, 0.5f);
          // Both the place it left and the place it came to must be out of sight, give or take
          // half a unit.
          for (const float end : {x, before[i]}) {
            EXPECT_TRUE(end + kBoatLength / 2 <= shown.min.x + 0.5f || end - kBoatLength / 2 >= shown.max.x - 0.5f)
                << "a boat came round at " << end << " in sight of a screen from " << shown.min.x << " to "
                << shown.max.x;
          }
        }
        before[i] = x;
      }
    }
    // Makes sure that boats did come round during the 1500 frames, or the checks on it would pass
    // without having run.
    EXPECT_GE(wraps, 2);
    EXPECT_GT(lettersShown, 1500) << "the letters are in sight most of the way";
  }
}

TEST(Frogger, TheArrowsAndJumpKeepToTheScreensCornersOnAWideScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    const Rect shown = SafeScreen();
    EXPECT_NEAR(Find("ArrowPad")->position().x - shown.min.x, 3.3f, 0.01f);
    // On the 32 unit stage Jump stands at 28.6, which is 3.4 from the right edge; the same
    // distance must hold on a screen 42 units wide.
    EXPECT_NEAR(shown.max.x - Find("Jump")->position().x, 32 - 28.6f, 0.01f);
  }
}

TEST(Frogger, ATopicWithNoWordsEndsTheGame) {
  Pilot pilot;
  PlayTopic(pilot, kScene, "no such topic");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.GameOver());
}

}  // namespace
}  // namespace vorby::heim::frogger
