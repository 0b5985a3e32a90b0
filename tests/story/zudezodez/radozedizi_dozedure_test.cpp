#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <regex>

#include "framework/minigame/generic_settings.h"
#include "hub/menu/menu_driver.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/radozedizi_dozedure/money.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::radozedizi_dozedure {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/RadozediziDozedure/Stage1";
constexpr float kThinkingSeconds = 3;

struct Purchase {
  int shopItem;
  const char* tile;
};

/// Where a child who has looked at the map puts things: towers in the bends of the path, traps on its long stretches,
/// and with the last few coins, more oil along the path.
constexpr Purchase kPlan[] = {
    {0, "Tile2_3"}, {1, "Tile5_3"}, {0, "Tile6_2"}, {1, "Tile3_2"}, {2, "Tile4_2"}, {0, "Tile5_2"}, {1, "Tile8_3"},
    {3, "Tile7_3"}, {0, "Tile2_2"}, {1, "Tile6_3"}, {2, "Tile1_2"}, {0, "Tile3_3"}, {1, "Tile8_2"}, {3, "Tile4_3"},
    {0, "Tile5_0"}, {1, "Tile2_5"}, {0, "Tile8_5"}, {1, "Tile3_5"}, {2, "Tile7_2"}, {0, "Tile6_0"}, {1, "Tile0_3"},
    {0, "Tile2_1"}, {1, "Tile9_3"}, {3, "Tile1_3"}, {0, "Tile5_5"}, {1, "Tile6_5"}, {0, "Tile3_0"}, {1, "Tile8_0"},
    {2, "Tile5_1"}, {2, "Tile6_1"}, {2, "Tile2_4"}, {2, "Tile3_4"}, {2, "Tile8_4"}, {2, "Tile1_1"}};

int Pence(const std::string& pounds, const std::string& pence) { return std::stoi(pounds) * 100 + std::stoi(pence); }

int Purse(Pilot& pilot) {
  std::smatch found;
  const std::string text = pilot.Read("Purse");
  EXPECT_TRUE(std::regex_search(text, found, std::regex(R"((\d+)\.(\d\d))"))) << text;
  return Pence(found[1], found[2]);
}

/// Works out the question on the panel and turns the wheels to its answer, off by `slip` pence.
void Answer(Pilot& pilot, int slip = 0) {
  pilot.WaitUntil([&] { return pilot.CanTap("Submit"); });
  const std::string question = pilot.Read("QuestionText");
  std::smatch found;
  ASSERT_TRUE(std::regex_search(question, found, std::regex(R"((\d+)\.(\d\d) *(\+|-|−) *(?:£)?(\d+)\.(\d\d))")))
      << question;
  const int first = Pence(found[1], found[2]), second = Pence(found[4], found[5]);
  const int answer = (found[3] == "+" ? first + second : first - second) + slip;
  pilot.Wait(kThinkingSeconds);
  int place = 1000;
  for (int wheel = 0; wheel < 4; ++wheel, place /= 10) {
    for (int i = 0; i < answer / place % 10; ++i) pilot.Tap("Up" + std::to_string(wheel));
  }
  pilot.Tap("Submit");
}

/// Which of the plan's purchases are made.
using Bought = std::array<bool, std::size(kPlan)>;

/// Goes down the plan buying each defence not yet bought that the purse still covers, answering each question: one
/// too dear for what is left is passed over for a cheaper one further on, and bought when the purse allows.
void Buy(Pilot& pilot, Bought& bought) {
  for (size_t next = 0; next < std::size(kPlan); ++next) {
    const Purchase& purchase = kPlan[next];
    if (bought[next] || Purse(pilot) < kDefences[purchase.shopItem].price) continue;
    pilot.Tap("Shop" + std::to_string(purchase.shopItem));
    pilot.Tap(purchase.tile);
    Answer(pilot);
    pilot.WaitUntil([&] { return !pilot.CanTap("Submit"); });
    bought[next] = true;
  }
}

TEST(RadozediziDozedure, WorkingOutEverySumDefendsTheStatueThroughThreeWavesAndEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  EXPECT_EQ(pilot.Read("Purse"), "£20.00");
  EXPECT_EQ(pilot.Read("StatueHealth"), "100/100");
  // The key that sends the wave shows only once a defence is bought.
  EXPECT_FALSE(pilot.Sees("Finished buying defences"));
  Bought bought{};
  for (int wave = 1; wave <= 3; ++wave) {
    Buy(pilot, bought);
    pilot.Tap("FinishedBuying");
    Answer(pilot);
    // The wave runs until the last vezling is beaten or has reached the statue.
    pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("FinishedBuying"); }, 240);
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); });
  EXPECT_GE(pilot.Score(), 800) << "statue " << pilot.Read("StatueHealth");
}

TEST(RadozediziDozedure, AWaveIsNotOverWhileVezlingsAreStillToCome) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Bought bought{};
  Buy(pilot, bought);
  // The button reads as it is spelt here.
  pilot.Tap("Finished buying defences");
  Answer(pilot);
  pilot.Wait(0.5f);
  // Every vezling sent so far is beaten before the next one comes.
  for (const Ref<Object>& vezling : Find("Enemies")->children()) DestroyNow(vezling);
  pilot.Step(3);
  EXPECT_FALSE(pilot.CanTap("FinishedBuying"));
  pilot.Wait(1);
  EXPECT_FALSE(Find("Enemies")->children().empty());
}

