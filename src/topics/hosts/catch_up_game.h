// The catch-up assessments: six levels, at each of which the subjects take turns to ask.
#pragma once

#include "topics/common/answer_log.h"
#include "topics/common/question_view.h"
#include "topics/common/subject.h"
#include "topics/hosts/cockpit.h"

namespace vorby::topics {

/// It serves both the maths and the literacy assessment.
class CatchUpAssessmentSettings : public Component {
 public:
  Ref<QuestionView> view;
  Ref<Cockpit> cockpit;

  explicit CatchUpAssessmentSettings(bool literacy) : literacy_(literacy) {}

  const Ladder& ladder() const { return ladder_; }
  const AnswerLog& answers() const { return answers_; }
  bool ended() const { return ended_; }
  /// Whose question is on show.
  const Subject* subject() const { return subject_; }

  void Start() override;
  void Update() override;

 private:
  void Begin();
  void StartLevel();
  Routine ScalePlanet(bool afterMistake);
  void Submit(const Answer& answer);
  void ShowStanding();
  void EndGame();

  bool literacy_;
  std::vector<const Subject*> round_;  ///< those that ask at this level, in their order
  int questionCycle_ = 0;
  const Subject* subject_ = nullptr;
  std::map<const Subject*, Asking> asking_;
  AnswerLog answers_{AnswerLog::Timing::Rolling};
  Ladder ladder_;
  bool begun_ = false, ended_ = false;
  float ansTime_ = 0;  ///< seconds
};

/// The apps that take part in an assessment, in the order in which they ask.
std::vector<int> CatchUpApps(bool literacy);

}  // namespace vorby::topics
