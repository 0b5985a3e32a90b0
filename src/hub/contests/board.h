// The layout that the clash, cup and rank pages share: a coloured card at the side, and a board with a row of buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "service/fetch_state.h"

namespace vorby::hub {

inline constexpr Vec2 kSideSize{8.6, 12.4};
inline constexpr size_t kPlacesShown = 5;
inline constexpr char kYou[] = "YOU";
inline constexpr char kNoValue[] = "N/A";

/// Each has its origin in its middle.
Ref<Panel> AddSideCard(Ref<Node> view, Colour colour);
Ref<Panel> AddBoard(Ref<Node> view);

/// The green button at the foot of the side card.
Ref<GenericMenus> AddSideButton(Ref<Node> side, std::string text);
/// One of the board's three choices of view, counted from the left. `MarkChoice` lights that of the view on show.
/// They leave room at the right for the refresh button; a board without one has them in the middle of its foot.
Ref<GenericMenus> AddChoice(Ref<Node> board, int place, std::string text, bool besideRefresh = true);
void MarkChoice(Ref<GenericMenus> button, bool chosen);
Ref<GenericMenus> AddRefreshButton(Ref<Node> board);
void AddBoardTitle(Ref<Node> board, std::string text);

/// A table of the best five, and the pupil's own line below them.
struct Standings {
  using Cells = std::vector<std::string>;
  struct Row {
    Cells cells;
    bool own = false;
  };

  Cells headings;
  size_t nameColumns = 1;  ///< those before the figures
  std::vector<Row> rows;   ///< best first
  Cells ownLine;           ///< empty for none
};
/// With no rows, Vorby says `whenEmpty`, or why `listing` has not come.
/// Rows are named "Row 1" onwards, and the own line "OwnRow".
void ShowStandings(Ref<Node> board, const Standings& standings, Listing listing, std::string whenEmpty);

}  // namespace vorby::hub
