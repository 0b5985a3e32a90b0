// The controller of an app's menu, "App/Menu". It sits on the main camera, beside `topics::SpellingLoadLevel`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "hub/menu/menu_catalogue.h"
#include "hub/menu/topic_list.h"

namespace vorby::menu {

inline constexpr char kLobbyScene[] = "_Game/Scenes/Lobby";

/// The menu offers duels when this template exists. It is built last, with `ZavadMainMenus::instance` set, and fills
/// the pages `Duels`, `DuelClasses` and `DuelResults`. Its object is sent "OnDuelsMenuOpened", "CreateChallenge" and
/// "LoadDuelHistoryTable" as they open, and "StartDuel" (std::vector<std::string>) with the topics of a new challenge.
inline constexpr char kDuelsTemplate[] = "Menu/Duels";

enum class Page { Home, Practice, Learn, Story, Duels, DuelClasses, DuelTopics, DuelResults };

class ZavadMainMenus : public Component {
 public:
  static Ref<ZavadMainMenus> instance;

  zavadSettings currentAppSettings;
  /// Each fills the stage, and one is shown at a time. The app has only those that lead somewhere.
  std::map<Page, Ref<Object>> pages;
  /// Sweeps across the stage from right to left, and covers it when its origin is the stage's.
  Ref<Object> transition;
  Ref<Object> duelManager;
  Ref<GenericSelectedTopics> duelTopics;

  bool Has(Page page) const { return pages.contains(page); }
  /// Changes page behind the transition.
  void Open(Page page);
  /// Opens the page that has that place, as three numbers; `ZavadSave::forcedCamPos` names a page in the same way.
  void MoveToPos(const std::vector<std::string>& positions);

  void OpenDuelsMenu() { OpenDuelPage(Page::Duels, "OnDuelsMenuOpened"); }
  void OpenDuelsResults() { OpenDuelPage(Page::DuelResults, "LoadDuelHistoryTable"); }
  void OpenDuelClassesScreen() { OpenDuelPage(Page::DuelClasses, "CreateChallenge"); }
  void OpenDuelTopicsScreen() { Open(Page::DuelTopics); }
  void StartDuelWithSelectedTopics();

  void LaunchEasyGame();
  void LaunchMultiplayerLobby();
  void LoadVadoriraru();
  /// Back to the list of apps.
  void AppSelect();

  void OnCreate() override;
  void ListMessages(Messages& messages) const override { messages.Add("MoveToPos", &ZavadMainMenus::MoveToPos); }

 private:
  Page PageAt(Vec3 place) const;
  void Show(Page page);
  void OpenDuelPage(Page page, const char* message);
  Routine Change(Page page);

  RoutineHandle changing_;
};

/// The scene that lists the apps in this edition.
std::string HubScene();

}  // namespace vorby::menu
