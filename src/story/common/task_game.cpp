/*
 * Links a game to the task held in the save. Start settles whether there is one, Asked keeps the
 * current question, RecordAnswer marks answers against it, and EndGame stores the outcome.
 */
#include "story/common/task_game.h"

#include "engine/core/log.h"
#include "service/zavad_save.h"

namespace vorby::story {

void TaskGame::Start() {
  GenericSettings::Start();
  const Ref<ZavadSave> save = ZavadSave::save;
  // EndGame relies on this test: with hasTask_ true there was a save, and a first topic to read.
  hasTask_ = save && !save->worksheetTopics.empty() && (save->storyModeMap || !save->useHWID.empty());
  if (hasTask_) record_ = AnswerRecord(AnswerRecord::Timing::Mean, save->useHWID);
}

NumberProblem TaskGame::SpawnEasyMultQuestion() {
  const topics::multiplication::Fact fact = storedText_.ForTask();
  Asked(storedText_.topicKey(), {fact.Text(), fact.answer, topics::multiplication::Misses(fact, Random())});
  return asked_;
}

void TaskGame::Asked(std::string topicKey, NumberProblem problem) {
  askedKey_ = std::move(topicKey);
  asked_ = std::move(problem);
}

void TaskGame::RecordAnswer(int given, const std::string& shown) {
  if (!hasTask_) return;
  record_.Add(askedKey_, {asked_.text, given == asked_.answer, shown.empty() ? std::to_string(given) : shown}, 0);
}

void TaskGame::EndGame() {
  // Done ahead of the base call, so the submission is already filled when GenericSettings::EndGame
  // runs.
  if (hasTask_ && !reachedEndGame) {
    ZavadSave& save = *ZavadSave::save;
    if (save.storyModeMap) {
      save.SaveSpellingGame(save.worksheetTopics.at(0).topic_key, scoreCount);
    } else {
      submission = record_.ToSubmission();
      log::Debug("Saving the endgame of feast");
    }
  }
  GenericSettings::EndGame();
}

}  // namespace vorby::story
