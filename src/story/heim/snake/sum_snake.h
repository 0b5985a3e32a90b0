#pragma once

#include "story/heim/snake/addition_levels.h"
#include "story/heim/snake/controller.h"
#include "topics/common/subject.h"

namespace vorby::heim::snake {

struct SnakeSum {
  std::string text;
  std::vector<std::string> fruits;  ///< the answer, then two numbers near it
};

/// A sum by the addition subject's rule for that key.
SnakeSum MakeSnakeSum(const std::string& key, topics::Asking& asking);

/// The snake that eats the answer to a sum.
class AdditionSnakeSettings : public SnakeSettings {
 public:
  Ref<Label> QuestionText;

  void Start() override;

 private:
  void NewQuestion() override { SpawnEasyQuestion(); }
  void SpawnEasyQuestion();
  void AteRightFruit() override;
  int CurrentLevel() const;

  FFQuestions storedText_;
  topics::Asking asking_;
};

}  // namespace vorby::heim::snake
