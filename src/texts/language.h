// The nine languages. A language is its place in `kLanguages`, which is what the preference "UserLanguage" holds.
#pragma once

#include <array>

namespace vorby {

struct Language {
  const char* id;  ///< heads its column in a text table
  const char* englishName;
  const char* ownName;
};

inline constexpr std::array<Language, 9> kLanguages{{
    {"English", "English", "English"},
    {"RiverPlate", "Spanish (River Plate)", "Español rioplatense"},
    {"Spanish", "Spanish", "Español"},
    {"Turkish", "Turkish", "Türkçe"},
    {"Arabic", "Arabic", "العربية"},
    {"French", "French", "Français"},
    {"Russian", "Russian", "Русский"},
    {"Vietnamese", "Vietnamese", "Tiếng Việt"},
    {"PortugueseBrazil", "Portuguese (Brazil)", "Português (Brasil)"},
}};
inline constexpr int kEnglish = 0;
inline constexpr int kLanguageCount = kLanguages.size();

}  // namespace vorby
