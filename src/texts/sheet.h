// Loads a sheet row by row, checking it as it goes:
//
//     const std::vector<Word> words = LoadSheet("Spelling", [](const SheetRow& row) {
//       row.Require(Contains(row.Text(2), "_"), "the sentence has no gap");
//       return Word{row.Text(1), row.Text(2), row.Int(3, 1, 6)};
//     });
//
// A ".csv" file is comma-separated and any other tab-separated. The header line, blank lines and rows with a "!" in
// their first cell are skipped. So is a bad row, which is logged as an error with its file and line.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorby {

/// One row of a sheet. Cells count from 0. A getter that cannot give what is asked rejects the row, by throwing.
class SheetRow {
 public:
  SheetRow(int line, std::vector<std::string> cells, const std::vector<std::string>& header)
      : line_(line), cells_(std::move(cells)), header_(&header) {}

  /// In the file, from 1.
  int line() const { return line_; }
  const std::vector<std::string>& cells() const { return cells_; }
  const std::vector<std::string>& header() const { return *header_; }

  /// As it stands, spaces and all; empty beyond the end of the row.
  const std::string& Cell(int column) const;
  /// Whether the cell holds more than spaces.
  bool Has(int column) const;

  /// These need a cell that is not blank.
  const std::string& Text(int column) const;
  int Int(int column, int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) const;
  float Real(int column) const;
  /// The place of the cell's word among `words`, whatever its case.
  int Choice(int column, const std::vector<std::string_view>& words) const;

  int IntOr(int column, int whenBlank) const { return Has(column) ? Int(column) : whenBlank; }
  float RealOr(int column, float whenBlank) const { return Has(column) ? Real(column) : whenBlank; }
  /// "1", "true" or "yes" against "0", "false", "no" or a blank.
  bool Flag(int column) const;
  /// The cell's items, trimmed, without the blank ones.
  std::vector<std::string> List(int column, std::string_view separator = "|") const;

  /// Rejects the row unless the condition holds.
  void Require(bool condition, std::string_view complaint) const;

 private:
  [[noreturn]] void Reject(int column, std::string_view wanted) const;

  int line_;
  std::vector<std::string> cells_;
  const std::vector<std::string>* header_;
};

/// The sheet is named as for `SheetResource`; a missing one is logged as an error. A row lasts only as long as its
/// call.
void ForEachRow(std::string_view sheet, const std::function<void(const SheetRow&)>& read);

/// What `parse` makes of each good row.
template <class Parse>
auto LoadSheet(std::string_view sheet, Parse parse) {
  std::vector<std::invoke_result_t<Parse, const SheetRow&>> records;
  ForEachRow(sheet, [&](const SheetRow& row) { records.push_back(parse(row)); });
  return records;
}

}  // namespace vorby
