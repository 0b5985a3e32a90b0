// Shows any question and takes its answer: the card, the listen buttons, and the keypad, keyboard or options.
#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "texts/speech_text.h"
#include "topics/common/answer_pad.h"

namespace vorby::topics {

/// It fills `kQuestionArea`. Everything is built afresh for each question, so nothing of one outlasts it.
class QuestionView : public Component {
 public:
  std::function<void(const Answer&)> onAnswer;

  void Show(Question question, TextType speech);
  void Hide();
  /// Takes no more input, and shows the right answer.
  void Reveal();

  /// As it was made, in English marks; the card shows it in the pupil's (`AsShown`).
  const Question& question() const { return question_; }
  /// Whether a question is waiting for its answer.
  bool asking() const { return pad_ && pad_->open(); }
  Ref<AnswerPad> pad() const { return pad_; }
  /// Game seconds since the question appeared.
  float seconds() const { return static_cast<float>(Now() - shownAt_); }

 private:
  void AddPadAndCard();
  /// Where the card lies, in the view's own units: it is no larger than its question needs.
  Rect shownCard() const;
  void AddHintButton();
  void PlaceHintButton();
  void ToggleHint();
  void AddListenButtons();
  void ReadAloud();
  void PlaySound(float delay);
  /// In the corner under the HUD, until the next question.
  void SayNothingCanBeHeard();
  /// The answer as the teacher reads it: an option in the marks that it was made with, "0.5" where French shows "0,5".
  Answer AsMade(Answer answer) const;

  Question question_;
  TextType speech_ = TextType::Numeracy;
  double shownAt_ = 0;
  Ref<AnswerPad> pad_;
  Ref<Object> card_;
  Ref<GenericMenus> hint_;
  bool hintShown_ = false;
  Ref<Label> text_;
  Ref<AudioSource> voice_;
};

Ref<QuestionView> AddQuestionView(Ref<Node> parent);

}  // namespace vorby::topics
