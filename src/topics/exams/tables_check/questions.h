// Which questions a multiplication tables check asks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "service/game_choice.h"

namespace vorby::exams {

inline constexpr int kCheckQuestions = 25, kPracticeQuestions = 3;

struct MTCQuestions {
  int table = 0;  ///< what its answer is counted under
  int first = 0, second = 0;
  /// Made up when it is asked, not taken from a pool.
  bool drawnFreely = false;

  std::string topicKey() const;
  std::string mtcAnswer() const;
  /// As the teacher reads it in the results.
  std::string recorded() const;
};

/// As the national check weights its tables, with no product asked twice, even turned round.
std::vector<MTCQuestions> GenerateQuestions(RandomSource& random);
/// The set of content/sheets/Vadoriraru/Exams/TablesCheckSets with that key; empty when there is none.
std::vector<MTCQuestions> GenerateFixedQuestions(const std::string& key);

/// The practice questions and then the real ones, in the order in which they are asked. `homeworkType` is the
/// assessment type of the homework that is being played, if any is.
std::vector<MTCQuestions> PlanCheck(const GameChoice& choice, const std::optional<std::string>& homeworkType,
                                    RandomSource& random);

}  // namespace vorby::exams
