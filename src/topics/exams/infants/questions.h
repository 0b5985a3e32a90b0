// The questions of the two arithmetic tests for Key Stage 1.
#pragma once

#include <string>
#include <vector>

namespace vorby::exams {

/// Both tests end after this long, and take answers of up to this many digits.
inline constexpr float kInfantSeconds = 1200;
inline constexpr int kLongestInfantAnswer = 10;

/// A question of a fixed set.
struct CSVQuestion {
  int Q_no = 0;
  /// Each "?" is a gap.
  std::string Question;
  std::string Correct_answer;
  int Time_limit_per_Quest = 0;  ///< seconds
};

/// The id names a set, a year, a term and its half: "ks1fixed_nb20_2_autumn_1". Empty when there is no such set.
std::vector<CSVQuestion> InfantSet(const std::string& id);

/// A candidate for one place in the arithmetic rounds.
struct KS1Question {
  int Round = 0;
  int questnumber = 0;  ///< in the whole test, from 1
  std::string Subtopic, Question, Answer;
};

std::vector<KS1Question> KS1Questions();

}  // namespace vorby::exams
