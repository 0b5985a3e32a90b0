// Questions on fractions, decimals and percentages for a story game. The controller keeps a generator as a member:
//
//     const fractions::EasyQuestion asked = questions_.GenerateQuestion();
//     question->text = asked.text;
#pragma once

#include "topics/fractions/problems.h"

namespace vorby::topics::fractions {

struct EasyQuestion {
  std::string topicKey;
  /// For a label: its fractions are stacked. `PlainText` gives the form to record.
  std::string text;
  std::string spoken;
  /// Four, with the right one first, so a game must shuffle them. Show the label, and judge by the value: the answer
  /// 60 can be labelled "0.6".
  std::vector<NumberOption> options;

  int answer() const { return options.front().value; }
};

/// It draws from the game's shared random source, and never asks the same question twice running.
class FractionsEasyQuestionsGeneration {
 public:
  /// A question at the pupil's ability level. `currentLevel`, from 0, is used only when there is no save object.
  EasyQuestion GenerateQuestion(int currentLevel = 0);

 private:
  Asking asking_;
};

}  // namespace vorby::topics::fractions
