/*
 * Reads sheet cells as ranges of numbers or values with units, and draws random numbers from the
 * ranges. DrawCell joins the steps, and passes on unchanged any text that Range::Parse does not
 * accept.
 */
#include "topics/measurement/cells.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::topics::measurement {

std::optional<Range> Range::Parse(const std::string& cell) {
  // Without a slash the first and last parts are the same, so "5" has both ends at 5.
  const std::vector<std::string> ends = Split(cell, "/");
  const std::optional<double> low = ParseReal(ends.front()), high = ParseReal(ends.back());
  if (!low || !high) return std::nullopt;
  return Range{.low = *low, .high = *high, .decimal = Contains(cell, ".")};
}

std::string Range::Draw(RandomSource& random) const {
  constexpr int kPlaces = 2;
  if (decimal) return FixedText(single() ? low : random.Real(low, high), kPlaces);
  return std::to_string(random.Range(low, high));
}

ValueCell::ValueCell(const std::string& cell) {
  const std::vector<std::string> parts = Split(cell, "(");
  number = Trim(parts.front());
  // "3/8(cm)" leaves "3/8" as the number and "cm" as the unit; without a bracket the unit stays
  // empty.
  if (parts.size() > 1) unit = Replace(parts[1], ")", "");
}

std::string DrawCell(const std::string& cell, RandomSource& random) {
  const std::optional<Range> range = Range::Parse(cell);
  return range ? range->Draw(random) : cell;
}

}  // namespace vorby::topics::measurement
