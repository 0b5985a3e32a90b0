/*
 * Turns the state of the save into short strings for the hub's tabs, where an empty one means no
 * badge or no lock. Each call reads the save anew, so a change shows the next time the hub asks.
 * The count of trophies seen is kept in the preferences instead, and opening the trophy page
 * brings it up to date.
 */
#include "hub/alerts.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "service/zura_stats.h"

namespace vorby::hub {
namespace {

constexpr int kNeedyAt = 20;
constexpr int kMostHomeworkCounted = 9;

std::string MarkIf(bool needed) { return needed ? "!" : ""; }

// The pupil's id is part of the key, so pupils who share a device don't clear one another's badge.
std::string TrophiesSeenKey() { return fmt::format("{}_TotalUnlocked", ZavadSave::save->pInfo.pupil_id); }

int TrophiesWon() {
  int total = 0;
  for (const TrophyCount& group : ZavadSave::save->trophiesUnlocked) total += group.unlocked;
  return total;
}

}  // namespace

std::string PetAlert() {
  const ZuraStats& pet = PetStats();
  return MarkIf(pet.state == ZuraStats::LifeState::Egg || pet.happiness <= kNeedyAt || pet.food <= kNeedyAt);
}

std::string HomeworkAlert() {
  int due = 0;
  for (const ZavadApp& app : ZavadSave::save->allAppInfo) due += app.homeworkDue;
  if (due == 0) return "";
  return due > kMostHomeworkCounted ? "9+" : std::to_string(due);
}

std::string TrophyAlert() {
  // With 12 won and 9 remembered the badge says "3"; a difference of zero or less gives none.
  const int unseen = TrophiesWon() - prefs::GetInt(TrophiesSeenKey());
  return unseen > 0 ? std::to_string(unseen) : "";
}

void RememberTrophiesSeen() { prefs::SetInt(TrophiesSeenKey(), TrophiesWon()); }

std::string ClashAlert() {
  const HomeworkList& list = ZavadSave::save->currentHomework;
  return MarkIf(std::any_of(list.begin(), list.end(), [](const auto& homework) { return IsClash(*homework); }));
}

std::string CupAlert() { return MarkIf(ZavadSave::save->currentWar.id != 0); }

std::string PetLock() {
  return ZavadSave::save->classSettings.vadoriraru_enabled ? "" : "Your teacher has disabled the Your Vorby feature.";
}

std::string ImportantHomeworkHold() {
  const ZavadSave& save = *ZavadSave::save;
  return save.unfinishedImportantHw && !save.unfinishedClash ? "Finish your important homework first." : "";
}

}  // namespace vorby::hub
