/*
 * Places the card and the listen button within the question area, and lets at most one answer
 * through to `onAnswer`.
 */
#include "topics/common/answer_pad.h"

namespace vorby::topics {
namespace {

constexpr float kListenColumn = 2;

}  // namespace

Vec2 AnswerPad::listenPlace() const { return kQuestionArea.max - Vec2{0.85, 0.85}; }

Rect AnswerPad::CardAbove(float height) {
  return {{kQuestionArea.min.x, height + kGapUnderCard}, kQuestionArea.max - Vec2{kListenColumn, 0}};
}

void AnswerPad::Give(const Answer& answer) {
  // Closed before the callback runs, so a second answer given from inside it is dropped.
  if (!std::exchange(open_, false)) return;
  if (onAnswer) onAnswer(answer);
}

}  // namespace vorby::topics
