// Tab-separated and comma-separated text as plain cells. To load rows of questions with checks, use sheet.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby {

/// Lines end at a line feed, a carriage return or both. A final line break adds no line.
std::vector<std::string> SplitLines(std::string_view text);
/// Turns each backslash and "n" into a line break.
std::string WithLineBreaks(std::string_view text);

/// The resource that holds a sheet: its path under "sheets/", where one named "Vadoriraru/Grammar" may also lie at the
/// top. Any other resource can be named in full.
std::string SheetResource(std::string_view path);
/// The sheet's text as UTF-8, also when it was saved as UTF-16; nothing when there is no such sheet.
std::optional<std::string> ReadSheetText(std::string_view path);

namespace SheetReader {

/// `noColumns` cells from `column` on, of each line from `row` on. A line with too few is logged as an error, and its
/// row and those after it are left without cells.
std::vector<std::vector<std::string>> ReadSheet(std::string_view path, int column, int noColumns, int row);

}  // namespace SheetReader

namespace CSVReader {

/// Cells by column, then line. It has a spare column and a spare line; a cell that no field fills holds nothing.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

/// Doubled quotes stay doubled. A trailing comma adds no field, and a trailing carriage return an empty one.
std::vector<std::string> SplitCsvLine(std::string_view line);
Grid SplitCsvGrid(std::string_view text);
/// Turns a field's doubled quotes into single ones.
std::string Unescape(std::string_view field);

}  // namespace CSVReader

}  // namespace vorby
