/*
 * Makes one story question: picks a row near the pupil's level, draws its problem, and returns it
 * as label text, spoken words and options.
 */
#include "topics/fractions/story_questions.h"

#include <algorithm>
#include <utility>

#include "framework/edition.h"
#include "service/current_game.h"
#include "topics/common/question_bank.h"

namespace vorby::topics::fractions {

EasyQuestion FractionsEasyQuestionsGeneration::GenerateQuestion(int currentLevel) {
  const Subject& subject = *FindSubject("fractions");
  const Row row = Random().Pick(
      QuestionBank::Of(subject).RowsNear(Mode::Rating, AskingLevel(PupilsLevel(subject.app, currentLevel)) + 1));
  asking_.random.Seed(Random().Range(0, std::numeric_limits<int>::max()));
  // The old key moves to previousKey as the new one takes its place, before DrawProblem reads from
  // asking_.
  asking_.previousKey = std::exchange(asking_.key, row.key);
  const Problem problem = DrawProblem(row.position, Host::Story, asking_);
  return {row.key, StackFractions(problem.text), Spoken(problem), OptionsFor(problem, asking_.random)};
}

}  // namespace vorby::topics::fractions
