// `pilot questions Lvl_pr10` lists the place-value sheet's questions as the Vevuzi games that ask from it show them:
// each level in turn, a row drawn from it.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "story/vevuzi/common/place_value_sheet.h"

namespace vorby::vevuzi {
namespace {

/// The levels that can ask from the sheet.
const std::vector<std::string> kSheetLevelKeys{"Lvl_pr01", "Lvl_pr06", "Lvl_pr06_2",
                                               "Lvl_pr07", "Lvl_pr10", "Lvl_pr13"};
constexpr int kMostShown = 4;

const QuestionLister kSheetQuestions("Lvl_pr", [](Pilot&, const std::string& key, const std::string& mode, int count) {
  if (std::find(kSheetLevelKeys.begin(), kSheetLevelKeys.end(), key) == kSheetLevelKeys.end()) {
    throw std::runtime_error(key +
                             " asks no questions from the place-value sheet; these do: " + Join(kSheetLevelKeys, " "));
  }
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  const NumPlaceQuestions& sheet = NumPlaceQuestions::Shared();
  std::vector<ListedQuestion> questions;
  std::vector<int> unasked;
  while (std::ssize(questions) < count) {
    if (unasked.empty()) {
      for (int level = 0; level < kSheetLevels; ++level) {
        if (!sheet.levels()[level].rows.empty()) unasked.push_back(level);
      }
    }
    const SheetQuestion asked = SpawnEasyQuestion(sheet, Random().Take(unasked), Random());
    questions.push_back({.key = asked.topicKey,
                         .level = asked.currentLevel + 1,
                         .text = asked.text,
                         .options = AnswersToShow(asked, kMostShown, Random()),
                         .answer = asked.correctAnswerString()});
  }
  return questions;
});

}  // namespace
}  // namespace vorby::vevuzi
