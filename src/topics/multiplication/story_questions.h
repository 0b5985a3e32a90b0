// Multiplication questions for a story game. The controller keeps one of these as a member:
//
//     const multiplication::Fact fact = questions_.ForTask();
//     question->text = fact.Text();
//     DealAnswers(fact.answer, multiplication::NearMisses(fact.answer, Random()));
#pragma once

#include "topics/multiplication/facts.h"

namespace vorby::topics::multiplication {

/// It draws from the game's shared random source, and never asks the same sum twice running.
class MultiplicationEasyQuestionGeneration {
 public:
  /// A question on the first topic of the homework or story task that is being played. With no task, or one whose
  /// topic has no rule here, it is on "mult1".
  Fact ForTask();
  /// A question on a topic drawn from the sheet's rows of a level, counted from 0.
  Fact ForLevel(int level);
  /// The key must pass `IsTopicKey`.
  Fact ForTopic(const std::string& key);

  /// The topic of the last question, to count its answer under.
  const std::string& topicKey() const { return asking_.key; }

 private:
  Asking asking_;
};

}  // namespace vorby::topics::multiplication
