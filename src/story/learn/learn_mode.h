// Learn mode: one topic, taught in rounds that give less and less help.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/speech_handler.h"
#include "service/answer_record.h"

namespace vorby::learn {

/// What a scene says about one of its rounds.
struct LearnRound {
  /// Shown on the screen that leads to it.
  std::string title, instruction;
  /// Advice that stays until its first answer.
  std::string hint;
  Vec2 hintPlace;
  float seconds = 300;  ///< 0 for an untimed first round
  bool showsClock = true;
  Ref<Object> art;         ///< its place
  Ref<Object> transition;  ///< the place that leads to it
  Ref<kit::Character> vorby;
  /// What its place does after a right answer.
  std::function<void()> onRight;
};

/// The points of an answer: a right one loses one of them for each second that it took.
struct Stakes {
  int right, wrong;
};

/// What the learn games share: the change of rounds, going on with an unfinished game, leaving, and the result.
/// A game's questions run as routines of its controller, and all of them stop when the round ends.
class LearnmodeSettings : public GenericSettings {
 public:
  std::vector<LearnRound> rounds;
  int round = 0;  ///< from 0; between two rounds, the one to come

  Ref<Object> questionPanel;  ///< holds all that asks and answers
  Vec2 feedbackPlace;
  Ref<Object> transitionCard;
  Ref<Label> roundTitle, roundInstruction;
  Ref<GenericSpeechHandler> roundListen;  ///< reads that instruction
  Ref<Object> exitScreen, stayButton;
  Ref<Label> exitText;
  Ref<AudioSource> voice;

  /// Makes the game a learn round timed by its first round, then as `GenericSettings::Start`; reads the topic, reports
  /// the first round and resumes at the round last reached. An override calls the base.
  void Start() override;
  /// Times the answer being given. An override calls the base.
  void update() override;
  /// Ends the round, and after the last one the game.
  void NewRound() final;
  /// Leaves the screen between two rounds.
  void StartNewRound();
  void EndGame() final;

  /// Says the latest word again.
  void ReadMessage();
  void OpenExit();
  void CloseExit();
  /// Keeps the round reached, so that the next visit resumes there. An override calls the base.
  void OnQuit() override;

 protected:
  /// In `Start`, before any round: reads the topic that the menus chose. False when there is nothing in it to ask.
  virtual bool LoadTopic() = 0;
  /// As each round opens: asks the round's first question.
  virtual void SetLearnQuestions() = 0;
  /// At each new round: whether the school hears of every round that is reached, and not only of the first. The base
  /// says no.
  virtual bool ReportsEachRound() const { return false; }

  void StartAnswerClock() { answerTime_ = 0; }
  /// Scores an answer by the time that it took, and shows how it went.
  void Mark(bool correct, Stakes stakes);
  void React(bool correct);
  /// Adds an answer to the result that the school gets.
  void Record(QuestionAnswered answer);
  /// Says a word or a sound as soon as the game runs.
  void Speak(AudioClip clip);
  void DismissHint() { Destroy(hint_); }

 private:
  void OpenRound();
  void AnnounceRound();
  void ShowClock(bool shown);
  void ReportRound() const;
  void ShowNothingToLearn();
  Routine PlayVoiceLine();

  AnswerRecord record_;
  float answerTime_ = 0;
  bool isTransitioning_ = false;
  Ref<Object> hint_;
};

}  // namespace vorby::learn
