/*
 * Works out gems, ratings, points and remarks from plain numbers, often by counting the bounds in
 * a table that a result has passed. Only a Ladder holds state, which Right and Wrong move through
 * levels and lives.
 */
#include "topics/hosts/scoring.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::topics {
namespace {

constexpr int kLeastScoreOfRating[] = {1, 300, 700, 1100, 1500};
/// In hundredths: the highest accuracy that earns each remark from the second on.
constexpr int kAccuracyBounds[] = {24, 49, 74, 99};
constexpr int kAnswersForRemark = 7;
constexpr int kStreakStep = 10, kMostPoints = 50;

}  // namespace

int GemsFor(int score) { return score >= kThreeGemScore ? 3 : score >= kTwoGemScore ? 2 : 1; }

// A score of 750 reaches 1, 300 and 700 and so rates 3; a score of 0 reaches none and rates 0.
int ScoreToRating(int score) {
  return static_cast<int>(std::count_if(std::begin(kLeastScoreOfRating), std::end(kLeastScoreOfRating),
                                        [&](int least) { return score >= least; }));
}

int PointsAfterStreak(int combo) { return std::min(kStreakStep * (combo + 1), kMostPoints); }

int PracticeRemark(int right, int answered) {
  if (answered < kAnswersForRemark) return 0;
  // Multiplying both sides avoids a division and its rounding: 6 right of 8 gives 600, above 74 *
  // 8 = 592 but not 99 * 8 = 792, so the remark is 4.
  return 1 + static_cast<int>(std::count_if(std::begin(kAccuracyBounds), std::end(kAccuracyBounds),
                                            [&](int bound) { return 100 * right > bound * answered; }));
}

int ClosingRemark(int score, int answered, bool reachedTopWithMistakes) {
  if (answered < kAnswersForRemark) return 0;
  return std::max(0, ScoreToRating(score) - (reachedTopWithMistakes ? 1 : 0));
}

std::string SecondsText(float seconds) { return Replace(FixedText(seconds, 2), ".00", ""); }

Ladder::Climb Ladder::Right() {
  ++correctAmount;
  ++correctInARow;
  if (correctAmount < correctAmountNeeded && correctInARow < correctInARowNeeded) return Climb::None;
  // The streak has to be compared before the next line clears it.
  const Climb climb = correctInARow == boostStreak ? Climb::Boost : Climb::Gear;
  correctAmount = correctInARow = 0;
  ++level;
  return climb;
}

// Keeps correctAmount, so the level can still be passed by its total.
void Ladder::Wrong() {
  correctInARow = 0;
  --lives;
}

}  // namespace vorby::topics
