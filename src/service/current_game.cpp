/*
 * Answers from the save held in `ZavadSave::save` at the moment of each call and keeps nothing
 * itself, so an answer can change with the next choice in the menus or the next sign-in.
 */
#include "service/current_game.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "service/zavad_save.h"

namespace vorby {

// A bare pointer into the save, valid only as long as the save lives.
const GameChoice* MenuChoices() { return ZavadSave::save.get(); }

std::string WorksheetTopicKey() {
  const Ref<ZavadSave> save = ZavadSave::save;
  return save && !save->worksheetTopics.empty() ? save->worksheetTopics.front().topic_key : "";
}

std::string HomeworkId() { return ZavadSave::save ? ZavadSave::save->useHWID : ""; }

std::shared_ptr<Homework> CurrentHomework() {
  return ZavadSave::save ? ZavadSave::save->GetHomeworkFromID(HomeworkId()) : nullptr;
}

bool IsClash(const Homework& homework) { return Contains(homework.assessment_type, "clash"); }

int PupilsLevel(int workoutApp, int withNoPupil) {
  constexpr int kTopLevel = 9;
  const Ref<ZavadSave> save = ZavadSave::save;
  // The fallback is returned as it is; only a pupil's own level is clamped.
  if (!save) return withNoPupil;
  const ZavadApp& app = save->dailyWorkout ? save->allAppInfo.at(workoutApp) : save->CurrentApp();
  return std::clamp(app.abilityLevel, 0, kTopLevel);
}

}  // namespace vorby
