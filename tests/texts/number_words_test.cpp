/*
 * Checks the words that NumberInWords gives for fixed numbers, one language to a test, and then
 * the places that use such words. The language tests hand their numbers, forms and wanted words to
 * one helper, which compares them and carries on past a mismatch. A sweep then looks for gaps,
 * stray spaces and misplaced zeros across the whole range. The last two tests mount small tables:
 * one checks how runs of numbers unfold into paragraphs, the other how a reader turns a number
 * into words in the language set at that moment, which it puts back to English.
 */
#include "texts/number_words.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"

namespace vorby {
namespace {

struct Case {
  int number;
  NumberForm form;
  const char* words;
};
// The form decides the capitals: English 21 is "Twenty-One" under W and "Twenty-one" under L,
// while S leaves 40 as "forty".
constexpr NumberForm W = NumberForm::Word, L = NumberForm::Label, S = NumberForm::Lower;

void ExpectWords(int language, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // An EXPECT lets the remaining cases run after a mismatch, and the language and number are
    // printed because the loop shares one source line between them all.
    EXPECT_EQ(NumberInWords(language, c.number, c.form), c.words) << kLanguages[language].id << " " << c.number;
  }
}

// "and" comes only before a last part below a hundred: 240 and 1005 have it, 300 does not, and
// 4567 has it after the hundreds but not after the thousand. A number below zero is "minus" and
// the words of its positive.
TEST(NumberWords, English) {
  ExpectWords(kEnglish, {{0, W, "Zero"},
                         {13, W, "Thirteen"},
                         {21, W, "Twenty-One"},
                         {21, L, "Twenty-one"},
                         {40, S, "forty"},
                         {97, W, "Ninety-Seven"},
                         {99, L, "Ninety-nine"},
                         {100, W, "One Hundred"},
                         {300, S, "three hundred"},
                         {240, S, "two hundred and forty"},
                         {1000, W, "One Thousand"},
                         {1005, S, "one thousand and five"},
                         {4567, S, "four thousand five hundred and sixty-seven"},
                         {-8, S, "minus eight"}});
}

// "Uno" shortens before "mil" but not at the end, so 31001 is "treinta y un mil uno". A hundred is
// "cien" alone and before "mil", but "ciento" in 101, and 1000 has no "un" before it.
TEST(NumberWords, SpanishInBothColumns) {
  for (const int language : {kRiverPlate, kSpanish}) {
    ExpectWords(language, {{16, W, "Dieciséis"},
                           {18, L, "Dieciocho"},
                           {21, W, "Veintiuno"},
                           {22, W, "Veintidós"},
                           {31, W, "Treinta y uno"},
                           {58, S, "cincuenta y ocho"},
                           {100, W, "Cien"},
                           {101, S, "ciento uno"},
                           {240, S, "doscientos cuarenta"},
                           {515, S, "quinientos quince"},
                           {1000, S, "mil"},
                           {21000, S, "veintiún mil"},
                           {31001, S, "treinta y un mil uno"},
                           {100000, S, "cien mil"}});
  }
}

// Only the first word gets a capital, even under W, unlike in English and Russian. That capital is
// the dotted İ in "İki", which an ASCII upper-casing of "i" would not give. A hundred and a
// thousand stand without "bir": 121 is "yüz yirmi bir".
TEST(NumberWords, TurkishWritesEachWordApartInEveryForm) {
  ExpectWords(kTurkish, {{0, W, "Sıfır"},
                         {2, W, "İki"},
                         {11, W, "On bir"},
                         {11, L, "On bir"},
                         {11, S, "on bir"},
                         {15, W, "On beş"},
                         {21, W, "Yirmi bir"},
                         {21, L, "Yirmi bir"},
                         {99, W, "Doksan dokuz"},
                         {25, S, "yirmi beş"},
                         {100, S, "yüz"},
                         {121, W, "Yüz yirmi bir"},
                         {240, S, "iki yüz kırk"},
                         {1000, S, "bin"},
                         {2019, S, "iki bin on dokuz"}});
}

// 1234 reads as thousand, two hundred, four, thirty, with و joined to the front of each part after
// the first. The script has no capitals, so the three forms differ in nothing here.
TEST(NumberWords, ArabicPutsTheUnitsBeforeTheTens) {
  ExpectWords(kArabic, {{0, W, "صفر"},
                        {2, W, "اثنان"},
                        {11, W, "أحد عشر"},
                        {12, L, "اثنا عشر"},
                        {18, L, "ثمانية عشر"},
                        {21, W, "واحد وعشرون"},
                        {99, S, "تسعة وتسعون"},
                        {100, W, "مئة"},
                        {240, W, "مئتان وأربعون"},
                        {305, W, "ثلاثمئة وخمسة"},
                        {1000, W, "ألف"},
                        {3000, W, "ثلاثة آلاف"},
                        {1234, W, "ألف ومئتان وأربعة وثلاثون"}});
}

// "Et" joins 21 and 71 but not 81 or 91. "Vingts" and "cents" keep their s only at the end of the
// number: 80 has it, 81 and 80000 lose it, and 280 keeps it on "vingts" but not on "cent".
TEST(NumberWords, French) {
  ExpectWords(kFrench, {{0, W, "Zéro"},
                        {17, W, "Dix-sept"},
                        {21, W, "Vingt et un"},
                        {21, L, "Vingt et un"},
                        {39, W, "Trente-neuf"},
                        {45, W, "Quarante-cinq"},
                        {70, W, "Soixante-dix"},
                        {71, W, "Soixante et onze"},
                        {74, W, "Soixante-quatorze"},
                        {78, W, "Soixante-dix-huit"},
                        {80, W, "Quatre-vingts"},
                        {81, W, "Quatre-vingt-un"},
                        {83, W, "Quatre-vingt-trois"},
                        {91, W, "Quatre-vingt-onze"},
                        {99, S, "quatre-vingt-dix-neuf"},
                        {100, S, "cent"},
                        {200, S, "deux cents"},
                        {280, S, "deux cent quatre-vingts"},
                        {1000, S, "mille"},
                        {80000, S, "quatre-vingt mille"},
                        {200001, S, "deux cent mille un"}});
}

// The word for thousand is feminine and is counted like a noun, so its count changes gender and it
// changes its ending: 2000 is "две тысячи", 21000 "двадцать одна тысяча", and 11000 "одиннадцать
// тысяч" despite its final 1.
TEST(NumberWords, RussianCapitalisesEveryWordOnlyInRunsOfWords) {
  ExpectWords(kRussian, {{0, W, "Ноль"},
                         {19, W, "Девятнадцать"},
                         {21, W, "Двадцать Один"},
                         {21, L, "Двадцать один"},
                         {93, W, "Девяносто Три"},
                         {100, S, "сто"},
                         {240, S, "двести сорок"},
                         {1000, S, "тысяча"},
                         {2000, S, "две тысячи"},
                         {5000, S, "пять тысяч"},
                         {11000, S, "одиннадцать тысяч"},
                         {21000, S, "двадцать одна тысяча"},
                         {42000, S, "сорок две тысячи"}});
}

// One turns into "mốt" after "mươi" (21) but stays "một" after "mười" (11), while five is "lăm"
// after both. With an empty tens place five stays "năm" behind "linh", and 1005 also says its
// empty hundreds, "không trăm".
TEST(NumberWords, VietnameseSaysMotAndLamAfterATen) {
  ExpectWords(kVietnamese, {{0, W, "Không"},
                            {11, W, "Mười một"},
                            {14, L, "Mười bốn"},
                            {15, W, "Mười lăm"},
                            {21, W, "Hai mươi mốt"},
                            {25, W, "Hai mươi lăm"},
                            {27, W, "Hai mươi bảy"},
                            {48, W, "Bốn mươi tám"},
                            {58, W, "Năm mươi tám"},
                            {64, W, "Sáu mươi bốn"},
                            {100, S, "một trăm"},
                            {105, S, "một trăm linh năm"},
                            {240, S, "hai trăm bốn mươi"},
                            {1000, S, "một nghìn"},
                            {1005, S, "một nghìn không trăm linh năm"}});
}

// After "mil" the "e" depends on the rest: 1005 and 1300 have it, but 1305 is "mil trezentos e
// cinco", with the "e" inside the rest instead. A hundred is "cem" alone and "cento" in 105.
TEST(NumberWords, PortugueseAsInBrazil) {
  ExpectWords(kPortugueseBrazil, {{0, W, "Zero"},
                                  {14, W, "Catorze"},
                                  {16, W, "Dezesseis"},
                                  {19, W, "Dezenove"},
                                  {21, W, "Vinte e um"},
                                  {23, L, "Vinte e três"},
                                  {26, L, "Vinte e seis"},
                                  {33, L, "Trinta e três"},
                                  {36, W, "Trinta e seis"},
                                  {58, L, "Cinquenta e oito"},
                                  {86, W, "Oitenta e seis"},
                                  {100, S, "cem"},
                                  {105, S, "cento e cinco"},
                                  {240, S, "duzentos e quarenta"},
                                  {1005, S, "mil e cinco"},
                                  {1300, S, "mil e trezentos"},
                                  {1305, S, "mil trezentos e cinco"}});
}

TEST(NumberWords, EveryLanguageHasWordsForEveryNumberAndSaysZeroOnlyForNothing) {
  for (int language = 0; language < kLanguageCount; ++language) {
    // Taken in the lower-case form, so that the searches below compare words of the same case.
    const std::string zero = NumberInWords(language, 0, NumberForm::Lower);
    // Takes each number up to 1100, then strides of 4999 (6099, 11098 and so on to 995,901), which
    // change the thousands and the last digits together.
    for (int number = 1; number <= 999'999; number += number < 1100 ? 1 : 4999) {
      const std::string words = NumberInWords(language, number, NumberForm::Lower);
      // Has to come before the check of the last character, since back() on an empty string is
      // undefined; an ASSERT leaves the test here.
      ASSERT_FALSE(words.empty()) << language << " " << number;
      // Two spaces in a row would show that an empty part had been joined in with its separator.
      ASSERT_EQ(words.find("  "), std::string::npos) << words;
      ASSERT_NE(words.back(), ' ') << words;
      // Vietnamese reads an empty hundreds place as "không trăm", but never ends on it.
      if (language == kVietnamese) {
        // Only the end is looked at, because 1005 rightly holds "không" in its middle.
        ASSERT_FALSE(words.ends_with(zero)) << words;
      } else {
        // Here the word may stand nowhere, so a number such as 305 has to pass over its empty tens
        // in silence.
        ASSERT_EQ(words.find(zero), std::string::npos) << words;
      }
    }
  }
  // Languages count from nought, so kLanguageCount is the first index out of range; likewise
  // 999,999 is the largest number with words.
  EXPECT_THROW(NumberInWords(kLanguageCount, 1), std::out_of_range);
  EXPECT_THROW(NumberInWords(kEnglish, 1'000'000), std::out_of_range);
}

TEST(NumberWords, ATableWritesItsRunsOfNumbersWithItsOwnExceptionsAfterThem) {
  Runtime run;
  // Each run starts at the paragraph in its second column and takes one paragraph per number:
  // 17-50 fills 117 to 150, and 10-90/10 fills 151 to 159. In a pattern # stands for the digits
  // and $ for the words. The doubled backslash puts a backslash and an n into the table, which
  // come out as a line break. The row for 27 follows the run that it corrects, and the last run is
  // backwards.
  resources::Mount("texts/tables/Counting.tsv",
                   "file\tparagraph\tEnglish\tVietnamese\n"
                   "0\t0\t@Numbers 0-99 word\n"
                   "0\t100\t@Numbers 0-16 label #\\n$\n"
                   "0\t117\t@Numbers 17-50 label # = $\n"
                   "0\t151\t@Numbers 10-90/10 lower\n"
                   "0\t27\tTwenty-Seven\tHai mươi bẩy\n"
                   "0\t160\t@Numbers 50-40 word\n");
  const GenericStorage& table = GenericStorage::Named("Counting");
  const auto& english = *table.GetTextStorage(kEnglish)[0];
  // Paragraphs 0 to 159 and no more: the backwards run at 160 adds nothing. The ASSERT also guards
  // the indexing below.
  ASSERT_EQ(english.size(), 160u);
  EXPECT_EQ(english[21], "Twenty-One");
  EXPECT_EQ(english[116], "16\nSixteen");
  EXPECT_EQ(english[121], "21 = Twenty-one");
  EXPECT_EQ(english[151], "ten");
  EXPECT_EQ(english[159], "ninety");
  const auto& vietnamese = *table.GetTextStorage(kVietnamese)[0];
  // The single row replaces the run's "Hai mươi bảy" at 27 alone; its neighbour 28 still comes
  // from the run.
  EXPECT_EQ(vietnamese[27], "Hai mươi bẩy");
  EXPECT_EQ(vietnamese[28], "Hai mươi tám");
  // The sheet has no Turkish column, yet the run fills Turkish too, with the same pattern around
  // that language's words.
  EXPECT_EQ((*table.GetTextStorage(kTurkish)[0])[121], "21 = Yirmi bir");
  EXPECT_THAT(log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("run backwards")));
}

TEST(NumberWords, AReaderGivesTheTablesWholeWordsInThePupilsLanguage) {
  Runtime run;
  resources::Mount("texts/tables/Runner.tsv",
                   "file\tparagraph\tEnglish\n"
                   "0\t0\t@Numbers 0-99 word\n");
  const Ref<TextReader> reader = MainCamera()->Add<TextReader>("Runner");
  TextReader::ChangeLanguage(kSpanish);
  EXPECT_EQ(NumberWords::NumberToWords(21, *reader, 0), "Veintiuno");
  EXPECT_EQ(NumberWords::NumberToWords(0, *reader, 0), "Cero");
  // The sign is a lower-case word put before the table's entry for 21, which keeps its capital.
  EXPECT_EQ(NumberWords::NumberToWords(-21, *reader, 0), "menos Veintiuno");
  // The table ends at 99, so these words cannot be one of its entries, yet they come capitalised
  // as its entries are.
  EXPECT_EQ(NumberWords::NumberToWords(300, *reader, 0), "Trescientos");
  // The language is set on the class, not on this reader, so without this later tests in the same
  // process would start in Spanish.
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby
