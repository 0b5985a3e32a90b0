#include "engine/core/run_state.h"

#include <deque>

namespace vorby {
namespace {

std::deque<std::function<void()>>& Resets() {
  static std::deque<std::function<void()>> resets;
  return resets;
}

}  // namespace

ResetEachRun::ResetEachRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunState() {
  // Latest first: what was first used later may depend on what came before it.
  for (size_t i = Resets().size(); i-- > 0;) Resets()[i]();
}

}  // namespace vorby
