/*
 * Passes each answer to the base class as plain text, preferring `recorded` to `given`, and keeps
 * whole copies of the wrong ones.
 */
#include "topics/common/answer_log.h"

namespace vorby::topics {

void AnswerLog::Add(const Question& question, const Answer& answer, float seconds) {
  const std::string given = PlainText(answer.recorded.value_or(answer.given));
  AnswerRecord::Add(question.key, {RecordedText(question), answer.right, given}, seconds);
  if (!answer.right) missed_.push_back({question, answer});
}

}  // namespace vorby::topics
