/*
 * Plays the clue level through a Pilot as a child would and checks the puzzles and sentences
 * behind it. GraphFitsTheClue works out the verdict from the clue and chart on the screen, and
 * StampIt turns that verdict into a drag, so both play tests decide each graph without asking the
 * game. The other two tests call the puzzle maker and the sentence builder directly. The language
 * is shared state, so the test that changes it ends by setting English again.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "story/rurore/chart_reading.h"
#include "story/rurore/following_the_clues/clues.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::rurore::following_the_clues {
namespace {

constexpr char kScene[] = "Levels/Rurore/FilteringGraphs/Stage1";

// Matches by beginning, so "zebras." with its plural and full stop still finds "zebra" at 3. A
// word with no match gives the size of the list, which counts.at then rejects by throwing.
int PlaceOf(const std::string& word, const std::vector<std::string>& stems) {
  return std::find_if(stems.begin(), stems.end(), [&](auto& stem) { return word.starts_with(stem); }) - stems.begin();
}

/// The clue reads "There are four more lions than there are zebras."
bool GraphFitsTheClue(Pilot& pilot) {
  const std::vector<std::string> words = Split(pilot.Read("Clue"), " "),
                                 animals{"elephant", "giraffe", "lion", "zebra"};
  const std::vector<int> counts = ReadChart(Find("Chart"));
  // The list starts at "one", hence the 1 added: "four" is at place 3 and gives 4.
  const int said = 1 + PlaceOf(words[2], Split("one two three four five six seven eight nine ten", " "));
  const int lead = counts.at(PlaceOf(words[4], animals)) - counts.at(PlaceOf(words.back(), animals));
  // "Four fewer lions than zebras" needs lions minus zebras to be -4, so the sign follows the
  // word.
  return lead == (words[3] == "more" ? said : -said);
}

void StampIt(Pilot& pilot, bool accept) { pilot.Drag(Find(accept ? "CorrectStamp" : "IncorrectStamp"), Find("Table")); }

TEST(FollowingTheClues, TwentyOneRightStampsAndSomeGoodThrowsEndTheGameWithThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int stamps = 0;
  while (true) {
    pilot.Wait(12);
    const bool fits = GraphFitsTheClue(pilot);
    StampIt(pilot, fits);
    ++stamps;
    // The last stamp brings no further "Next Graph", so the end must be looked for before waiting
    // for that button.
    if (pilot.GameOver()) break;
    if (!fits) {
      pilot.Wait(3);
      pilot.Drag(Find("Launcher"), Find("LowScore"), 0.6f);
    }
    pilot.WaitFor("Next Graph");
    if (stamps == 10) EXPECT_FALSE(Find("Counter")) << "a counter at nought shows nothing";
    if (stamps == 11) EXPECT_EQ(pilot.Read("Counter"), "Graphs Filtered: \n1 / 7");
    pilot.Tap("Next Graph");
  }
  EXPECT_EQ(stamps, 21);
  EXPECT_GE(pilot.Score(), 945 + 8 * 10);
}

TEST(FollowingTheClues, AWrongStampLeavesTheGraphOpenAndADroppedPlaneComesBack) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Stamps fitting graphs rightly until one comes up that the tick would be wrong for.
  while (GraphFitsTheClue(pilot)) {
    StampIt(pilot, true);
    pilot.Tap("Next Graph");
    pilot.Wait(1);
  }
  const int before = pilot.Score();
  StampIt(pilot, true);
  StampIt(pilot, false);
  pilot.Wait(3);
  pilot.Tap("Launcher");
  pilot.WaitFor("Next Graph", 6);
  // The wrong tick costs 30 and the cross that follows earns 20: 10 fewer in all.
  EXPECT_EQ(pilot.Score(), before - 30 + 20);
}

TEST(FollowingTheClues, EachClueRulesOutThreeGraphs) {
  RandomSource random;
  for (int round = 0; round < 200; ++round) {
    Puzzle puzzle = TheRules(random);
    for (const GraphObjects& graph : puzzle.allGraphs) {
      ASSERT_THAT(graph.cValues, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(10))));
    }
    for (const Clue& clue : puzzle.clues) {
      // Erases as it counts, so each clue is tried only on the graphs that earlier clues left.
      ASSERT_EQ(std::erase_if(puzzle.allGraphs, [&](auto& graph) { return !clue.Fits(graph); }), 3u);
    }
    ASSERT_EQ(puzzle.allGraphs.size(), 1u);
  }
}

TEST(FollowingTheClues, ADifferenceOfOneIsWordedRightlyInEachLanguage) {
  Pilot pilot;
  const Clue clue{.larger = 2, .smaller = 3, .difference = 1};
  EXPECT_EQ(Sentence(clue), "There is one more lion than there are zebras.");
  // No language puts a noun after the number, so none needs its singular.
  for (const auto& [language, sentence] : std::vector<std::pair<int, std::string>>{
           {kSpanish, "Hay más leones que cebras: la diferencia es de uno."},
           {kRussian, "Львов на один больше, чем зебр."},
           {kTurkish, "Aslan sayısı zebra sayısından bir fazla."},
           {kFrench, "Il y a plus de lions que de zèbres\u00A0: la différence est exactement de un."},
           {kVietnamese, "Số sư tử nhiều hơn số ngựa vằn là một con."},
           {kPortugueseBrazil, "Há mais leões que zebras: a diferença é exatamente de um."}}) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(Sentence(clue), sentence);
  }
  // French drops the e of "de" before an animal that begins with a vowel, but keeps it before a number.
  TextReader::ChangeLanguage(kFrench);
  EXPECT_EQ(Sentence({.larger = 0, .smaller = 3, .difference = 1}),
            "Il y a plus d'éléphants que de zèbres\u00A0: la différence est exactement de un.");
  // With saysFewer the smaller count is named first: lions (2), then elephants (0).
  EXPECT_EQ(Sentence({.larger = 0, .smaller = 2, .difference = 1, .saysFewer = true}),
            "Il y a moins de lions que d'éléphants\u00A0: la différence est exactement de un.");
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::rurore::following_the_clues
