// True and false statements about a pie chart or a line graph.
#pragma once

#include <set>
#include <string>

#include "story/rurore/unstable_footing/pie.h"

namespace vorby::rurore::unstable_footing {

/// The heights of a line graph's points, one for each sign on the temple's walls.
std::vector<int> NewLineValues(RandomSource& random);

struct Statement {
  std::string text;
  bool isCorrect = false;
};

/// Deals the statements that a chart allows. None comes twice until all have been dealt.
class Statements {
 public:
  static Statements AboutPie(const PieTable& table);
  static Statements AboutLine(const std::vector<int>& values);

  /// True and false are as likely as each other while both are left, and so are the forms of sentence.
  Statement Next(RandomSource& random);

 private:
  /// The statements of one form of sentence.
  using Form = std::vector<Statement>;
  std::vector<Form> Unused(bool truth) const;

  std::vector<Form> forms_;
  std::set<std::string> usedQuestions_;
};

}  // namespace vorby::rurore::unstable_footing
