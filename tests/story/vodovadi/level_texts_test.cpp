// The text tables of Beam Bedlum, Comparison Scrapyard and Core Catastrophe, in nine languages.
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::vodovadi {
namespace {

// Checks the levels' text tables one language at a time: how many rows each has, which are blank,
// which numbers and markers the words must keep, and which rows must differ from English. A test
// takes the English rows through Rows first, then loops over the languages and holds each table
// against that copy. Rows leaves the reader's language changed, so later reads depend on the call
// before them. Row counts are checked before rows are indexed, and the trace names the language in
// a failure. Spain's rows are also held against the River Plate's in most of the tests.
constexpr int kRiverPlate = 1, kSpanish = 2, kRussian = 6, kVietnamese = 7;

/// File 0 of a level's table, in that language.
std::vector<std::string> Rows(const char* level, int language) {
  // The language is a static setting of TextReader, so it must be set before the read, and it
  // stays set after the return.
  TextReader::ChangeLanguage(language);
  return TextReader(level).GetFile(0);
}

TEST(BeamBedlumTexts, EveryLanguageHasEveryRowAndItsOwnFireButton) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/BeamBedlum", kEnglish);
  // Indexed by language number, so the order must follow kLanguages: 1 and 2 are the two Spanish
  // tables and 6 is Russian. A new language needs an entry here too, or the lookup runs past the
  // end.
  const char* fire[] = {"Fire", "Fuego", "Fuego", "Ateş", "إطلاق النار", "Tirer", "Огонь", "Bắn", "Fogo"};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/BeamBedlum", language);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[13], fire[language]);
    EXPECT_NE(rows[1].find("\n\n"), std::string::npos);
    // Comparing two bools checks both directions: languages 4 and 6, which have their own scripts,
    // must not keep the Latin spelling, and the others must keep it.
    EXPECT_EQ(rows[4] == "Vodovadi", language != 4 && language != 6);
    if (language != kEnglish) {
      // Rows 0 and 13 are pinned above for each language, and row 4 has its own rule, so they stay
      // out of this comparison.
      for (int row = 1; row <= 12; ++row) {
        if (row != 4) EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
      }
    }
  }
  // The River Plate's questions would otherwise be empty: it reads Spain's, in "vos".
  ExpectSpainsRowsAreTheRiverPlatesInTu(Rows("Vodovadi/BeamBedlum", kSpanish),
                                        Rows("Vodovadi/BeamBedlum", kRiverPlate));
  EXPECT_EQ(english[2], "Work fast: if the blue bar reaches the gems you will lose!");
}

TEST(ComparisonScrapyardTexts, EveryLanguageHasEveryRowTheSymbolsAndTheExamplesNumbers) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/ComparisonScrapyard", kEnglish);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/ComparisonScrapyard", language);
    ASSERT_EQ(rows.size(), 70u);
    for (int blank : {10, 36}) EXPECT_EQ(rows[blank], "") << blank;
    // The equal sign's card teaches "=", not another sign.
    const char* signs[] = {">", "<", "="};
    // A card's sign is the first character of its first line: row 13 in English is "=\nEqual to",
    // which gives "=". One byte is enough for substr because the three signs are ASCII.
    for (int card = 0; card < 3; ++card) {
      EXPECT_EQ(Split(rows[11 + card], "\n").at(0).substr(0, 1), signs[card]) << 11 + card;
    }
    // The three rows are joined before the search, so a translation may put a number in whichever
    // of them suits its sentence. The numbers are matched with a decimal point, in languages that
    // write a comma as well.
    for (const char* number : {"10.76", "10.74", "14.32", "14.98", "7.58"}) {
      EXPECT_NE((rows[17] + rows[18] + rows[19]).find(number), std::string::npos) << number;
    }
    EXPECT_EQ(rows[0].back(), ':');
    EXPECT_NE(rows[1].find("\n\n"), std::string::npos);
    // These nineteen rows must match English, except that Russian has to change every one of them
    // and Vietnamese row 49 alone. A Russian row left as in English therefore fails too.
    for (int letter = 37; letter <= 55; ++letter) {
      const bool own = language == kRussian || (language == kVietnamese && letter == 49);
      EXPECT_EQ(rows[letter] == english[letter], !own) << letter;
    }
    if (language != kEnglish) {
      for (int row : {0, 1, 3, 14, 20, 29, 57, 58, 59, 60, 63, 64, 67, 68}) {
        EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
      }
    }
  }
  const std::vector<std::string> spanish = Rows("Vodovadi/ComparisonScrapyard", kSpanish),
                                 riverPlate = Rows("Vodovadi/ComparisonScrapyard", kRiverPlate);
  ExpectSpainsRowsAreTheRiverPlatesInTu(spanish, riverPlate, {0, 1, 9, 14});
  EXPECT_EQ(english[13], "=\nEqual to");
  EXPECT_EQ(english[57], "Can you order the boxes?");
}

