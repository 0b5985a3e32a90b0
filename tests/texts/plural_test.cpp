/*
 * Checks which form a noun takes after a number, at three levels. PluralOf and PluralOfWritten
 * give the category for a value or for its written digits, WithCountedForms picks among the forms
 * written inside a text, and CountedInWords joins a number's words to a noun whose forms come from
 * a text table. The first two levels are told their language as an argument, while CountedInWords
 * follows the one set on TextReader, which its test changes before each call and sets back to
 * English at the end.
 */
#include "texts/plural.h"

#include <gmock/gmock.h>

#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

// The numbers sit on the edges of the rules. Russian goes by the last digits, except in the teens:
// 21 is One and 24 Few, but 11 and 12 are Many. Arabic goes by the last two: 103 is Few as 3 is,
// 99 is Many, and 100 and 102 are Other. French and Portuguese count 0 as One, English does not.
TEST(Plural, EachLanguageHasTheCategoriesOfItsOwnRules) {
  struct Case {
    int language, number;
    Plural plural;
  };
  constexpr Plural Z = Plural::Zero, O = Plural::One, T = Plural::Two, F = Plural::Few, M = Plural::Many,
                   X = Plural::Other;
  // The first element names Case so that the list's type can be deduced; the bare braces after it
  // then convert to the same type.
  for (const Case& c :
       {Case{kEnglish, 1, O}, {kEnglish, 0, X},    {kEnglish, 21, X}, {kSpanish, 1, O},          {kSpanish, 1000, X},
        {kFrench, 0, O},      {kFrench, 1, O},     {kFrench, 2, X},   {kPortugueseBrazil, 0, O}, {kTurkish, 1, O},
        {kTurkish, 5, X},     {kVietnamese, 1, X}, {kRussian, 1, O},  {kRussian, 21, O},         {kRussian, 11, M},
        {kRussian, 2, F},     {kRussian, 24, F},   {kRussian, 12, M}, {kRussian, 0, M},          {kRussian, 1000, M},
        {kArabic, 0, Z},      {kArabic, 1, O},     {kArabic, 2, T},   {kArabic, 3, F},           {kArabic, 10, F},
        {kArabic, 103, F},    {kArabic, 11, M},    {kArabic, 99, M},  {kArabic, 100, X},         {kArabic, 102, X}}) {
    EXPECT_EQ(PluralOf(c.language, c.number), c.plural) << kLanguages[c.language].id << " " << c.number;
  }
  // The categories have no fallback for an unknown language: the first index past the last one
  // throws.
  EXPECT_THROW(PluralOf(kLanguageCount, 1), std::out_of_range);
}

TEST(Plural, ANounAfterADecimalTakesTheFormOfItsVisiblePlaces) {
  constexpr std::string_view kLitres = "{one:литр|few:литра|many:литров|other:литра}";
  // In the Russian cases {} is short for the whole litre block. A comma groups thousands here, so
  // "4,550" is 4550 and takes "литров", while a point starts a fraction. A block with no number
  // before it falls back to "other".
  const struct {
    int language;
    std::string text, shown;
  } kCases[] = {
      // Russian takes the genitive singular after any fraction, even one that ends in nought.
      {kRussian, "4.08 {}", "4.08 литра"},
      {kRussian, "2.0 {}", "2.0 литра"},
      {kRussian, "на 3.4 {} больше, чем 5 {}", "на 3.4 литра больше, чем 5 литров"},
      {kRussian, "4,550 {}", "4,550 литров"},
      {kRussian, "21 {}", "21 литр"},
      {kRussian, "{}", "литра"},
      // French and Brazil's Portuguese keep the singular below two.
      {kFrench, "1.5 {one:litre|other:litres}", "1.5 litre"},
      {kFrench, "2.5 {one:litre|other:litres}", "2.5 litres"},
      {kPortugueseBrazil, "1.99 {one:litro|other:litros}", "1.99 litro"},
      {kEnglish, "1.0 {one:litre|other:litres}", "1.0 litres"},
      {kEnglish, "1 {one:litre|other:litres}", "1 litre"},
  };
  for (const auto& [language, text, shown] : kCases) {
    std::string withChoice = text;
    // The search resumes at the place just filled, which ends because the inserted block does not
    // itself contain "{}".
    for (size_t at = withChoice.find("{}"); at != std::string::npos; at = withChoice.find("{}", at)) {
      withChoice.replace(at, 2, kLitres);
    }
    // Each block follows the number before it, not the first in the text: with 3.4 and 5 in one
    // sentence the forms are "литра" and "литров". The message prints the short text, before the
    // blocks went in.
    EXPECT_EQ(WithCountedForms(language, withChoice), shown) << kLanguages[language].id << ": " << text;
  }
  // The count of visible places is passed beside the value, since a double cannot tell 2.0 from 2,
  // and the two take different forms in Russian.
  EXPECT_EQ(PluralOf(kRussian, 4.08, 2), Plural::Other);
  EXPECT_EQ(PluralOf(kFrench, 1.5, 1), Plural::One);
  // Read as one thousand and one, which ends in 1 but not in 11 and so is One; as a decimal it
  // would be Other.
  EXPECT_EQ(PluralOfWritten(kRussian, "1,001"), Plural::One);
}

