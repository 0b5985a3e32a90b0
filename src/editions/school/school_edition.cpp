/*
 * Books a finished game into the signed-in pupil's save and picks the scene that follows.
 * `TakeResult` splits by kind of game, then adds the answers and saves; `LeaveGame` chooses
 * between the hub and the app's menu. Both share `ZavadSave::save`, which may be null, and a
 * result must be taken before the game is left, because leaving for the hub clears the daily
 * workout mark that a level's payment depends on.
 */
#include "editions/school/school_edition.h"

#include "app/destinations.h"
#include "engine/core/numbers.h"
#include "framework/minigame/daily_workout.h"
#include "framework/minigame/generic_settings.h"
#include "framework/scene_change.h"
#include "service/zavad_save.h"
#include "topics/hosts/rewards.h"
#include "topics/hosts/scoring.h"

namespace vorby {
namespace {

/// Where the hub's camera shows its first page.
constexpr Vec3 kHubHome{0, 0, -50};
constexpr int kExperienceByGems[] = {10, 50, 100};
constexpr int kCoinsPerRating = 50;

bool InDuel(const ZavadSave& save) { return save.currentActiveDuel && save.currentActiveDuel->id > 0; }

void TakeLevelResult(ZavadSave& save, const GameResult& result) {
  // Keeps the index below inside the table: 0 gems earn 10 like 1, and 5 earn 100 like 3.
  const int gems = std::clamp(result.gems, 1, 3);
  save.UpdatePlayerXP(ParseInt(save.GetCurrentGalaxyId()).value_or(0), kExperienceByGems[gems - 1]);
  save.SetScore(result.levelId, result.score);
  if (save.dailyWorkout) PayForDailyWorkout(save);
}

/// A better rating than the app's earns coins, and a high one the app's trophy.
void Rate(ZavadSave& save, int score) {
  ZavadApp& app = save.CurrentApp();
  // Comes before the early return, so a score that is no record still reaches the trophy check.
  topics::AwardRatingTrophy(score);
  if (score <= app.rating) return;
  // Needs the old rating, so it precedes the store: going from step 2 to step 4 pays 50 * 2 = 100
  // coins, and a better score within one step pays 0.
  save.ChangeCoins(kCoinsPerRating * (topics::ScoreToRating(score) - topics::ScoreToRating(app.rating)));
  app.rating = score;
  app.abilityLevel = AbilityLevelFor(score);
}

void TakeTopicResult(ZavadSave& save, const GameResult& result) {
  if (!result.finished) return;
  if (result.rated) Rate(save, result.score);
  if (!InDuel(save)) topics::EarnExperience(result.score);
  save.UpdateRatingProgress(save.CurrentApp().backendID, 1);
}

}  // namespace

bool SchoolEdition::Has(Feature feature) const {
  switch (feature) {
    case Feature::Ranks:
    case Feature::Energy:
      return false;
    default:
      return true;
  }
}

std::string SchoolEdition::FirstMenu() const {
  return !ZavadSave::save || ZavadSave::save->combinedApp ? app::kHub : app::kAppMenu;
}

std::string SchoolEdition::HubScene() const { return app::kHub; }

void SchoolEdition::LeaveGame(GameKind) {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save) return GoTo(app::kHub);
  ZavadSave::EmptyWorksheetTopics();
  save->storyModeMap = false;
  if (save->dailyWorkout || !save->useHWID.empty() || save->CurrentApp().menuPath.empty()) {
    // Left set, these two marks would send the next game back to the hub as well.
    save->dailyWorkout = false;
    save->useHWID.clear();
    save->forcedCamPos = kHubHome;
    return GoTo(app::kHub);
  }
  LoadingScreen::bundles = save->CurrentApp().zavadBundles.GetMenupacks();
  LoadingScreen::doesSave = false;
  GoTo(app::kAppMenu);
}

void SchoolEdition::TakeResult(const GameResult& result) {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save) return;
  result.kind == GameKind::Level ? TakeLevelResult(*save, result) : TakeTopicResult(*save, result);
  if (result.answers) save->aSub = *result.answers;
  if (!result.learnMode) save->DoSave();
}

}  // namespace vorby
