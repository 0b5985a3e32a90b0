#include "story/common/number_problem.h"

#include <algorithm>

#include "topics/common/question.h"

namespace vorby::story {
namespace {

constexpr int kMostRedraws = 100;

}  // namespace

NumberProblem Tidied(NumberProblem problem, const std::function<int()>& redraw) {
  std::vector<std::string> wrong;
  for (size_t i = 0, tries = 0; i < problem.wrong.size(); ++i) {
    int number = problem.wrong[i];
    const auto taken = [&](int n) {
      return n == problem.answer || std::find(wrong.begin(), wrong.end(), std::to_string(n)) != wrong.end();
    };
    while (taken(number) && tries++ < kMostRedraws) number = redraw();
    if (!taken(number)) wrong.push_back(std::to_string(number));
  }
  problem.wrong.clear();
  for (const std::string& number : topics::WithALookAlike(std::to_string(problem.answer), wrong)) {
    problem.wrong.push_back(std::stoi(number));
  }
  return problem;
}

}  // namespace vorby::story
