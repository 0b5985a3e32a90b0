#pragma once

#include "topics/exams/common/exam.h"
#include "topics/exams/papers/paper.h"

namespace vorby::exams {

/// A paper whose questions can be answered in any order and changed until it is handed in. After the last page comes
/// an overview, and after that the question about confidence.
class PagedPaper : public Exam {
 public:
  Ref<Label> questionNumber, timertext;
  Ref<GenericMenus> previous, next;
  /// Says what a question is worth.
  Ref<Object> questionbox;

  void TurnBy(int pages);

 protected:
  /// Takes the paper, unless it has no questions.
  std::optional<Introduction> Open(Paper paper, std::string title, std::string_view howToAnswer);

 private:
  void Begin() override;
  void Tick() override;

  int questionCount() const { return static_cast<int>(paper_.questions.size()); }
  std::string ConfidenceQuestion() const;
  void ClearPage();
  /// Questions count from 0, and the overview comes after the last.
  void SetPage(int page);
  void ShowOverview();
  void Submit();
  void AskForConfidence();
  void ChangeFeedbackScore(int score);
  void EndGame(std::string message);

  Paper paper_;
  std::vector<std::string> playerAnswers_;
  int pageNo_ = 0;
  Ref<Object> page_;
  float timeCount_ = 0;    ///< seconds left
  int feedbackScore_ = 0;  ///< from 1 to 5; 0 until one is chosen
  std::vector<Ref<GenericMenus>> scoreButtons_;
  Ref<GenericMenus> confirm_;
};

/// The fixed maths paper.
class NewAssessmentSettings : public PagedPaper {
  std::optional<Introduction> Load() override;
};

/// The spelling, punctuation and grammar paper.
class SpagAssessmentSettings : public PagedPaper {
  std::optional<Introduction> Load() override;
};

}  // namespace vorby::exams
