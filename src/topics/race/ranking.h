// Who stands where in a race.
#pragma once

#include <vector>

namespace vorby::topics {

/// The score that the top of the bar stands for, until somebody beats it.
inline constexpr int kFirstRaceRange = 50;
inline constexpr float kRaceFoot = 0.7f, kRaceLength = 11.8f;

/// Where on the bar a score stands.
float RaceHeight(int score, int maxRange);

/// Places in `scores`, from the highest score down; equal scores keep their order.
std::vector<int> Ranked(const std::vector<int>& scores);
/// From 1. Equal scores share a place.
int PlaceOf(int score, const std::vector<int>& scores);
/// The places in `scores` of the two players next to `own` in the ranking, of three players or more.
std::vector<int> NearestRivals(const std::vector<int>& scores, int own);

}  // namespace vorby::topics
