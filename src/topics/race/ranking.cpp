/*
 * Answers questions of rank and height from bare scores, naming each player by index in the list.
 */
#include "topics/race/ranking.h"

#include <algorithm>
#include <numeric>

#include "engine/core/maths.h"

namespace vorby::topics {

float RaceHeight(int score, int maxRange) {
  return kRaceFoot + kRaceLength * Clamp01(static_cast<float>(score) / static_cast<float>(maxRange));
}

std::vector<int> Ranked(const std::vector<int>& scores) {
  std::vector<int> order(scores.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });
  return order;
}

int PlaceOf(int score, const std::vector<int>& scores) {
  return 1 + static_cast<int>(std::count_if(scores.begin(), scores.end(), [&](int other) { return other > score; }));
}

std::vector<int> NearestRivals(const std::vector<int>& scores, int own) {
  const std::vector<int> order = Ranked(scores);
  // The middle of a window of three is kept off both ends. For the leader in {10, 50, 30, 20}, the
  // order is 1, 2, 3, 0, and the window of 1, 2, 3 leaves 2 and 3.
  const auto middle = std::clamp(std::find(order.begin(), order.end(), own), order.begin() + 1, order.end() - 2);
  std::vector<int> rivals(middle - 1, middle + 2);
  std::erase(rivals, own);
  return rivals;
}

}  // namespace vorby::topics
