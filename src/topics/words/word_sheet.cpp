/*
 * Turns the cells of a sheet's line into an `Entry`, says what is wrong with it, and compares
 * topic keys. A year or level that is no number becomes 0, which `EntryFault` then rejects as
 * below 1. So a row is read first and judged afterwards.
 */
#include "topics/words/word_sheet.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "service/zavad_save.h"
#include "texts/sheet_reader.h"

namespace vorby::words {
namespace {

enum Column { kYear, kTopicKey, kId, kLevel, kTopicName };

}  // namespace

Entry EntryFrom(const Cells& cells, CellReader read) {
  return {.year = ParseInt(read(cells, kYear)).value_or(0),
          .topicKey = read(cells, kTopicKey),
          .id = read(cells, kId),
          .level = ParseInt(read(cells, kLevel)).value_or(0),
          .topicName = read(cells, kTopicName)};
}

std::string EntryFault(const Entry& entry) {
  if (entry.year < 1 || entry.year > kYears) return fmt::format("its year is not from 1 to {}", kYears);
  if (entry.level < 1 || entry.level > kLevels) return fmt::format("its level is not from 1 to {}", kLevels);
  if (entry.topicKey.empty() || entry.topicName.empty()) return "its topic needs a key and a name";
  return "";
}

std::string CleanCell(const Cells& cells, int column) {
  const std::string cell = column < std::ssize(cells) ? Trim(cells[column]) : "";
  // Only a cell with a comma loses its quotes, so `"yes"` keeps them. The comma also means at
  // least three characters, so `size() - 2` cannot wrap round.
  const bool wrapped = Contains(cell, ",") && cell.starts_with('"') && cell.ends_with('"');
  return wrapped ? CSVReader::Unescape(cell.substr(1, cell.size() - 2)) : cell;
}

std::vector<std::string> FilledCells(const Cells& cells, int first, int last, CellReader read) {
  std::vector<std::string> filled;
  for (int column = first; column <= last; ++column) filled.push_back(read(cells, column));
  // Blanks close up, so an index here is not a column: "a", "", "b" gives {"a", "b"}.
  std::erase(filled, "");
  return filled;
}

std::vector<std::string> WorksheetKeys() {
  if (!ZavadSave::save) return {};
  std::vector<std::string> keys;
  for (const HwTopic& topic : ZavadSave::save->worksheetTopics) keys.push_back(topic.topic_key);
  return keys;
}

// Trims the listed keys only; `key` must come trimmed, as `CleanCell` leaves it.
bool HasKey(const std::vector<std::string>& keys, const std::string& key) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const std::string& other) { return EqualIgnoringCase(Trim(other), key); });
}

}  // namespace vorby::words
