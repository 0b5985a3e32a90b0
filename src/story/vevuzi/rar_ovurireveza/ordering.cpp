/*
 * Makes the numbers for the rows and works out where blocks and rows belong, using plain functions
 * that share no state. `PlacesInOrder` ranks values such as those from `NewRow`, and `Slots`
 * closes the gaps between rows.
 */
#include "story/vevuzi/rar_ovurireveza/ordering.h"

#include <algorithm>
#include <numeric>

namespace vorby::vevuzi::rar_ovurireveza {
namespace {

/// Enough tries to find a free number on a side that has any room; a side with none starts the row again.
constexpr int kTries = 200;

}  // namespace

std::vector<int> NewRow(int blocks, RandomSource& random) {
  for (;;) {
    std::vector<int> values;
    int previous = random.Between(2000, 5554);
    bool stuck = false;
    for (int k = 0; k < blocks && !stuck; ++k) {
      const bool up = k % 2 == 0;
      int number = 0, tries = 0;
      do {
        number =
            up ? random.Between(std::max(previous, kLeast), kMost) : random.Between(kLeast, std::min(previous, kMost));
        // After 1111 and then 1112, the next number must be lower, but 1111 is taken; the tries
        // run out and the whole row is dropped.
        stuck = ++tries > kTries;
      } while (!stuck && (number == previous || std::find(values.begin(), values.end(), number) != values.end()));
      values.push_back(number);
      previous = number;
    }
    if (!stuck) return values;
  }
}

std::vector<int> PlacesInOrder(const std::vector<int>& values, bool ascending) {
  std::vector<int> byValue(values.size());
  std::iota(byValue.begin(), byValue.end(), 0);
  std::sort(byValue.begin(), byValue.end(), [&](int a, int b) { return values[a] < values[b]; });
  if (!ascending) std::reverse(byValue.begin(), byValue.end());
  std::vector<int> places(values.size());
  // Turns the list inside out, from the block at each place to the place of each block. For 4000,
  // 2000, 3000 ascending, `byValue` is 1, 2, 0 and `places` is 2, 0, 1.
  for (size_t place = 0; place < byValue.size(); ++place) places[byValue[place]] = static_cast<int>(place);
  return places;
}

bool InOrder(const std::vector<int>& values, bool ascending) {
  return ascending ? std::is_sorted(values.begin(), values.end())
                   : std::is_sorted(values.begin(), values.end(), std::greater<>());
}

std::vector<int> Slots(const std::vector<bool>& done) {
  std::vector<int> slots(done.size(), -1);
  int next = 0;
  for (size_t i = 0; i < done.size(); ++i) {
    // Done rows keep -1 and use up no slot: done, open, open gives -1, 0, 1.
    if (!done[i]) slots[i] = next++;
  }
  return slots;
}

}  // namespace vorby::vevuzi::rar_ovurireveza
