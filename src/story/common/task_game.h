// What lets a story game be set as homework, or be played from a story card on one topic.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "service/answer_record.h"
#include "story/common/number_problem.h"
#include "topics/multiplication/story_questions.h"

namespace vorby::story {

/// A game that asks a homework's or a topic card's topic in place of its own questions, when it has one.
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
  /// A question on the task's multiplication topic, or on "mult1" when it has none.
  NumberProblem SpawnEasyMultQuestion();
  /// For a game that makes its task's questions in its own way: what it has asked, under which topic.
  void Asked(std::string topicKey, NumberProblem problem);
  /// Counts an answer to the task's current question, written as the pupil saw it; without a task it does nothing.
  void RecordAnswer(int given, const std::string& shown = "");

 private:
  bool hasTask_ = false;
  topics::multiplication::MultiplicationEasyQuestionGeneration storedText_;
  std::string askedKey_;
  NumberProblem asked_;
  AnswerRecord record_;
};

}  // namespace vorby::story
