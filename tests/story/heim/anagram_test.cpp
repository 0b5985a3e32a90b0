/*
 * Plays the anagram game by swapping lettered shields until they spell the word on the card, then
 * tapping Check. Unjumble solves one word, and the scene player repeats it until the game ends.
 * The other tests leave words jumbled to lose boats, and draw words directly to check which may be
 * asked.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/anagram/anagrams.h"
#include "story/heim/anagram/controller.h"
#include "story/heim/speller.h"

namespace vorby::heim::anagram {
namespace {

constexpr char kScene[] = "Levels/Heim/AnagramSpelling/Stage1";
constexpr float kListeningSeconds = 4, kSecondsPerSwap = 2.5f, kVoyageSeconds = 6;

// After sorting, a shield's index is its letter's place in the word.
std::vector<SeenText> ShieldsFromTheLeft(const Pilot& pilot) {
  std::vector<SeenText> shields = pilot.TextsOn("Shields");
  std::sort(shields.begin(), shields.end(), [](auto& a, auto& b) { return a.area.min.x < b.area.min.x; });
  return shields;
}

/// Brings each letter to its place, by taps and by drags in turn.
void Unjumble(Pilot& pilot) {
  const std::vector<std::string> word = Characters(ReadWordCard(pilot).word);
  for (size_t place = 0; place < word.size() && !pilot.GameOver(); ++place) {
    // Read again for each place, because the swap before has moved the letters.
    const std::vector<SeenText> shields = ShieldsFromTheLeft(pilot);
    // Searching from this place on leaves letters already set alone, which matters when a letter
    // occurs twice in the word.
    size_t from = place;
    while (shields.at(from).text != word[place]) ++from;
    if (from == place) continue;
    // Both centres are taken before the first touch, so they come from the same reading of the
    // shields.
    const Vec2 first = shields[from].area.centre(), second = shields[place].area.centre();
    if (place % 2 == 0) {
      pilot.TapAt(first);
      pilot.TapAt(second);
    } else {
      pilot.Drag(first, second);
    }
    // Lets the swap finish before the shields are read again.
    pilot.Wait(kSecondsPerSwap);
  }
}

const ScenePlayer kPlayer("Levels/Heim/AnagramSpelling/", [](Pilot& pilot) {
  pilot.Tap("Play");
  // The first word needs only listening time; later ones also wait for the boat's voyage.
  for (pilot.Wait(kListeningSeconds); !pilot.GameOver(); pilot.Wait(kVoyageSeconds + kListeningSeconds)) {
    Unjumble(pilot);
    if (!pilot.GameOver()) pilot.Tap("Check");
  }
});

TEST(Anagram, UnjumblingEveryWordEarnsThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(FindFirst<AnagramSpellingSettings>()->record().wrong(), 0);
}

TEST(Anagram, ASunkBoatBringsTheSameWordAndTheFourthEndsTheGame) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "y3-ture", "1");
  const std::string sentence = pilot.Read("Sentence");
  for (const char* lives : {"3", "2", "1", "0"}) {
    // The last boat afloat leaves no count of lives in sight.
    EXPECT_EQ(pilot.TextsOn("Lives").empty() ? "0" : pilot.Read("Lives"), lives);
    EXPECT_EQ(pilot.Read("Sentence"), sentence);
    // The second tap must not count as another try: four boats cost 4 times 22 points, and four
    // questions are recorded.
    pilot.Tap("Check");
    pilot.Tap("Check");
    pilot.Wait(5);
  }
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_EQ(pilot.Score(), 4 * -22);
  EXPECT_EQ(edition.answers().topics.at(0).num_asked, 4);
}

TEST(Anagram, AsksOnlyWordsThatCanBeJumbledAndNoneTwiceRunning) {
  // Letters that are all alike have no other order, so "zzz" cannot be jumbled.
  EXPECT_FALSE(CanBeJumbled("zzz"));
  EXPECT_FALSE(CanBeJumbled("is"));
  EXPECT_TRUE(CanBeJumbled("I'm"));

  Pilot pilot;
  std::string previous;
  for (int draw = 0; draw < 200; ++draw) {
    const std::string word = PickAnagram(0, previous).value().word;
    EXPECT_TRUE(CanBeJumbled(word));
    // The exchange hands back the word before and stores this one, so each draw is compared with
    // its neighbour only; a word may return later.
    EXPECT_NE(word, std::exchange(previous, word));
  }
}

}  // namespace
}  // namespace vorby::heim::anagram
