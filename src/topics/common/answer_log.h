// The answers of one game: for its end page, its feedback pages and the school.
#pragma once

#include "service/records/results.h"
#include "topics/common/answer_pad.h"

namespace vorby::topics {

struct Miss {
  Question question;
  Answer answer;
};

class AnswerLog {
 public:
  /// What a topic's `average_ans_time` means.
  enum class Timing {
    MeanOfRight,  ///< the mean time of its right answers, whose sum is `total_time_taken`
    Rolling,      ///< halfway between the last such figure and each new time
  };

  explicit AnswerLog(Timing timing, std::string homeworkId = "")
      : timing_(timing), homeworkId_(std::move(homeworkId)) {}

  void Add(const Question& question, const Answer& answer, float seconds);

  int answered() const { return static_cast<int>(qAnswers_.size()); }
  int wrong() const { return static_cast<int>(missed_.size()); }
  int right() const { return answered() - wrong(); }
  const std::vector<TopicInfoHolder>& answeredTopics() const { return answeredTopics_; }
  const std::vector<QuestionAnswered>& qAnswers() const { return qAnswers_; }
  const std::vector<Miss>& missed() const { return missed_; }

 private:
  void SortAnsweredTopics(const std::string& key, bool right, float seconds);

  Timing timing_;
  std::string homeworkId_;
  std::vector<TopicInfoHolder> answeredTopics_;
  std::vector<QuestionAnswered> qAnswers_;
  std::vector<Miss> missed_;
};

}  // namespace vorby::topics
