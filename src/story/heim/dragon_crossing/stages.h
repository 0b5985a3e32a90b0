// The rules of the two stages.
#pragma once

#include "story/heim/dragon_crossing/dragon_settings.h"

namespace vorby::heim::dragon_crossing {

/// The question with only one of its right answers left among the options, as the second stage deals it to the dragons.
GrammarQuestion WithOneRightAnswer(GrammarQuestion question, RandomSource& random);

/// The first stage: every landing is an answer, and is scored and recorded.
class DragonGameSimpleSettings : public DragonSettings {
 private:
  void NewQuestion() override;
  Routine Jump() override;
};

/// The second stage: the answer scores once on a button and once more on its dragon, and a wrong dragon costs only
/// time. Every few crossings the place changes.
class DragonGameSettings : public DragonSettings {
 public:
  Ref<AnswerButtons> answerButtons;
  /// The first is in view.
  std::array<Ref<Object>, 2> allMaps;

  /// A tapped option. It counts only while Vorby stands on a bank, and a wrong one sends him back to the first.
  void CheckAnswer(const std::string& selectedAnswer);

 private:
  void NewQuestion() override;
  Routine Jump() override;
  /// Deals the question to the row ahead, with one right dragon.
  void GenerateMap();
  /// The question stays.
  Routine ResetVorbyToStartBank();
  Routine ChangeStage();

  int crossings_ = 0;
};

}  // namespace vorby::heim::dragon_crossing
