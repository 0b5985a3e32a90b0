// Level scores and trophies.
#include "service/internals.h"

namespace vorby {
namespace {

constexpr int kCoinsPerGrade = 50;

}  // namespace

Levels* ZavadSave::FindLevel(std::string_view id) { return FindBy(levels, &Levels::id, id); }

ZavadTrophy* ZavadSave::FindTrophy(std::string_view id) { return FindBy(trophies, &ZavadTrophy::id, id); }

void ZavadSave::SetScore(std::string_view levelId, int score) {
  Levels* level = FindLevel(levelId);
  if (!level) return;
  if (score > level->score) {
    level->score = score;
    level->unlocked = true;
    if (score >= kTrophyScore) UnlockTrophy(level->myTrophy);
  }
  // Sends the best score, not the latest: 60 after 80 sends 80 again.
  HttpFields form = {{"level_id", level->id}, {"score", std::to_string(level->score)}};
  if (!useHWID.empty()) form.emplace_back("assignment_id", useHWID);
  internals_->queue.Add({.kind = Upload::Kind::Score, .path = "/api/scores", .form = std::move(form)});
}

void ZavadSave::UnlockTrophy(std::string_view id) {
  ZavadTrophy* trophy = FindTrophy(id);
  if (!trophy || trophy->unlocked) return;
  // Set before the steps below, because CheckNumUnlocked counts it and CheckGroupedTrophy needs it
  // to see the group as complete. It also ends any repeated call at the check above.
  trophy->unlocked = true;
  CheckNumUnlocked();
  notices::Tell(notices::kPopups, "TrophyPopUp", ZavadTrophy(*trophy));
  // Without a fixed amount, the trophy type's number sets the coins: a type of 2 gives 100.
  ChangeCoins(coinsForAnyTrophy > 0 ? coinsForAnyTrophy : kCoinsPerGrade * static_cast<int>(trophy->trophyType));
  if (!trophy->platinumGroup.empty()) CheckGroupedTrophy(trophy->platinumGroup);
}

bool ZavadSave::HasUnlockedTrophy(std::string_view id) {
  const ZavadTrophy* trophy = FindTrophy(id);
  return trophy && trophy->unlocked;
}

void ZavadSave::CheckGroupedTrophy(std::string_view platinumId) {
  const auto stillToWin = [&](const ZavadTrophy& trophy) {
    return trophy.platinumGroup == platinumId && !trophy.unlocked;
  };
  // Unlocking the platinum trophy goes back through UnlockTrophy, so it brings its own pop-up and
  // coins, but only once.
  if (std::none_of(trophies.begin(), trophies.end(), stillToWin)) UnlockTrophy(platinumId);
}

void ZavadSave::CheckNumUnlocked() {
  // Counted afresh from zero, so repeated calls do not add up. The value of belongsTo is the index
  // into the counts.
  trophiesUnlocked = {};
  for (const ZavadTrophy& trophy : trophies) {
    TrophyCount& count = trophiesUnlocked[static_cast<int>(trophy.belongsTo)];
    ++count.total;
    if (trophy.unlocked) ++count.unlocked;
  }
}

}  // namespace vorby