TEST(RadozediziDozedure, AWrongFirstAnswerWeakensTheDefenceAndASecondCostsItsPoints) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.Tap("Shop1");
  pilot.Tap("Tile5_3");
  Answer(pilot, 1);
  EXPECT_TRUE(pilot.CanTap("Submit"));
  EXPECT_EQ(pilot.Score(), 0);
  for (int wheel = 0; wheel < 4; ++wheel) {
    for (int i = 0; i < 9; ++i) pilot.Tap("Down" + std::to_string(wheel));
  }
  Answer(pilot, 1);
  pilot.WaitUntil([&] { return !pilot.CanTap("Submit"); });
  EXPECT_EQ(pilot.Score(), -37);
  EXPECT_EQ(pilot.Read("Purse"), "£16.25");
}

TEST(RadozediziDozedure, IsPlayedFromTheMeasurementMapAndItsScoreStaysThere) {
  Pilot pilot;
  menu::OpenMenu(pilot, kMeasurementApp, 3, [] {
    for (Levels& level : ZavadSave::save->levels) {
      if (level.id < "Lvl_c10") level.score = 800;
    }
  });
  menu::Go(pilot, "Story Mode");
  // The map's films and stages put the level beyond the first screen: the child swipes along to it.
  for (int swipe = 0; swipe < 10 && !pilot.CanTap("Lvl_c10"); ++swipe) pilot.Drag({24, 9}, {8, 9});
  pilot.Tap("Lvl_c10");
  // The ship flies along the path to the level; the way back returns when it lands.
  pilot.Step();
  pilot.WaitUntil([&] { return pilot.CanTap("Back"); });
  menu::Go(pilot, "Select Level");
  pilot.Wait(1);
  pilot.Tap("Play");
  pilot.WaitForScene(kScene);
  pilot.StartPlaying();
  EXPECT_EQ(pilot.Read("Purse"), "£20.00");
  FindFirst<GenericSettings>()->IncreaseScore(850);
  FindFirst<GenericSettings>()->EndGame();
  pilot.Wait(5);
  pilot.Tap("Back to menu");
  pilot.WaitForScene(menu::kMenu);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c10")->score, 850);
}

// Once a defence is bought, the first steps point at the key that sends the wave: the hand touches it from where it
// hides no tile of the board beside it, no shop card above and no amount in the purse below, on every screen's shape.
TEST(RadozediziDozedure, TheHandOnTheKeyThatSendsTheWaveHidesNoTileCardOrAmount) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("at {}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Tap("Shop0");
    pilot.Tap("Tile5_0");
    Answer(pilot);
    pilot.WaitUntil([&] { return pilot.CanTap("FinishedBuying"); });
    pilot.Wait(1);
    ASSERT_TRUE(Find("Tutorial/hand"));
    for (int glance = 0; glance < 5; ++glance) {
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << "glance " << glance;
      pilot.Wait(0.2f);
    }
  }
}

TEST(RadozediziDozedure, MoneyIsWrittenInPoundsWithTwoFiguresOfPence) {
  EXPECT_EQ(Money(405), "4.05");
  EXPECT_EQ(Money(2000), "20.00");
  EXPECT_EQ(MoneyQuestion("How much is XX1.YY1 + XX2.YY2?", 0, 525), "How much is 0.00 + 5.25?");
  EXPECT_EQ(MoneyQuestion("XX1.YY1 - XX2.YY2", 2000, 900), "20.00 - 9.00");
}

/// A French child reads "£20.00" as two thousand pounds: the amounts shown take the language's decimal comma, and so
/// does the mark between the wheels the answer is set on.
TEST(RadozediziDozedure, AmountsAreWrittenWithTheDecimalMarkOfThePupilsLanguage) {
  for (const auto& [language, purse, mark] : {std::tuple{kEnglish, "£20.00", "."}, {kFrench, "£20,00", ","}}) {
    Pilot pilot;
    pilot.Open(kScene, [language = language] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    EXPECT_EQ(pilot.Read("Purse"), purse) << language;
    EXPECT_TRUE(pilot.Sees(mark)) << language;
    EXPECT_TRUE(pilot.Sees(language == kEnglish ? "£1.50" : "£1,50")) << language;
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The defence with the bow is Vorby's companion, and her shop card and the tips that say where she goes call her by
/// her name in every language.
TEST(RadozediziDozedure, TheCompanionsDefenceIsCalledYunnaInEveryLanguage) {
  for (const auto& [language, name, stem] : {std::tuple{kEnglish, "Yunna", "Yunna"},
                                             {kSpanish, "Yunna", "Yunna"},
                                             {kTurkish, "Yunna", "Yunna"},
                                             {kArabic, "يونا", "يونا"},
                                             {kRussian, "Юнна", "Юнн"},
                                             {kVietnamese, "Yunna", "Yunna"}}) {
    Pilot pilot;
    pilot.Open(kScene, [language = language] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    EXPECT_EQ(SceneText(0, kDefences[1].nameParagraph), name) << language;
    EXPECT_TRUE(pilot.Sees(name)) << language;
    for (const int tip : {17, 24}) EXPECT_NE(SceneText(0, tip).find(stem), std::string::npos) << language << " " << tip;
  }
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::zudezodez::radozedizi_dozedure
