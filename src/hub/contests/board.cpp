/*
 * Builds the pieces that the contest pages put together: the side card, the board, its buttons and
 * title, and the rows of a table. Positions are written for a card 12.4 high; on a taller page the
 * title and the buttons keep to the edges while the rows spread out in proportion. `ShowStandings`
 * adds nodes and removes none, so a page that draws again must first clear the node it passes in.
 */
#include "hub/contests/board.h"

#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "hub/games/views.h"
#include "hub/pages.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr Vec2 kBoardSize{21.9, 12.4};
constexpr float kFootY = -4.95f, kFootHeight = 1.7f;
constexpr float kChoicePitch = 6.2f, kFirstChoiceX = -7.4f;

constexpr Vec2 kRowSize{20.7, 1.04};
constexpr float kRowPitch = 1.15f;
constexpr float kHeadingsY = 4.05f, kOwnLineY = -3.15f;
constexpr float kCellsLeft = -9, kCellsWidth = 19.2f;
/// A column of names is this many times as wide as one of figures.
constexpr float kNameWidths = 2.2f;

/// A heading, a group's word or the pupil's own "YOU" in the pupil's language; names and figures as they are.
std::string CellText(const std::string& cell) {
  // A cell such as "2. YOU" keeps its number and has just the last word translated.
  // `std::size(kYou)` is 4, as it counts the closing zero, hence the + 1: 6 - 4 + 1 leaves the 3
  // characters "2. ".
  if (cell.ends_with(kYou)) return cell.substr(0, cell.size() - std::size(kYou) + 1) + AppText(kYou);
  return AppText(cell);
}

Ref<Node> AddRow(Ref<Node> board, float y, const Standings::Cells& cells, size_t nameColumns, Colour band, Colour ink) {
  const Ref<Panel> row = AddPanel(board, {0, y}, kRowSize, band, 0.35f);
  // The columns fill the width exactly. With three cells and one name column, 19.2 / (3 + 1.2) is
  // about 4.57 for a figure, and the name gets 2.2 times that, about 10.06.
  const float figureWidth = kCellsWidth / (cells.size() + nameColumns * (kNameWidths - 1));
  float left = kCellsLeft;
  for (size_t column = 0; column < cells.size(); ++column) {
    const bool isName = column < nameColumns;
    const Vec2 box{figureWidth * (isName ? kNameWidths : 1), kRowPitch};
    const Ref<Label> cell =
        AddLabel(row, CellText(cells[column]), {left + box.x / 2, 0},
                 {.size = 6.5f, .colour = ink, .box = box, .align = isName ? Align::Left : Align::Centre});
    // Names are shown as they are written, so markup in one has no effect, and a long one stays on
    // its single line.
    cell->tags = cell->wrap = false;
    left += box.x;
  }
  return row;
}

/// On a taller screen a card reaches as far up and down as the page does; what lies at its top and foot keeps to the
/// screen's edges with it.
Ref<Panel> Taller(Ref<Panel> card, Vec2 size) {
  // The callback holds the size the card began with and adds the extra to that, so repeated calls
  // don't make the card grow further and further.
  OnPageHeight(card, [card, size](float extra) { card->size = size + Vec2{0, extra}; });
  return card;
}

template <class T>
Ref<T> AtTheFoot(Ref<T> node) {
  return KeepToEdges(node, {0, -1});
}

/// How much further apart the rows of a taller board stand.
float Spread() { return 1 + ExtraPageHeight() / kBoardSize.y; }

}  // namespace

Ref<Panel> AddSideCard(Ref<Node> view, Colour colour) {
  return Taller(kit::Card(view, {4.8, 9.3}, kSideSize, colour), kSideSize);
}

Ref<Panel> AddBoard(Ref<Node> view) { return Taller(kit::Card(view, {20.55, 9.3}, kBoardSize), kBoardSize); }

// The untranslated text serves as the button's name, which is thus the same in every language.
Ref<GenericMenus> AddSideButton(Ref<Node> side, std::string text) {
  return AtTheFoot(kit::Button(side, {0, -4.8}, AppText(text),
                               {.size = {7.2, 2}, .colour = kit::kGo, .icon = "art/ui/play", .name = text}));
}

Ref<GenericMenus> AddChoice(Ref<Node> board, int place, std::string text, bool besideRefresh) {
  const kit::ButtonStyle style{
      .size = {kChoicePitch - 0.3f, kFootHeight}, .colour = kit::kCalm, .fontSize = 6.2f, .name = text};
  // Beside a refresh button the middles lie at -7.4, -1.2 and 5; without one they lie at -6.2, 0
  // and 6.2.
  const float first = besideRefresh ? kFirstChoiceX : -kChoicePitch;
  return AtTheFoot(kit::Button(board, {first + place * kChoicePitch, kFootY}, AppText(text), style));
}

void MarkChoice(Ref<GenericMenus> button, bool chosen) {
  button->SetColour(chosen ? kit::kAttention : kit::kCalm);
  button->SetToggled(chosen);
}

Ref<GenericMenus> AddRefreshButton(Ref<Node> board) {
  return AtTheFoot(kit::IconButton(board, {9.5, kFootY}, "Refresh", "restart", kit::kCalm, kFootHeight));
}

void AddBoardTitle(Ref<Node> board, std::string text) {
  KeepToEdges(AddLabel(board, AppText(text), {0, 5.25}, {.size = 9.5f, .box = {kRowSize.x, 1.5}, .name = "BoardTitle"}),
              {0, 1});
}

void ShowStandings(Ref<Node> board, const Standings& standings, Listing listing, std::string whenEmpty) {
  if (standings.rows.empty()) {
    const Ref<Object> notice = NewObject(board, "NoResults", {0, 0.6});
    notice->SetLocalScale(0.9f);
    ShowEmptyListing(notice, listing, std::move(whenEmpty));
  } else {
    AddRow(board, kHeadingsY * Spread(), standings.headings, standings.nameColumns, kClear, kit::kSoftText);
  }
  // The headings take the place above the first row, hence place + 1: unstretched, the rows run
  // from 2.9 down to -1.7, clear of the own line at -3.15. A pupil below the fifth place is seen
  // in the own line alone.
  for (size_t place = 0; place < std::min(standings.rows.size(), kPlacesShown); ++place) {
    const Standings::Row& entry = standings.rows[place];
    const Ref<Node> row =
        AddRow(board, (kHeadingsY - (place + 1) * kRowPitch) * Spread(), entry.cells, standings.nameColumns,
               entry.own ? kOwnRow : kPaleBand, entry.own ? kOwnText : kit::kInk);
    row->SetName(fmt::format("Row {}", place + 1));
    if (place < std::size(kMedals)) AddSprite(row, kMedals[place], {-9.7, 0}, 0.95f);
  }
  if (standings.ownLine.empty()) return;
  AddRow(board, kOwnLineY * Spread(), standings.ownLine, standings.nameColumns, kOwnRow, kOwnText)->SetName("OwnRow");
}

}  // namespace vorby::hub
