#pragma once

#include "topics/exams/common/desks.h"
#include "topics/exams/common/exam.h"
#include "topics/exams/tables_check/questions.h"

namespace vorby::exams {

/// The multiplication tables check: three practice questions and 25 real ones, each against its own clock.
class MTCSettings : public Exam {
 public:
  /// Covers the backdrop, in the colour that the pupil chose.
  Ref<Panel> background;
  Ref<Label> TimeText, AnswersRemainingText, BigQuestionText;
  Ref<GenericMenus> nextquestionbutton;

  /// The pupil asks for the next question.
  void Ready();

 private:
  std::optional<Introduction> Load() override;
  void AddToStartPage(Ref<Object> page) override;
  void Begin() override;
  void Tick() override;

  void ToggleColour(int scheme);
  void ApplyColours();
  void Announce();
  void NewQuestion();
  void Submit();
  void EndGame();
  void SetWaiting(bool waiting);

  GameChoice choice_;
  bool canPlayAgain_ = true;
  int scheme_ = 0;
  std::vector<Ref<GenericMenus>> schemeButtons_;
  SumDesk sum_;

  std::vector<MTCQuestions> questions_;
  int current_ = 0;  ///< a place in `questions_`
  bool waiting_ = true;
  float timer_ = 0;  ///< seconds left for the question
  AnswerRecord record_;
};

}  // namespace vorby::exams
