// How a page, or anything else, joins the hub from a file of its own:
//
//     const PageEntry kPage({.tab = Tab::Homework, .title = "Homework", .icon = "stock/backpack", .build = Build,
//                            .badge = HomeworkAlert, .holdsGames = ImportantHomeworkHold});
//
// A tab that no page has claimed is not shown. alerts.h has the usual badges and locks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vorby::hub {

enum class Tab { Games, Pet, Homework, Trophies, Ranks, Clash, Cups };

/// The part of the stage between the top bar and the tabs.
inline constexpr Rect kPageArea{{0.5, 2.9}, {31.5, 15.5}};

/// How much taller than `kPageArea` the pages are on this screen. A screen taller than the stage (an old tablet's, 4:3)
/// shows as much more above it as below; the bar and the tabs keep to its edges, and the pages grow about their middle
/// to fill what lies between.
float ExtraPageHeight();

/// Calls `stretch` with `ExtraPageHeight()` at once, and again whenever the screen's shape changes it, for as long as
/// `node` lives.
void OnPageHeight(Ref<Node> node, std::function<void(float extra)> stretch);

/// One tab of the hub. Its rules are asked every frame, so they follow whatever the school service sends.
struct Page {
  using Rule = std::function<std::string()>;

  Tab tab = Tab::Games;
  std::string title;
  std::string icon;
  /// Runs as the hub starts, with a pupil signed in. `owner` stays active whichever tab is open, so the component that
  /// answers the save object goes there; rename it if its `title` is not the name that is looked for. `view` is its
  /// child, uses stage positions, and is shown only while the tab is open.
  std::function<void(Ref<Object> owner, Ref<Object> view)> build;

  // The rest may be left out.

  /// The text of the badge, such as "3"; empty for none. Opening the tab puts the badge away.
  Rule badge;
  /// Why the tab cannot be opened; empty while it can.
  Rule lock;
  /// Why the pupil must deal with this page before playing games; empty while they need not.
  Rule holdsGames;
  std::function<void()> onOpen;
};

/// The size of a tile on the games page.
inline constexpr Vec2 kTileSize{4.8, 3.6};

/// Something that is no page.
struct Extra {
  enum class Spot {
    Tile,   ///< a panel of `kTileSize` among the games page's tiles; `parent` is its middle
    Scene,  ///< built with the scene and active during the sign-in, as the daily reward's pop-up must be
  };

  Spot spot = Spot::Tile;
  std::function<void(Ref<Object> parent)> build;
  /// Asked once; when left out, it is always built.
  std::function<bool()> wanted;
};

/// Declared at namespace scope, these make a page or an extra known to the hub.
struct PageEntry {
  explicit PageEntry(Page page);
};
struct ExtraEntry {
  explicit ExtraEntry(Extra extra);
};

/// In the order of their tabs.
const std::vector<Page>& Pages();
bool HasPage(Tab tab);
/// Those that are wanted now.
std::vector<Extra> ExtrasAt(Extra::Spot spot);

}  // namespace vorby::hub
