/*
 * Finds sheets among the resources, decodes them and cuts them into lines and cells.
 * `ReadSheetText` resolves the path with `SheetResource`, and `ReadSheet` cuts a block of
 * tab-separated cells from that text. For commas the work has two steps: `SplitCsvLine` leaves
 * doubled quotes as they are and `Unescape` then reduces them, as `SplitCsvGrid` does for a whole
 * text.
 */
#include "texts/sheet_reader.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"

namespace vorby {
namespace {

constexpr std::string_view kQuestionSheetPrefix = "Vadoriraru/";

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // With no break left, `npos` is cut down to the size, and the rest is the last line.
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
    // At most one of each is taken, so "\r\n" is one break while "\n\n" leaves an empty line
    // between.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string WithLineBreaks(std::string_view text) { return Replace(text, "\\n", "\n"); }

std::string SheetResource(std::string_view path) {
  const std::string asNamed = fmt::format("sheets/{}", path);
  // The first that exists wins. "Vadoriraru/Grammar" is tried as "sheets/Vadoriraru/Grammar",
  // "sheets/Grammar" and then "Vadoriraru/Grammar".
  for (const std::string& resource : {asNamed, ReplaceFirst(asNamed, kQuestionSheetPrefix, ""), std::string(path)}) {
    if (resources::Exists(resource)) return resource;
  }
  return asNamed;
}

std::optional<std::string> ReadSheetText(std::string_view path) {
  const std::optional<std::string> bytes = resources::Read(SheetResource(path));
  if (!bytes) return std::nullopt;
  return DecodeText(*bytes);
}

std::vector<std::vector<std::string>> SheetReader::ReadSheet(std::string_view path, int column, int noColumns,
                                                             int row) {
  const std::optional<std::string> text = ReadSheetText(path);
  if (!text) log::Warning("Wrong path: {}", path);
  const std::vector<std::string> lines = SplitLines(text.value_or(""));
  if (std::ssize(lines) < row) {
    log::Error("Start row greater than total rows! ({})", path);
    return {};
  }

  // Sized in advance, so stopping early still returns one entry for each line from `row` on.
  std::vector<std::vector<std::string>> rows(lines.size() - row);
  for (int line = row; line < std::ssize(lines); ++line) {
    const std::vector<std::string> cells = Split(lines.at(line), "\t");
    // From column 2, three cells need a line of at least 5. The row in the message counts from 0.
    if (std::ssize(cells) < column + noColumns) {
      log::Error("Fewer columns than you want to read! Row: {} ({})", line, path);
      break;
    }
    rows[line - row].assign(cells.begin() + column, cells.begin() + column + noColumns);
  }
  return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  // Nothing before a separator, an empty pair of quotes, a quoted field or a plain one.
  static const Pattern kField(R"re((?:(?=[,\r\n])|""(?=[,\r\n]|$)|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
  std::vector<std::string> fields;
  // A match fills at most one group, the quoted or the plain one, so joining them gives the field:
  // a,,"b ""c""" yields a, an empty field and b ""c"".
  for (const PatternMatch& match : kField.FindAll(line)) fields.push_back(match.groups[1] + match.groups[2]);
  return fields;
}

std::string CSVReader::Unescape(std::string_view field) { return Replace(field, "\"\"", "\""); }

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text) {
  const std::vector<std::string> lines = Split(text, "\n");
  const Grid::value_type emptyColumn(lines.size() + 1);
  Grid grid(1, emptyColumn);
  for (size_t y = 0; y < lines.size(); ++y) {
    const std::vector<std::string> fields = SplitCsvLine(lines[y]);
    // Keeps one column more than the widest line so far: two lines of at most 3 fields give 4
    // columns of 3 cells.
    if (grid.size() <= fields.size()) grid.resize(fields.size() + 1, emptyColumn);
    for (size_t x = 0; x < fields.size(); ++x) grid[x][y] = Unescape(fields[x]);
  }
  return grid;
}

}  // namespace vorby
