// The play that the puzzle locks share: turn two wheels until their calculation makes the target, then submit.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/meso/common/dial.h"
#include "story/meso/common/lock_question.h"

namespace vorby::meso {

/// Red and purple mark the top of each wheel, and its number in the calculation.
inline constexpr Colour kOutsideMarker = Hex(0xFF8F8F), kInsideMarker = Hex(0xC3A2FF);

/// The words that the locks' own tables lack.
enum class LockWord { TypeTheNumber, MultiplyToMake, DivideToMake };
std::string LockText(LockWord word);

class WheelLock : public GenericSettings {
 public:
  /// The paragraphs with which the tables of both locks begin.
  enum Text { kMission = 1, kTimesSign = 6, kDivideSign, kNotWhole = 9, kTimes, kDividedBy, kEquals, kSubmit };
  enum Hint { kOutsideHint, kInsideHint, kSubmitHint };

  /// For a right answer. A wrong one costs half.
  int baseScore = 0;
  /// A wheel that has been turned to the answer as a hint stays there.
  bool locksRevealed = false;

  Ref<Dial> insideDial, multiplyDial, divideDial;
  Ref<Label> first, operation, second, expectedMesh;
  Ref<Label> result;  ///< what the wheels make now; none when the pupil does not turn them
  Ref<Node> chestLid;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;

  /// As `GenericSettings::Start`, then wires the dials and draws the first question. An override calls the base.
  void Start() override;
  /// By the submit button. The base unlocks when the wheels make the target; otherwise it turns a wheel to the answer
  /// as a hint, takes half the points and shows a cross. A lock that reads its own entry replaces it, and calls
  /// `Unlock` or `ShowVerdict`.
  virtual void Submit();

 protected:
  /// For each new question, with whether it divides; drawn again until its target differs from the last one's.
  virtual LockQuestion DrawQuestion(bool divides) = 0;
  /// After each new question is drawn and its wheels are shown. The base unlocks the wheels and shows the target and
  /// the calculation; a lock that shows the question otherwise replaces it.
  virtual void ShowQuestion();
  /// Scores a right answer and asks the next question.
  void Unlock();
  void ShowVerdict(bool right);

  const LockQuestion& question() const { return question_; }
  Ref<Dial> outsideDial() const { return question_.divides ? divideDial : multiplyDial; }

 private:
  void NewNumber(bool divides);
  void ShowCalculation();
  void Reveal();
  Routine OpenChest();

  LockQuestion question_;
  int attempts_ = 0;  ///< wrong answers to this question
  RoutineHandle submitDelay_;
};

}  // namespace vorby::meso
