/*
 * Groups row numbers into entries and deals them by the chosen rule, with `current_` holding the
 * entry drawn last. Each draw is to be followed by its answer, since an answer is booked to that
 * entry. Missed and slow entries wait in `waiting_` until enough answers have gone by.
 */
#include "topics/common/row_bag.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace vorby::topics {
namespace {

constexpr int kAnswersBeforeRecycling = 3;

}  // namespace

RowBag::RowBag(std::vector<Row> rows, Dealing dealing, bool recycles)
    : rows_(std::move(rows)), dealing_(dealing), recycles_(recycles) {
  std::map<std::string, size_t> entryOfTopic;
  for (int row = 0; row < size(); ++row) {
    const bool withItsTopic = dealing_ == Dealing::ByTopic && !rows_[row].extra;
    const size_t fresh = entries_.size();
    // An index equal to `fresh` means a new entry: by topic, the keys A, B, A give the entries {0,
    // 2} and {1}.
    const size_t entry = withItsTopic ? entryOfTopic.try_emplace(rows_[row].key, fresh).first->second : fresh;
    if (entry == fresh) entries_.emplace_back();
    entries_[entry].push_back(row);
  }
}

const Row& RowBag::Draw(RandomSource& random) {
  if (recycles_ && afterWrongCount_ >= kAnswersBeforeRecycling) {
    afterWrongCount_ = 0;
    current_ = random.Take(waiting_);
  } else {
    const bool eachOnce = dealing_ == Dealing::EachOnce || dealing_ == Dealing::FromBag;
    current_ = eachOnce ? TakeFromBag(random) : random.Index(entries_);
  }
  const std::vector<int>& rows = entries_[current_];
  return rows_[rows.size() == 1 ? rows.front() : random.Pick(rows)];
}

int RowBag::TakeFromBag(RandomSource& random) {
  if (unasked_.empty()) {
    unasked_.resize(entries_.size());
    std::iota(unasked_.begin(), unasked_.end(), 0);
  }
  std::vector<int> otherTopics = unasked_;
  // Before the first draw `current_` is -1 and has no row to compare with.
  if (dealing_ == Dealing::FromBag && current_ >= 0) {
    std::erase_if(otherTopics, [&](int entry) { return FirstRowOf(entry).key == FirstRowOf(current_).key; });
  }
  const int taken = random.Pick(otherTopics.empty() ? unasked_ : otherTopics);
  std::erase(unasked_, taken);
  return taken;
}

void RowBag::Answered(bool right, float seconds) {
  if (!right) QueueAgain();
  // Counts only while something waits, so a draw that recycles has an entry to take. A miss counts
  // itself: with nothing else waiting, a first row missed returns as the fourth draw, a slow right
  // one as the fifth.
  if (!waiting_.empty()) ++afterWrongCount_;
  if (seconds > recycleTimer) QueueAgain();
}

void RowBag::QueueAgain() {
  if (std::find(waiting_.begin(), waiting_.end(), current_) == waiting_.end()) waiting_.push_back(current_);
}

}  // namespace vorby::topics
