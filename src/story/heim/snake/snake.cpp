/*
 * Moves the snake one cell per Step along a deque with its head in front, while Turn only sets the
 * heading for the next Step.
 */
#include "story/heim/snake/snake.h"

#include <algorithm>

namespace vorby::heim::snake {
namespace {

constexpr int kPointsPerPace = 200;
constexpr float kStepSeconds[] = {1.1f, 1, 0.75f, 0.5f, 0.25f};

}  // namespace

void Snake::Turn(Cell direction) {
  if (direction.x * lastStep_.x == 0 && direction.y * lastStep_.y == 0) direction_ = direction;
}

bool Snake::Step() {
  lastStep_ = direction_;
  const Cell next = head() + direction_;
  vacated_ = cells_.back();
  // The tail goes before the search, so the head may enter the cell that the tail is just leaving.
  if (std::ssize(cells_) > bodySize_) cells_.pop_back();
  const bool onField = next.x >= 0 && next.x < kColumns && next.y >= 0 && next.y < kRows;
  const bool free = std::find(cells_.begin(), cells_.end(), next) == cells_.end();
  cells_.push_front(next);
  return onField && free;
}

void Snake::Grow() { bodySize_ = std::min(bodySize_ + 1, kMostSegments); }

void Snake::Restart() {
  *this = Snake();
  lastStep_ = kUp;
}

float StepSecondsFor(int score) {
  // A score of 450 gives 450 / 200 = 2, so 0.75 seconds.
  return kStepSeconds[std::clamp<int>(score / kPointsPerPace, 0, std::size(kStepSeconds) - 1)];
}

}  // namespace vorby::heim::snake
