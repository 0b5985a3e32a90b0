/*
 * Keeps every answer of a game and, beside them, one running tally for each topic. Add updates
 * both, so the counts by topic and the list of answers agree.
 */
#include "service/answer_record.h"

#include <algorithm>

namespace vorby {

void AnswerRecord::Add(const std::string& topicKey, QuestionAnswered answer, float seconds) {
  // `correct` is read here, before the answer is moved away.
  SortAnsweredTopics(topicKey, answer.correct, seconds);
  qAnswers_.push_back(std::move(answer));
}

int AnswerRecord::right() const {
  return static_cast<int>(std::count_if(qAnswers_.begin(), qAnswers_.end(), [](auto& given) { return given.correct; }));
}

void AnswerRecord::SortAnsweredTopics(const std::string& key, bool right, float seconds) {
  const auto found = std::find_if(answeredTopics_.begin(), answeredTopics_.end(),
                                  [&](const TopicInfoHolder& topic) { return topic.topic_key == key; });
  TopicInfoHolder& topic =
      found != answeredTopics_.end()
          ? *found
          : answeredTopics_.emplace_back(TopicInfoHolder{.topic_key = key, .homework_id = homeworkId_});
  ++topic.num_asked;
  if (right) ++topic.num_correct;
  if (timing_ == Timing::Rolling) {
    // Times of 10, 20 and 30 give 10, then 15, then 22.5.
    topic.average_ans_time = topic.num_asked == 1 ? seconds : (topic.average_ans_time + seconds) / 2;
  } else if (right || timing_ == Timing::Mean) {
    topic.total_time_taken += seconds;
    // The counts were raised above, so neither divisor can be 0 here.
    topic.average_ans_time = topic.total_time_taken / (timing_ == Timing::Mean ? topic.num_asked : topic.num_correct);
  }
}

}  // namespace vorby
