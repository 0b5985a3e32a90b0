/*
 * Checks the reading of data sheets from small ones mounted in memory: row by row with checked
 * cells, as a block of cells, in three encodings, and as comma-separated text split directly. Most
 * sheet tests read first and then take the logged errors, so both the surviving data and the
 * complaints are fixed.
 */
#include "texts/sheet.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/runtime.h"
#include "texts/sheet_reader.h"

namespace vorby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Cells = std::vector<std::string>;

class Sheets : public testing::Test {
  Runtime run_;
};

TEST_F(Sheets, BadRowsAreReportedByLineAndSkipped) {
  resources::Mount("sheets/Tabs.tsv",
                   "word\tyear\r\n a, b\t1\r\n!note\r\n\r\ndog\tsix\r\nemu\t7\r\nfox\r\n\"hen\"\t6\r\n");
  resources::Mount("sheets/Commas.csv", "word,year\n\" a, b\",1\n!note\n,\ndog,six\nemu,7\nfox,\n\"\"\"hen\"\"\",6");
  for (const char* name : {"Vadoriraru/Tabs", "Commas"}) {
    const Cells words =
        LoadSheet(name, [](const SheetRow& row) { return row.Text(0) + std::to_string(row.Int(1, 1, 6)); });
    EXPECT_THAT(words, ElementsAre(" a, b1", "\"hen\"6"));
    EXPECT_THAT(log::TakeErrors(),
                ElementsAre(HasSubstr("s, line 5: column 2 (year)"), HasSubstr("line 6"), HasSubstr("line 7")));
  }
  ForEachRow("Nowhere", [](const SheetRow&) { FAIL(); });
  EXPECT_THAT(log::TakeErrors(), ElementsAre(HasSubstr("sheets/Nowhere")));
}

TEST_F(Sheets, AShortLineLeavesTheRestOfABlockWithoutCells) {
  resources::Mount("sheets/Block.tsv", "h\th\th\na\tb \t\nc\td\ne\tf\tg\n");
  // Takes two columns from row 1, column 1, both counted from nought. Row 2 is too short, and row
  // 3 stays empty as well although it has its cells.
  EXPECT_THAT(SheetReader::ReadSheet("Vadoriraru/Block", 1, 2, 1), ElementsAre(Cells{"b ", ""}, Cells{}, Cells{}));
  EXPECT_THAT(log::TakeErrors(), ElementsAre(HasSubstr("Row: 2")));
}

TEST_F(Sheets, AByteOrderMarkChoosesTheEncoding) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, where a plain literal would end at the first. The digit 2
  // is written \x32 because "\0" followed by "2" would be read as one octal escape.
  for (const std::string& bytes : {"\xEF\xBB\xBF×\t2"s, "\xFF\xFE\xD7\0\t\0\x32\0"s, "\xFE\xFF\0\xD7\0\t\0\x32"s}) {
    resources::Mount("sheets/Marked.tsv", bytes);
    EXPECT_THAT(SheetReader::ReadSheet("Marked", 0, 2, 0), ElementsAre(Cells{"×", "2"}));
  }
}

TEST_F(Sheets, CommaSeparatedFields) {
  const std::pair<const char*, Cells> cases[] = {
      {"a,,b", {"a", "", "b"}},
      {",a,", {"", "a"}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"open,z", {"\"open", "z"}},
      {"a\r", {"a", ""}},
      {"\"\",a", {"", "a"}},
      {"", {}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;

  const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a\nb,\"say \"\"hi\"\"\"");
  ASSERT_EQ(grid.size(), 3u);
  // The grid is indexed by column, then row: column 1 has nothing beside "a", and an extra empty
  // row and column close the grid.
  EXPECT_THAT(grid[1], ElementsAre(std::nullopt, "say \"hi\"", std::nullopt));
}

}  // namespace
}  // namespace vorby
