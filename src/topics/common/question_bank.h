// A subject's sheets, read and checked once a run.
#pragma once

#include <map>

#include "topics/common/subject.h"

namespace vorby::topics {

class QuestionBank {
 public:
  static QuestionBank& Of(const Subject& subject);

  /// The sound rows of a mode in sheet order; in practice the extra questions follow them.
  const std::vector<Row>& rows(Mode mode);
  /// The rows of one level, from 1.
  std::vector<Row> RowsAt(Mode mode, int level);
  /// The same, or else those of the nearest level that has any.
  std::vector<Row> RowsNear(Mode mode, int level);
  /// The practice rows of those topics.
  std::vector<Row> RowsOf(const std::vector<std::string>& topicKeys);
  /// The practice topics by rising level, and within a level in sheet order.
  std::vector<Topic> Topics();

  /// Replaces the practice rows that have the same question ids as these lines. A faulty line changes nothing.
  void Update(const std::vector<std::vector<std::string>>& lines);

 private:
  explicit QuestionBank(const Subject& subject) : subject_(&subject) {}

  const Subject* subject_;
  std::map<Mode, std::vector<Row>> rows_;
};

}  // namespace vorby::topics
