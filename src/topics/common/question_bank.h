// A subject's sheets, read and checked when a scene first asks for them.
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
  /// The same, or else those of the nearest level below it that has any, so that a gap in the sheet asks easier
  /// questions; below the lowest level, those of the lowest.
  std::vector<Row> RowsAtOrBelow(Mode mode, int level);
  /// The practice rows of those topics.
  std::vector<Row> RowsOf(const std::vector<std::string>& topicKeys);
  /// The practice topics by rising level, and within a level in sheet order.
  std::vector<Topic> Topics();

  /// Replaces the practice rows that have the same question ids as these lines. A faulty line changes nothing.
  void Update(const std::vector<std::vector<std::string>>& lines);

  /// Between scenes: a bank that the scene gone did not ask for lets go of its rows, to be read again when asked for.
  /// The updates stay, and are made again to the rows read.
  void LetGoIfUnused();

 private:
  explicit QuestionBank(const Subject& subject) : subject_(&subject) {}
  std::vector<Row>& Read(Mode mode);
  /// Whether the line replaced a row.
  bool Apply(const std::vector<std::string>& line, std::vector<Row>& kept);

  const Subject* subject_;
  std::map<Mode, std::vector<Row>> rows_;
  std::vector<std::vector<std::string>> updates_;
  bool used_ = false;
};

}  // namespace vorby::topics
