// The climb through a subject's ten levels on three lives: the rating game, and the endless game that goes beyond it.
#pragma once

#include "topics/common/question_view.h"
#include "topics/common/subject.h"
#include "topics/hosts/cockpit.h"
#include "topics/hosts/pages.h"

namespace vorby::topics {

class GenericInterventionSettings : public Component {
 public:
  Ref<QuestionView> view;
  Ref<Cockpit> cockpit;

  GenericInterventionSettings(const Subject& subject, bool endless) : subject_(&subject), endless_(endless) {}

  const Ladder& ladder() const { return ladder_; }
  const AnswerLog& answers() const { return answers_; }
  bool ended() const { return ended_; }

  void Start() override;
  void Update() override;

 private:
  void AddEndlessDisplays();
  void Begin();
  void NewQuestion();
  void Submit(const Answer& answer);
  void CountRight();
  void ShowStanding();
  Routine ShowCorrect();
  Routine ScalePlanet(Ladder::Climb climb);

  int maxDifficultyLevel() const;
  int Score() const;
  void EndGame();
  void ShowEndPage(int score);

  const Subject* subject_;
  bool endless_;
  Asking asking_{.mode = Mode::Rating};
  AnswerLog answers_{AnswerLog::Timing::Rolling};
  Ladder ladder_;
  bool begun_ = false, ended_ = false;
  float ansTime_ = 0, averageAnsTime_ = 0;  ///< seconds

  // The endless game's own.
  int endlessSpree_ = 0;
  int milesToPlanet_ = 1000;
  Ref<Label> milesText_, endlessTimer_;
};

}  // namespace vorby::topics