/// The forms of the time units and the lengths, as the tables of the games that say them hold them.
constexpr std::string_view kTimes = "Zudezodez/TimeTurbulence", kLengths = "Zudezodez/IrregularPerimeter";
// The numbers climb in step from unit to unit, except that kYears skips a place in every series
// (33 to 35, 178 to 188), so it cannot be counted on from kWeeks. kMetres names no gender, and the
// cases below expect masculine numbers with it, such as "двадцать два метра".
constexpr NounForms kSeconds{.singular = 29, .plural = 36, .more = 158, .gender = 193},
    kMinutes{.singular = 30, .plural = 37, .more = 163, .gender = 194},
    kHours{.singular = 31, .plural = 38, .more = 168, .gender = 195},
    kDays{.singular = 32, .plural = 39, .more = 173, .gender = 196},
    kWeeks{.singular = 33, .plural = 40, .more = 178, .gender = 197},
    kYears{.singular = 35, .plural = 42, .more = 188, .gender = 199},
    kMetres{.singular = 226, .plural = 118, .more = 228};

// The number agrees with the noun's gender as well as the noun with the number: Russian has "две
// минуты" but "два часа", and Arabic "ثلاث دقائق" but "ثلاثة أيام". Arabic puts one after its noun
// and says two by the noun's dual alone, with no number word. Turkish and Vietnamese keep one noun
// form throughout, as in "kırk yedi dakika".
TEST(Plural, SentencesSayTheNumberInWordsAndTheNounInTheFormThatFollowsIt) {
  struct Case {
    int language;
    std::string_view table;
    NounForms forms;
    int number;
    const char* words;
  };
  Pilot pilot;
  // A new unit or language needs cases on both sides of each change of form: 1, 2, 5, 11, 21 and
  // 22 each show something different in Russian.
  for (const Case& c : {
           Case{kEnglish, kTimes, kMinutes, 1, "one minute"},
           {kEnglish, kTimes, kMinutes, 47, "forty-seven minutes"},
           {kEnglish, kTimes, kSeconds, 240, "two hundred and forty seconds"},
           {kEnglish, kLengths, kMetres, 21, "twenty-one metres"},
           {kRiverPlate, kTimes, kHours, 1, "una hora"},
           {kRiverPlate, kTimes, kMinutes, 21, "veintiún minutos"},
           {kRiverPlate, kTimes, kSeconds, 240, "doscientos cuarenta segundos"},
           {kSpanish, kTimes, kDays, 1, "un día"},
           {kSpanish, kTimes, kWeeks, 2, "dos semanas"},
           {kSpanish, kLengths, kMetres, 31, "treinta y un metros"},
           {kTurkish, kTimes, kMinutes, 47, "kırk yedi dakika"},
           {kTurkish, kTimes, kHours, 1, "bir saat"},
           {kTurkish, kLengths, kMetres, 15, "on beş metre"},
           {kArabic, kTimes, kMinutes, 1, "دقيقة واحدة"},
           {kArabic, kTimes, kMinutes, 2, "دقيقتان"},
           {kArabic, kTimes, kMinutes, 3, "ثلاث دقائق"},
           {kArabic, kTimes, kDays, 3, "ثلاثة أيام"},
           {kArabic, kTimes, kMinutes, 11, "إحدى عشرة دقيقة"},
           {kArabic, kTimes, kSeconds, 120, "مئة وعشرون ثانية"},
           {kArabic, kLengths, kMetres, 1, "متر واحد"},
           {kArabic, kLengths, kMetres, 47, "سبعة وأربعون مترًا"},
           {kFrench, kTimes, kMinutes, 1, "une minute"},
           {kFrench, kTimes, kHours, 21, "vingt et une heures"},
           {kFrench, kTimes, kDays, 1, "un jour"},
           {kFrench, kTimes, kYears, 2, "deux ans"},
           {kFrench, kLengths, kMetres, 47, "quarante-sept mètres"},
           {kRussian, kTimes, kMinutes, 1, "одна минута"},
           {kRussian, kTimes, kMinutes, 2, "две минуты"},
           {kRussian, kTimes, kMinutes, 21, "двадцать одна минута"},
           {kRussian, kTimes, kHours, 2, "два часа"},
           {kRussian, kTimes, kYears, 5, "пять лет"},
           {kRussian, kTimes, kSeconds, 240, "двести сорок секунд"},
           {kRussian, kLengths, kMetres, 47, "сорок семь метров"},
           {kRussian, kLengths, kMetres, 22, "двадцать два метра"},
           {kRussian, kLengths, kMetres, 11, "одиннадцать метров"},
           {kVietnamese, kTimes, kMinutes, 47, "bốn mươi bảy phút"},
           {kVietnamese, kTimes, kSeconds, 240, "hai trăm bốn mươi giây"},
           {kPortugueseBrazil, kTimes, kHours, 1, "uma hora"},
           {kPortugueseBrazil, kTimes, kWeeks, 2, "duas semanas"},
           {kPortugueseBrazil, kTimes, kDays, 2, "dois dias"},
           {kPortugueseBrazil, kTimes, kHours, 21, "vinte e uma horas"},
           {kPortugueseBrazil, kTimes, kSeconds, 240, "duzentos e quarenta segundos"},
       }) {
    // CountedInWords takes no language, so the current one has to be set before each call.
    TextReader::ChangeLanguage(c.language);
    EXPECT_EQ(CountedInWords(c.table, c.number, c.forms), c.words) << kLanguages[c.language].id << " " << c.number;
  }
  // Puts the shared language back, so that the last case's Portuguese does not carry over into
  // later tests.
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby
