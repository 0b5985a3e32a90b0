// What a planet's test expects of a family of its text tables: the files that each holds, the paragraphs in each file,
// the languages that it is written in, and a few of its texts word for word.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "pilot/pilot.h"
#include "texts/text_table.h"

namespace vorby::table_family {

/// Which of a table's languages hold texts of their own.
enum class Written {
  InNine,         ///< a level table: every language is a translation of the English
  InTwo,          ///< a stage table: the River Plate Spanish is a translation; the other languages are not read
  InEnglishTwice  ///< a stage table whose Spanish slot holds the English texts again
};

struct Text {
  int language;
  int file;
  int paragraph;
  std::string_view text;
};

struct Table {
  std::string_view name;
  /// Each file that holds paragraphs, with their number; every other file holds none.
  std::vector<std::pair<int, int>> files;
  std::vector<Text> texts = {};
  /// The family's, unless the table is written otherwise.
  std::optional<Written> written = std::nullopt;
  /// Languages that the level's texts leave in English.
  std::vector<int> leftInEnglish = {};
};

/// A stage table's files: 0, 2, 4 ... hold these numbers of paragraphs, and the odd ones between hold none.
inline std::vector<std::pair<int, int>> EvenFiles(std::initializer_list<int> paragraphs) {
  std::vector<std::pair<int, int>> files;
  for (const int count : paragraphs) files.emplace_back(2 * static_cast<int>(files.size()), count);
  return files;
}

/// A paragraph long enough that a translation of it must read differently.
inline bool IsWorded(const std::string& text) {
  int letters = 0;
  for (const unsigned char c : text) letters += std::isalpha(c) ? 1 : 0;
  return letters >= 8 && text.find(' ') != std::string::npos;
}

/// How many of the worded English paragraphs read the same in that language, and how many there are.
inline std::pair<int, int> SameAsEnglish(const GenericStorage& table, int language) {
  int same = 0, worded = 0;
  const GenericStorage::Files& english = table.GetTextStorage(kEnglish);
  const GenericStorage::Files& other = table.GetTextStorage(language);
  for (size_t file = 0; file < english.size() && file < other.size(); ++file) {
    if (!english[file] || !other[file]) continue;
    for (size_t p = 0; p < english[file]->size() && p < other[file]->size(); ++p) {
      if (!IsWorded((*english[file])[p])) continue;
      ++worded;
      same += (*english[file])[p] == (*other[file])[p] ? 1 : 0;
    }
  }
  return {same, worded};
}

inline void ExpectShape(const Table& expected) {
  const GenericStorage& table = GenericStorage::Named(expected.name);
  for (int language = 0; language < kLanguageCount; ++language) {
    const GenericStorage::Files& files = table.GetTextStorage(language);
    const int last = expected.files.empty() ? -1 : expected.files.back().first;
    ASSERT_EQ(static_cast<int>(files.size()), last + 1) << expected.name << " in language " << language;
    size_t next = 0;
    for (int file = 0; file <= last; ++file) {
      if (next < expected.files.size() && expected.files[next].first == file) {
        ASSERT_TRUE(files[file].has_value()) << expected.name << " file " << file;
        EXPECT_EQ(static_cast<int>(files[file]->size()), expected.files[next].second)
            << expected.name << " file " << file << " in language " << language;
        ++next;
      } else {
        EXPECT_FALSE(files[file].has_value()) << expected.name << " file " << file << " should hold nothing";
      }
    }
  }
}

inline void ExpectLanguages(const Table& expected, Written written) {
  const GenericStorage& table = GenericStorage::Named(expected.name);
  const int last = written == Written::InNine ? kLanguageCount - 1 : 1;
  for (int language = 1; language <= last; ++language) {
    const auto [same, worded] = SameAsEnglish(table, language);
    const bool english = written == Written::InEnglishTwice ||
                         std::find(expected.leftInEnglish.begin(), expected.leftInEnglish.end(), language) !=
                             expected.leftInEnglish.end();
    if (english) {
      // A name or a word may differ, as where the Spanish writes one with a small letter.
      EXPECT_GE(same * 4, worded * 3) << expected.name << " in language " << language << " holds the English again";
    } else {
      // Names, labels and numbers may read the same in two languages; sentences may not, beyond a few.
      EXPECT_LE(same * 4, worded) << expected.name << " in language " << language << ": " << same << " of " << worded
                                  << " worded paragraphs are left in English";
    }
  }
}

/// Every table of the family, as its texts fix it, with no error logged on the way. The tables are written as the
/// family is unless they say otherwise.
inline void ExpectFamily(Written family, const std::vector<Table>& tables) {
  Pilot pilot;
  for (const Table& expected : tables) {
    ExpectShape(expected);
    ExpectLanguages(expected, expected.written.value_or(family));
    const GenericStorage& table = GenericStorage::Named(expected.name);
    for (const Text& text : expected.texts) {
      const GenericStorage::Files& files = table.GetTextStorage(text.language);
      ASSERT_LT(text.file, static_cast<int>(files.size())) << expected.name;
      ASSERT_TRUE(files[text.file].has_value()) << expected.name << " file " << text.file;
      ASSERT_LT(text.paragraph, static_cast<int>(files[text.file]->size())) << expected.name << " " << text.file;
      EXPECT_EQ((*files[text.file])[text.paragraph], text.text)
          << expected.name << " " << text.file << "." << text.paragraph << " in language " << text.language;
    }
  }
  EXPECT_TRUE(log::TakeErrors().empty());
}

/// Stage tables are written in English and River Plate Spanish, level tables in the nine languages.
inline void ExpectStageTables(const std::vector<Table>& tables) { ExpectFamily(Written::InTwo, tables); }
inline void ExpectLevelTables(const std::vector<Table>& tables) { ExpectFamily(Written::InNine, tables); }

}  // namespace vorby::table_family
