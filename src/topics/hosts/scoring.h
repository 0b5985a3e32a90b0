// The sums behind the topic games' scores, ratings and levels.
#pragma once

#include <string>

namespace vorby::topics {

inline constexpr int kTwoGemScore = 750, kThreeGemScore = 1500;
inline constexpr int kPointsPerLevel = 150;

int GemsFor(int score);
/// From 0 to 5.
int ScoreToRating(int score);
/// What a right answer earns after that many in a row.
int PointsAfterStreak(int combo);
/// Which of the six remarks a practice game earns, from the weakest.
int PracticeRemark(int right, int answered);
/// The same for a rating or endless game.
int ClosingRemark(int score, int answered, bool reachedTopWithMistakes);
/// Two decimals, unless they are both 0.
std::string SecondsText(float seconds);

/// Where a pupil stands in a game of levels and lives.
struct Ladder {
  enum class Climb { None, Gear, Boost };

  int level = 0;
  int lives = 0;
  /// Either passes a level: that many right since it began, or that many right in a row.
  int correctAmountNeeded = 0, correctInARowNeeded = 0;
  /// A level passed with exactly that many in a row is passed with a boost.
  int boostStreak = 0;
  int correctAmount = 0, correctInARow = 0;

  Climb Right();
  void Wrong();
};

}  // namespace vorby::topics
