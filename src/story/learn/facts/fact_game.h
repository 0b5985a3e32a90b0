#pragma once

#include "framework/widgets/keypad.h"
#include "story/learn/facts/facts.h"
#include "story/learn/learn_mode.h"

namespace vorby::learn {

/// Teaches a family of facts in four rounds: in order with their list, at random with it, without it, and against the
/// clock. Wrong answers come back in the first three; the answers of the fourth go to the school.
class FactGame : public LearnmodeSettings {
 public:
  Ref<Keypad> keypad;
  Ref<Label> questionbox, answerbox, answeredtext;
  Ref<Label> factList;   ///< its object is the card
  Ref<Label> countdown;  ///< its parent is the pill

  void TypeDigit(const std::string& digit);
  void Clear() { answerbox->text.clear(); }
  void Submit();
  void update() override;

 protected:
  /// Where the games differ.
  struct Rules {
    /// How many facts are done, of how many: "{} of {} Facts Recalled".
    const char* progress;
    int timesAgainstTheClock;  ///< how often the last round asks each fact
    bool countsWrongAgainstTheClock;
    bool zeroCanLead;
  };
  explicit FactGame(Rules rules) : rules_(rules) {}

  virtual std::vector<Fact> FactsToLearn() const = 0;
  /// What happens before a question of the last round can be answered. It calls `ShowQuestion`.
  virtual Routine Approach() = 0;
  /// What happens after its answer.
  virtual Routine Strike(bool correct) = 0;

  void ShowQuestion() { questionbox->text = allQuestions_[asked_].asked; }
  bool clockIsRunning() const { return round == kAgainstTheClock && canAnswer(); }
  bool allAsked() const { return questionBank_.empty(); }

 private:
  enum Round { kInOrder, kAtRandom, kWithoutHelp, kAgainstTheClock };

  bool LoadTopic() override { return !FactsToLearn().empty(); }
  void SetLearnQuestions() override;
  Routine NewQuestion();
  /// Shows the whole list for a moment, and then hides the asked answer in it.
  Routine Round12Delay();
  void ShowList(bool withAnswer);
  void ShowProgress();
  bool canAnswer() const { return keypad->active() && keypad->accepting; }
  void SetCanAnswer(bool can);
  void CheckForQuestions();
  Routine FinishAgainstTheClock(bool correct);

  Rules rules_;
  std::vector<Fact> allQuestions_;
  /// These three are places in `allQuestions_`.
  std::vector<int> questionBank_, incorrectQuestions_;
  int asked_ = 0;
  int attempts_ = 0;  ///< how often the round's wrong answers have come back
  int count_ = 0, questionTotal_ = 0;
  float round4Timer_ = 0;  ///< seconds left for the question
};

}  // namespace vorby::learn
