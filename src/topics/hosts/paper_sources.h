// Lets the hub ask whether a fixed test has a paper, without knowing the tests.
#pragma once

#include <functional>
#include <string>

namespace vorby::topics {

/// Declared at namespace scope, beside the scene of a test that reads `MathsAssessmentBackendID`.
struct PaperSource {
  PaperSource(std::string scene, std::function<bool(const std::string& id)> hasPaper);
};

/// False for a scene that needs no paper.
bool LacksPaper(const std::string& scene, const std::string& id);

}  // namespace vorby::topics
