// Charts and tables of data. A description reads "bar chart|Pets|Cats=4|Dogs=6".
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// One value for each category.
struct ChartData {
  std::string title;
  std::vector<std::string> categories;
  std::vector<float> values;
  /// Resources to stand beside the names in a tally chart, a pictogram or a table: none, or one for each.
  std::vector<std::string> pictures;
};

/// Two charts of this size fit side by side under a question.
inline constexpr Vec2 kHalfChartBox{10.6, 7.4};

/// Upright bars, each an object named "Bar", against a line for every `step`.
Figure BarChart(const ChartData& data, float step = 1, Vec2 size = kTallFigureBox);
/// Marks in gates of five.
Figure TallyChart(const ChartData& data);
/// A whole symbol stands for `each`; values are multiples of half of that.
Figure Pictogram(const ChartData& data, float each);
/// The values are written on the slices, and a badge on each one's rim leads to its name in the key.
Figure PieChart(const ChartData& data);
/// Each slice's share of the circle: in proportion, except that one too thin for its number is widened.
std::vector<float> PieShares(const std::vector<float>& values);

struct LineGraphParts {
  std::string title, valueAxis, categoryAxis;
  std::vector<std::string> categories;
  float step = 1;

  struct Series {
    std::string name;  ///< for the key, which is shown when there are two
    std::vector<float> values;
  };
  std::vector<Series> lines;
};
/// One or two lines, whose points are objects named "Point".
Figure LineGraph(const LineGraphParts& parts);

/// Two columns: the names, and a text for each.
Figure ListTable(const std::string& title, const std::vector<std::string>& names, const std::vector<std::string>& cells,
                 const std::vector<std::string>& pictures = {});
/// Rows of texts. The first row is the headings, and the first column names the rows.
Figure DataTable(const std::string& title, const std::vector<std::vector<std::string>>& rows);
/// A card for each text, in a row.
Figure CardRow(const std::vector<std::string>& texts);

}  // namespace vorby::topics::pictures