TEST(CoreCatastropheTexts, EveryLanguageHasEveryRowWithTheSameLineBreaks) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/CoreCatastrophe", kEnglish);
  const auto breaks = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/CoreCatastrophe", language);
    ASSERT_EQ(rows.size(), 25u);
    for (int blank : {9, 19}) EXPECT_EQ(rows[blank], "") << blank;
    // Only the number of breaks is compared, not their place: a row with two in English needs two
    // in each language, wherever the words wrap.
    for (int row = 0; row < 25; ++row) EXPECT_EQ(breaks(rows[row]), breaks(english[row])) << row;
    // Two parts mean that the run of five line breaks occurs once in the row, with text divided
    // around it.
    EXPECT_EQ(Split(rows[15], "\n\n\n\n\n").size(), 2u);
    if (language != kEnglish) {
      for (int row : {1, 3, 10, 12, 14, 15, 17, 20, 23, 24})
        EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
    }
  }
  // The River Plate speaks to the pupil as "vos" where Spain says "tú", and is otherwise Spain's text.
  ExpectSpainsRowsAreTheRiverPlatesInTu(Rows("Vodovadi/CoreCatastrophe", kSpanish),
                                        Rows("Vodovadi/CoreCatastrophe", kRiverPlate));
  EXPECT_EQ(english[24], "Speed");
}

}  // namespace
}  // namespace vorby::vodovadi

namespace vorby::vodovadi {
namespace {

TEST(SortingNutsTexts, EveryLanguageHasEveryRowAndEachFractionUnderItsOwnNumerals) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/SortingNuts", kEnglish);
  // Rows 17 to 27 each hold a fraction on three lines: numerator, denominator, then its name in
  // words. The first and the last are pinned here because the loop below takes the English
  // numerals as its measure.
  EXPECT_EQ(english[17], "1\n2\nOne Half");
  EXPECT_EQ(english[27], "9\n10\nNine Tenths");
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/SortingNuts", language);
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_EQ(rows[49], "__");
    for (int row = 28; row <= 48; ++row) EXPECT_EQ(rows[row], "") << row;
    // Five languages keep a full stop as a row of its own; in the other four, Spain's among them,
    // the row must be there but empty.
    const bool stops = language == 0 || language == 1 || language == 3 || language == 6 || language == 7;
    EXPECT_EQ(rows[15], stops ? "." : "");
    EXPECT_NE(rows[1].find("\n\n"), std::string::npos);
    EXPECT_NE(rows[5].find("\n\n"), std::string::npos);
    for (int row = 17; row <= 27; ++row) {
      const std::vector<std::string> lines = Split(rows[row], "\n");
      ASSERT_EQ(lines.size(), 3u) << row;
      // The name on the third line is left to the translation, while the numerals must agree: row
      // 27 gives "9/10" in every language.
      EXPECT_EQ(lines[0] + "/" + lines[1], Split(english[row], "\n")[0] + "/" + Split(english[row], "\n")[1]);
    }
    // Only six rows are compared, gathered into two lists in the same order, so entry 0 of both is
    // row 1 of the table. Reading the River Plate here changes the language, but rows is already a
    // copy and the next pass sets its own.
    if (language == kSpanish) {
      const std::vector<std::string> riverPlate = Rows("Vodovadi/SortingNuts", kRiverPlate);
      std::vector<std::string> spain, shared;
      for (const int row : {1, 3, 6, 10, 11, 13}) {
        spain.push_back(rows[row]);
        shared.push_back(riverPlate[row]);
      }
      ExpectSpainsRowsAreTheRiverPlatesInTu(spain, shared);
    }
  }
}

