/*
 * Checks how units, decimal and thousands marks, seconds and coordinates are rewritten from
 * English notation for each language. The tests run rows of cases through UnitsIn, NumberMarksIn,
 * SecondsIn and CoordinatesIn, which take the language as an argument, so no runtime or chosen
 * language is needed. Many cases are texts that must come back unchanged, because a letter or
 * point that merely looks like a unit or a mark must not be touched.
 */
#include "texts/units.h"

#include <gtest/gtest.h>

#include "texts/language.h"

namespace vorby {
namespace {

TEST(Units, EachLanguageWritesTheUnitsAfterANumberInItsOwnLetters) {
  struct Case {
    const char* text;
    const char* russian;
    const char* arabic;
  };
  // Arabic gains a space that does not break only where number and unit were joined, as in "3kg";
  // a plain space already there is kept, as in "3000 m". A "?" counts as a number, and the "²"
  // stays after the translated unit.
  for (const Case& c : std::initializer_list<Case>{
           {"3kg", "3кг", "3\u00A0كغ"},
           {"300g", "300г", "300\u00A0غ"},
           // Set apart in Arabic, where a minus before the number would otherwise join the symbol: "2-كغ".
           {"-2kg", "-2кг", "-2\u00A0كغ"},
           {"2–5kg", "2–5кг", "2–5\u00A0كغ"},
           {"20kg - 5kg = 15kg", "20кг - 5кг = 15кг", "20\u00A0كغ - 5\u00A0كغ = 15\u00A0كغ"},
           {"2kg/5kg\n300g/750g", "2кг/5кг\n300г/750г", "2\u00A0كغ/5\u00A0كغ\n300\u00A0غ/750\u00A0غ"},
           {"3km = 3000 m", "3км = 3000 м", "3\u00A0كم = 3000 م"},
           {"10 mm = 1 cm", "10 мм = 1 см", "10 مم = 1 سم"},
           {"3400ml", "3400мл", "3400\u00A0مل"},
           {"1.5 l", "1.5 л", "1.5 ل"},
           {"?cm", "?см", "?\u00A0سم"},
           {"24cm²", "24см²", "24\u00A0سم²"},
           // What is not a unit after a number stays as it is.
           {"3 min", "3 min", "3 min"},
           {"2 green", "2 green", "2 green"},
           {"km", "km", "km"},
           {"Round 1 of 3", "Round 1 of 3", "Round 1 of 3"},
       }) {
    EXPECT_EQ(UnitsIn(kRussian, c.text), c.russian) << c.text;
    EXPECT_EQ(UnitsIn(kArabic, c.text), c.arabic) << c.text;
    // The other languages keep the Latin symbols. Miles are left out of these cases because
    // Turkish and Vietnamese do rewrite them.
    for (int language = 0; language < kLanguageCount; ++language) {
      if (language != kRussian && language != kArabic)
        EXPECT_EQ(UnitsIn(language, c.text), c.text) << kLanguages[language].id << ": " << c.text;
    }
  }
}

// Russian has no short form for miles and writes the word in the form that its number takes.
TEST(Units, MilesAreWrittenAsEachLanguageWritesThem) {
  struct Case {
    int language;
    const char* text;
    const char* written;
  };
  // In Russian the last digit picks the form, so 21 goes with 1, and any decimal takes "мили",
  // even 5,0. A hyphen after "mi" shows that it begins a longer word, so "mi-li-lít" stays.
  for (const Case& c : std::initializer_list<Case>{
           {kEnglish, "0.7 mi", "0.7 mi"},
           {kRussian, "1 mi ≈ 1,6 km", "1 миля ≈ 1,6 км"},
           {kRussian, "2 mi", "2 мили"},
           {kRussian, "5 mi ≈ 8 km", "5 миль ≈ 8 км"},
           {kRussian, "21 mi", "21 миля"},
           {kRussian, "4,3 mi", "4,3 мили"},
           {kRussian, "5,0 mi", "5,0 мили"},
           {kArabic, "0.7 mi", "0.7 ميل"},
           {kTurkish, "4,3 mi", "4,3 mil"},
           {kVietnamese, "4,3 mi", "4,3 dặm"},
           {kFrench, "4,3 mi", "4,3 mi"},
           {kVietnamese, "3.900 mi-li-lít", "3.900 mi-li-lít"},
       }) {
    EXPECT_EQ(UnitsIn(c.language, c.text), c.written) << kLanguages[c.language].id << ": " << c.text;
  }
}

TEST(Units, EachLanguageWritesDecimalsThousandsAndSecondsAsItsChildrenReadThem) {
  struct Case {
    int language;
    const char* decimals;
    const char* seconds;
    const char* thousands;
  };
  // Where both marks change, they must change together: turning commas into points and then points
  // into commas would make 12,345.5 into 12,345,5 instead of 12.345,5.
  for (const Case& c : std::initializer_list<Case>{
           {kEnglish, "8.57 + 0.5 = 9.07", "8.57s", "4,600m + 12,345.5m"},
           {kRiverPlate, "8,57 + 0,5 = 9,07", "8,57 s", "4.600m + 12.345,5m"},
           {kSpanish, "8,57 + 0,5 = 9,07", "8,57 s", "4.600m + 12.345,5m"},
           {kTurkish, "8,57 + 0,5 = 9,07", "8,57 sn", "4.600m + 12.345,5m"},
           {kArabic, "8.57 + 0.5 = 9.07", "8.57 ث", "4,600m + 12,345.5m"},
           {kFrench, "8,57 + 0,5 = 9,07", "8,57 s", "4\u00A0600m + 12\u00A0345,5m"},
           {kRussian, "8,57 + 0,5 = 9,07", "8,57 с", "4\u00A0600m + 12\u00A0345,5m"},
           {kVietnamese, "8,57 + 0,5 = 9,07", "8,57 giây", "4.600m + 12.345,5m"},
           {kPortugueseBrazil, "8,57 + 0,5 = 9,07", "8,57 s", "4.600m + 12.345,5m"},
       }) {
    EXPECT_EQ(NumberMarksIn(c.language, "8.57 + 0.5 = 9.07"), c.decimals) << kLanguages[c.language].id;
    EXPECT_EQ(SecondsIn(c.language, "8.57"), c.seconds) << kLanguages[c.language].id;
    EXPECT_EQ(NumberMarksIn(c.language, "4,600m + 12,345.5m"), c.thousands) << kLanguages[c.language].id;
    // A point or comma that is no decimal's or thousands' stays, wherever it is.
    EXPECT_EQ(NumberMarksIn(c.language, "Well done. 3 km.\n.5 (2,2) 1,23"), "Well done. 3 km.\n.5 (2,2) 1,23");
  }
  // A label's tags part no number, and keep their own points; a "<" that is a sign is read.
  EXPECT_EQ(NumberMarksIn(kSpanish, "2,63<u>0</u>,347 <size=1.5>4.5</size>"), "2.63<u>0</u>.347 <size=1.5>4,5</size>");
  // A "<" followed by a space opens no tag, so the numbers between the two signs are converted
  // too.
  EXPECT_EQ(NumberMarksIn(kFrench, "5.57 < 5.89 > 1.2"), "5,57 < 5,89 > 1,2");
  // The third argument replaces the English sign with its spacing; Russian keeps its own sign
  // whatever is passed.
  EXPECT_EQ(SecondsIn(kEnglish, "1.234", " sec"), "1.234 sec");
  EXPECT_EQ(SecondsIn(kRussian, "1.234", " sec"), "1,234 с");
  EXPECT_EQ(SecondsIn(kFrench, "15"), "15 s");
}

TEST(Units, CoordinatesAreNeverReadAsADecimalWhereTheDecimalMarkIsAComma) {
  // English and Arabic write decimals with a point, so a comma can part the two numbers, and the
  // last argument may set its spacing. In French "(0,2)" would read as two tenths, so a semicolon
  // parts them and a separator passed in is ignored, as the Russian case shows.
  EXPECT_EQ(CoordinatesIn(kEnglish, "0", "2"), "(0,2)");
  EXPECT_EQ(CoordinatesIn(kEnglish, "?", "?", ", "), "(?, ?)");
  EXPECT_EQ(CoordinatesIn(kArabic, "0", "2"), "(0,2)");
  EXPECT_EQ(CoordinatesIn(kFrench, "0", "2"), "(0\u00A0; 2)");
  EXPECT_EQ(CoordinatesIn(kRussian, "-1", "2", ", "), "(-1; 2)");
  EXPECT_EQ(CoordinatesIn(kSpanish, "X", "Y"), "(X; Y)");
}

}  // namespace
}  // namespace vorby
