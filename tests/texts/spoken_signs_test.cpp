// A sum read aloud in another language than English: its signs said in that language's words, and its numbers whole.
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/spoken_signs.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

// The same mark is read by its surroundings: "?" is "combien" where a number belongs but stays at
// the end of a question, and "x" multiplies in "3x100" but remains a letter in "x + 3". Spaces
// inside a number go, as does the thousands point of "84.088" in Spanish, though not in Arabic.
TEST(SpokenSigns, SaysEachSignOfASumInThePupilsWordsAndLeavesTheRestAlone) {
  Pilot pilot;
  const struct {
    int language;
    const char* written;
    const char* said;
  } kCases[] = {
      {kRussian, "9 × 11 = ?", "9 умножить на 11 равно сколько"},
      {kRussian, "5\u00A0763 − 2 = □", "5763 минус 2 равно сколько"},
      {kRussian, "3x100 + 4x10 +5 = ?", "3 умножить на 100 плюс 4 умножить на 10 плюс 5 равно сколько"},
      {kRussian, "Какое число больше? 3/4 или 0,5", "Какое число больше? 3 делённое на 4 или 0,5"},
      {kFrench, "48 ÷ 6 = ?", "48 divisé par 6 égale combien"},
      {kFrench, "Quel est le vingt-et-unième ?", "Quel est le vingt-et-unième ?"},
      {kFrench, "? + 90 = 1\u00A0000", "combien plus 90 égale 1000"},
      {kSpanish, "3/? = 6/8", "3 entre cuánto es igual a 6 entre 8"},
      {kSpanish, "Empieza en 84.088 y cuenta 0,5.", "Empieza en 84088 y cuenta 0,5."},
      {kArabic, "84.088 + 1", "84.088 زائد 1"},
      {kArabic, "7 - 3 = ?", "7 ناقص 3 يساوي كم"},
      {kVietnamese, "x + 3 = 10", "x cộng 3 bằng 10"},
  };
  for (const auto& [language, written, said] : kCases) {
    // SpokenSigns is given only the text and takes its language from here, so this has to precede
    // each call.
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(SpokenSigns(written), said) << kLanguages[language].id << ": " << written;
  }
  // Leaves the shared language in English for whichever test runs next.
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby
