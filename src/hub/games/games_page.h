#pragma once

#include "framework/widgets/scroll_view.h"
#include "hub/games/app_list.h"
#include "hub/games/downloads.h"

namespace vorby::hub {

/// The hub's first tab: a tile for each subject, and a panel about the one that is chosen.
class GamesPage : public Component {
 public:
  void Build(Ref<Object> view);
  /// Turns the panel to the first view of an app that has a tile.
  void LoadLevelDetails(int position);

  void LateUpdate() override;
  void ListMessages(Messages& messages) const override;

 private:
  enum class View { Info, League, Stats, Rewards, Practice, Downloads };

  const ZavadApp& app() const;
  void AddTiles(Ref<Node> parent);
  /// On a taller screen the list shows more tiles, and the panel's title and buttons move apart.
  void Stretch(float extra);
  /// On a wider screen the list has as many more columns of tiles as fit beside the panel.
  void Widen();
  float titleY() const;
  float footY() const;
  /// Asks the school service for what the view needs, the first time on each visit to the hub.
  void Open(View view);
  void RefreshLeague();
  void ShowLeague();
  void PopulateStats();

  void Redraw();
  void DrawSubject();
  void DrawTest();
  void DrawLeague();
  void DrawTitle(std::string title);
  Ref<GenericMenus> AddLink(Vec2 centre, Vec2 size, const char* text, const char* picture, View view);
  void AddPlayButton(float x, float width, std::string text);
  void AddRefreshButton();

  std::vector<ListedApp> listed_;
  std::vector<Ref<SelectApp>> tiles_;
  Ref<CustomScrollView> list_;
  Ref<Panel> card_;
  Ref<Object> panel_;
  float extra_ = 0;
  int columns_ = 0;
  Ref<AppDownloads> downloads_;
  /// The buttons that the teacher's switch for the app locks.
  std::vector<Ref<GenericMenus>> waysIn_;

  ListedApp service_;  ///< the app on the panel
  View view_ = View::Info;
  bool leagueAsked_ = false;
  bool statsHaveCome_ = false;
};

}  // namespace vorby::hub
