/*
 * Builds figures from the texts and numbers of a question's cells. NamedPicture splits its text at
 * the semicolons, has each piece drawn by its first word, and letters the results when there are
 * several. The number lines pass through one check that throws std::invalid_argument before
 * anything is laid out, so a bad row is refused with a reason.
 */
#include "topics/place_value/extra_pictures.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "topics/common/cell_numbers.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/groups.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/pictures/models.h"
#include "topics/common/pictures/number_line.h"
#include "topics/common/pictures/place_value.h"
#include "topics/common/question_template.h"

namespace vorby::topics::place_value {
namespace {

constexpr int kMostSteps = 20;
constexpr float kLineLength = 12;

Figure Divider(float height) {
  const auto draw = [=](Ref<Node> parent) {
    AddDrawing(parent)->Line({0, -height / 2}, {0, height / 2}, {pictures::kInk, 0.1f, 0.3f});
  };
  return {"divider", {0.2, height}, draw};
}

/// The figure under its letter, which stands as high as those of its neighbours.
Figure Lettered(Figure figure, char letter, float height) {
  // The figure is a copy, so its height can be raised to the common one without touching the
  // caller's. Equal heights bring the letters level.
  figure.size.y = height;
  Figure lettered = Stacked({pictures::Sign({letter}), figure}, 0);
  lettered.description = figure.description;
  return lettered;
}

// Must run before a line is built, as the steps set the number of labels and the ends divide the
// pointer's position.
void CheckLine(int low, int high, int steps) {
  if (high > low && steps >= 1 && steps <= kMostSteps) return;
  throw std::invalid_argument(fmt::format("no line runs from {} to {} in {} steps", low, high, steps));
}

Figure OnePicture(const std::string& name) {
  const std::vector<std::string> words = Split(name, " ");
  // A word left out is passed on as an empty text, so the list is not read past its end.
  const auto number = [&](size_t place) { return WholeNumber(place < words.size() ? words[place] : ""); };
  if (words[0] == "frames") return Frames(number(1));
  if (words[0] == "blocks") return pictures::BaseTenBlocks(number(1));
  // Places are counted from the characters as written, with at least two: "grid 345" has three,
  // "grid 7" two, and "grid 045" keeps its zero.
  if (words[0] == "grid") return pictures::PlaceValueGrid(number(1), std::max(2, CharacterCount(words.back())));
  if (words[0] == "line") {
    return PointedLine(number(1), number(2), (number(2) - number(1)) / std::max(1, number(3)), number(4));
  }
  return pictures::Group("stock/" + words[0], number(1));
}

}  // namespace

Figure NamedPicture(const std::string& names) {
  std::vector<Figure> figures;
  for (const std::string& name : Split(names, ";")) figures.push_back(OnePicture(Trim(name)));
  if (figures.size() == 1) return figures.front();

  // This row is put together only to measure the tallest figure.
  const float height = SideBySide(figures).size.y;
  std::vector<Figure> row;
  char letter = 'A';
  for (const Figure& figure : figures) {
    if (!row.empty()) row.push_back(Divider(row.back().size.y));
    row.push_back(Lettered(figure, letter++, height));
  }
  return SideBySide(row);
}

Figure Frames(int counters, int framesInRow) {
  constexpr int kPerFrame = 10, kMostCounters = 50;
  const int perRow = kPerFrame * framesInRow;
  if (counters > kMostCounters) return {};
  std::vector<Figure> rows;
  // With two frames in a row, 34 counters make rows of 20 and 14. The frames in a row must be at
  // least one, or the count would never fall.
  for (int left = counters; left > 0; left -= perRow) rows.push_back(pictures::TenFrames(std::min(left, perRow)));
  return Stacked(rows);
}

Figure Model(const std::vector<std::string>& values) {
  return pictures::PartWhole(values.at(0), {values.begin() + 1, values.end()});
}

Figure TrackFrom(int first, int missing) {
  constexpr int kCells = 6;
  std::vector<std::string> cells;
  for (int n = first; n < first + kCells; ++n) cells.push_back(n == missing ? "?" : std::to_string(n));
  return pictures::NumberTrack(cells);
}

Figure LabelledLine(int low, int high, int missing) {
  CheckLine(low, high, high - low);
  pictures::NumberLineParts line{.pointers = {{static_cast<float>(missing - low), "?"}}, .length = kLineLength};
  for (int n = low; n <= high; ++n) line.labels.push_back(n == missing ? "" : std::to_string(n));
  return pictures::NumberLine(line);
}

Figure PointedLine(int low, int high, int steps, int pointedAt) {
  CheckLine(low, high, steps);
  // The pointer is measured in steps from the left: 70 on a line from 0 to 100 in 10 steps stands
  // at 10 * 0.7 = 7.
  pictures::NumberLineParts line{.labels = std::vector<std::string>(steps + 1),
                                 .pointers = {{steps * InverseLerp(low, high, pointedAt), "?"}},
                                 .length = kLineLength};
  line.labels.front() = templates::ToString(low);
  line.labels.back() = templates::ToString(high);
  // Only an even number of steps has a mark halfway. It stays blank when the arrow is on 0, as the
  // label would give the answer away.
  if (low == -high && steps % 2 == 0 && pointedAt != 0) line.labels[steps / 2] = "0";
  return pictures::NumberLine(line);
}

}  // namespace vorby::topics::place_value
