#include "hub/contests/rank_rules.h"

#include <algorithm>
#include <array>

#include "hub/games/results.h"

namespace vorby::hub {
namespace {

constexpr int kGoldRank = 100, kSilverRank = 1000;
constexpr int kTopLevel = 10;
constexpr int kLevelColours[] = {0, 0, 1, 1, 1, 1, 2, 2, 3, 4, 5};

/// The top ten places are spread over the first hundred steps of a bar, and the others squeezed into the rest.
struct Scale {
  int last;
  float squeeze;
  std::array<int, 5> bandEnds;  ///< the lowest ranking of colours 1 to 5
};
constexpr Scale kGlobal{1000, 1.1112f, {500, 100, 3, 2, 1}};
constexpr Scale kSchool{300, 1.5f, {150, 50, 3, 2, 1}};
constexpr int kSpreadPlaces = 10;
constexpr float kSpread = 10;

RankBar RankingBar(int ranking, const Scale& scale) {
  if (ranking < 1) return {};
  const auto place = static_cast<float>(std::min(ranking, scale.last));
  const float position = ranking == 1              ? 1
                         : ranking < kSpreadPlaces ? place * kSpread
                                                   : place / scale.squeeze + kSpreadPlaces * kSpread;
  const auto band =
      std::count_if(scale.bandEnds.begin(), scale.bandEnds.end(), [&](int end) { return ranking <= end; });
  return {std::clamp(1 - position / static_cast<float>(scale.last), 0.f, 1.f), static_cast<int>(band),
          RankingText(ranking)};
}

}  // namespace

Medal MedalFor(int rank) {
  if (rank < 1) return Medal::None;
  return rank <= kGoldRank ? Medal::Gold : rank <= kSilverRank ? Medal::Silver : Medal::Bronze;
}

RankBar AbilityBar(int level) {
  // A subject not yet played has no level: its bar stays empty, with no "0" beside it.
  if (level < 1) return {};
  level = std::min(level, kTopLevel);
  return {static_cast<float>(level) / kTopLevel, kLevelColours[level], std::to_string(level)};
}

RankBar GlobalBar(int ranking) { return RankingBar(ranking, kGlobal); }
RankBar SchoolBar(int ranking) { return RankingBar(ranking, kSchool); }

}  // namespace vorby::hub
