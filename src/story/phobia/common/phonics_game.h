// What every phonics game does: it speaks a word, shows it among two options and marks the one that is chosen.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/phobia/common/questions.h"

namespace vorby::phobia {

/// One option as the pupil sees it: a word or a picture.
class Option : public Component {
 public:
  Ref<Label> label;
  Ref<Sprite> picture;
  bool correct = false;

  /// Shows the question's right option, or its wrong one.
  void Show(const Question& question, bool right);
};

class PhonicsGame : public GenericSettings {
 public:
  Ref<GenericSpeechHandler> listenButton;
  Ref<GennericTutorial> tutorial;
  /// Off in a game that chooses its own moment for `PlayClip`.
  bool speaksAtOnce = true;

  /// As `GenericSettings::Start`, then deals the first question, which is spoken when play starts. An override calls
  /// the base.
  void Start() override;
  /// As `GenericSettings::StartGame`, then speaks the word if `speaksAtOnce`. An override calls the base.
  void StartGame() override;
  /// Where nothing can be heard, `task` writes each word that would be spoken: `words` says what to do with it, with
  /// "{}" for the word.
  void WriteWordsOn(Ref<Label> task, std::string words);

 protected:
  /// At the start and whenever the game wants the next word: shows it, usually through `Ask`.
  virtual void NewQuestion() = 0;
  /// Makes this the word of the listen button, and speaks it.
  void Ask(const Question& question);
  /// The same, with the right option on one of the two at random and the wrong one on the other.
  void Ask(const Question& question, const std::array<Ref<Option>, 2>& options);
  /// Speaks the word, once the sound of the last answer has died away.
  void PlayClip();
  /// True in the moment before the word is spoken, when a tap cannot be meant as its answer.
  bool wordIsToCome() const { return !speaking_.done(); }
  /// Scores an answer, with a tick or a cross at that place.
  void Mark(bool correct, int points, Vec3 place);

 private:
  RoutineHandle speaking_;
  Ref<Label> task_;
  std::string writtenTask_;
};

}  // namespace vorby::phobia
