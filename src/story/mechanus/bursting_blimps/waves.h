// The waves of Bursting Blimps: a number, and the pairs X and Y that make it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorby::mechanus::bursting_blimps {

struct Wave {
  int value = 0;
  bool multiplication = false;  ///< else it is a sum

  /// "XY = 12" or "X + Y = 7".
  std::string Question() const;
  bool MadeBy(int x, int y) const { return (multiplication ? x * y : x + y) == value; }
  /// Each pair of whole numbers above 0 that makes the value, the smaller first.
  std::vector<std::pair<int, int>> Pairs() const;
};

/// In play order.
std::vector<Wave> LoadWaves();

}  // namespace vorby::mechanus::bursting_blimps
