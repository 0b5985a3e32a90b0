/*
 * Hands a sheet to a callback row by row, with getters that check each cell. `ForEachRow` finds
 * and splits the text and builds a `SheetRow` for each line after the header. A getter that fails
 * throws through `Reject`, and so does `Require` on its own; `ForEachRow` catches that, logs it
 * and goes on with the next line. An exception from the callback itself, if it derives from
 * `std::exception`, costs only its row as well.
 */
#include "texts/sheet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "texts/sheet_reader.h"

namespace vorby {
namespace {

std::vector<std::string> SplitAtTabs(std::string_view line) { return Split(line, "\t"); }

std::vector<std::string> SplitAtCommas(std::string_view line) {
  std::vector<std::string> cells = CSVReader::SplitCsvLine(line);
  // Unescaping waits until the line is split, because the doubled quotes tell a quote inside a
  // field from the one that ends it.
  for (std::string& cell : cells) cell = CSVReader::Unescape(cell);
  return cells;
}

bool IsBlank(const std::string& cell) { return cell.find_first_not_of(' ') == std::string::npos; }

bool IsSkipped(const SheetRow& row) {
  // The mark counts anywhere in the first cell, not only at its start.
  return Contains(row.Cell(0), "!") || std::all_of(row.cells().begin(), row.cells().end(), IsBlank);
}

}  // namespace

const std::string& SheetRow::Cell(int column) const {
  // Static, so that the reference returned for a missing cell stays valid after the call.
  static const std::string kBeyond;
  return column >= 0 && column < std::ssize(cells_) ? cells_[column] : kBeyond;
}

bool SheetRow::Has(int column) const { return !IsBlank(Cell(column)); }

const std::string& SheetRow::Text(int column) const {
  if (!Has(column)) Reject(column, "a text");
  return Cell(column);
}

int SheetRow::Int(int column, int least, int most) const {
  const std::optional<int> value = ParseInt(Cell(column));
  if (!value) Reject(column, "a whole number");
  // Both bounds are inclusive: with 1 and 6, a 6 passes and a 0 is rejected as needing "1 or
  // more".
  if (*value < least) Reject(column, fmt::format("{} or more", least));
  if (*value > most) Reject(column, fmt::format("{} or less", most));
  return *value;
}

float SheetRow::Real(int column) const {
  const std::optional<double> value = ParseReal(Cell(column));
  if (!value) Reject(column, "a number");
  return *value;
}

int SheetRow::Choice(int column, const std::vector<std::string_view>& words) const {
  const std::string word = Trim(Cell(column));
  for (int i = 0; i < std::ssize(words); ++i) {
    if (EqualIgnoringCase(word, words[i])) return i;
  }
  Reject(column, fmt::format("one of {}", fmt::join(words, ", ")));
}

bool SheetRow::Flag(int column) const {
  // The words stand in pairs, no before yes, so an odd place means true: "true" is 3, "no" is 4. A
  // blank never reaches `Choice`, which would reject it.
  return Has(column) && Choice(column, {"0", "1", "false", "true", "no", "yes"}) % 2 == 1;
}

std::vector<std::string> SheetRow::List(int column, std::string_view separator) const {
  std::vector<std::string> items;
  for (const std::string& item : Split(Cell(column), separator)) {
    if (!IsBlank(item)) items.push_back(Trim(item));
  }
  return items;
}

void SheetRow::Require(bool condition, std::string_view complaint) const {
  if (!condition) throw std::invalid_argument(std::string(complaint));
}

void SheetRow::Reject(int column, std::string_view wanted) const {
  // A row can be longer than the header, and then the heading is left empty.
  const std::string heading = column >= 0 && column < std::ssize(header()) ? header()[column] : "";
  throw std::invalid_argument(
      fmt::format("column {} ({}) needs {}, not \"{}\"", column + 1, heading, wanted, Cell(column)));
}

void ForEachRow(std::string_view sheet, const std::function<void(const SheetRow&)>& read) {
  const std::string resource = SheetResource(sheet);
  const std::optional<std::string> text = ReadSheetText(sheet);
  if (!text) return log::Error("There is no sheet {}", resource);
  const std::vector<std::string> lines = SplitLines(*text);
  if (lines.empty()) return;

  const auto split = resources::Exists(resource, ".csv") ? SplitAtCommas : SplitAtTabs;
  const std::vector<std::string> header = split(lines.front());
  for (int i = 1; i < std::ssize(lines); ++i) {
    const SheetRow row(i + 1, split(lines[i]), header);
    try {
      if (!IsSkipped(row)) read(row);
    } catch (const std::exception& fault) {
      log::Error("{}, line {}: {}", resource, row.line(), fault.what());
    }
  }
}

}  // namespace vorby
