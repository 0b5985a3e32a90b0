#include "topics/common/row_bag.h"

#include <algorithm>
#include <numeric>

namespace vorby::topics {
namespace {

constexpr int kAnswersBeforeRecycling = 3;

}  // namespace

RowBag::RowBag(std::vector<Row> rows, Dealing dealing, bool recycles)
    : rows_(std::move(rows)), dealing_(dealing), recycles_(recycles) {}

const Row& RowBag::Draw(RandomSource& random) {
  if (recycles_ && afterWrongCount_ >= kAnswersBeforeRecycling) {
    afterWrongCount_ = 0;
    current_ = random.Take(waiting_);
  } else {
    current_ = dealing_ == Dealing::FromBag ? TakeFromBag(random) : random.Index(rows_);
  }
  return rows_[current_];
}

int RowBag::TakeFromBag(RandomSource& random) {
  if (unasked_.empty()) {
    unasked_.resize(rows_.size());
    std::iota(unasked_.begin(), unasked_.end(), 0);
  }
  std::vector<int> otherTopics = unasked_;
  std::erase_if(otherTopics, [&](int row) { return current_ >= 0 && rows_[row].key == rows_[current_].key; });
  const int taken = random.Pick(otherTopics.empty() ? unasked_ : otherTopics);
  std::erase(unasked_, taken);
  return taken;
}

void RowBag::Answered(bool right, float seconds) {
  if (!right) QueueAgain();
  if (!waiting_.empty()) ++afterWrongCount_;
  if (seconds > recycleTimer) QueueAgain();
}

void RowBag::QueueAgain() {
  if (std::find(waiting_.begin(), waiting_.end(), current_) == waiting_.end()) waiting_.push_back(current_);
}

}  // namespace vorby::topics
