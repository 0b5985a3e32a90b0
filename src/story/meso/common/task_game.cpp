/*
 * Decides at the start whether a task is set, then keeps the last question asked so that answers
 * can be recorded against it. At the end the result goes one of two ways: a topic card saves the
 * score, a homework turns the record into a submission.
 */
#include "story/meso/common/task_game.h"

#include "service/zavad_save.h"

namespace vorby::meso {

void TaskGame::Start() {
  GenericSettings::Start();
  const Ref<ZavadSave> save = ZavadSave::save;
  hasTask_ = save && !save->worksheetTopics.empty() && (save->storyModeMap || !save->useHWID.empty());
  if (hasTask_) record_ = AnswerRecord(AnswerRecord::Timing::Mean, save->useHWID);
}

story::NumberProblem TaskGame::SpawnEasyMultQuestion() {
  const topics::multiplication::Fact fact = storedText_.ForTask();
  return asked_ = {fact.Text(), fact.answer, topics::multiplication::NearMisses(fact.answer, Random())};
}

void TaskGame::RecordAnswer(int given) {
  if (hasTask_) record_.Add(storedText_.topicKey(), {asked_.text, given == asked_.answer, std::to_string(given)}, 0);
}

void TaskGame::EndGame() {
  // Tested before the base call below, so that a repeated end does not save or submit twice.
  if (hasTask_ && !reachedEndGame) {
    ZavadSave& save = *ZavadSave::save;
    if (save.storyModeMap) {
      save.SaveSpellingGame(save.worksheetTopics.at(0).topic_key, scoreCount);
    } else {
      submission = record_.ToSubmission();
    }
  }
  GenericSettings::EndGame();
}

}  // namespace vorby::meso
