/*
 * Draws the values that rocks carry, writes them as labels and shares them out among the carts.
 * Rocks and carts are matched in whole hundredths: 9/12 and 75% both become 75, so Relabelled
 * compares plain integers. It works on its own copy of the carts and returns that.
 */
#include "story/vodovadi/space_scavenging/values.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::vodovadi::space_scavenging {

int SpacePercentages::hundredths() const { return RoundHalfEven(100.0 * top / bottom); }

SpacePercentages NewValue(RandomSource& random) {
  if (random.Between(0, 1) == 1) return {random.Between(1, 99), 100};
  // Halves, quarters, fifths and tenths: a cart's two decimals equal each of them, where a third has none.
  const int bottom = random.Pick({2, 4, 5, 10});
  const int top = random.Between(1, bottom - 1);
  // The bottom reaches at most 10 * 5 = 50, so a fraction is not taken for a percentage, which is
  // known by its 100.
  const int times = random.Between(1, 5);
  return {top * times, bottom * times};
}

std::vector<SpacePercentages> NewValues(RandomSource& random) {
  std::vector<SpacePercentages> values;
  for (int i = 0; i < kRocks; ++i) values.push_back(NewValue(random));
  return values;
}

std::string RockLabel(const SpacePercentages& value) {
  if (value.percentage()) return fmt::format("{}%", value.top);
  return fmt::format("<frac={}/{}>", value.top, value.bottom);
}

std::string CartLabel(int hundredths) {
  // 5 gives 0.05, 50 gives 0.50 and then 0.5, and 100 gives 1.00 and then 1. Trimming zeros stops
  // at the point, so 0 stays "0".
  std::string text = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return NumberMarks(text);
}

std::vector<std::optional<int>> Relabelled(std::vector<std::optional<int>> carts, const std::vector<bool>& ready,
                                           const std::vector<int>& inPlay, const std::vector<int>& buried,
                                           RandomSource& random) {
  const auto has = [](const auto& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); };
  std::vector<bool> free = ready;
  for (size_t i = 0; i < carts.size(); ++i) {
    if (!carts[i]) continue;
    free[i] = false;
    // A value that no rock still has is cleared, and its cart is free at once, whatever `ready`
    // says.
    if (!has(inPlay, *carts[i]) && !has(buried, *carts[i])) carts[i].reset(), free[i] = true;
  }
  for (const int wanted : inPlay) {
    if (has(carts, wanted)) continue;
    int chosen = -1;
    for (size_t i = 0; i < carts.size() && chosen < 0; ++i) {
      if (!carts[i] && free[i]) chosen = static_cast<int>(i);
    }
    for (size_t i = 0; i < carts.size() && chosen < 0; ++i) {
      if (carts[i] && !has(inPlay, *carts[i])) chosen = static_cast<int>(i);
    }
    if (chosen < 0) continue;
    carts[chosen] = wanted;
    free[chosen] = false;
  }
  for (size_t i = 0; i < carts.size(); ++i) {
    if (carts[i] || !free[i]) continue;
    // Listed afresh for each cart, because the pick before may have used a value up. A value on
    // two buried rocks is listed twice and so is likelier.
    std::vector<int> unshown;
    for (const auto* list : {&inPlay, &buried}) {
      for (const int rock : *list) {
        if (!has(carts, rock)) unshown.push_back(rock);
      }
    }
    if (!unshown.empty()) carts[i] = random.Pick(unshown);
  }
  return carts;
}

}  // namespace vorby::vodovadi::space_scavenging
