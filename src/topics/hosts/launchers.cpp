#include "topics/hosts/launchers.h"

#include "framework/scene_change.h"
#include "service/zavad_save.h"

namespace vorby::topics {
namespace {

void LoadBundles(const std::string& level, bool rating = false) { ZavadSave::save->LoadAndPlay(level, false, rating); }

/// Empty while the pupil has not chosen what to learn.
std::string LearnScene(const ZavadSave& save) {
  const bool levelChosen = !save.LearnMultLevel.empty();
  if (save.currentApp == kAdditionApp) return levelChosen ? "Levels/Radazoz/FourRoundsAdd/Stage1" : "";
  if (save.currentApp == kMultiplicationApp) {
    return levelChosen && save.LearnMultNumber >= 1 ? "Levels/Meso/FourRoundsMult/Stage1" : "";
  }
  if (!GenericGetZavadText::Current()->Ready()) return "";
  return save.currentApp == kSpellingApp ? "Levels/Heim/FourRounds/Stage1" : "Levels/Phobia/FourRoundsPhobia/Stage1";
}

}  // namespace

void ForgetTestChoices(GameChoice& choice) {
  choice.SpellingSatYears.clear();
  choice.MTCLevelsSelected.clear();
  choice.MTCTime = GameChoice().MTCTime;
  choice.practiceGame = choice.MTCNextQuestion = choice.MTCDisableSubmit = false;
  ForgetSetTest(choice);
}

void ForgetSetTest(GameChoice& choice) {
  choice.MTCTask = choice.NETMTC = choice.mtcy3 = false;
  choice.MTCLimited = choice.MTCLimited2 = choice.MTCLimited3 = false;
}

void GoToAppMenu() {
  LoadingScreen::bundles = ZavadSave::save->CurrentApp().zavadBundles.GetMenupacks();
  LoadingScreen::doesSave = false;
  GoTo("App/Menu");
}

void AppSelection::Start() {
  if (ZavadSave::save) DestroyNow(ZavadSave::save->storeObject);
}

void AppSelection::PickApp(int app) {
  ZavadSave& save = *ZavadSave::save;
  save.currentApp = app;
  if (!save.CurrentApp().menuPath.empty()) {
    GenericGetZavadText::StartThis();
    GoToAppMenu();
    return;
  }
  if (app == kTablesCheckApp || app == kSpellingSatsApp || app == kKeyStage1App) ForgetTestChoices(save);
  LoadingScreen::doesSave = false;
  GoTo(save.CurrentApp().gamePath);
}

void SpellingLoadLevel::OnCreate() {
  GenericGetZavadText::Current()->ToMainMenu();
  ZavadSave::save->EndlessMode = false;
}

void SpellingLoadLevel::LearnGame() {
  ZavadSave& save = *ZavadSave::save;
  save.practiceGame = false;
  save.playingLearnMode = true;
  if (const std::string level = LearnScene(save); !level.empty()) LoadBundles(level);
}

void SpellingLoadLevel::PracticeGame() {
  ZavadSave::save->practiceGame = true;
  if (GenericGetZavadText::Current()->Ready()) LoadBundles(ZavadSave::save->CurrentApp().gamePath);
}

void SpellingLoadLevel::StartRatingGame() {
  ZavadSave::save->practiceGame = false;
  GenericGetZavadText::Current()->StartRatingGame();
  LoadBundles(kRatingScene, true);
}

void SpellingLoadLevel::StartEndlessGame() {
  ZavadSave::save->EndlessMode = true;
  GenericGetZavadText::Current()->StartRatingGame();
  LoadBundles(kEndlessScene, true);
}

void SpellingLoadLevel::StartMultiplayerGame() {
  GenericGetZavadText::Current()->StartMultiplayerGame();
  LoadBundles(ZavadSave::save->CurrentApp().gamePath);
}

}  // namespace vorby::topics
