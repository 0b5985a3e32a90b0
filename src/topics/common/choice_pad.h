// The option buttons of a multiple-choice question.
#pragma once

#include "framework/kit/palette.h"
#include "framework/widgets/generic_menus.h"
#include "topics/common/answer_pad.h"

namespace vorby::topics {

/// One option: a text, a fraction, a picture or a sound.
class GeometrySelect : public GenericMenus {
 public:
  Option option;
  bool isClicked = false;
  /// Its place among the options, from 0. Options that are heard, not read, differ by it in colour, number and shape.
  int place = 0;

  void Build(Vec2 size, float fontSize);
  void SetSelected(bool selected);
  /// A tick when it is right, a cross when it was chosen and is not.
  void ShowMark();

 private:
  Colour restColour_ = kit::kCalm;
};

class ChoicePad : public AnswerPad {
 public:
  /// Picture options are larger when the card has no picture of its own.
  ChoicePad(Choice choice, bool cardHasPicture) : choice_(std::move(choice)), cardHasPicture_(cardHasPicture) {}
  void Build();

  const std::vector<Ref<GeometrySelect>>& buttons() const { return buttons_; }
  /// Whether an option is selected.
  bool chosen() const;
  /// Gives what is selected as the answer, as the Submit button does.
  void Submit();
  /// Shrinks the options' words, alike, to no larger than `fontSize`: those of the question, which stays the most
  /// prominent thing on the screen.
  void NoLargerThan(float fontSize);

  Rect cardArea() const override { return CardAbove(top_); }
  void Reveal() override;

 private:
  void Choose(int index);

  Choice choice_;
  bool cardHasPicture_;
  float top_ = 0;
  std::vector<Ref<GeometrySelect>> buttons_;
  Ref<AudioSource> voice_;
};

}  // namespace vorby::topics
