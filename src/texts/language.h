// The nine languages. A language is its place in `kLanguages`, which is what the preference "UserLanguage" holds.
#pragma once

#include <array>

namespace vorby {

struct Language {
  const char* id;  ///< heads its column in a text table
  const char* englishName;
  const char* ownName;
  const char* voice;  ///< its name for the speech synthesiser
};

inline constexpr std::array<Language, 9> kLanguages{{
    {"English", "English", "English", "en-gb"},
    {"RiverPlate", "Spanish (River Plate)", "Español rioplatense", "es-419"},
    {"Spanish", "Spanish", "Español", "es"},
    {"Turkish", "Turkish", "Türkçe", "tr"},
    {"Arabic", "Arabic", "العربية", "ar"},
    {"French", "French", "Français", "fr-fr"},
    {"Russian", "Russian", "Русский", "ru"},
    {"Vietnamese", "Vietnamese", "Tiếng Việt", "vi"},
    {"PortugueseBrazil", "Portuguese (Brazil)", "Português (Brasil)", "pt-br"},
}};
inline constexpr int kEnglish = 0, kRiverPlate = 1, kSpanish = 2, kTurkish = 3, kArabic = 4, kFrench = 5, kRussian = 6,
                     kVietnamese = 7, kPortugueseBrazil = 8;
inline constexpr int kLanguageCount = kLanguages.size();

}  // namespace vorby
