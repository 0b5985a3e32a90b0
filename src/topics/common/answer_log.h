// The answers of one game: for its end page, its feedback pages and the school.
#pragma once

#include "service/answer_record.h"
#include "topics/common/answer_pad.h"

namespace vorby::topics {

struct Miss {
  Question question;
  Answer answer;
};

class AnswerLog : public AnswerRecord {
 public:
  using AnswerRecord::AnswerRecord;

  void Add(const Question& question, const Answer& answer, float seconds);
  const std::vector<Miss>& missed() const { return missed_; }

 private:
  std::vector<Miss> missed_;
};

}  // namespace vorby::topics
