// Number bonds, a short homework test: the bonds to 10, and for a pupil who knows those, ten bonds to 20.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "service/answer_record.h"
#include "story/radazoz/number_bonds/bonds.h"

namespace vorby::radazoz::number_bonds {

class NumberBondsNetSettings : public GenericSettings {
 public:
  Ref<Label> roundText, questionbox, answerbox;
  Ref<kit::ProgressBar> progress;
  Ref<kit::Character> vorby;

  void Start() override;
  void update() override { answerTime_ += DeltaTime(); }
  void Submit();
  void EndGame() override;

 private:
  void StartRound(int whole);
  void NewQuestion();
  /// Scores and records what is in the box.
  void MarkAnswer();

  int whole_ = 0;
  std::vector<NumberBondQuestions> allQuestions_;  ///< those left in the round; the last is being asked
  float answerTime_ = 0;
  AnswerRecord record_;
};

}  // namespace vorby::radazoz::number_bonds
