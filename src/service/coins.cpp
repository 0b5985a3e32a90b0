// Coins, experience, rating progress and learn progress.
#include "service/internals.h"

namespace vorby {
namespace {

// A gain that would pass this is cut down to it, not refused.
constexpr int kCoinCap = 999'999;

struct CoinTrophy {
  int balance;
  const char* id;
};
// Checked against the balance after a gain, so one gain can pass several: from 400 coins, a gain
// of 800 reaches the entries at 500 and 1000.
constexpr CoinTrophy kCoinTrophies[] = {{500, "T24"}, {1000, "T34"}, {2500, "T35"}, {5000, "T33"}};

/// A phonics game is never taken up again later than this round.
constexpr int kLastSavedPhonicsRound = 2;

// The predicate holds views, not copies of the text, so the caller's strings must outlive it. Both
// callers use it up within one statement.
auto IsLearnGame(std::string_view subject, std::string_view topic) {
  return [=](const PlayerLearnSave& game) { return game.subject == subject && game.topic == topic; };
}

}  // namespace

// The pupil's record is the source here: whatever `save.coins` held is overwritten.
void CheckCoins(ZavadSave& save) { save.coins = save.pInfo.coins = std::clamp(save.pInfo.coins, 0, kCoinCap); }

// Pays at most once a day and returns what was paid. The very first gift is paid too, but returned
// as 0.
int DailyCoins(ZavadSave& save) {
  ZavadInfo& info = save.pInfo;
  const int days = static_cast<int>(save.dailyCoinGiveaway.size());
  const DateTime now = DateTime::Now();
  const DateTime lastPaid = DateTime::Parse(info.daily_coins).value_or(DateTime());
  if (days == 0 || now.DaysSince(lastPaid) < 1) return 0;

  const bool unreadable = !info.daily_coins.empty() && !DateTime::Parse(info.daily_coins);
  // Stamped before the unreadable case returns, so that a date that cannot be parsed costs one
  // day's gift and the next day works again.
  info.daily_coins = now.Format();
  if (unreadable) return 0;

  // Keeps the index inside the table. With 7 entries a streak of 5 goes on to 6, and 6 starts
  // again at 0, as does a missed day or a saved streak that is out of range.
  const bool streakGoesOn = now.DaysSince(lastPaid) == 1 && info.coin_streak >= 0 && info.coin_streak < days - 1;
  info.coin_streak = streakGoesOn ? info.coin_streak + 1 : 0;
  const int reward = save.dailyCoinGiveaway[info.coin_streak];
  save.ChangeCoins(reward);
  notices::Tell("DailyRewardPopup", "DailyPopup", info.coin_streak);
  return lastPaid == DateTime() ? 0 : reward;
}

// Refuses, with nothing changed, only when the balance would fall below zero: 30 coins and -50
// give false. The sum is made in 64 bits, so a large amount cannot overflow before the cap is
// applied.
bool ZavadSave::ChangeCoins(int amount) {
  const int64_t balance = int64_t{coins} + amount;
  if (balance < 0) return false;
  coins = pInfo.coins = static_cast<int>(std::min<int64_t>(balance, kCoinCap));
  if (amount <= 0) return true;
  notices::Tell(notices::kPopups, "NewCoins", amount);
  for (const CoinTrophy& trophy : kCoinTrophies) {
    if (coins >= trophy.balance) UnlockTrophy(trophy.id);
  }
  return true;
}

void ZavadSave::UpdatePlayerXP(int galaxyId, int experience) {
  const std::string galaxyText = std::to_string(galaxyId);
  PlayerExp* entry = FindBy(pExp, &PlayerExp::galaxyID, galaxyText);
  if (!entry) entry = &pExp.emplace_back(PlayerExp{galaxyText});
  // Copied out, since the loop compares every reward with the total after this gain.
  const int total = entry->playerEXP += experience;
  for (const ExpRewards& reward : currentSeason.rewards) {
    if (reward.galaxyid != galaxyId || reward.expRequired > total) continue;
    // `rewards` holds what has been granted, which is what stops a reward from being paid again at
    // the next gain.
    if (FindBy(rewards, &ExpRewards::rewardID, reward.rewardID)) continue;
    rewards.push_back(reward);
    ChangeCoins(reward.coinAmount);
  }
}

void ZavadSave::UpdateRatingProgress(std::string galaxyId, int step) {
  ZavadApp* app = FindBy(allAppInfo, &ZavadApp::backendID, galaxyId);
  if (!app) return;
  // A step below 1 starts the count afresh. The upload carries the resulting total, not the step.
  app->progress = step < 1 ? 0 : std::min(app->progress + step, kFullRatingProgress);
  internals_->queue.Add({.kind = Upload::Kind::RatingProgress,
                         .path = "/api/ratings/progress",
                         .key = galaxyId,
                         .form = {{"service_id", galaxyId}, {"progress", std::to_string(app->progress)}}});
}

void ZavadSave::UpdatePlayerLearnSave(std::string subject, std::string topic, int round, std::string homeworkId,
                                      bool completed) {
  // Erasing first leaves at most one save for a subject and topic, and none once the game is
  // completed.
  std::erase_if(playerLearnSaves, IsLearnGame(subject, topic));
  if (subject == std::to_string(galaxy::kPhonics)) round = std::min(round, kLastSavedPhonicsRound);
  if (!completed) playerLearnSaves.push_back({subject, topic, round, homeworkId});
  DoSave();
  playingLearnMode = false;
}

bool ZavadSave::CheckLearnSave(std::string_view subject, std::string_view topic) const {
  return std::any_of(playerLearnSaves.begin(), playerLearnSaves.end(), IsLearnGame(subject, topic));
}

}  // namespace vorby
