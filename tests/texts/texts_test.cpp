/*
 * Checks the texts of the game from their tables to what a pupil sees or hears: lookup by file and
 * paragraph, the fall back to English, French and Arabic wording, labels that follow the language,
 * spoken text and number words, besides rounding, colours and smoothed lines. Several tests mount
 * small tab-separated tables, pick a language through TextReader::ChangeLanguage and compare what
 * comes back. The order matters, since lookups such as TableText take no language of their own.
 * Tests built on the fixture share its Game table and must leave no logged error behind.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/hooks.h"
#include "engine/text/label.h"
#include "service/catalogues.h"
#include "texts/number_words.h"
#include "texts/speech_text.h"
#include "texts/text_manager.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"
#include "texts/utilities.h"
#include "texts/wording.h"

namespace vorby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Texts : public testing::Test {
 protected:
  // run_ is a member, so the runtime is up before this body mounts the table. The cells differ on
  // purpose: French "" in paragraph 1 is a text written as empty, the bare cell in paragraph 2 is
  // a missing translation, and the row "2" gives a file without lines, while file 1 is absent.
  Texts() {
    resources::Mount("texts/tables/Game.tsv",
                     "file\tparagraph\tEnglish\tFrench\n"
                     "0\t0\t one \\ntwo\tun\n"
                     "0\t1\tMeso\t\"\"\n"
                     "0\t2\tgem\t\n"
                     "0\t3\t7 + __ = 10\\nno gap\\n_ - 1 = 4\n"
                     "2\n");
  }
  // A test that provokes an error has to take it from the log in its own body, or it fails here.
  void TearDown() override { EXPECT_THAT(log::TakeErrors(), IsEmpty()); }

  Runtime run_;
};

TEST_F(Texts, AnAbsentFileAnEmptyFileAndAnEmptyTextDiffer) {
  EXPECT_EQ(TableText("Game", 0, 0), " one \ntwo");
  TextReader::ChangeLanguage(kFrench);
  // The pair of quotes counts as a translation, so the English "Meso" does not step in.
  EXPECT_EQ(TableText("Game", 0, 1), "");
  EXPECT_EQ(TableText("Game", 1, 0), "There is no such text file!");
  EXPECT_EQ(TableText("Game", 2, 0), "There is no such text line!");
  EXPECT_EQ(TableText("Game", 0, -1), "There is no such text line!");
}

TEST(MenuWords, EachIsWrittenInEveryLanguage) {
  Runtime run;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    // The loop ends at TryAgain2, so a word numbered above it would not be checked.
    for (int word = 0; word <= static_cast<int>(MenuWord::TryAgain2); ++word) {
      EXPECT_NE(Trim(MenuText(static_cast<MenuWord>(word))), "") << kLanguages[language].id << " word " << word;
    }
  }
  TextReader::ChangeLanguage(kRiverPlate);
  EXPECT_EQ(MenuText(MenuWord::AchievementUnlocked), "¡Logro desbloqueado!");
  TextReader::ChangeLanguage(kEnglish);
}

TEST_F(Texts, WhatIsNotTranslatedIsEnglish) {
  // French has an empty cell here, Arabic has no column at all, and the last two numbers go in as
  // they are; each case must end in the English cell.
  for (const int language : {kFrench, kArabic, 9, -1}) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(TableText("Game", 0, 2), "gem");
  }
}

TEST_F(Texts, ALevelsDescriptionIsEnglishWhereItsTranslationIsMissingOrWasWrittenForOtherWords) {
  // A cell holds the level's id, a bar and the description. French has nothing after the bar for
  // Lvl_y and Russian has a bare cell for Lvl_x; both count as missing.
  resources::Mount("texts/tables/LevelDescriptions.tsv",
                   "file\tparagraph\tEnglish\tFrench\tRussian\n"
                   "0\t0\tLvl_x|Sort the metal.\tLvl_x|Trie le métal.\t\n"
                   "0\t1\tLvl_y|Cut the fruit.\tLvl_y|\tLvl_y|Режь фрукты.\n");
  TextReader::ChangeLanguage(kFrench);
  EXPECT_EQ(LevelDescription("Lvl_x", "Sort the metal."), "Trie le métal.");
  // The words passed in no longer match the English cell, so the French made for the old words is
  // passed over and the new English is returned.
  EXPECT_EQ(LevelDescription("Lvl_x", "Sort the metal into bins."), "Sort the metal into bins.");
  EXPECT_EQ(LevelDescription("Lvl_y", "Cut the fruit."), "Cut the fruit.");
  EXPECT_EQ(LevelDescription("Lvl_z", "Fly."), "Fly.");
  TextReader::ChangeLanguage(kRussian);
  EXPECT_EQ(LevelDescription("Lvl_x", "Sort the metal."), "Sort the metal.");
  EXPECT_EQ(LevelDescription("Lvl_y", "Cut the fruit."), "Режь фрукты.");
}

TEST_F(Texts, ALaterStageSaysItsStageInThePupilsWordsAndFirstInArabicAfterALatinName) {
  TextReader::ChangeLanguage(kFrench);
  // French keeps a space that does not break before the colon, so the colon never starts a line.
  EXPECT_EQ(LevelTitle("Lvl_none", "Vuru Ri Zev: Stage 2"), "Vuru Ri Zev\u00A0: étape 2");
  EXPECT_EQ(Labelled("Trier les écrous", "Étape 4"), "Trier les écrous\u00A0: Étape 4");
  TextReader::ChangeLanguage(kArabic);
  // A line that began with the Latin name would run from left to right, with the stage on the wrong side.
  EXPECT_EQ(LevelTitle("Lvl_none", "Vuru Ri Zev: Stage 2"), "المرحلة 2: Vuru Ri Zev");
  // The name is in Arabic itself, so it stays in front and only the stage is translated.
  EXPECT_EQ(LevelTitle("Lvl_none", "غوص التخمين: Stage 2"), "غوص التخمين: المرحلة 2");
  EXPECT_EQ(LevelTitle("Lvl_none", "Vuru Ri Zev"), "Vuru Ri Zev");
  // A game whose English name is translated takes its Arabic name after the stage that was put first.
  EXPECT_EQ(LevelTitle("Lvl_f03_4", Labelled(MenuText(MenuWord::Stage4), "Sorting Nuts")), "المرحلة 4: ترتيب الصواميل");
  // The name differs from the English one on record, so the whole title stays English, its stage
  // included.
  EXPECT_EQ(LevelTitle("Lvl_f03_4", "Stage 4: Sorting Nuts and bolts"), "Stage 4: Sorting Nuts and bolts");
  TextReader::ChangeLanguage(kEnglish);
}

TEST_F(Texts, AFrenchColonSemicolonOrMarkKeepsToTheLineOfTheWordBeforeIt) {
  // The first row has plain spaces before its signs, two of them before the "!", and each run
  // becomes one space that does not break. In the second, 12:00 and {}:{} have no space to
  // replace, and the space already right is not doubled.
  resources::Mount("texts/tables/Signs.tsv",
                   "file\tparagraph\tEnglish\tFrench\n"
                   "0\t0\tCareful: ready? Go!\tAttention : prêt ? Partez  !\n"
                   "0\t1\tAt 12:00; {}:{}\tÀ 12:00\u00A0; {}:{}\n");
  TextReader::ChangeLanguage(kFrench);
  EXPECT_EQ(TableText("Signs", 0, 0), "Attention\u00A0: prêt\u00A0? Partez\u00A0!");
  EXPECT_EQ(TableText("Signs", 0, 1), "À 12:00\u00A0; {}:{}");
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_EQ(TableText("Signs", 0, 0), "Careful: ready? Go!");
}

TEST(Wording, FrenchDropsTheVowelOfDeAndQueBeforeAVowelButNotBeforeANumber) {
  // Whole words decide: "de un" stays because it is a number, yet "de unités" is elided. "huit",
  // "onze" and "hiboux" keep the full "de" as well, and a capital survives, as in "D'œufs".
  constexpr std::pair<const char*, const char*> kElided[] = {
      {"Il y a plus de éléphants que de girafes.", "Il y a plus d'éléphants que de girafes."},
      {"Combien de arbres ? De œufs ? Plus que elle.", "Combien d'arbres ? D'œufs ? Plus qu'elle."},
      {"La différence est de un, de onze, de huit.", "La différence est de un, de onze, de huit."},
      {"Une idée de hiboux, de unités", "Une idée de hiboux, d'unités"},
  };
  for (const auto& [filled, elided] : kElided) EXPECT_EQ(WithElidedVowels(kFrench, filled), elided) << filled;
  EXPECT_EQ(WithElidedVowels(kSpanish, "más de once"), "más de once");
}

TEST(LevelDescriptions, EveryLevelIsDescribedInEveryLanguage) {
  const Runtime run;
  const std::vector<Levels> levels = catalogues::GetLevelsInfo();
  // With no levels the loops below would pass without checking anything.
  ASSERT_FALSE(levels.empty());
  // LevelDescription hands back the English it was given when a translation is missing or stale,
  // so an equal result means a gap. Starting at 1 leaves out English, where the two are equal by
  // right.
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    for (const Levels& level : levels) {
      EXPECT_NE(LevelDescription(level.id, level.description), level.description)
          << level.id << " in " << kLanguages[language].id;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST_F(Texts, ATableCanBeCutFromAnother) {
  resources::Mount("texts/tables/Stage.tsv",
                   "file\tparagraph\tEnglish\n4\t1\t@Game 0 0-2\n4\t2\tChanged\n6\t0\t@Game 0 2-9\n");
  const GenericStorage::Files& files = GenericStorage::Named("Stage").GetTextStorage(kFrench);
  EXPECT_THAT(*files.back(), ElementsAre("", "un", "Changed", "gem"));
  EXPECT_THAT(log::TakeErrors(), ElementsAre(HasSubstr("Stage, line 4")));
}

TEST_F(Texts, ATableIsKeptWhileScenesNameItAndReadAgainAfterAScene) {
  EXPECT_EQ(TableText("Game", 0, 2), "gem");
  // The new content must not show yet, because the table already read is still held.
  resources::Mount("texts/tables/Game.tsv", "file\tparagraph\tEnglish\n0\t2\tjewel\n");
  RunHooks(Phase::SceneChange);
  EXPECT_EQ(TableText("Game", 0, 2), "gem") << "named in the scene gone, so kept";
  // The lookup just above named the table again, so the first of these changes still keeps it; no
  // lookup comes between the two, so the second lets it go.
  RunHooks(Phase::SceneChange);
  RunHooks(Phase::SceneChange);
  EXPECT_EQ(TableText("Game", 0, 2), "jewel") << "a scene named it not, so it was let go";
}

TEST_F(Texts, ChangingLanguageRefillsHiddenLabelsButNotCustomOnes) {
  MainCamera()->Add<TextReader>("Game");
  const auto hidden = AddLabel({}, "", {}), menu = AddLabel({}, "", {}), custom = AddLabel({}, "Mine", {});
  ShowText(hidden, 0, 0);
  ShowMenuWord(menu, MenuWord::Background);
  custom->Add<GetText>()->CUSTOM = true;
  // The step runs while the labels are active, and one is hidden only afterwards, so the language
  // change has to reach a label that is already switched off.
  run_.Step();
  hidden->SetActive(false);
  TextReader::ChangeLanguage(kFrench);
  EXPECT_EQ(hidden->text, "un");
  EXPECT_EQ(menu->text, "Arrière-plan");
  EXPECT_EQ(custom->text, "Mine");
}

TEST_F(Texts, AnswersCoverTheGapsWithoutStretchingWhatTheyShow) {
  MainCamera()->Add<TextReader>("Game");
  const auto label = AddLabel({}, "", {10, 5}, {.size = 10});
  const auto first = NewObject({}, "First"), second = NewObject({}, "Second"), shown = NewObject(first, "Shown");
  ShowText(label, 0, 3)->answers = {first, second};
  run_.Step();
  // Character 4 of "7 + __ = 10" is the first of two underscores. Its right edge is therefore the
  // middle of the gap, and twice its width is the gap's width. The label stands at x = 10, hence
  // the offset.
  const Rect underscore = label->CharacterBounds(4);
  EXPECT_NEAR(first->position().x, 10 + underscore.max.x, 0.05);
  EXPECT_NEAR(first->localScale().x, 2 * underscore.size().x, 0.05);
  // The answer is stretched to the gap, so its child must be scaled the other way to keep its own
  // size.
  EXPECT_NEAR(shown->worldScale().x, 1, 0.001);
  // The second gap is two lines below the first, past the line without one: 2 × 1.25 = 2.5.
  EXPECT_NEAR(first->position().y - second->position().y, 2.5, 0.001);
}

TEST_F(Texts, LanguageLinesAreFoundByBlockAndAMissingOneIsEmpty) {
  // The row without a number becomes 90001, the first of file 900. The table is mounted for
  // English alone, yet its lines are found while French is chosen.
  resources::Mount("texts/English/900.tsv", "\tFirst\tone\\ntwo\n90100\tLast\tend\n");
  TextReader::ChangeLanguage(kFrench);
  EXPECT_EQ(TextManager::GetText(90001), "one\ntwo");
  EXPECT_EQ(TextManager::GetText(90100), "end");
  for (const int missing : {0, 90002, 90101}) {
    EXPECT_EQ(TextManager::GetText(missing), "");
    // Taking the errors inside the loop shows that each miss logs exactly one and leaves none for
    // TearDown.
    EXPECT_THAT(log::TakeErrors(), ElementsAre(HasSubstr("no language line")));
  }
}

TEST_F(Texts, SignsAndUnitsAreSpokenAsWords) {
  // Context decides the reading: "x" is "times" between spaces but stays in "3x", and "?" is
  // "what" after an equals sign but ends a question elsewhere. Zero pounds or zero pence go
  // unsaid. In Algebra "2m" is no length, and Literacy text is left alone.
  const std::tuple<TextType, const char*, const char*> cases[] = {
      {TextType::Numeracy, "8 ÷ 2 = ?", "8 divided by 2 equals what"},
      {TextType::Numeracy, "3x 3 x 4+1", "3x 3 times 4 plus 1"},
      {TextType::Numeracy, "Is 1 3/4 km more than 12CM?", "Is 1 and 3 quarters kilometres more than 12 centimetres?"},
      {TextType::Numeracy, "£1, £3.05, £0.50 or £1,200.00?",
       "1 pound, 3 pounds and 5 pence, 50 pence or 1,200 pounds?"},
      {TextType::Numeracy, "It costs $2.35.", "It costs 2 dollars and 35¢."},
      {TextType::Algebra, "x - 2m", "x minus 2m"},
      {TextType::Literacy, "8 ÷ 2", "8 ÷ 2"},
  };
  for (const auto& [type, written, spoken] : cases)
    EXPECT_EQ(AudioTextReplacerStatic::ReplaceText(written, type), spoken);
}

TEST_F(Texts, NumbersInWords) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "zero"},
      {15, "fifteen"},
      {70, "seventy"},
      {110, "one hundred and ten"},
      {-37, "minus thirty-seven"},
      {1234, "one thousand two hundred and thirty-four"},
      {100'100, "one hundred thousand one hundred"},
      {2'000'000'000, "two billion"},
  };
  for (const auto& [number, words] : cases) EXPECT_EQ(Utilities::ToWords(number), words);

  // The last argument shifts the paragraph: 42 + 5 = 47. The sign is taken off first and spoken as
  // "minus".
  resources::Mount("texts/tables/Race.tsv", "file\tparagraph\tEnglish\n0\t47\tForty-Two\n");
  EXPECT_EQ(NumberWords::NumberToWords(-42, *MainCamera()->Add<TextReader>("Race"), 5), "minus Forty-Two");
}

TEST(Utilities, RoundsAndReadsColours) {
  // Whole-number ties go up, towards the larger number: 45 gives 50 and -15 gives -10. The float
  // version below sends ties to the even digit instead, so 0.125 gives 0.12.
  for (const auto& [value, rounded] : {std::pair{45, 50}, {44, 40}, {-14, -10}, {-15, -10}, {-16, -20}}) {
    EXPECT_EQ(Utilities::Round(value, 10), rounded);
  }
  EXPECT_THROW(Utilities::Round(5, 15), std::out_of_range);
  EXPECT_EQ(Utilities::Round(-2.5f, 0), -2);
  EXPECT_FLOAT_EQ(Utilities::Round(0.125f, 2), 0.12f);
  EXPECT_EQ(Utilities::HexToColor("#FF000080"), Hex(0xFF0000, 128 / 255.f));
  EXPECT_EQ(Utilities::ColorToHex(Utilities::HexToColor("0x0a66ff")), "0A66FF");
  EXPECT_THROW(Utilities::HexToColor("orange"), std::invalid_argument);
}

TEST(Utilities, ASmoothLinePassesThroughItsPointsAndRoundsTheCorner) {
  const std::vector<Vec3> corner{{0, 0}, {1, 0}, {1, 1}};
  const std::vector<Vec3> curve = LineSmoother::SmoothLine(corner, 0.3f);
  // Two sides of length 1, cut into three pieces each, make 2 × 3 + 1 = 7 points, with the corner
  // at index 3. The assertion also guards the indexing below.
  ASSERT_EQ(curve.size(), 7u);
  EXPECT_EQ(curve[3], corner[1]);
  // The curve swings slightly outside the corner on both sides of it: below the first side before,
  // and right of the second after.
  EXPECT_LT(curve[2].y, 0);
  EXPECT_GT(curve[4].x, 1);
}

}  // namespace
}  // namespace vorby
