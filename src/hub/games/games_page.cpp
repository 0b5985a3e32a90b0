/*
 * Runs the tab where a pupil picks a subject and reads about it. Tapping a tile sets `service_`,
 * and Open sets `view_`; Redraw then clears the panel and draws it from those two, so nothing on
 * the panel outlives a change of view. League results and statistics are asked for when a view
 * needs them, and the ShowLeague and PopulateStats messages draw the panel again. Widen and
 * Stretch fit the page to the screen, each changing one dimension of the list and leaving the
 * other as it is.
 */
#include "hub/games/games_page.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "hub/games/views.h"
#include "hub/pages.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/hosts/launchers.h"

namespace vorby::hub {
namespace {

constexpr int kTileColumns = 3;
constexpr Vec2 kTilePitch{5.1, 3.85};
constexpr Vec2 kListSize{16.1, 12.9};
constexpr Vec2 kListCentre{8.3, 9.2};
constexpr Vec2 kPanelCentre{24, 9.3};
constexpr float kTitleY = 5.25f;
constexpr float kCornerX = 6.25f;
constexpr float kFootY = -5.05f;
constexpr float kFootHeight = 1.8f;

// Gives the centre of a tile, counting from 0 along each row, with x measured from the list's
// middle and y downwards from its top. In three columns, index 4 is in column 1 of row 1, so x is
// -0.25 and y is -0.1 - 1.5 * 3.85 = -5.875.
Vec2 TilePlace(int index, int columns = kTileColumns) {
  constexpr Vec2 kClearOfBarAndEdge{-0.25, -0.1};
  const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
  return kClearOfBarAndEdge + Vec2{column * kTilePitch.x, -(index / columns + 0.5f) * kTilePitch.y};
}

const PageEntry kPage({.tab = Tab::Games,
                       .title = "Games",
                       .icon = "stock/rocket",
                       .build = [](Ref<Object> owner, Ref<Object> view) { owner->Add<GamesPage>()->Build(view); }});

}  // namespace

void GamesPage::Build(Ref<Object> view) {
  ZavadSave& save = *ZavadSave::save;
  Add<topics::AppSelection>();
  save.AsyncRankings();
  listed_ = ListApps(save.allAppInfo);
  downloads_ = Add<AppDownloads>();
  downloads_->onDone = Call(this, &GamesPage::Redraw);

  // The tiles must exist before the first subject is loaded, because LoadLevelDetails also marks
  // the chosen tile.
  AddTiles(view);
  card_ = kit::Card(view, kPanelCentre, kPanelSize);
  panel_ = NewObject(card_, "AppPanel");
  if (listed_.empty()) {
    ShowNothingYet(panel_, "There are no games here yet.");
  } else {
    LoadLevelDetails(listed_.front().position);
  }
  // Registered only once the list, the card and the panel exist, since Stretch touches all three.
  OnPageHeight(this, [self = Ref<GamesPage>(this)](float extra) { self->Stretch(extra); });
  Widen();
}

void GamesPage::Widen() {
  const float extra = std::max(0.f, SafeScreen().size().x - kStage.size().x);
  // The cast drops any part of a column: 11 units of extra width give 2 more columns, so the list
  // grows by 10.2 and the panel moves 5.1 to the right.
  const int columns = kTileColumns + static_cast<int>(extra / kTilePitch.x);
  // LateUpdate comes through here too, so the work stops unless the count has changed. `columns_`
  // starts at 0 and the count is at least 3, so the call from Build always lays the page out.
  if (columns == columns_) return;
  columns_ = columns;
  // The list grows about its middle by the columns it gains, and the panel moves aside by as much, so that the two
  // stay together in the middle of the screen.
  const float grown = static_cast<float>(columns - kTileColumns) * kTilePitch.x;
  list_->SetSize({kListSize.x + grown, list_->size.y});
  card_->SetLocalPosition(kPanelCentre + Vec2{grown / 2, 0});
  const std::vector<Ref<Object>> tiles = list_->content->children();
  // The list's children are in the order they were added, subjects first and extras after, so the
  // index here matches the count in AddTiles.
  for (int index = 0; index < std::ssize(tiles); ++index) tiles[index]->SetLocalPosition(TilePlace(index, columns));
  // The length reaches half a pitch and a small margin below the last tile's centre. Five tiles in
  // three columns need 2.025 + 5.875 = 7.9, which is two rows and 0.2.
  if (!tiles.empty()) list_->SetLength(kTilePitch.y / 2 + 0.1f - TilePlace(std::ssize(tiles) - 1, columns).y);
}

void GamesPage::Stretch(float extra) {
  if (extra == extra_) return;
  // Stored before the redraw, because titleY and footY read it. With 2 units of extra height the
  // title rises by 1 and the foot drops by 1.
  extra_ = extra;
  list_->SetSize({list_->size.x, kListSize.y + extra});
  card_->size = kPanelSize + Vec2{0, extra};
  // With no apps the panel holds only the message from Build. A redraw would destroy it and then
  // look up an app that was never chosen.
  if (!listed_.empty()) Redraw();
}

float GamesPage::titleY() const { return kTitleY + extra_ / 2; }
float GamesPage::footY() const { return kFootY - extra_ / 2; }

void GamesPage::AddTiles(Ref<Node> parent) {
  const Ref<CustomScrollView> list = list_ = kit::ScrollList(parent, kListCentre, kListSize);
  list->SetName("AppList");
  int count = 0;
  for (const ListedApp& listed : listed_) {
    tiles_.push_back(SelectApp::Create(list->content, TilePlace(count++), listed));
    tiles_.back()->OnTap(this, &GamesPage::LoadLevelDetails, listed.position);
  }
  // Extras take the next places in the same grid but are not added to `tiles_`, so choosing a
  // subject never marks them.
  for (const Extra& extra : ExtrasAt(Extra::Spot::Tile)) {
    extra.build(NewObject(list->content, "Extra", TilePlace(count++)));
  }
  if (count > 0) list->SetLength(kTilePitch.y / 2 + 0.1f - TilePlace(count - 1).y);
}

const ZavadApp& GamesPage::app() const { return ZavadSave::save->allAppInfo.at(service_.position); }

void GamesPage::LoadLevelDetails(int position) {
  for (const ListedApp& listed : listed_) {
    // `service_` has to be in place before Open, as the redraw and app() both depend on it.
    if (listed.position == position) service_ = listed;
  }
  for (const Ref<SelectApp>& tile : tiles_) tile->ShowSelected(tile->appPosition() == position);
  Open(View::Info);
}

void GamesPage::Open(View view) {
  view_ = view;
  Redraw();
  // The Info view shows results only for a national test; for other subjects they wait until the
  // league is opened.
  const bool showsResults = view == View::League || (view == View::Info && NationalTestOf(service_.position));
  if (showsResults && !leagueAsked_) RefreshLeague();
  // The two flags work differently. `leagueAsked_` is set on asking, so changing views does not
  // ask again, while `statsHaveCome_` is set by the PopulateStats message, so until that comes
  // each opening of the view asks again.
  if (view == View::Stats && !statsHaveCome_) ZavadSave::save->GetTopicStats();
}

void GamesPage::RefreshLeague() {
  // The Refresh button comes straight here and so asks again whatever the flag says.
  leagueAsked_ = true;
  ZavadSave::save->GetLeagueResults();
}

void GamesPage::ShowLeague() {
  // Other views show no league results, so they are left undisturbed.
  if (!listed_.empty() && (view_ == View::League || view_ == View::Info)) Redraw();
}

void GamesPage::PopulateStats() {
  statsHaveCome_ = true;
  if (view_ == View::Stats) Redraw();
}

void GamesPage::Redraw() {
  panel_->DestroyChildren();
  // These buttons were children of the panel and have just been destroyed. The list must be
  // emptied with them, or LateUpdate would go on locking buttons that are gone.
  waysIn_.clear();
  const NationalTest* test = NationalTestOf(service_.position);
  switch (view_) {
    case View::Info:
      test ? DrawTest() : DrawSubject();
      return DrawTitle(AppText(app().fullAppName));
    case View::League:
      DrawTitle(AppText("{} league", AppText(app().shortName)));
      return DrawLeague();
    case View::Stats:
      DrawTitle(AppText("{} stats", AppText(app().shortName)));
      return ShowStatistics(panel_, app());
    case View::Rewards:
      DrawTitle(AppText("{} rewards", AppText(app().shortName)));
      return PopulateRewardScreen(panel_, app());
    case View::Practice:
      DrawTitle(AppText("Practice"));
      // `test` cannot be null here: only DrawTest links to this view, and choosing another subject
      // returns the panel to Info.
      return ShowPracticeChoices(panel_, *test);
    case View::Downloads:
      DrawTitle(AppText("{} extras", AppText(app().shortName)));
      return downloads_->ShowChoices(panel_, app());
  }
}

void GamesPage::DrawTitle(std::string title) {
  AddLabel(panel_, std::move(title), {0, titleY()}, {.size = 10, .box = {10.2, 1.6}, .name = "PanelTitle"})->wrap =
      false;
  // Info is the view that Back leads to, so it has the app's icon in that corner instead of the
  // button.
  if (view_ == View::Info) {
    AddSprite(panel_, app().appIcon, {-kCornerX, titleY() + 0.05f}, 1.2f);
    return;
  }
  kit::IconButton(panel_, {-kCornerX, titleY()}, "Back", "back", kit::kCalm, kit::kLeastTarget)
      ->OnTap(this, &GamesPage::Open, View::Info)
      ->hotkey = "escape";
}

void GamesPage::DrawSubject() {
  constexpr Vec2 kLinkSize{4.53, 1.5};
  constexpr float kLinkPitch = 4.73f;
  // The links are placed from the foot, so they move down with the play button when the card grows
  // taller.
  const float linksY = footY() + 1.78f;
  ShowOverview(panel_, app(), service_, extra_);
  AddLink({-kLinkPitch, linksY}, kLinkSize, "League", "stock/sports-medal", View::League);
  AddLink({0, linksY}, kLinkSize, "Stats", "stock/bar-chart", View::Stats);
  AddLink({kLinkPitch, linksY}, kLinkSize, "Rewards", "stock/wrapped-gift", View::Rewards);
  AddPlayButton(0, kInnerWidth, AppText("Play {}", AppText(app().shortName)));
  if (AppDownloads::HasBundles(app())) {
    kit::IconButton(panel_, {kCornerX, titleY() + 0.1f}, "Downloads", "down", kit::kCalm, kit::kLeastTarget)
        ->OnTap(this, &GamesPage::Open, View::Downloads);
  }
}

void GamesPage::DrawTest() {
  ShowTestResults(panel_, app(), *NationalTestOf(service_.position));
  AddRefreshButton();
  waysIn_.push_back(AddLink({-4.5, footY()}, {5, kFootHeight}, "Practise", "stock/bullseye", View::Practice));

  const War& cup = ZavadSave::save->currentWar;
  const bool eventIsOn = service_.position == kSpellingSatsApp && cup.id != 0 && cup.galaxy_id == galaxy::kSpellingSats;
  std::string text = AppText(eventIsOn ? "Play Event" : "Play");
  if (service_.position == kTablesCheckApp) text = AppText("Play {}", AppText(app().shortName));
  AddPlayButton(2.6f, 8.8f, text);
  if (service_.position == kSpellingSatsApp && cup.id != 0) {
    // AddPlayButton has just added its button, so the last entry is the play button and not
    // "Practise".
    AddSprite(waysIn_.back()->face, "stock/trophy", {3.6, 0.3}, 1.4f)->SetName("EventMarker");
  }
}

void GamesPage::DrawLeague() {
  SetNormalLeague(panel_, app());
  AddRefreshButton();
  AddPlayButton(0, kInnerWidth, AppText("Play {}", AppText(app().shortName)));
}

Ref<GenericMenus> GamesPage::AddLink(Vec2 centre, Vec2 size, const char* text, const char* picture, View view) {
  const kit::ButtonStyle style{.size = size, .colour = kit::kCalm, .icon = picture, .fontSize = 6.5f, .name = text};
  return kit::Button(panel_, centre, AppText(text), style)->OnTap(this, &GamesPage::Open, view);
}

void GamesPage::AddPlayButton(float x, float width, std::string text) {
  const kit::ButtonStyle style{
      .size = {width, kFootHeight}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 10, .name = "PlayApp"};
  waysIn_.push_back(kit::Button(panel_, {x, footY()}, std::move(text), style));
  waysIn_.back()->label->wrap = false;
  // The position is copied into the handler, so the button opens the subject it was drawn for.
  waysIn_.back()->OnTap([position = service_.position] { topics::AppSelection::PickApp(position); });
}

void GamesPage::AddRefreshButton() {
  kit::IconButton(panel_, {kCornerX, titleY() + 0.1f}, "Refresh", "restart", kit::kCalm, kit::kLeastTarget)
      ->OnTap(this, &GamesPage::RefreshLeague);
}

void GamesPage::LateUpdate() {
  Widen();
  // Locks are set again on each update, so a redrawn button gets its lock and a change of the
  // teacher's switch shows. With no apps listed `waysIn_` is empty, and app() is not called.
  for (const Ref<GenericMenus>& button : waysIn_) Lock(button, AppLock(app()));
}

void GamesPage::ListMessages(Messages& messages) const {
  messages.Add("ShowLeague", &GamesPage::ShowLeague);
  messages.Add("PopulateStats", &GamesPage::PopulateStats);
}

}  // namespace vorby::hub
