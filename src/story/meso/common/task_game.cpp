#include "story/meso/common/task_game.h"

#include "engine/core/strings.h"
#include "service/zavad_save.h"
#include "texts/text_reader.h"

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
  if (hasTask_ && !reachedEndGame) {
    ZavadSave& save = *ZavadSave::save;
    if (save.storyModeMap) {
      save.SaveSpellingGame(save.worksheetTopics.at(0).topic_key, scoreCount);
    } else {
      save.aSub = record_.ToSubmission();
    }
  }
  GenericSettings::EndGame();
}

std::string FlowingText(int paragraph) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(SceneText(0, paragraph), "\n")) {
    if (!line.empty()) lines.push_back(Trim(line));
  }
  return Join(lines, " ");
}

}  // namespace vorby::meso
