/*
 * Checks a game of matching numbered sticks to trees, partly by calling its number and sentence
 * functions directly and partly by playing it through a Pilot. A played turn has a fixed order:
 * Play leaves the start page, Action at the pile opens the bag, a tap takes a stick, WalkTo
 * carries it to a tree, and Action tries it there. From stage two on, Compare must then answer a
 * box before the points come. The helpers work from texts and positions on the screen, so they
 * need waits between steps. The language set through TextReader outlives a test, so tests that
 * change it put English back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "story/common/spoken_number.h"
#include "story/vevuzi/rudodo_rado/controller.h"
#include "story/vevuzi/rudodo_rado/sticks.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::rudodo_rado {
namespace {

constexpr float kReadingSeconds = 2;
/// A child who plays as well as these tests stays short of this.
constexpr int kFarPastTheTopBand = 1400;

TEST(RudodoRadoSticks, ARoundHasFiveDifferentThreeDigitNumbersAndAStickOf999IsAlwaysTheGreater) {
  for (int i = 0; i < 200; ++i) {
    const std::vector<int> sticks = RandomiseSeeds(Random());
    ASSERT_EQ(sticks.size(), 5u);
    EXPECT_TRUE(std::is_sorted(sticks.begin(), sticks.end()));
    // Equal numbers in a sorted list stand side by side, so finding no adjacent pair proves that
    // all five differ. This leans on the sorted check above.
    EXPECT_EQ(std::adjacent_find(sticks.begin(), sticks.end()), sticks.end());
    EXPECT_GE(sticks.front(), 100);
    EXPECT_LE(sticks.back(), 999);
  }
  for (int i = 0; i < 200; ++i) {
    const Comparison top = NewComparison(999, Random());
    EXPECT_TRUE(top.greater);
    EXPECT_LT(top.compareNum, 999);
    const Comparison any = NewComparison(537, Random());
    // The flag speaks of the stick, not of the number drawn: 415 against a stick of 537 must give
    // true, and 600 must give false.
    EXPECT_EQ(any.greater, any.compareNum < 537);
    EXPECT_NE(any.compareNum, 537);
  }
}

/// Reads the start page while the camera glides down into the valley, then plays.
void Play(Pilot& pilot) {
  pilot.Wait(kReadingSeconds);
  pilot.Tap("Play");
}

float VorbyX(const Pilot& pilot) { return pilot.Where(Find("Vorby")).x; }

/// Walks with the arrow keys to where `x` says, which the camera may move, jumping over any bird that swoops close.
void WalkTo(Pilot& pilot, const std::function<float()>& x) {
  // The direction is settled once, from the side on which the target lies at the start; the loop
  // below does not turn back.
  const char* key = x() > VorbyX(pilot) ? "right" : "left";
  pilot.KeyDown(key);
  // Both positions are read afresh each frame because the camera can shift them. The limit of 900
  // frames keeps a blocked walk from hanging the test, and the caller is not told whether Vorby
  // arrived.
  for (int frame = 0; frame < 900 && std::abs(VorbyX(pilot) - x()) > 0.3f && !pilot.GameOver(); ++frame) {
    for (const Ref<Object>& bird : FindAllWithTag("Bird")) {
      // Only the sideways distance counts, in front or behind. The jump is pressed while the
      // walking key stays down, so Vorby keeps moving through it.
      if (std::abs(pilot.Where(bird).x - VorbyX(pilot)) < 2.2f) pilot.Key("up");
    }
    pilot.Step();
  }
  pilot.KeyUp(key);
}

/// The x of the tree whose badge shows that place in the order.
float TreeX(const Pilot& pilot, int place) {
  for (const SeenText& badge : pilot.TextsOn("Tree place")) {
    if (badge.text == std::to_string(place)) return badge.area.centre().x;
  }
  // Zero also means that no badge shows this place, so a caller cannot tell the two apart.
  return 0;
}

/// Answers a comparison box from its numbers, as a child would.
void Compare(Pilot& pilot) {
  const std::string sentence = pilot.Read("Comparison");
  std::smatch m;
  // Takes the last two numbers, and the sentence must end with the second, with or without a
  // question mark. "Is 312 greater than or less than 415?" gives 312 and 415, so the answer is
  // Less.
  ASSERT_TRUE(std::regex_search(sentence, m, std::regex(R"((\d+)\D+(\d+)\??$)"))) << sentence;
  pilot.Wait(1);
  pilot.Tap(std::stoi(m[1]) > std::stoi(m[2]) ? "Greater" : "Less");
  // The caller checks the score straight after this, so the points need time to arrive.
  pilot.Wait(1.2f);
}

// The stage only decides whether a comparison is expected. A failed ASSERT leaves this function
// alone, and the calling test still goes on to its score checks.
void PlayRounds(Pilot& pilot, int stage) {
  Play(pilot);
  // The first steps on the screen's own arrow, as a finger does.
  pilot.Press(pilot.Where(Find("Left")));
  pilot.Wait(0.4f);
  pilot.Release();
  while (!pilot.GameOver()) {
    // Each pass starts again from the pile and works out the next stick anew, so a stick lost on
    // the way needs no special handling.
    WalkTo(pilot, [&] { return pilot.Where(Find("Sticks")).x; });
    if (pilot.GameOver()) break;
    pilot.Tap("Action");
    pilot.Wait(0.5f);
    std::vector<int> sticks;
    for (const SeenText& stick : pilot.TextsOn("Stick number")) sticks.push_back(std::stoi(stick.text));
    ASSERT_EQ(sticks.size(), 5u);
    // The order that the goal along the bottom asks for, and that the trees judge.
    ASSERT_EQ(pilot.Read("Goal"), "Melt the trees in ascending order.");
    std::sort(sticks.begin(), sticks.end());
    // The first stick still in the bag, with the tree of its place.
    std::vector<std::string> melted;
    // The bag lists five numbers on each pass, even those already on trees, so the used ones must
    // be found from the trees. With 120, 340, 560, 700 and 910 in the bag and 120 on a tree, rank
    // stops at 1 and 340 is taken.
    for (const SeenText& tree : pilot.TextsOn("Tree stick")) melted.push_back(tree.text);
    int rank = 0;
    while (rank < 5 && std::count(melted.begin(), melted.end(), std::to_string(sticks[rank]))) ++rank;
    // A rank of 5 would mean that the whole round is melted and would index past the end of the
    // sticks.
    ASSERT_LT(rank, 5);
    pilot.Tap(std::to_string(sticks[rank]));
    pilot.Wait(0.4f);
    // Ranks count from 0 and badges from 1, so the stick of rank 1 goes to the tree marked 2.
    WalkTo(pilot, [&] { return TreeX(pilot, rank + 1); });
    if (pilot.GameOver()) break;
    // A bird may have taken it: then back to the bag.
    if (!pilot.Sees(std::to_string(sticks[rank])) || !pilot.CanTap("Action")) continue;
    const int before = pilot.Score();
    pilot.Tap("Action");
    pilot.Wait(0.5f);
    if (stage > 1) {
      ASSERT_TRUE(Find("Comparison")) << "the right stick opens the tree's comparison first";
      Compare(pilot);
    }
    // The game may have ended during the waits, and then the gain is not judged.
    if (pilot.GameOver()) break;
    EXPECT_GE(pilot.Score(), before + 30) << sticks[rank];
  }
}

TEST(RudodoRado, MeltingTheTreesWithTheSticksInAscendingOrderRoundAfterRoundReachesTheTopBand) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage1");
  PlayRounds(pilot, 1);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_LE(pilot.Score(), kFarPastTheTopBand) << "the run is too long for its top band";
}

TEST(RudodoRado, InStageTwoEachRightStickIsComparedWithAnotherNumberFirst) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage2");
  PlayRounds(pilot, 2);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_LE(pilot.Score(), kFarPastTheTopBand) << "the run is too long for its top band";
}

TEST(RudodoRado, InStageThreeTheComparisonIsAskedAsAQuestion) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage3");
  PlayRounds(pilot, 3);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_LE(pilot.Score(), kFarPastTheTopBand) << "the run is too long for its top band";
}

/// From the start: opens the bag, takes its smallest stick or its largest, and tries it on the first tree.
int TakeToTheFirstTree(Pilot& pilot, bool smallest) {
  // Vorby starts within reach of the pile, so Action opens the bag without a walk.
  Play(pilot);
  pilot.Tap("Action");
  pilot.Wait(0.5f);
  std::vector<int> sticks;
  for (const SeenText& stick : pilot.TextsOn("Stick number")) sticks.push_back(std::stoi(stick.text));
  // The trees ask for ascending order, so the smallest stick is right for the first tree and the
  // largest is wrong.
  const int stick =
      smallest ? *std::min_element(sticks.begin(), sticks.end()) : *std::max_element(sticks.begin(), sticks.end());
  pilot.Tap(std::to_string(stick));
  pilot.Wait(0.4f);
  WalkTo(pilot, [&] { return TreeX(pilot, 1); });
  pilot.Tap("Action");
  pilot.Wait(0.5f);
  return stick;
}

TEST(RudodoRado, TheCameraGlidesDownIntoTheValleyThenFramesTheTreesOrThePileAsVorbyWalks) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage1");
  // This is the pile's place on the screen, so a change in it shows the camera moving.
  const auto pile = [&] { return pilot.Where(Find("Sticks")); };
  const Vec2 first = pile();
  pilot.Wait(1);
  EXPECT_EQ(pile().y, first.y) << "the glide waits behind the start page, where nobody would see it";
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  EXPECT_GT(pile().y, first.y + 0.5f) << "the valley rises into view once the page has gone";
  pilot.Wait(4);
  const Vec2 settled = pile();
  EXPECT_NEAR(settled.y, 2.6f, 0.05f);
  WalkTo(pilot, [&] { return TreeX(pilot, 5); });
  pilot.Wait(1);
  // When the view moves right by 3, the pile slides left by 3 on the screen.
  EXPECT_NEAR(pile().x, settled.x - 3, 0.05f) << "the view moves along to the trees";
  WalkTo(pilot, [&] { return pile().x + 1; });
  pilot.Wait(1);
  EXPECT_NEAR(pile().x, settled.x, 0.05f) << "and back to the pile";
}

TEST(RudodoRado, TakingAStickFromTheBagSaysItsNumberInThePupilsLanguage) {
  for (const int language : {kEnglish, kRussian}) {
    Pilot pilot("Levels/Vevuzi/Seeds/Stage1");
    // The language is changed before the stick is taken, since the number is spoken at that tap.
    TextReader::ChangeLanguage(language);
    Play(pilot);
    pilot.Tap("Action");
    pilot.Wait(0.5f);
    const std::vector<SeenText> sticks = pilot.TextsOn("Stick number");
    ASSERT_FALSE(sticks.empty());
    pilot.Tap(sticks.front().text);
    pilot.Wait(0.2f);
    std::string heard;
    // Later speech overwrites earlier, so what remains is the last thing said, without its
    // "speech:" prefix.
    for (const std::string& sound : SoundsHeard()) {
      if (sound.starts_with("speech:")) heard = sound.substr(std::string_view("speech:").size());
    }
    const int number = std::stoi(sticks.front().text);
    EXPECT_EQ(heard, language == kEnglish ? Join(story::SpokenNumberWords(number), " ")
                                          : NumberInWords(language, number, NumberForm::Lower))
        << kLanguages[language].id;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(RudodoRado, AStickAtTheWrongTreeCostsTwentyFiveAndStaysInVorbysHands) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage1");
  const int stick = TakeToTheFirstTree(pilot, false);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_TRUE(pilot.Sees(std::to_string(stick)));
  // No key clears the round for a pupil.
  pilot.Key("d");
  pilot.Wait(1.5f);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_TRUE(pilot.TextsOn("Tree stick").empty());
}

TEST(RudodoRado, AWrongComparisonCostsThirtyFiveAndTheBoxWaitsForTheRightAnswer) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage2");
  TakeToTheFirstTree(pilot, true);
  // The right stick earns nothing by itself; the points wait for the comparison.
  EXPECT_EQ(pilot.Score(), 0);
  const std::string sentence = pilot.Read("Comparison");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(sentence, m, std::regex(R"((\d+) is ______ than (\d+))"))) << sentence;
  const bool greater = std::stoi(m[1]) > std::stoi(m[2]);
  pilot.Tap(greater ? "Less" : "Greater");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), -35);
  EXPECT_TRUE(Find("Comparison"));
  pilot.Tap(greater ? "Greater" : "Less");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Read("Comparison"), m[1].str() + (greater ? " is greater than " : " is less than ") + m[2].str());
  pilot.Wait(1);
  // The right answer still earns its full 30 after a mistake: -35 + 30 = -5.
  EXPECT_EQ(pilot.Score(), -5);
}

TEST(RudodoRado, EachLanguageComparesInItsOwnWordOrder) {
  Pilot pilot("Levels/Vevuzi/Seeds/Stage3");
  struct Case {
    int language, paragraph;
    const char* sentence;
  };
  // Compared only puts the two numbers into the sentence and does not judge them: the Russian row
  // says that 312 is greater than 415.
  for (const Case& c :
       {Case{kEnglish, 8, "Is 312 greater than or less than 415?"}, Case{kTurkish, 7, "312, 415 sayısından ______."},
        Case{kTurkish, 8, "312, 415 sayısından büyük mü, küçük mü?"}, Case{kTurkish, 10, "312, 415 sayısından küçük."},
        Case{kSpanish, 8, "¿312 es mayor o menor que 415?"}, Case{kRussian, 9, "312 больше, чем 415"}}) {
    // The language must be set before SceneText is called, as the paragraph is looked up in the
    // current one.
    TextReader::ChangeLanguage(c.language);
    EXPECT_EQ(Compared(SceneText(4, c.paragraph), 312, 415), c.sentence);
    TextReader::ChangeLanguage(kEnglish);
  }
}

TEST(RudodoRado, TheWalkingAndJumpingKeysKeepToTheScreensBottomLeftCornerOnAWideScreen) {
  for (const char* scene : {"Levels/Vevuzi/Seeds/Stage1", "Levels/Vevuzi/Seeds/Stage3"}) {
    // The -1 stands for the left side, and the last number is how far in from it the key must
    // stay.
    ExpectKeptToTheSides(scene, {{"Keys/Left", -1, 1.6f}, {"Keys/Right", -1, 4}, {"Keys/Jump", -1, 6.4f}});
  }
}

}  // namespace
}  // namespace vorby::vevuzi::rudodo_rado
