#include "story/common/number_problem.h"

#include "topics/common/question.h"

namespace vorby::story {

NumberProblem Tidied(NumberProblem problem, int least, int most) {
  KeepWrongNumbersApart(problem, least, most);
  std::vector<std::string> wrong;
  for (const int number : problem.wrong) wrong.push_back(std::to_string(number));
  const std::vector<std::string> alike = topics::WithALookAlike(std::to_string(problem.answer), wrong);
  for (size_t i = 0; i < alike.size(); ++i) {
    const int number = std::stoi(alike[i]);
    if (number >= least && number <= most) problem.wrong[i] = number;
  }
  return problem;
}

}  // namespace vorby::story
