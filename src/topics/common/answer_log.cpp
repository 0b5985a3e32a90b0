#include "topics/common/answer_log.h"

#include <algorithm>

namespace vorby::topics {

void AnswerLog::Add(const Question& question, const Answer& answer, float seconds) {
  qAnswers_.push_back({RecordedText(question), answer.right, PlainText(answer.given)});
  if (!answer.right) missed_.push_back({question, answer});
  SortAnsweredTopics(question.key, answer.right, seconds);
}

void AnswerLog::SortAnsweredTopics(const std::string& key, bool right, float seconds) {
  const auto found = std::find_if(answeredTopics_.begin(), answeredTopics_.end(),
                                  [&](const TopicInfoHolder& topic) { return topic.topic_key == key; });
  TopicInfoHolder& topic =
      found != answeredTopics_.end()
          ? *found
          : answeredTopics_.emplace_back(TopicInfoHolder{.topic_key = key, .homework_id = homeworkId_});
  ++topic.num_asked;
  if (right) ++topic.num_correct;
  if (timing_ == Timing::Rolling) {
    topic.average_ans_time = topic.num_asked == 1 ? seconds : (topic.average_ans_time + seconds) / 2;
  } else if (right) {
    topic.total_time_taken += seconds;
    topic.average_ans_time = topic.total_time_taken / topic.num_correct;
  }
}

}  // namespace vorby::topics
