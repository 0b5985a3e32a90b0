/*
 * Reads text tables row by row and keeps them for the run, so that a lookup by table name,
 * language, file and paragraph finds its text. Named enters a table in the shared map and reads
 * English and the pupil's language; GetTextStorage reads a further language when it is first asked
 * for. Both go through Read, which hands each row to ReadRow, and that picks plain texts,
 * paragraphs borrowed from another table, or generated number words. All three store through Set
 * and FileAt. A change of scene drops the tables that went unnamed.
 */
#include "texts/text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "texts/number_words.h"
#include "texts/sheet.h"
#include "texts/sheet_reader.h"
#include "texts/text_reader.h"
#include "texts/wording.h"

namespace vorby {
namespace {

// Only these columns have fixed places; TextIn finds a language's texts by its heading.
enum Column { kFileColumn, kParagraphColumn, kEnglishColumn };
constexpr int kLastFile = 99;
// Set sizes a vector by the paragraph number, so this also bounds how far one row can make it
// grow.
constexpr int kLastParagraph = 9999;
constexpr std::string_view kEmptyText = "\"\"";
constexpr std::string_view kNumbersDirective = "@Numbers ";

struct LoadedTable {
  GenericStorage table;
  bool named = true;  ///< since the last change of scene
};

// Map entries stay put when others are added, so a reference to one table outlasts the loading of
// another that it borrows from.
struct LoadedTables {
  std::map<std::string, LoadedTable, std::less<>> byName;
};

/// A table holds its texts in the languages asked of it, so a run that visits many scenes would keep them all. One
/// that the scene gone did not name is let go, to be read again when named; no one keeps a table beyond the call that
/// named it.
const FrameHook kLetGoOfUnnamed(Phase::SceneChange, [] {
  auto& tables = RunWide<LoadedTables>().byName;
  for (auto entry = tables.begin(); entry != tables.end();) {
    // The exchange clears the mark for the next scene: a table named in one scene but not in the
    // following one outlives the first change and goes at the second.
    entry = std::exchange(entry->second.named, false) ? std::next(entry) : tables.erase(entry);
  }
});

/// Nothing when the row has no text of its own in that language.
std::optional<std::string> TextIn(const SheetRow& row, int language) {
  const auto heading = std::find(row.header().begin(), row.header().end(), kLanguages[language].id);
  if (heading == row.header().end()) return std::nullopt;
  const std::string& cell = row.Cell(heading - row.header().begin());
  // An empty cell falls back to English in ReadTexts, while a cell holding just two quotation
  // marks gives a text that is meant to be blank.
  if (cell.empty()) return std::nullopt;
  const std::string text = cell == kEmptyText ? "" : Replace(WithLineBreaks(cell), "\\t", "\t");
  return language == kFrench ? WithFrenchSpaces(text) : text;
}

}  // namespace

const GenericStorage& GenericStorage::Named(std::string_view name) {
  // The entry exists before its rows are read, so a row that names this same table finds it here
  // and does not begin a second load.
  const auto [entry, isNew] = RunWide<LoadedTables>().byName.try_emplace(std::string(name));
  entry->second.named = true;
  GenericStorage& table = entry->second.table;
  if (isNew) {
    table.name_ = name;
    const int shown = TextReader::getLang();
    table.Read(shown == kEnglish || shown < 0 || shown >= kLanguageCount ? std::vector<int>{kEnglish}
                                                                         : std::vector<int>{kEnglish, shown});
  }
  return table;
}

const GenericStorage::Files& GenericStorage::GetTextStorage(int language) const {
  if (language < 0 || language >= kLanguageCount) language = kEnglish;
  // Another language than those read with the table, as when the child changes it, is read when first asked for.
  if (!read_[language]) const_cast<GenericStorage*>(this)->Read({language});
  return languages_[language];
}

void GenericStorage::Read(const std::vector<int>& languages) {
  // Marked before the rows are read, so that a borrowing row which leads back to this table does
  // not start the same read again.
  for (const int language : languages) read_[language] = true;
  ForEachRow(fmt::format("texts/tables/{}", name_), [&](const SheetRow& row) { ReadRow(row, languages); });
}

void GenericStorage::ReadRow(const SheetRow& row, const std::vector<int>& languages) {
  const int file = row.Int(kFileColumn, 0, kLastFile);
  // A file number alone makes an empty file, so a lookup there reports a missing line and not a
  // missing file.
  if (!row.Has(kParagraphColumn)) {
    for (const int language : languages) FileAt(language, file);
    return;
  }
  const int paragraph = row.Int(kParagraphColumn, 0, kLastParagraph);
  // Must come before the test for a bare "@", which number rows would pass too.
  if (row.Cell(kEnglishColumn).starts_with(kNumbersDirective)) {
    WriteNumbers(row, file, paragraph, languages);
  } else if (row.Cell(kEnglishColumn).starts_with('@')) {
    Borrow(row, file, paragraph, languages);
  } else {
    ReadTexts(row, file, paragraph, languages);
  }
}

void GenericStorage::ReadTexts(const SheetRow& row, int file, int paragraph, const std::vector<int>& languages) {
  row.Require(row.cells().size() <= row.header().size(), "it has more cells than the header");
  const std::string english = TextIn(row, kEnglish).value_or("");
  for (const int language : languages) Set(language, file, paragraph, TextIn(row, language).value_or(english));
}

void GenericStorage::Borrow(const SheetRow& row, int file, int paragraph, const std::vector<int>& languages) {
  // On a row for paragraph 10, "@Meso/Bejewled 2 5-8" fills paragraphs 10 to 13 from file 2 of
  // that table; without "-8" it fills just 10.
  static const Pattern kRange(R"(^@(?<table>\S+) (?<file>\d{1,2}) (?<first>\d{1,4})(-(?<last>\d{1,4}))?$)");
  const std::optional<PatternMatch> range = kRange.Find(row.Cell(kEnglishColumn));
  row.Require(range.has_value(), "borrowed paragraphs are written as @Table file first-last");
  const GenericStorage& source = Named(range->Group("table"));
  const int sourceFile = *ParseInt(range->Group("file"));
  const int first = *ParseInt(range->Group("first"));
  const int last = ParseInt(range->Group("last")).value_or(first);

  const Files& english = source.GetTextStorage(kEnglish);
  // Only the English texts are checked; the indexing below relies on a row filling the same places
  // in each language it is read for.
  row.Require(sourceFile < std::ssize(english) && english[sourceFile] && first <= last &&
                  last < std::ssize(*english[sourceFile]),
              "the other table has no such paragraphs");
  for (const int language : languages) {
    const File& borrowed = *source.GetTextStorage(language)[sourceFile];
    // The texts are copied, so the source table may later be dropped while this one stays.
    for (int i = first; i <= last; ++i) Set(language, file, paragraph + i - first, borrowed[i]);
  }
}

void GenericStorage::WriteNumbers(const SheetRow& row, int file, int paragraph, const std::vector<int>& languages) {
  static const Pattern kNumbers(
      R"(^@Numbers (?<first>\d{1,6})(-(?<last>\d{1,6}))?(/(?<step>\d{1,6}))? (?<form>word|label|lower)( (?<layout>.+))?$)");
  const std::optional<PatternMatch> numbers = kNumbers.Find(row.Cell(kEnglishColumn));
  row.Require(numbers.has_value(), "number words are written as @Numbers first-last word|label|lower, then a layout");
  const int first = *ParseInt(numbers->Group("first"));
  const int last = ParseInt(numbers->Group("last")).value_or(first);
  const int step = ParseInt(numbers->Group("step")).value_or(1);
  // Testing the step first keeps a step of 0 out of the division. "@Numbers 10-35/10 word" at
  // paragraph 5 gives (35 - 10) / 10 = 2, so 10, 20 and 30 go to paragraphs 5, 6 and 7.
  row.Require(first <= last && step > 0 && (last - first) / step <= kLastParagraph - paragraph,
              "the numbers run backwards or past the last paragraph");
  const std::string form = numbers->Group("form");
  const NumberForm numberForm = form == "word"    ? NumberForm::Word
                                : form == "label" ? NumberForm::Label
                                                  : NumberForm::Lower;
  const std::string layout = numbers->Group("layout").empty() ? "$" : WithLineBreaks(numbers->Group("layout"));
  for (const int language : languages) {
    for (int number = first; number <= last; number += step) {
      Set(language, file, paragraph + (number - first) / step, NumberInLayout(language, number, numberForm, layout));
    }
  }
}

GenericStorage::File& GenericStorage::FileAt(int language, int file) {
  Files& files = languages_[language];
  // File 4 in an empty list makes five slots, with 0 to 3 holding nothing. Growing may move the
  // files, which ends references returned earlier.
  if (std::ssize(files) <= file) files.resize(file + 1);
  if (!files[file]) files[file].emplace();
  return *files[file];
}

void GenericStorage::Set(int language, int file, int paragraph, std::string text) {
  File& paragraphs = FileAt(language, file);
  // Paragraphs skipped over become empty strings, and a later row for the same place replaces the
  // earlier text.
  if (std::ssize(paragraphs) <= paragraph) paragraphs.resize(paragraph + 1);
  paragraphs[paragraph] = std::move(text);
}

}  // namespace vorby
