/*
 * Draws the ice's numbers and the answers offered for them, and works out how many buttons show
 * and what an answer scores. Chance comes only from the caller's source, and the right answer is
 * kept as an index into the numbers, not as a button.
 */
#include "story/vevuzi/zadizida_vazazav/thousands.h"

#include "topics/common/question.h"

namespace vorby::vevuzi::zadizida_vazazav {

Obstacle NewObstacle(bool high, RandomSource& random) { return {random.Between(kLeast, kMost), high}; }

Buttons NewButtons(const Obstacle& obstacle, int count, RandomSource& random) {
  Buttons buttons;
  if (count < 3) {
    buttons.right = random.Between(0, 1);
    buttons.numbers = buttons.right == 0 ? std::vector{obstacle.answer(), obstacle.otherWay()}
                                         : std::vector{obstacle.otherWay(), obstacle.answer()};
    return buttons;
  }
  std::vector<std::string> wrong;
  while (std::ssize(wrong) < count - 1) {
    const int number = random.Between(kLeast, kMost);
    // A draw equal to the answer is dropped and drawn again, so the loop may run more than count -
    // 1 times.
    if (number != obstacle.answer()) wrong.push_back(std::to_string(number));
  }
  // A number below a thousand is not the only one of three digits: one a hundred away from it keeps it company.
  constexpr int kLookAlikeStep = 100;
  for (const std::string& number : topics::WithALookAlike(std::to_string(obstacle.answer()), wrong, kLookAlikeStep)) {
    buttons.numbers.push_back(std::stoi(number));
  }
  buttons.right = random.Between(0, count - 1);
  // Inserting moves the later numbers along, so right is the answer's own index. The last place is
  // valid only if count - 1 numbers are already there.
  buttons.numbers.insert(buttons.numbers.begin() + buttons.right, obstacle.answer());
  return buttons;
}

// A score of exactly kTwoButtonsUpTo still gets two buttons.
int ButtonCount(int score, bool listening) { return listening || score > kTwoButtonsUpTo ? 3 : 2; }

// The multiplier is cut to a whole number first: with an increase of 5, 1.9 gives 5 points, 2
// gives 10 and 0.5 gives none.
int RightPoints(float multiplier, int scoreIncrease) { return static_cast<int>(multiplier) * scoreIncrease; }

// The half is rounded towards zero before the sign is put on: 5 points become -2, and 15 become
// -7.
int WrongPoints(float multiplier, int scoreIncrease) { return -(RightPoints(multiplier, scoreIncrease) / 2); }

}  // namespace vorby::vevuzi::zadizida_vazazav
