/*
 * Turns a tap in the hub or in an app's menu into flags on the shared save object, followed by a
 * scene load. The launchers write their flags before they ask for the scene, because those flags
 * carry the chosen mode into the game. They outlast a game, so stale ones are cleared on the way
 * in.
 */
#include "topics/hosts/launchers.h"

#include "framework/scene_change.h"
#include "service/zavad_save.h"

namespace vorby::topics {
namespace {

void LoadBundles(const std::string& level, bool rating = false) { ZavadSave::save->LoadAndPlay(level, false, rating); }

}  // namespace

void ForgetTestChoices(GameChoice& choice) {
  choice.SpellingSatYears.clear();
  choice.MTCLevelsSelected.clear();
  // Goes back to the default that `GameChoice` itself declares, so a new default there needs no
  // change here.
  choice.MTCTime = GameChoice().MTCTime;
  choice.practiceGame = choice.MTCNextQuestion = choice.MTCDisableSubmit = false;
  ForgetSetTest(choice);
}

void ForgetSetTest(GameChoice& choice) {
  choice.MTCTask = choice.NETMTC = choice.mtcy3 = false;
  choice.MTCLimited = choice.MTCLimited2 = choice.MTCLimited3 = false;
}

void AppSelection::Start() {
  if (ZavadSave::save) DestroyNow(ZavadSave::save->storeObject);
}

void AppSelection::PickApp(int app) {
  ZavadSave& save = *ZavadSave::save;
  save.currentApp = app;
  LoadingScreen::doesSave = false;
  if (const ZavadApp& picked = save.CurrentApp(); !picked.menuPath.empty()) {
    GenericGetZavadText::StartThis();
    LoadingScreen::bundles = picked.zavadBundles.GetMenupacks();
    return GoTo(picked.menuPath);
  }
  // An app with a menu has returned above, so old choices are cleared here just for a test opened
  // straight from the hub.
  if (app == kTablesCheckApp || app == kSpellingSatsApp || app == kKeyStage1App) ForgetTestChoices(save);
  GoTo(save.CurrentApp().gamePath);
}

void SpellingLoadLevel::OnCreate() {
  GenericGetZavadText::Current()->ToMainMenu();
  // `StartEndlessGame` sets this and no other launcher clears it, so without this line a practice
  // game after an endless one would still be flagged endless.
  ZavadSave::save->EndlessMode = false;
}

void SpellingLoadLevel::LearnGame(const std::string& level) {
  ZavadSave& save = *ZavadSave::save;
  save.practiceGame = false;
  save.playingLearnMode = true;
  LoadBundles(level);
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

}  // namespace vorby::topics
