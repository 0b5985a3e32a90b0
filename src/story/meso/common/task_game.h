// What lets three of Meso's action games be set as homework.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "service/answer_record.h"
#include "story/common/number_problem.h"
#include "topics/multiplication/story_questions.h"

namespace vorby::meso {

/// A game that asks a homework's or a topic card's multiplication in place of its own questions, when it has one.
class TaskGame : public GenericSettings {
 public:
  /// As `GenericSettings::Start`, then finds whether a homework or a topic card sets a task. An override calls the
  /// base.
  void Start() override;
  /// The first time only, with a task: keeps the topic's score, or hands in the homework; then as
  /// `GenericSettings::EndGame`. An override calls the base.
  void EndGame() override;

 protected:
  bool hasTask() const { return hasTask_; }
  story::NumberProblem SpawnEasyMultQuestion();
  /// Counts an answer to the task's current question; without a task it does nothing.
  void RecordAnswer(int given);

 private:
  bool hasTask_ = false;
  topics::multiplication::MultiplicationEasyQuestionGeneration storedText_;
  story::NumberProblem asked_;
  AnswerRecord record_;
};

}  // namespace vorby::meso
