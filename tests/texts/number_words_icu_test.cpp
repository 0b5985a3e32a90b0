// The number words held against ICU's spell-out rules, and the nouns after numbers against its plural rules.
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <gmock/gmock.h>

#include <regex>
#include <utility>
#include <vector>

#include "texts/language.h"
#include "texts/number_words.h"

namespace vorby {
namespace {

using Replacements = std::vector<std::pair<std::string, std::string>>;

/// Where the game's words differ from ICU's by design: each replacement turns ICU's way (or, for `ours`, the
/// game's) into the one that the two then share.
struct Design {
  const char* locale;
  const char* ruleSet = nullptr;  ///< ICU's default for the locale where none
  Replacements icu;
  Replacements ours;
};

const std::vector<Design>& Designs() {
  static const std::vector<Design> kDesigns{
      // British schools read "two hundred and forty", as ICU's verbose English does, but with no comma after the
      // thousands.
      {"en", "%spellout-numbering-verbose", {{", ", " "}}},
      // ICU marks with a soft hyphen where a long word may break: "seis\u00ADcientos".
      {"es", nullptr, {{"\u00AD", ""}}},
      {"es", nullptr, {{"\u00AD", ""}}},
      {"tr"},
      // Arabic: the modern spellings مئة and اثنان, the masculine counting form أحد عشر and the hundreds as one
      // word (ثلاثمئة). The word for thousand takes the form that the last part of its count gives it (ألفان,
      // ثلاثة آلاف, مئة وثلاثة آلاف, أحد عشر ألفا, مئتا ألف), where ICU writes ألفين, ألف and مئتان ألف: the two are
      // compared with one word in its place, and its forms are the unit tests'.
      {"ar",
       nullptr,
       {{"\u00AD", ""},
        {"مائ", "مئ"},
        {"إثن", "اثن"},
        {"إحدى عشر", "أحد عشر"},
        {"ثلاثة مئة", "ثلاثمئة"},
        {"أربعة مئة", "أربعمئة"},
        {"خمسة مئة", "خمسمئة"},
        {"ستة مئة", "ستمئة"},
        {"سبعة مئة", "سبعمئة"},
        {"ثمانية مئة", "ثمانمئة"},
        {"تسعة مئة", "تسعمئة"},
        {"مئتان ألف", "مئتا ألف"},
        {"(ألفين|ألفان|آلاف|ألفا|ألف)", "ألف"}},
       {{"(ألفين|ألفان|آلاف|ألفا|ألف)", "ألف"}}},
      // French in the traditional spelling, "vingt et un", where ICU hyphenates as the 1990 reform does.
      {"fr", nullptr, {{"-et-", " et "}}},
      // Russian reads a thousand alone as "тысяча", as in "тысяча девятьсот", where ICU says "одна тысяча".
      {"ru", nullptr, {{"^одна тысяча", "тысяча"}}},
      // Vietnamese as read in the north, "linh" for an empty tens place and "bốn" after a ten, as the tables write
      // it, where ICU has the south's "lẻ" and "tư".
      {"vi", nullptr, {{"lẻ", "linh"}, {"mươi tư", "mươi bốn"}}},
      {"pt"},
  };
  return kDesigns;
}

/// Each replacement is a regular expression.
std::string Applied(std::string text, const Replacements& replacements) {
  for (const auto& [from, to] : replacements) text = std::regex_replace(text, std::regex(from), to);
  return text;
}

std::string IcuWords(const icu::RuleBasedNumberFormat& format, int number) {
  icu::UnicodeString words;
  format.format(static_cast<int32_t>(number), words);
  std::string text;
  return words.toUTF8String(text);
}

/// Every number to a thousand, and more than three thousand larger ones.
std::vector<int> Numbers() {
  std::vector<int> numbers;
  for (int number = 0; number <= 1000; ++number) numbers.push_back(number);
  for (int number = 1001; number <= 999'999; number += 331) numbers.push_back(number);
  for (const int number : {2000, 10'000, 21'000, 100'000, 101'000, 200'000, 201'000, 999'999})
    numbers.push_back(number);
  return numbers;
}

TEST(NumberWords, AreIcusSpellOutInEveryLanguageButWhereTheyDifferByDesign) {
  std::vector<int> numbers = Numbers();
  numbers.insert(numbers.end(), {-1, -21});
  ASSERT_EQ(std::ssize(Designs()), kLanguageCount);
  for (int language = 0; language < kLanguageCount; ++language) {
    const Design& design = Designs()[language];
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(design.locale), status);
    if (design.ruleSet) format.setDefaultRuleSet(design.ruleSet, status);
    ASSERT_TRUE(U_SUCCESS(status)) << design.locale;
    int differences = 0;
    for (const int number : numbers) {
      // Arabic says a number below zero is negative, سالب, where ICU says minus, ناقص.
      if (number < 0 && language == kArabic) continue;
      const std::string icu = Applied(IcuWords(format, number), design.icu);
      const std::string ours = Applied(NumberInWords(language, number, NumberForm::Lower), design.ours);
      if (icu != ours && ++differences <= 5)
        ADD_FAILURE() << kLanguages[language].id << " " << number << ": " << ours << " where ICU has " << icu;
    }
    EXPECT_EQ(differences, 0) << kLanguages[language].id << ", of " << numbers.size() << " numbers";
  }
}

TEST(NumberWords, BeforeANounAgreeWithItsGenderAsIcusCardinalsDo) {
  for (const int language : {kRiverPlate, kSpanish, kFrench, kRussian, kPortugueseBrazil}) {
    const Design& design = Designs()[language];
    for (const Gender gender : {Gender::Masculine, Gender::Feminine}) {
      UErrorCode status = U_ZERO_ERROR;
      icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(design.locale), status);
      format.setDefaultRuleSet(
          gender == Gender::Feminine ? "%spellout-cardinal-feminine" : "%spellout-cardinal-masculine", status);
      ASSERT_TRUE(U_SUCCESS(status)) << design.locale;
      int differences = 0;
      for (const int number : Numbers()) {
        const std::string icu = Applied(IcuWords(format, number), design.icu);
        const std::string ours = Applied(CountInWords(language, number, gender), design.ours);
        if (icu != ours && ++differences <= 5)
          ADD_FAILURE() << kLanguages[language].id << " " << number << ": " << ours << " where ICU has " << icu;
      }
      EXPECT_EQ(differences, 0) << kLanguages[language].id << (gender == Gender::Feminine ? " feminine" : " masculine");
    }
  }
}

/// ICU's Arabic cardinals know the gender only of one and two.
TEST(NumberWords, BeforeAFeminineNounArabicNumbersTakeTheOppositeForm) {
  struct Case {
    int number;
    Gender gender;
    const char* words;
  };
  constexpr Gender M = Gender::Masculine, F = Gender::Feminine;
  for (const Case& c :
       {Case{3, M, "ثلاثة"}, Case{3, F, "ثلاث"}, Case{8, F, "ثماني"}, Case{10, F, "عشر"}, Case{11, F, "إحدى عشرة"},
        Case{12, F, "اثنتا عشرة"}, Case{15, F, "خمس عشرة"}, Case{15, M, "خمسة عشر"}, Case{21, F, "إحدى وعشرون"},
        Case{22, F, "اثنتان وعشرون"}, Case{47, F, "سبع وأربعون"}, Case{47, M, "سبعة وأربعون"},
        Case{240, F, "مئتان وأربعون"}, Case{3000, F, "ثلاثة آلاف"}}) {
    EXPECT_EQ(CountInWords(kArabic, c.number, c.gender), c.words) << c.number;
  }
}

}  // namespace
}  // namespace vorby