/// A table of our own, in which every row of every language is translated and the help pages' numbers are named, so
/// that the words agree with the pictures beside them. Returns the English rows.
std::vector<std::string> ExpectTranslatedWithItsExamples(const char* table, size_t size,
                                                         const std::vector<std::pair<int, const char*>>& examples) {
  const std::vector<std::string> english = Rows(table, kEnglish);
  EXPECT_EQ(english.size(), size);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows(table, language);
    // GoogleTest's ASSERT macros need a function that returns void, and this one returns rows. A
    // wrong count is therefore reported by hand and the language skipped, which keeps the indexing
    // below within both tables.
    if (rows.size() != english.size()) {
      ADD_FAILURE() << rows.size() << " rows";
      continue;
    }
    // The language test in the loop's condition leaves out English, which would fail against
    // itself. No row is exempt for the others, so a table with a row blank in every language
    // cannot use this helper.
    for (size_t row = 0; language > 0 && row < rows.size(); ++row) {
      EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
    }
    // English is checked here as well. Row numbers in the examples are used as they are, so they
    // must lie within the table.
    for (const auto& [row, example] : examples) EXPECT_NE(rows[row].find(example), std::string::npos) << example;
  }
  return english;
}

TEST(VezlingInvasionTexts, EveryLanguageHasItsOwnWordsAndTheExamplesNumbers) {
  Pilot pilot;
  // Placeholders are looked for one by one as plain text, so a translation may put {0} and {1} in
  // either order, but the fraction equations must appear character for character.
  const std::vector<std::string> english = ExpectTranslatedWithItsExamples("Vodovadi/VezlingInvasion", 18,
                                                                           {{7, "6"},
                                                                            {9, "<frac=12/18> = <frac=2/3>"},
                                                                            {11, "<frac=1/2> = <frac=3/6>"},
                                                                            {11, "<frac=1/3> = <frac=2/6>"},
                                                                            {12, "{0}"},
                                                                            {12, "{1}"},
                                                                            {13, "{0}"},
                                                                            {14, "{0}"},
                                                                            {14, "{1}"}});
  // A wrong row count does not end the test, so at() is used: on a short table it throws instead
  // of reading past the end.
  EXPECT_EQ(english.at(12), "What is the highest common factor of {0} and {1}?");
}

TEST(SpaceScavengingTexts, EveryLanguageHasItsOwnWordsAndTheExamplesNumbers) {
  Pilot pilot;
  // The whole equation in row 7 has to appear unchanged, spaces and decimal point included,
  // whatever the language.
  const std::vector<std::string> english = ExpectTranslatedWithItsExamples(
      "Vodovadi/SpaceScavenging", 17,
      {{7, "<frac=3/4> = 3 ÷ 4 = 0.75"}, {9, "45"}, {9, "0.45"}, {11, "<frac=2/4>"}, {11, "<frac=5/10>"}, {11, "0.5"}});
  EXPECT_EQ(english.at(12), "This rock's value is");
}

}  // namespace
}  // namespace vorby::vodovadi

namespace vorby::vodovadi {
namespace {

TEST(ExplosiveExerciseTexts, EveryLanguageHasEveryRowAndTheStageTableRepeatsTheEnglish) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/ExplosiveExercise", kEnglish);
  const char* learning[] = {"Multiplying by fractions",
                            "Multiplicar por fracciones",
                            "Multiplicar por fracciones",
                            "Kesirlerle çarpma",
                            "ضرب الكسور",
                            "Multiplier par des fractions",
                            "Умножение на дроби",
                            "Nhân phân số",
                            "Multiplicando por frações"};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/ExplosiveExercise", language);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], learning[language]);
    EXPECT_EQ(rows[4] == "Vodovadi", language != 4 && language != 6);
    for (int row : {1, 18}) EXPECT_NE(rows[row].find("\n\n"), std::string::npos) << row;
    // The two hints end in a full stop in every language.
    for (int row : {16, 17}) EXPECT_EQ(rows[row].back(), '.') << row;
    if (language != kEnglish) {
      for (int row = 0; row < 19; ++row) {
        // Row 2 is blank in every language and row 4 follows the place name's rule above; each of
        // the others must be translated.
        if (row != 2 && row != 4) EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
      }
    }
  }
  // The River Plate scores a "puntaje" and gathers with "juntar".
  ExpectSpainsRowsAreTheRiverPlatesInTu(Rows("Vodovadi/ExplosiveExercise", kSpanish),
                                        Rows("Vodovadi/ExplosiveExercise", kRiverPlate), {10, 11, 15});
  EXPECT_EQ(english[17], "Tap an answer button to drop a bomb.");

  // Both passes compare with the English rows, so the stage table has to hold English under the
  // River Plate's setting too. Rows 1 to 17 keep their numbers in file 0, while row 18 moves to
  // file 2 with an empty row after it.
  for (int language : {kEnglish, kRiverPlate}) {
    TextReader::ChangeLanguage(language);
    TextReader stage("VodovadiExplosiveExerciseStage1");
    const std::vector<std::string> level = stage.GetFile(0);
    ASSERT_EQ(level.size(), 18u);
    for (int row = 1; row < 18; ++row) EXPECT_EQ(level[row], english[row]) << row;
    EXPECT_EQ(stage.GetFile(2), (std::vector<std::string>{english[18], ""}));
    for (int file : {4, 6, 8}) EXPECT_EQ(stage.GetFile(file), std::vector<std::string>{""});
  }
}

}  // namespace
}  // namespace vorby::vodovadi

namespace vorby::vodovadi {
namespace {

TEST(DesolateDefenderTexts, EveryLanguageHasEveryRowItsQuestionsMarkersAndItsNumberCards) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/DesolateDefender", kEnglish);
  const char* buy[] = {"Buy", "Comprar", "Comprar", "Satın al", "اشتري", "Acheter", "Купить", "Mua", "Compre"};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/DesolateDefender", language);
    ASSERT_EQ(rows.size(), 76u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[11], buy[language]);
    // The merchant writes the amounts where the questions have their one "0" and one "#".
    for (int question : {7, 12}) {
      // Every "0" in the row counts, even one inside a larger number, so a translation cannot
      // write "10" in a question.
      EXPECT_EQ(std::count(rows[question].begin(), rows[question].end(), '0'), 1) << question;
      EXPECT_EQ(std::count(rows[question].begin(), rows[question].end(), '#'), 1) << question;
    }
    // Each number card has its numeral, a line break and its word, in Spanish too.
    for (int n = 0; n <= 30; ++n) {
      // Row 30 + n is the card for n: 21 is on row 51, and the last, 30, on row 60.
      const std::vector<std::string> card = Split(rows[30 + n], "\n");
      ASSERT_EQ(card.size(), 2u) << n;
      EXPECT_EQ(card[0], std::to_string(n));
      EXPECT_FALSE(card[1].empty());
    }
    // The decimal cards follow straight on, with "1.1" on row 61. Only their line break is
    // checked, not the numeral.
    for (int d = 1; d <= 9; ++d) EXPECT_NE(rows[60 + d].find("\n"), std::string::npos) << d;
    if (language != kEnglish) {
      for (int row : {1, 3, 4, 5, 6, 7, 9, 12, 14, 15, 17, 22, 25, 72, 73, 74}) {
        EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
      }
    }
  }
  ExpectSpainsRowsAreTheRiverPlatesInTu(Rows("Vodovadi/DesolateDefender", kSpanish),
                                        Rows("Vodovadi/DesolateDefender", kRiverPlate), {17});
  EXPECT_EQ(english[51], "21\nTwenty-one");
  EXPECT_EQ(english[61], "1.1\nOne point one");
}

}  // namespace
}  // namespace vorby::vodovadi

