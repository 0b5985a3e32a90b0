// Deals the rows of a practice game, and brings back those that were missed or answered slowly.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics {

class RowBag {
 public:
  /// A right answer slower than this many seconds is asked again.
  static constexpr float recycleTimer = 3.5f;

  RowBag() = default;
  RowBag(std::vector<Row> rows, Dealing dealing, bool recycles);

  int size() const { return static_cast<int>(rows_.size()); }
  /// The bag must not be empty.
  const Row& Draw(RandomSource& random);
  /// How the row drawn last was answered.
  void Answered(bool right, float seconds);

 private:
  const Row& FirstRowOf(int entry) const { return rows_[entries_[entry].front()]; }
  int TakeFromBag(RandomSource& random);
  void QueueAgain();

  std::vector<Row> rows_;
  /// What is drawn and brought back: the rows of a topic, or a single row.
  std::vector<std::vector<int>> entries_;
  Dealing dealing_ = Dealing::AtRandom;
  bool recycles_ = false;
  std::vector<int> unasked_, waiting_;
  int current_ = -1;
  int afterWrongCount_ = 0;
};

}  // namespace vorby::topics
