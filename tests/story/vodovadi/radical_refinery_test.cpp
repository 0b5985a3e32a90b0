/*
 * Plays the refinery level through a Pilot that taps, types and drags as a child would, and checks
 * the rounding, difficulty and text tables behind it. The helpers Rounded and Recycle stand for a
 * child who makes no mistakes; the tests of play combine them or leave one out to see what each
 * event does to the score. Play starts with a tap on "Play", after which tests wait for what they
 * need, since drops arrive in game time. The text tests switch the current language as they go, so
 * the order in which they read tables matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/developer_build.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/minigame/generic_settings.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/expected_texts.h"
#include "story/vodovadi/radical_refinery/controller.h"
#include "story/vodovadi/radical_refinery/rounding.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::vodovadi::radical_refinery {
namespace {

using testing::IsEmpty;

constexpr char kScene[] = "Levels/Vodovadi/RadicalRefinery/Stage1";

TEST(RadicalRefinery, DecimalsRoundHalvesUpAndTheirWholePartsGrowFromAHundredPoints) {
  // Decimals are held as whole tenths: 45 is 4.5 and goes up to 5, 44 is 4.4 and goes down to 4,
  // and 988 is 98.8 and gives 99.
  const struct { int tenths, answer; } roundings[] = {{45, 5}, {44, 4}, {988, 99}, {11, 1}, {18, 2}, {985, 99}};
  for (const auto& c : roundings) EXPECT_EQ(Scrap{c.tenths}.answer(), c.answer) << c.tenths;
  EXPECT_EQ(ScrapLabel({73}), "7.3");
  EXPECT_EQ(ScrapLabel({985}, ","), "98,5");

  RandomSource random(3);
  for (const int score : {0, 99, 100, 101, 750}) {
    // The largest whole part among the draws shows which range is in use; the scores 99, 100 and
    // 101 straddle the point where it widens.
    int largest = 0;
    for (int draw = 0; draw < 400; ++draw) {
      const Scrap scrap = NewScrap(score, random);
      EXPECT_GE(scrap.tenths / 10, 1);
      EXPECT_GE(scrap.tenths % 10, 1);
      EXPECT_LE(scrap.tenths % 10, 8) << "never .0 or .9";
      largest = std::max(largest, scrap.tenths / 10);
    }
    if (score < 100) EXPECT_LE(largest, 8) << score;
    // At exactly 100 points too, the whole part comes from the wider range.
    if (score >= 100) EXPECT_GT(largest, 8) << score;
    // With 98 as the highest whole part, even 98.8 rounds to 99, so an answer has at most two
    // digits.
    EXPECT_LE(largest, 98);
  }
}

TEST(RadicalRefinery, DropsComeFasterAsTheScoreGrowsAndBarrelsNeitherStayAwayNorCrowdIn) {
  const struct {
    int score;
    float gap;
  } gaps[] = {{0, 8}, {100, 7}, {590, 2.1f}, {600, 2.5f}, {1200, 2.5f}};
  // The first three rows follow 8 - score / 100, so 590 gives 8 - 5.9 = 2.1. From 600 the gap is a
  // flat 2.5, which means it goes up slightly there and does not simply shrink with the score.
  for (const auto& c : gaps) EXPECT_NEAR(DropGap(c.score), c.gap, 1e-5f) << c.score;
  EXPECT_FLOAT_EQ(BeltSpeed(2, 300), 2.2f);
  // Pins the number itself, because the test of a wrong answer below uses the constant and would
  // follow a change to it.
  EXPECT_EQ(kWrongCost, 12);

  RandomSource random(9);
  ToxicOdds odds(30);
  int barrels = 0, cubesInARow = 0, longest = 0;
  for (int drop = 0; drop < 1000; ++drop) {
    const bool toxic = odds.NextIsToxic(random);
    barrels += toxic;
    // Counts cubes since the last barrel and starts again at each barrel, so longest ends as the
    // longest run without one.
    cubesInARow = toxic ? 0 : cubesInARow + 1;
    longest = std::max(longest, cubesInARow);
  }
  // A broad band, from a fifth to a half of the thousand drops, since the draws are random and
  // only gross drift should fail.
  EXPECT_GT(barrels, 200);
  EXPECT_LT(barrels, 500);
  EXPECT_LE(longest, 6) << "the chance passes every roll after six cubes at most";
}

/// The decimal in the machine's question, worked out to the nearest whole number: "What is 7.3 rounded to the nearest
/// whole number?" gives 7.
std::string Rounded(std::string question) {
  // The match points into the string it searched, so question must outlive it; the parameter does.
  std::smatch match;
  // Takes a point or a comma, as the mark depends on the language. If no decimal is found, this
  // records a failure and the stoi below throws on the empty match.
  EXPECT_TRUE(std::regex_search(question, match, std::regex(R"((\d+)[.,](\d))"))) << question;
  const int whole = std::stoi(match[1]), tenths = std::stoi(match[2]);
  return std::to_string(tenths >= 5 ? whole + 1 : whole);
}

/// Drags every barrel on the belt into the recycling.
void Recycle(Pilot& pilot) {
  // Handles at most three barrels a call, so the caller gets back to the machine's question.
  for (int tries = 0; tries < 3; ++tries) {
    const Ref<Object> barrel = Find("Toxic(Clone)");
    // A barrel above this height is left for a later call, so callers must call this repeatedly.
    if (!barrel || pilot.Where(barrel).y > 8) return;  // none, or still falling
    pilot.Drag(barrel, Find("Recycling"), 0.3f);
    pilot.Wait(0.1f);
  }
}

// The first cube is in the machine as play begins, its question and the keys to answer it in sight at once.
TEST(RadicalRefinery, TheFirstCubeIsInTheMachineWithItsQuestionAndKeysAsPlayBegins) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  EXPECT_TRUE(pilot.Sees("rounded to the nearest whole number?"));
  EXPECT_TRUE(pilot.CanTap("Submit"));
}

TEST(RadicalRefinery, RoundingEveryCubeAndRecyclingEveryBarrelEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  int answered = 0;
  // Each quarter of a second clears barrels first and then answers the cube in the machine, if
  // there is one; only the end of the game stops the loop.
  while (!pilot.GameOver()) {
    Recycle(pilot);
    if (pilot.Sees("rounded to the nearest whole number?")) {
      pilot.Type(Rounded(pilot.Read("QuestionText")));
      pilot.Key("return");
      ++answered;
    }
    pilot.Wait(0.25f);
  }
  // Puts the score in the test report, where it can be read even when the checks pass.
  RecordProperty("score", pilot.Score());
  EXPECT_GE(answered, 25);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f10")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f10"));
}

TEST(RadicalRefinery, ABarrelLetGoInTheRecyclingAfterTheTimeHasRunOutEarnsNothing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Waiting for a barrel, untouched, the game may pause itself; the child goes on.
  const auto onTheBelt = [&] {
    const Ref<Object> barrel = Find("Toxic(Clone)");
    // The null check comes first, so that Where is asked only about a barrel that exists.
    return barrel && pilot.Where(barrel).y <= 8;
  };
  // Waits at most 240 half seconds, two minutes of play. The loop can also end without a barrel,
  // hence the ASSERT before one is pressed.
  for (int waits = 0; waits < 240 && !onTheBelt(); ++waits) {
    if (pilot.CanTap("Continue")) pilot.Tap("Continue");
    pilot.Wait(0.5f);
  }
  ASSERT_TRUE(onTheBelt());
  // Press, move and release are separate steps here, unlike in Recycle, so that the time can run
  // out while the barrel is still held over the recycling.
  pilot.Press(pilot.Where(Find("Toxic(Clone)")));
  pilot.MoveTo(pilot.Where(Find("Recycling")), 0.3f);
  GenericSettings::Current()->timeCount = 0.01f;
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 2);
  // Read after the game has ended but before the release, so any points given for the late drop
  // would show as a difference.
  const int ended = pilot.Score();
  pilot.Release();
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), ended);
  // The page may write a typographic minus, whereas to_string writes a hyphen; without the
  // replacement a negative score would not match.
  EXPECT_EQ(Replace(pilot.Read("EndScore"), "−", "-"), std::to_string(ended)) << "the end page shows the score kept";
}

TEST(RadicalRefinery, KeyTDropsABarrelAndKeySACubeInADevelopersBuildOnly) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const auto count = [](DropperObject::Type type) {
    const auto drops = FindAll<DropperObject>();
    return std::count_if(drops.begin(), drops.end(), [&](const auto& drop) { return drop->type == type; });
  };
  for (const auto& [key, type] : {std::pair{"t", DropperObject::Type::Toxic}, {"s", DropperObject::Type::Scrap}}) {
    // The game drops things by itself too, so the test compares counts just before and just after
    // the key, with only a short wait between.
    const auto before = count(type);
    pilot.Key(key);
    pilot.Wait(0.02f);
    // The expected change follows the build: one new drop where developer keys are on, none
    // elsewhere, so the test holds in both.
    EXPECT_EQ(count(type) - before, kDeveloperKeys ? 1 : 0) << key;
  }
}

TEST(RadicalRefinery, AWrongRoundingLosesHalfTheRightPointsAndABarrelLeftOnTheBeltExplodes) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return pilot.Sees("rounded to the nearest whole number?"); }, 20);
  const std::string right = Rounded(pilot.Read("QuestionText"));
  // Certain to be wrong: "1" is typed unless the right answer is 1, and then "10".
  pilot.Type(right == "1" ? "10" : "1");
  pilot.Key("return");
  pilot.Wait(0.5f);
  // The score starts at nought and may go below it, here to -12.
  EXPECT_EQ(pilot.Score(), -kWrongCost);
  EXPECT_FALSE(pilot.Sees("rounded to the nearest whole number?")) << "the cube is gone and the machine free";

  // Left alone, every barrel reaches the machine and costs 10; nothing else is answered.
  int score = pilot.Score();
  // Stops at the first change of score that is not from an answer. Cubes are answered inside the
  // loop and score is read again after each, so what remains is a barrel's cost.
  for (int second = 0; second < 90 && pilot.Score() == score; ++second) {
    if (pilot.Sees("rounded to the nearest whole number?")) {
      pilot.Type(Rounded(pilot.Read("QuestionText")));
      pilot.Key("return");
      // Gives the points time to arrive before the score is read; read too early, they would look
      // like an explosion on the next round.
      pilot.Wait(0.3f);
      score = pilot.Score();
    }
    pilot.Wait(1);
  }
  EXPECT_EQ(pilot.Score(), score - kExplodeCost);
}

TEST(RadicalRefinery, TheTextsTeachRoundingUpAndDownInEveryLanguage) {
  Pilot pilot;
  // Changes the current language as a side effect and leaves it changed, so the English rows are
  // fetched once, before the loop.
  const auto rows = [](int language) {
    TextReader::ChangeLanguage(language);
    return TextReader("Vodovadi/RefiningScrap").GetFile(0);
  };
  const std::vector<std::string> english = rows(kEnglish);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> texts = rows(language);
    // An ASSERT, because the checks below index rows up to 121.
    ASSERT_EQ(texts.size(), 122u);
    EXPECT_EQ(Split(texts[1], "\n\n").size(), 2u);
    for (int row = 2; row < 122; ++row) EXPECT_FALSE(Contains(texts[row], "\n")) << row;
    if (language != kEnglish) {
      // Only these rows must differ from the English.
      for (const int row : {1, 3, 4, 5, 6, 7, 8, 117, 118, 119, 121}) EXPECT_NE(texts[row], english[row]) << row;
    }
  }
  ExpectSpainsRowsAreTheRiverPlatesInTu(rows(kSpanish), rows(kRiverPlate));
  // Number words sit 17 rows after their number: 21 is at row 38 and 99 at row 116. By the same
  // count ten is at row 27, and row 12 must repeat it.
  EXPECT_EQ(english[38], "Twenty-One");
  EXPECT_EQ(english[116], "Ninety-Nine");
  EXPECT_EQ(english[12], english[27]);
  EXPECT_EQ(english[117], "You round .5 and above up to the next whole number.");
  EXPECT_EQ(english[118], "You round anything below .5 down to the whole number below.");
  for (int language : {kArabic, kVietnamese}) {
    // The language is set in the callback handed to Open, so each pass starts the scene afresh in
    // its own language.
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    pilot.WaitUntil([&] { return pilot.CanTap("Submit"); }, 20);
    // The decimal with the language's own mark: the point in Arabic, the comma in Vietnamese.
    const std::string asked = pilot.Read("QuestionText");
    EXPECT_TRUE(std::regex_search(asked, std::regex(language == kArabic ? R"(\d\.\d)" : R"(\d,\d)"))) << asked;
    // Checked both ways, so a question that showed the number once with each mark would fail too.
    EXPECT_FALSE(std::regex_search(asked, std::regex(language == kArabic ? R"(\d,\d)" : R"(\d\.\d)"))) << asked;
    EXPECT_THAT(LabelFaults(pilot), IsEmpty());
  }
}

TEST(RadicalRefinery, TheStageTableHoldsItsSixFilesInBothLanguages) {
  constexpr char kStage[] = "VodovadiRefineryStage1";
  // Each row gives language, table, file, paragraph and expected text. In file 8 the paragraph
  // index is the number itself, so 21 holds "Twenty-One", with no offset as in the other table.
  story::ExpectTexts({{kEnglish, kStage, 0, 0, "Mission Log 1"},
                      {kEnglish, kStage, 2, 4, "Enter your answer into the keypad and then press the green button."},
                      {kRiverPlate, kStage, 2, 4, "Enter your answer into the keypad and then press the green button."},
                      {kRiverPlate, kStage, 4, 1, "What is"},
                      {kEnglish, kStage, 6, 0, "Ten"},
                      {kEnglish, kStage, 8, 0, "Zero"},
                      {kEnglish, kStage, 8, 10, "Ten"},
                      {kEnglish, kStage, 8, 21, "Twenty-One"},
                      {kEnglish, kStage, 8, 90, "Ninety"},
                      {kRiverPlate, kStage, 8, 99, "Ninety-Nine"},
                      {kEnglish, kStage, 10, 0, "You round .5 and above up to the next whole number."}});
  Pilot pilot;
  for (const int language : {kEnglish, kRiverPlate}) {
    TextReader::ChangeLanguage(language);
    const TextReader stage(kStage);
    // Pairs of file and paragraph count. Files 1 and 3 must be empty, and file 8 has 100
    // paragraphs for the numbers 0 to 99.
    const std::pair<int, size_t> files[] = {{0, 4}, {1, 0}, {2, 5}, {3, 0}, {4, 3}, {6, 5}, {8, 100}, {10, 3}};
    for (const auto& [file, paragraphs] : files) EXPECT_EQ(stage.GetFile(file).size(), paragraphs) << file;
    const std::string story = stage.GetFile(0).at(1);
    // The line breaks differ between the two languages, 2 against 6, so this also shows that the
    // story was read in the language just set.
    EXPECT_EQ(std::count(story.begin(), story.end(), '\n'), language == kEnglish ? 2 : 6);
  }
}

}  // namespace
}  // namespace vorby::vodovadi::radical_refinery