namespace vorby::vodovadi {
namespace {

TEST(ScrappingSatellitesTexts, EveryLanguageHasEveryRowAndEachQuestionItsPlaceholdersOnce) {
  Pilot pilot;
  const std::vector<std::string> english = Rows("Vodovadi/Pool", kEnglish);
  const auto count = [](const std::string& text, char c) { return std::count(text.begin(), text.end(), c); };
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows("Vodovadi/Pool", language);
    ASSERT_EQ(rows.size(), 30u);
    for (int blank : {0, 2, 16, 20, 25}) EXPECT_EQ(rows[blank], "") << blank;
    EXPECT_EQ(count(rows[17], 'X'), 1);
    EXPECT_EQ(count(rows[17], 'Y'), 1);
    // Language 4 must word its question without the division sign, and every other language must
    // use it.
    EXPECT_EQ(rows[17].find("÷") != std::string::npos, language != 4);
    for (int question : {18, 19}) EXPECT_EQ(count(rows[question], 'X'), 1) << question;
    // The worked examples are pinned whole, so their digits, signs and spaces are the same in
    // every language.
    EXPECT_EQ(rows[9], "20 / 10 = 2");
    EXPECT_EQ(rows[12], "300 / 100 = 3");
    for (int row : {22, 24, 26, 27}) EXPECT_EQ(count(rows[row], '\n'), 1) << row;
    if (language != kEnglish) {
      for (int row : {1, 3, 4, 5, 13, 17, 18, 19, 21, 28, 29}) EXPECT_NE(rows[row], english[row]) << row;
    }
  }
  ExpectSpainsRowsAreTheRiverPlatesInTu(Rows("Vodovadi/Pool", kSpanish), Rows("Vodovadi/Pool", kRiverPlate));
  EXPECT_EQ(english[23], "What is 5 tenths as a decimal number?");
}

}  // namespace
}  // namespace vorby::vodovadi

namespace vorby::vodovadi {
namespace {

TEST(StageTexts, TheDefendersAndTheNutsStageTablesHoldTheirLevelsRowsInTheirOwnFiles) {
  Pilot pilot;
  for (int language : {kEnglish, kRiverPlate}) {
    TextReader::ChangeLanguage(language);
    TextReader defender("VodovadiMissileCommandStage1");
    // English is wanted on both passes: the last check on this table compares with the English
    // wording under the River Plate's setting too.
    const std::vector<std::string> english = Rows("Vodovadi/DesolateDefender", kEnglish);
    EXPECT_EQ(defender.GetFile(0).size(), 5u);
    ASSERT_EQ(defender.GetFile(2).size(), 20u);
    EXPECT_EQ(defender.GetFile(4).size(), 5u);
    ASSERT_EQ(defender.GetFile(6).size(), 45u);
    // This table marks the earnt or held credits with "*", once in each question.
    for (int question : {2, 7}) {
      const std::string text = defender.GetFile(2)[question];
      EXPECT_EQ(std::count(text.begin(), text.end(), '*'), 1) << question;
      EXPECT_EQ(std::count(text.begin(), text.end(), '0'), 1) << question;
    }
    EXPECT_EQ(defender.GetFile(4)[4], "Round");
    EXPECT_EQ(defender.GetFile(6)[21], "21\nTwenty-one");
    EXPECT_EQ(defender.GetFile(6)[31], "1.1\nOne point one");
    // File 6 holds the level's rows from 30 on, so its row 42 is the level's row 72, just as its
    // row 21 is the card on row 51.
    EXPECT_EQ(defender.GetFile(6)[42], english[72]);

    TextReader nuts("VodovadiSortingNutsStage1");
    const std::vector<std::string> level = Rows("Vodovadi/SortingNuts", language);
    TextReader::ChangeLanguage(language);
    // Each pair is a file of the stage table and the level row it starts from. With the sizes
    // below they run on without a gap: 0 to 14, 15 to 28, 29 to 49, then 50 to 57.
    const std::pair<int, int> files[] = {{0, 0}, {2, 15}, {4, 29}, {8, 50}};
    const size_t sizes[] = {15, 14, 21, 8};
    for (int f = 0; f < 4; ++f) {
      const std::vector<std::string> rows = nuts.GetFile(files[f].first);
      ASSERT_EQ(rows.size(), sizes[f]) << files[f].first;
      // The last row of file 8 is left out of the comparison, so that file is matched against
      // level rows 50 to 56 only.
      for (size_t row = 0; row + (f == 3 ? 1 : 0) < rows.size(); ++row) {
        EXPECT_EQ(rows[row], level[files[f].second + row]) << files[f].first << "/" << row;
      }
    }
    EXPECT_EQ(nuts.GetFile(6), std::vector<std::string>{""});
  }
}

}  // namespace
}  // namespace vorby::vodovadi
