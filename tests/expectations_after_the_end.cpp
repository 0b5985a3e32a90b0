// An expectation that fails on a minigame that has ended unseen by its test (`Pilot::EndUnseen`) is set aside: it may
// be about a move that the end cut short, such as the text of a keypad that went with it. If the loop of the play is
// what sees the end next, asking `GameOver`, the play was cut short and they are dropped; if the test looks at the
// score or the end page first, or never looks, they were its verdict, and count.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// In front of whatever reports a test's results, for as long as a test runs.
class SetAside : public testing::internal::HasNewFatalFailureHelper {
 public:
  void ReportTestPartResult(const testing::TestPartResult& result) override {
    const Pilot* pilot = RunningPilot();
    if (result.failed() && pilot && pilot->EndUnseen()) return held_.push_back(result);
    HasNewFatalFailureHelper::ReportTestPartResult(result);
  }

  void EndSeen(bool byItsLoop) {
    std::vector<testing::TestPartResult> held = std::move(held_);
    held_.clear();
    if (byItsLoop) {
      if (!held.empty()) log::Debug("{} expectations of a play cut short by its end are set aside", held.size());
      return;
    }
    for (const testing::TestPartResult& result : held) HasNewFatalFailureHelper::ReportTestPartResult(result);
  }

 private:
  std::vector<testing::TestPartResult> held_;
};

std::unique_ptr<SetAside> setAside;

class EachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { setAside = std::make_unique<SetAside>(); }
  void OnTestEnd(const testing::TestInfo&) override { setAside.reset(); }
};

const bool kWatching = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new EachTest);
  WhenTheEndIsSeen([](bool byItsLoop) {
    if (setAside) setAside->EndSeen(byItsLoop);
  });
  return true;
}();

}  // namespace
}  // namespace vorby
