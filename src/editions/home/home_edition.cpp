#include "editions/home/home_edition.h"

#include "app/start_up.h"
#include "editions/home/home_settings.h"
#include "engine/platform/preferences.h"
#include "framework/scene_change.h"
#include "service/zavad_save.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

struct RankedApp {
  std::string_view appId;
  std::string_view key;
};

/// The home hub ranks these four. The keys name the subject, so they follow the app's id, not its place in the list.
constexpr RankedApp kRankedApps[] = {
    {"addition", "AdditionRank"},
    {"multiplication", "MultiplicationRank"},
    {"place-value", "NumPlaceRank"},
    {"fractions", "FractionRank"},
};

std::string RankKeyOfApp(int app) {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save || app < 0 || app >= static_cast<int>(save->allAppInfo.size())) return "";
  return RankKey(save->allAppInfo[app].id);
}

}  // namespace

std::string RankKey(std::string_view appId) {
  for (const RankedApp& ranked : kRankedApps) {
    if (ranked.appId == appId) return std::string(ranked.key);
  }
  return "";
}

bool HomeEdition::Has(Feature feature) const {
  switch (feature) {
    case Feature::Energy:
    case Feature::Ranks:
    case Feature::PetOutfits:
    case Feature::AllSubjects:  // the planets hold the games of every subject
      return true;
    default:
      return false;
  }
}

void HomeEdition::LeaveGame(GameKind) {
  const Ref<HomeAppSettings> settings = HomeAppSettings::settings;
  const bool fromPlanet = settings && settings->currentGame;
  if (settings) settings->currentGame.reset();
  if (fromPlanet) return GoTo(kHomePlanets);
  // Any other game was opened from a subject's menu, or else straight from the subjects.
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save || save->CurrentApp().menuPath.empty()) return GoTo(kHomeHub);
  LoadingScreen::bundles = save->CurrentApp().zavadBundles.GetMenupacks();
  LoadingScreen::doesSave = false;
  GoTo(save->CurrentApp().menuPath);
}

void HomeEdition::TakeResult(const GameResult& result) {
  const Ref<HomeAppSettings> settings = HomeAppSettings::settings;
  if (!settings || result.learnMode || !result.finished) return;
  if (result.kind == GameKind::Level && !result.levelId.empty()) {
    const std::string gameId = result.levelId + "_" + std::to_string(settings->currentDifficulty + 1);
    settings->AddGameSave(HomeGameSave(gameId, true, result.score));
  }
  settings->SaveAll();
}

std::string HomeEdition::PlayAgainText(GameKind) const { return MenuText(MenuWord::TryAgain2); }

std::optional<int> HomeEdition::ChosenDifficulty() const {
  if (!HomeAppSettings::settings) return std::nullopt;
  return HomeAppSettings::settings->currentDifficulty + 1;
}

std::optional<int> HomeEdition::KeptRank(int app) const {
  const std::string key = RankKeyOfApp(app);
  if (key.empty()) return std::nullopt;
  return prefs::GetInt(key, 0);
}

void HomeEdition::KeepRank(int app, int rank) {
  const std::string key = RankKeyOfApp(app);
  if (!key.empty()) prefs::SetInt(key, rank);
}

bool HomeEdition::PayToPlayAgain() {
  const Ref<HomeAppSettings> settings = HomeAppSettings::settings;
  if (!settings) return true;
  if (!settings->HasEnoughEnergy(settings->defaultEnergyCost)) return false;
  settings->RemoveEnergy();
  return true;
}

void HomeEdition::SceneLoaded(const std::string& path) {
  // The first load after the start-up's may come before any home scene has made the settings.
  app::StartServices();
  HomeAppSettings::Create()->CountLoad(path);
}

}  // namespace vorby

namespace vorby {

bool HomeEdition::KeepOnDevice() {
  if (HomeAppSettings::settings) HomeAppSettings::settings->SaveAll();
  return true;
}

}  // namespace vorby
