// What the spelling, grammar and phonics sheets share: their first five columns, and the ways to pick rows from them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "texts/sheet.h"

namespace vorby::words {

inline constexpr int kLevels = 10;
inline constexpr int kYears = 6;

/// One line of a sheet.
using Cells = std::vector<std::string>;

/// Where a row belongs.
struct Entry {
  int year = 0;  ///< the school year, from 1
  std::string topicKey, id;
  int level = 0;  ///< from 1 to `kLevels`
  std::string topicName;
};

/// Trimmed, and without the quotes that a spreadsheet puts round a cell with a comma; empty beyond the line's end.
std::string CleanCell(const Cells& cells, int column);
/// How a sheet's cells are read: `CleanCell`, or a sheet's own way.
using CellReader = std::string (*)(const Cells& cells, int column);

Entry EntryFrom(const Cells& cells, CellReader read = CleanCell);
/// What is wrong with it, or "".
std::string EntryFault(const Entry& entry);
/// The cells from `first` to `last` that are not blank.
std::vector<std::string> FilledCells(const Cells& cells, int first, int last, CellReader read = CleanCell);

/// The topics of the worksheet that the pupil is doing; none when there is no worksheet.
std::vector<std::string> WorksheetKeys();
/// Whether a key is among those, whatever their capitals and outer spaces.
bool HasKey(const std::vector<std::string>& keys, const std::string& key);

/// The sound rows of a sheet, in its order. `Row` is an `Entry` with `From(cells)` and `Fault()`.
template <class Row>
class WordSheet {
 public:
  /// A faulty row is logged with its file and line, and skipped.
  explicit WordSheet(std::string_view sheet)
      : rows_(LoadSheet(sheet, [](const SheetRow& line) {
          const Row row = Row::From(line.cells());
          const std::string fault = row.Fault();
          line.Require(fault.empty(), fault);
          return row;
        })) {}

  const std::vector<Row>& rows() const { return rows_; }

  /// Levels count from 1. One that has no rows, or is out of range, gives those of the nearest that has.
  std::vector<Row> AtLevel(int level) const { return Nearest(&Entry::level, level); }
  std::vector<Row> InYear(int year) const { return Nearest(&Entry::year, year); }

  /// Empty when the sheet has no such topic.
  std::vector<Row> OfTopic(const std::string& key) const { return OfTopics({key}); }
  std::vector<Row> OfTopics(const std::vector<std::string>& keys) const {
    return Where([&](const Row& row) { return HasKey(keys, row.topicKey); });
  }

  /// The first row of each topic.
  std::vector<Entry> Topics() const {
    std::vector<Entry> topics;
    for (const Row& row : rows_) {
      if (topics.empty() || topics.back().topicKey != row.topicKey) topics.push_back(row);
    }
    return topics;
  }

  template <class Test>
  std::vector<Row> Where(Test test) const {
    std::vector<Row> found;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(found), test);
    return found;
  }

 private:
  std::vector<Row> Nearest(int Entry::*field, int wanted) const {
    const auto nearest = std::min_element(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
      return std::abs(a.*field - wanted) < std::abs(b.*field - wanted);
    });
    return Where([&](const Row& row) { return row.*field == (*nearest).*field; });
  }

  std::vector<Row> rows_;
};

}  // namespace vorby::words
