// What a rank is worth, and how a level or a ranking is drawn as a bar.
#pragma once

#include <string>

namespace vorby::hub {

struct RankTrophy {
  int lowestRank;
  const char* id;
  const char* caption;
};
inline constexpr RankTrophy kRankTrophies[] = {
    {1000, "TR1000", "Top 1,000"}, {100, "TR100", "Top 100"}, {10, "TR10", "Top 10"}, {1, "TR1", "First place"}};

/// A rank below 1 means that the pupil has none, and reaches nothing.
constexpr bool Reaches(int rank, int lowestRank) { return rank >= 1 && rank <= lowestRank; }

enum class Medal { None, Bronze, Silver, Gold };
Medal MedalFor(int rank);

struct RankBar {
  float share = 0;  ///< of the full length
  int colour = 0;   ///< 0, the lowest band, to 5
  std::string label;
};
RankBar AbilityBar(int level);
RankBar GlobalBar(int ranking);
RankBar SchoolBar(int ranking);

}  // namespace vorby::hub
