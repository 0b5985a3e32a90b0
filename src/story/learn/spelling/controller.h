#pragma once

#include "story/learn/learn_mode.h"
#include "story/learn/spelling/letter_board.h"
#include "story/learn/spelling/typing.h"
#include "story/learn/spelling/word_queue.h"

namespace vorby::learn::spelling {

/// The spelling learn game. The same words are picked out, built from tiles, typed after a look, and at last typed by
/// ear against the clock; only those last answers go to the school.
class FourRoundsSettings : public LearnmodeSettings {
 public:
  Ref<Object> wordCard;  ///< of the first two rounds
  Ref<Label> wordText, sentenceText;
  Ref<Label> answeredText;  ///< its parent is the pill
  Ref<Object> multipleChoice, dragdrop;
  std::vector<Ref<GenericMenus>> options;
  Ref<LetterBoard> letters;
  Ref<Typing> typing;

  /// The answer of each round: an option, the tiles, and the typed word of the third or the fourth.
  void Submit1(int option);
  void Submit2();
  void SubmitTyped();
  const WordQueue& queue() const { return queue_; }

 private:
  enum Round { kPicking, kBuilding, kTyping, kByEar };

  bool LoadTopic() override;
  void SetLearnQuestions() override;
  bool ReportsEachRound() const override { return true; }

  void Submit3();
  void Submit4();

  Routine NewQuestion();
  Routine ShowThenHide(float seconds);
  /// Each shows the word for a moment, and then its round's means of answering. The fourth round types at once.
  Routine DelayRound1();
  Routine DelayRound2();
  Routine DelayRound3();
  /// Scores an answer, shows the right one if it was wrong, and goes on.
  Routine Judge(bool correct, Routine correction);
  /// The corrections of the options, the tiles and the typed word.
  Routine ShowCorrect1(Ref<GenericMenus> picked);
  Routine ShowCorrect2();
  Routine ShowCorrect3();
  const words::SpellingWord& word() const { return allQuestions_[asked_]; }

  std::vector<words::SpellingWord> allQuestions_;
  WordQueue queue_;
  int asked_ = 0;
  bool canAnswer_ = false;
};

}  // namespace vorby::learn::spelling
