#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorby::story {

/// A question whose answer is a whole number, with the wrong numbers that are offered beside it.
struct NumberProblem {
  std::string text;
  int answer = 0;
  std::vector<int> wrong;
};

/// The problem with its wrong numbers fit to offer: one that is the answer or repeats another is drawn again from
/// `redraw`, which is given up on after a bounded number of tries, and one of them looks like the answer at a glance,
/// as `topics::WithALookAlike` has it.
NumberProblem Tidied(NumberProblem problem, const std::function<int()>& redraw);

}  // namespace vorby::story
