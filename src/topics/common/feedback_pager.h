// The missed questions of a game, one to a page, each with its picture, the child's answer and the right one.
#pragma once

#include "framework/kit/page_arrows.h"
#include "topics/common/answer_log.h"

namespace vorby::topics {

class FeedbackPager : public Component {
 public:
  /// Opens it over everything else, at the first page, letting the scene show round it. There must be a miss to
  /// show. `closed` is called as it closes.
  static Ref<FeedbackPager> Open(std::vector<Miss> missed, std::function<void()> closed = {});

  explicit FeedbackPager(std::vector<Miss> missed) : missed_(std::move(missed)) {}

 private:
  void FeedbackPage(int pages);
  void CloseFeedback();

  std::vector<Miss> missed_;
  std::function<void()> closed_;
  int pageNo_ = 0;
  Ref<Object> page_;
  Ref<Label> heading_;
  kit::PageArrows arrows_;
};

}  // namespace vorby::topics
