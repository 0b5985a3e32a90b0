// `pilot questions Lvl_t06` lists the additions sheet's questions as the Radazoz games that ask from it show them:
// each level in turn, a row drawn from it, with the answer and two wrong numbers beside it.
#include <algorithm>

#include "engine/core/random.h"
#include "pilot/pilot.h"
#include "story/radazoz/common/additions_sheet.h"

namespace vorby::radazoz {
namespace {

constexpr int kWrongShown = 2;

const QuestionLister kSheetQuestions("Lvl_t", [](Pilot&, const std::string& key, const std::string& mode, int count) {
  if (key != "Lvl_t06" && key != "Lvl_t06_2") throw std::runtime_error(key + " asks no questions from the sheet");
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  topics::Asking asking;
  asking.random.Seed(Random().Range(0, std::numeric_limits<int>::max()));
  std::vector<ListedQuestion> questions;
  for (int level = 0; std::ssize(questions) < count; level = (level + 1) % kSheetLevels) {
    const AdditionQuestion asked = SpawnEasyQuestion(FFQuestions::Shared(), level, asking);
    std::vector<std::string> options{asked.Label(asked.answer)};
    while (std::ssize(options) <= kWrongShown) {
      const std::string wrong = asked.Label(NearMiss(asked.answer, asking.random));
      if (std::find(options.begin(), options.end(), wrong) == options.end()) options.push_back(wrong);
    }
    asking.random.Shuffle(options);
    questions.push_back({.key = asked.topicKey,
                         .level = asked.currentLevel + 1,
                         .text = asked.text,
                         .options = options,
                         .answer = asked.Label(asked.answer)});
  }
  return questions;
});

}  // namespace
}  // namespace vorby::radazoz
