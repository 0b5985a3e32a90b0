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

namespace vorby {
namespace {

enum Column { kFileColumn, kParagraphColumn, kEnglishColumn };
constexpr int kLastFile = 99;
constexpr int kLastParagraph = 9999;
constexpr std::string_view kEmptyText = "\"\"";
constexpr std::string_view kNumbersDirective = "@Numbers ";

struct LoadedTable {
  GenericStorage table;
  bool named = true;  ///< since the last change of scene
};

struct LoadedTables {
  std::map<std::string, LoadedTable, std::less<>> byName;
};

/// A table holds its texts in every language, so a run that visits many scenes would keep them all. One that the scene
/// gone did not name is let go, to be read again when named; no one keeps a table beyond the call that named it.
const FrameHook kLetGoOfUnnamed(Phase::SceneChange, [] {
  auto& tables = RunWide<LoadedTables>().byName;
  for (auto entry = tables.begin(); entry != tables.end();) {
    entry = std::exchange(entry->second.named, false) ? std::next(entry) : tables.erase(entry);
  }
});

/// Nothing when the row has no text of its own in that language.
std::optional<std::string> TextIn(const SheetRow& row, int language) {
  const auto heading = std::find(row.header().begin(), row.header().end(), kLanguages[language].id);
  if (heading == row.header().end()) return std::nullopt;
  const std::string& cell = row.Cell(heading - row.header().begin());
  if (cell.empty()) return std::nullopt;
  return cell == kEmptyText ? "" : Replace(WithLineBreaks(cell), "\\t", "\t");
}

}  // namespace

const GenericStorage& GenericStorage::Named(std::string_view name) {
  const auto [entry, isNew] = RunWide<LoadedTables>().byName.try_emplace(std::string(name));
  entry->second.named = true;
  GenericStorage& table = entry->second.table;
  if (isNew) ForEachRow(fmt::format("texts/tables/{}", name), [&table](const SheetRow& row) { table.ReadRow(row); });
  return table;
}

const GenericStorage::Files& GenericStorage::GetTextStorage(int language) const {
  return languages_[language >= 0 && language < kLanguageCount ? language : kEnglish];
}

void GenericStorage::ReadRow(const SheetRow& row) {
  const int file = row.Int(kFileColumn, 0, kLastFile);
  if (!row.Has(kParagraphColumn)) {
    for (int language = 0; language < kLanguageCount; ++language) FileAt(language, file);
    return;
  }
  const int paragraph = row.Int(kParagraphColumn, 0, kLastParagraph);
  if (row.Cell(kEnglishColumn).starts_with(kNumbersDirective)) {
    WriteNumbers(row, file, paragraph);
  } else if (row.Cell(kEnglishColumn).starts_with('@')) {
    Borrow(row, file, paragraph);
  } else {
    ReadTexts(row, file, paragraph);
  }
}

void GenericStorage::ReadTexts(const SheetRow& row, int file, int paragraph) {
  row.Require(row.cells().size() <= row.header().size(), "it has more cells than the header");
  const std::string english = TextIn(row, kEnglish).value_or("");
  for (int language = 0; language < kLanguageCount; ++language) {
    Set(language, file, paragraph, TextIn(row, language).value_or(english));
  }
}

void GenericStorage::Borrow(const SheetRow& row, int file, int paragraph) {
  static const Pattern kRange(R"(^@(?<table>\S+) (?<file>\d{1,2}) (?<first>\d{1,4})(-(?<last>\d{1,4}))?$)");
  const std::optional<PatternMatch> range = kRange.Find(row.Cell(kEnglishColumn));
  row.Require(range.has_value(), "borrowed paragraphs are written as @Table file first-last");
  const GenericStorage& source = Named(range->Group("table"));
  const int sourceFile = *ParseInt(range->Group("file"));
  const int first = *ParseInt(range->Group("first"));
  const int last = ParseInt(range->Group("last")).value_or(first);

  const Files& english = source.languages_[kEnglish];
  row.Require(sourceFile < std::ssize(english) && english[sourceFile] && first <= last &&
                  last < std::ssize(*english[sourceFile]),
              "the other table has no such paragraphs");
  for (int language = 0; language < kLanguageCount; ++language) {
    for (int i = first; i <= last; ++i) {
      Set(language, file, paragraph + i - first, (*source.languages_[language][sourceFile])[i]);
    }
  }
}

void GenericStorage::WriteNumbers(const SheetRow& row, int file, int paragraph) {
  static const Pattern kNumbers(
      R"(^@Numbers (?<first>\d{1,6})(-(?<last>\d{1,6}))?(/(?<step>\d{1,6}))? (?<form>word|label|lower)( (?<layout>.+))?$)");
  const std::optional<PatternMatch> numbers = kNumbers.Find(row.Cell(kEnglishColumn));
  row.Require(numbers.has_value(), "number words are written as @Numbers first-last word|label|lower, then a layout");
  const int first = *ParseInt(numbers->Group("first"));
  const int last = ParseInt(numbers->Group("last")).value_or(first);
  const int step = ParseInt(numbers->Group("step")).value_or(1);
  row.Require(first <= last && step > 0 && (last - first) / step <= kLastParagraph - paragraph,
              "the numbers run backwards or past the last paragraph");
  const std::string form = numbers->Group("form");
  const NumberForm numberForm = form == "word"    ? NumberForm::Word
                                : form == "label" ? NumberForm::Label
                                                  : NumberForm::Lower;
  const std::string layout = numbers->Group("layout").empty() ? "$" : WithLineBreaks(numbers->Group("layout"));
  for (int language = 0; language < kLanguageCount; ++language) {
    for (int number = first; number <= last; number += step) {
      Set(language, file, paragraph + (number - first) / step, NumberInLayout(language, number, numberForm, layout));
    }
  }
}

GenericStorage::File& GenericStorage::FileAt(int language, int file) {
  Files& files = languages_[language];
  if (std::ssize(files) <= file) files.resize(file + 1);
  if (!files[file]) files[file].emplace();
  return *files[file];
}

void GenericStorage::Set(int language, int file, int paragraph, std::string text) {
  File& paragraphs = FileAt(language, file);
  if (std::ssize(paragraphs) <= paragraph) paragraphs.resize(paragraph + 1);
  paragraphs[paragraph] = std::move(text);
}

}  // namespace vorby
