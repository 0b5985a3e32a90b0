/*
 * Turns a picture's name, such as "array|3|4", into a figure. The name is split at each "|"; the
 * first part chooses a function from kPictures and the rest are its values. The functions do not
 * check how many values they get: a missing one throws, and PaperPicture catches that, logs it and
 * returns an empty figure.
 */
#include "topics/exams/papers/pictures.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/kit/palette.h"
#include "topics/common/cell_numbers.h"
#include "topics/common/pictures/charts.h"
#include "topics/common/pictures/clocks.h"
#include "topics/common/pictures/fraction_shapes.h"
#include "topics/common/pictures/groups.h"
#include "topics/common/pictures/instruments.h"
#include "topics/common/pictures/models.h"
#include "topics/common/pictures/money.h"
#include "topics/common/pictures/number_line.h"

namespace vorby::exams {
namespace {

namespace pictures = topics::pictures;
using topics::Figure;
/// The parts of a picture's name after the first.
using Values = std::vector<std::string>;

int Number(const Values& values, size_t place) { return topics::WholeNumber(values.at(place)); }
// Needs at least one value. Bars and Circles read at(0) first, which throws when there is none.
Values AfterFirst(const Values& values) { return {values.begin() + 1, values.end()}; }

/// Ten steps, of which the ends and the middle are numbered.
Figure MarkedLine(const Values& values) {
  // With a start of 0 and a step of 10, marks 0, 5 and 10 read 0, 50 and 100. The others get empty
  // labels, which keep their places in the list.
  constexpr int kSteps = 10, kNumberedEvery = 5;
  pictures::NumberLineParts line{.pointers = {{static_cast<float>(Number(values, 2)), "?"}}};
  for (int mark = 0; mark <= kSteps; ++mark) {
    line.labels.push_back(mark % kNumberedEvery == 0 ? WithCommas(Number(values, 0) + mark * Number(values, 1)) : "");
  }
  return pictures::NumberLine(line);
}

Figure Bars(const Values& values) {
  constexpr float kStep = 2;
  constexpr Vec2 kSize{11.4, 8.2};
  pictures::ChartData data{.title = values.at(0)};
  // Each bar is written "name=value". One without "=" has no second part, so Number throws and the
  // whole chart is dropped.
  for (const std::string& bar : AfterFirst(values)) {
    const Values nameAndValue = Split(bar, "=");
    data.categories.push_back(nameAndValue.front());
    data.values.push_back(Number(nameAndValue, 1));
  }
  return pictures::BarChart(data, kStep, kSize);
}

Figure Circles(const Values& values) {
  const std::string& whole = values.at(0);
  return pictures::PartWhole(whole, AfterFirst(values));
}

const std::map<std::string, Figure (*)(const Values&)> kPictures = {
    {"part-whole", Circles},
    {"number-line", MarkedLine},
    {"bar-chart", Bars},
    {"array", [](const Values& v) { return pictures::Array(Number(v, 0), Number(v, 1)); }},
    {"fraction", [](const Values& v) { return pictures::FractionBar(Number(v, 0), Number(v, 1), kit::kOrange); }},
    {"clock", [](const Values& v) { return pictures::AnalogueClock(Number(v, 0), Number(v, 1)); }},
    {"ruler", [](const Values& v) { return pictures::Ruler(Number(v, 0), {.unit = "cm"}); }},
    {"money", [](const Values& v) { return pictures::Purse(v); }},
};

}  // namespace

Figure PaperPicture(const std::string& name) {
  // A question without a picture is normal, so nothing is logged.
  if (name.empty()) return {};
  const Values parts = Split(name, "|");
  try {
    // An unknown kind throws from at() and ends in the same handler as a missing value.
    return kPictures.at(parts.front())(AfterFirst(parts));
  } catch (const std::exception& fault) {
    log::Error("The picture \"{}\" cannot be drawn: {}", name, fault.what());
    return {};
  }
}

}  // namespace vorby::exams
