/*
 * Spaces a problem's wrong numbers apart first, then passes them as text through the look-alike
 * step, so that step starts from numbers that already differ from the answer.
 */
#include "story/common/number_problem.h"

#include "topics/common/question.h"

namespace vorby::story {

NumberProblem Tidied(NumberProblem problem, int least, int most) {
  KeepWrongNumbersApart(problem, least, most);
  std::vector<std::string> wrong;
  for (const int number : problem.wrong) wrong.push_back(std::to_string(number));
  const std::vector<std::string> alike = topics::WithALookAlike(std::to_string(problem.answer), wrong, 0, least, most);
  for (size_t i = 0; i < alike.size(); ++i) problem.wrong[i] = std::stoi(alike[i]);
  return problem;
}

}  // namespace vorby::story
