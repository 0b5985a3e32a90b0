// The lich duel: a right answer casts a spell at Vezizodav, who casts one back when the pupil takes too long.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/heim/common/grammar_settings.h"

namespace vorby::heim::lich_duel {

class LichSettings : public GrammarSettings {
 public:
  Ref<AnswerButtons> answerButtons;
  Ref<HealthSystem> playerHealthSystem;
  /// Fills as the question's time runs out.
  Ref<kit::ProgressBar> timerBar;
  Ref<kit::Character> vorby, vezizodav;
  std::vector<Ref<Object>> spells;  ///< templates
  Ref<GennericTutorial> tutorial;
  float maxTimePerQuestion = 10;
  int scorePerCorrectAnswer = 1, scorePenaltyIncorrect = 1;

  void CheckAnswer(const std::string& userAnswer);

  void Start() override;
  void update() override;

 private:
  void NewQuestion(bool resetTimer);
  void HandleTimeout();
  void StopAsking();
  /// Returns whether he can go on.
  bool HurtVorby();
  Routine HandleCorrectAnswerSequence();
  Routine VezizodavCastSpellSequence();
  Routine CastSpell(Ref<kit::Character> caster, Ref<kit::Character> target);
  Routine DelayedNewQuestion(bool resetTimer);

  bool asking_ = false;
  float currentTime_ = 0;  ///< seconds left for the question
};

}  // namespace vorby::heim::lich_duel
