#include "story/vevuzi/zadizida_vazazav/thousands.h"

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
  for (int i = 0; i < count; ++i) {
    int number = 0;
    do number = random.Between(kLeast, kMost);
    while (number == obstacle.answer());
    buttons.numbers.push_back(number);
  }
  buttons.right = random.Between(0, count - 1);
  buttons.numbers[buttons.right] = obstacle.answer();
  return buttons;
}

int ButtonCount(int score, bool listening) { return listening || score > kTwoButtonsUpTo ? 3 : 2; }

int RightPoints(float multiplier, int scoreIncrease) { return static_cast<int>(multiplier) * scoreIncrease; }

int WrongPoints(float multiplier, int scoreIncrease) { return -(RightPoints(multiplier, scoreIncrease) / 2); }

}  // namespace vorby::vevuzi::zadizida_vazazav
