// The numbers of Rar Ovurireveza: each row of an ice wall holds four-digit numbers that zig-zag, up then down, so that
// no row starts in order; the pupil swaps blocks until the row reads in its labelled order.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::rar_ovurireveza {

inline constexpr int kLeast = 1111, kMost = 9998;

/// The numbers of a row of `blocks` (two to six), left to right: the first above a number from 2000 to 5554, each
/// odd one below the one before it and each even one above, all different. A draw with no room left on its side
/// starts the row again.
std::vector<int> NewRow(int blocks, RandomSource& random);
/// The place from the left where each number belongs, smallest first when ascending and largest first otherwise.
std::vector<int> PlacesInOrder(const std::vector<int>& values, bool ascending);
bool InOrder(const std::vector<int>& values, bool ascending);
/// Which slot each row takes once the rows marked done have gone: the rest, by their index, from slot 0 upwards.
std::vector<int> Slots(const std::vector<bool>& done);

/// The paragraphs of the game's table that label a row's order.
inline constexpr int kAscending = 4, kDescending = 5;

}  // namespace vorby::vevuzi::rar_ovurireveza
