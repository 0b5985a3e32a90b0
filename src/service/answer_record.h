#pragma once

#include "service/records/results.h"

namespace vorby {

/// The answers of one game, counted by topic, as the school wants them.
class AnswerRecord {
 public:
  /// What a topic's `average_ans_time` means.
  enum class Timing {
    Mean,         ///< the mean time of all its answers, whose sum is `total_time_taken`
    MeanOfRight,  ///< the same of its right answers only; 0 while there is none
    Rolling,      ///< halfway between the last such figure and each new time
  };

  explicit AnswerRecord(Timing timing = Timing::Mean, std::string homeworkId = "")
      : timing_(timing), homeworkId_(std::move(homeworkId)) {}

  void Add(const std::string& topicKey, QuestionAnswered answer, float seconds);

  int answered() const { return static_cast<int>(qAnswers_.size()); }
  int right() const;
  int wrong() const { return answered() - right(); }
  const std::string& homeworkId() const { return homeworkId_; }
  const std::vector<TopicInfoHolder>& answeredTopics() const { return answeredTopics_; }
  const std::vector<QuestionAnswered>& qAnswers() const { return qAnswers_; }
  Submission ToSubmission() const { return {homeworkId_, answeredTopics_, qAnswers_}; }

 private:
  void SortAnsweredTopics(const std::string& key, bool right, float seconds);

  Timing timing_;
  std::string homeworkId_;
  std::vector<TopicInfoHolder> answeredTopics_;
  std::vector<QuestionAnswered> qAnswers_;
};

}  // namespace vorby
