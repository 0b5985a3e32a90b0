#include "topics/common/answer_log.h"

namespace vorby::topics {

void AnswerLog::Add(const Question& question, const Answer& answer, float seconds) {
  AnswerRecord::Add(question.key, {RecordedText(question), answer.right, PlainText(answer.given)}, seconds);
  if (!answer.right) missed_.push_back({question, answer});
}

}  // namespace vorby::topics
