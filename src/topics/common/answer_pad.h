// The part of the question view that takes the answer. There is one kind for each kind of answer.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "topics/common/question.h"

namespace vorby::topics {

/// What the child answered.
struct Answer {
  bool right = false;
  std::string given;  ///< as shown, with any unit
  Figure picture;     ///< of the chosen option
  /// As the teacher reads it in the results, where that differs.
  std::optional<std::string> recorded;
  /// The texts of the options that were selected and then submitted.
  std::vector<std::string> selected;
};

/// The games keep the stage to the left of this area for themselves, and the top bar above it.
inline constexpr Rect kQuestionArea{{6, 0.6}, {31.4, 15.3}};
/// Between a pad below the card and the card's area.
inline constexpr float kGapUnderCard = 0.55f;

/// Seconds before a word is played, which lets the sound of the last tap or answer end first.
inline constexpr float kSoundDelay = 0.5f;

class AnswerPad : public Component {
 public:
  std::function<void(const Answer&)> onAnswer;

  /// Where it leaves room for the card, and for the first of the listen buttons.
  virtual Rect cardArea() const = 0;
  virtual Vec2 listenPlace() const;

  /// It takes one answer only; this stops it sooner.
  void Close() { open_ = false; }
  bool open() const { return open_; }
  /// Shows the right answer.
  virtual void Reveal() = 0;

 protected:
  /// A card as wide as it can be beside the listen buttons, above a pad that reaches up to that height.
  static Rect CardAbove(float height);
  void Give(const Answer& answer);

 private:
  bool open_ = true;
};

}  // namespace vorby::topics
