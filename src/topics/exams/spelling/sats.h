#pragma once

#include "framework/minigame/generic_settings.h"
#include "service/answer_record.h"
#include "topics/common/typed_word.h"
#include "topics/exams/common/desks.h"
#include "topics/exams/common/review.h"
#include "topics/exams/spelling/questions.h"

namespace vorby::exams {

/// The spelling SATs test: rounds of ten words that grow harder while the pupil keeps up, or practice of chosen years.
class SpellingSatsSettings : public GenericSettings {
 public:
  WordDesk desk;
  Ref<Label> counter;
  /// Holds the page between two rounds, and the last one.
  Ref<Object> breakScreen;

  void KeyPad(const std::string& character);
  void BackSpace();
  void Submit();

  void Start() override;
  void StartGame() override;
  void update() override;
  void EndGame() override;
  void OnQuit() override;

 private:
  bool practice() const { return !practiceYears_.empty(); }
  void ShowInGap(const std::string& filling, Colour colour);
  void ShowTyped();

  void Play();
  void NewQuestion();
  Routine ShowCorrect();
  void CheckRound();
  Ref<Object> ShowBreakScreen(std::string title, std::string message);

  std::vector<int> practiceYears_;  ///< from 0; none in the test
  int roundLength_ = 0;
  int currentLevel_ = 1;
  int roundAsked_ = 0, roundCorrect_ = 0;
  bool finished_ = false;  ///< the last word has been answered
  Ref<Object> backdrop_;

  words::SpellingWord word_;
  topics::TypedWord typed_;
  float answerTime_ = 0;  ///< seconds
  AnswerRecord record_;
  std::vector<FeedbackObject> feedback_;
};

}  // namespace vorby::exams
