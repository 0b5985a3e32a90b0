#pragma once

#include <string>
#include <vector>

namespace vorby::story {

/// A question whose answer is a whole number, with the wrong numbers that are offered beside it.
struct NumberProblem {
  std::string text;
  int answer = 0;
  std::vector<int> wrong;
};

}  // namespace vorby::story
