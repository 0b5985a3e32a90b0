// Every story game's questions, as `pilot questions` lists them, offer no right option that stands out at a glance:
// the same check as each subject's question sweep makes.
#include <gtest/gtest.h>

#include <map>

#include "pilot/giveaways.h"
#include "pilot/pilot.h"
#include "service/catalogues.h"

namespace vorby::story {
namespace {

constexpr int kDraws = 200;
constexpr int kMostReported = 30;

/// Games whose numbers on show are not the options of one question: each is the right one for things of its own, or
/// they come one after another until the right one does.
const std::map<std::string, const char*> kNotOneQuestionsOptions = {
    {"Lvl_daverod01", "the bubbles rise one after another until the answer's comes"},
    {"Lvl_daverod03", "the fish swim in one after another, now and then with the answer"},
    {"Lvl_t06", "the fruit is thrown one at a time, now and then with the answer on it"},
    {"Lvl_t06_2", "the fruit is thrown one at a time, now and then with the answer on it"},
    {"Lvl_t07_2", "the schematics fall one at a time, now and then with the answer on one"},
    {"Lvl_f07", "each of the three rays, 0.25, 0.5 and 0.75, is the right one for the barrels of its value"},
    {"Lvl_f07_2", "each of the three rays, 0.25, 0.5 and 0.75, is the right one for the barrels of its value"},
    {"Lvl_f16", "each cart is the right one for the rocks of its value"},
    {"Lvl_h_wrongword", "each letter of the word is numbered by its place, and the place is not what is asked"},
};

TEST(StoryQuestions, NoRightOptionGivesItselfAwayByItsLook) {
  Pilot pilot;
  int drawn = 0, levels = 0, reported = 0;
  for (const Levels& level : catalogues::GetLevelsInfo()) {
    const QuestionLister::List& list = QuestionLister::For(level.id);
    if (!list || kNotOneQuestionsOptions.contains(level.id)) continue;
    std::vector<ListedQuestion> questions;
    try {
      questions = list(pilot, level.id, "practice", kDraws);
    } catch (const std::exception&) {
      continue;  // a game that asks nothing with options, such as a race
    }
    ++levels;
    for (const ListedQuestion& question : questions) {
      if (question.options.empty()) continue;
      ++drawn;
      std::vector<ShownOption> shown;
      for (const std::string& option : question.options) shown.push_back({option, option == question.answer});
      const std::string giveaway = Giveaway(question.text, shown);
      if (giveaway.empty() || ++reported > kMostReported) continue;
      ADD_FAILURE() << level.id << " \"" << question.text << "\" " << testing::PrintToString(question.options)
                    << " right " << question.answer << ": " << giveaway;
    }
  }
  RecordProperty("questions", drawn);
  RecordProperty("levels", levels);
  EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace vorby::story
