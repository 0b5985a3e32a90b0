// Lets the hub ask, before it offers a homework, whether the game would have any questions for it.
#pragma once

#include <functional>
#include <string>

#include "service/game_choice.h"

namespace vorby::topics {

/// Declared at namespace scope, beside the scene of a game that can be given a paper or a topic that it lacks.
struct QuestionCheck {
  QuestionCheck(std::string scene, std::function<bool(const GameChoice&)> hasQuestions);
};

/// True for a scene that declares no check.
bool HasQuestions(const std::string& scene, const GameChoice& choice);

}  // namespace vorby::topics
