// `pilot questions Lvl_c07` lists Zirevadi Dade's questions on units of time as the game draws and shows them.
#include "engine/core/random.h"
#include "pilot/pilot.h"
#include "story/zudezodez/zirevadi_dade/questions.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::zirevadi_dade {
namespace {

const QuestionLister kQuestions("Lvl_c07", [](Pilot&, const std::string& key, const std::string& mode, int count) {
  if (key != "Lvl_c07") throw std::runtime_error(key + " is no level of Zirevadi Dade's, which is Lvl_c07");
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  std::vector<ListedQuestion> questions;
  for (int i = 0; i < count; ++i) {
    const TimeQuestion question = DrawQuestion(Random());
    questions.push_back({.key = key,
                         .level = 1,
                         .text = TableText("Zudezodez/PuzzlingPins", 0, kQuestionParagraph + question.index),
                         .answer = question.digits()});
  }
  return questions;
});

}  // namespace
}  // namespace vorby::zudezodez::zirevadi_dade
