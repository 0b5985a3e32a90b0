/*
 * Keeps a map from scene names to checks, filled as QuestionCheck objects are constructed and read
 * by HasQuestions.
 */
#include "topics/hosts/question_checks.h"

#include <map>

namespace vorby::topics {
namespace {

// As a local static the map is built on first use, so checks in different source files can
// register in any order at start-up.
auto& Checks() {
  static std::map<std::string, std::function<bool(const GameChoice&)>> checks;
  return checks;
}

}  // namespace

QuestionCheck::QuestionCheck(std::string scene, std::function<bool(const GameChoice&)> hasQuestions) {
  Checks()[std::move(scene)] = std::move(hasQuestions);
}

bool HasQuestions(const std::string& scene, const GameChoice& choice) {
  const auto check = Checks().find(scene);
  return check == Checks().end() || check->second(choice);
}

}  // namespace vorby::topics
