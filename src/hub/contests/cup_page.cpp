// The cups tab: the competition between schools, classes or trusts that is running, or else the next one.
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "hub/alerts.h"
#include "hub/contests/cup_rules.h"
#include "hub/homework/routes.h"
#include "hub/homework/summary.h"
#include "hub/pages.h"
#include "hub/widgets.h"
#include "service/cup_news.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/hosts/launchers.h"

namespace vorby::hub {
namespace {

// How a cup is presented and which app its games are played in.
struct Cup {
  const char* title;
  AppIndex app;
  Colour colour;
};

Cup CupOf(const War& war) {
  if (war.galaxy_id == galaxy::kSpellingSats) return {"Spelling SATs Cup", kSpellingSatsApp, Hex(0xFFD9EA)};
  if (war.galaxy_id == galaxy::kKeyStage1) return {"Key Stage 1 Arithmetic Cup", kKeyStage1App, Hex(0xC8F5DF)};
  // Any other galaxy counts as the tables check, so each war has a title, an app and a colour.
  return {"MTC Cup", kTablesCheckApp, Hex(0xFFEBA8)};
}

// A war with an id that is not active is one still to come, and `ShowMessage` announces it.
bool IsRunning(const War& war) { return war.id != 0 && war.active; }

void PlayMTC() {
  ZavadSave& save = *ZavadSave::save;
  // The app is set first, because the lines below read it to set `mtcy3` and to find the scene to
  // load.
  save.currentApp = CupOf(save.currentWar).app;
  topics::ForgetTestChoices(save);
  // Assigned either way, so that a year 3 choice from an earlier game doesn't carry over into
  // another cup.
  save.mtcy3 = save.currentApp == kTablesCheckApp && Contains(save.currentWar.mode, "y3");
  LeaveHubFor(save.CurrentApp().gamePath);
}

void ShowMessage(Ref<Node> parent, const War& war) {
  // An active war gets here just when its id is 0, which means there is no cup. `start` is also
  // empty when the date can't be read; in both cases the trophy is grey and the card says there
  // are no competitions.
  const std::optional<DateTime> start = war.active ? std::nullopt : DateTime::Parse(war.starts_at);
  const Ref<Panel> card = kit::Card(parent, {16, 9.3}, {22, 11});
  AddSprite(card, "stock/trophy", {0, 2.7}, 3.8f)->SetGrey(!start);
  kit::Vorby(card, {-7.6, 0.6}, 4.2f);
  kit::Yunna(card, {7.6, 0.6}, 4.2f, {.facing = kit::Facing::Left});
  if (!start) {
    return FollowListing(AddLabel(card, AppText("No Competitions"), {0, -2}, {.size = 14, .box = {19, 3.6}}),
                         Listing::Cup);
  }
  AddLabel(card, AppText("Upcoming Competition"), {0, -0.7}, {.size = 14});
  // The time left is worked out against UTC once, when the card is drawn, and stands still until
  // the next redraw.
  const std::string detail =
      AppText("Starts: {}\n{}", {DayText(*start), CountdownValue(start->SecondsSince(DateTime::UtcNow()))});
  AddLabel(card, detail, {0, -3.2}, {.size = 8.5f, .bold = false});
}

// Expects a running cup, which `Show` has checked.
void ShowCupCard(Ref<Node> parent, const War& war) {
  const Cup cup = CupOf(war);
  const ZavadApp& app = ZavadSave::save->allAppInfo.at(cup.app);
  const Ref<Panel> side = AddSideCard(parent, cup.colour);
  const std::string endDate = DayText(DateTime::Parse(war.ends_at).value_or(DateTime()));
  const Ref<Label> title =
      AddLabel(side, AppText(cup.title) + "\n<size=70%>" + AppText("End Date: {}", endDate) + "</size>", {0, 4.4},
               {.size = 8.5f, .box = {kSideSize.x - 0.6f, 2.9}, .name = "CupTitle"});
  title->lineSpacing = 0.95f;
  KeepToEdges(title, {0, 1});
  const Ref<Panel> disc = AddOval(side, {0, 0.5}, {4.4, 4.4}, kWhite);
  AddSprite(disc, "stock/trophy", {}, 3);
  AddSprite(disc, app.appIcon, {1.8, -1.3}, 1.7f);
  AddLabel(side, AppText("Every right answer counts for your team!"), {0, -2.7},
           {.size = 6, .box = {kSideSize.x - 1, 1.8}, .bold = false});
  const Ref<GenericMenus> play = AddSideButton(side, "Play")->OnTap(PlayMTC);
  // Where the app's scene is not included, the card still shows the cup, but its button is
  // disabled and gives the reason.
  if (!SceneExists(app.gamePath)) play->DisableButton(AppText("This cup cannot be played here."));
}

/// It sits on "CompetitionScreen", which the save object tells when a cup has come.
class MTCWar : public Component {
 public:
  // Emptied and refilled by `Show`. The component sits on the page's owner, not in here, so it
  // outlasts its own redraws.
  Ref<Object> view;

  void Open();

  void ListMessages(Messages& messages) const override {
    // Either message starts again from the pupils' table, whichever table was on show.
    messages.Add("CheckWar", &MTCWar::CheckWar);
    messages.Add("ShowStudentsTable", &MTCWar::CheckWar);
  }

 private:
  enum class Table { Pupils, Groups, Trusts };

  static std::string TitleOf(Table table);
  void CheckWar() { Show(Table::Pupils); }
  void Show(Table table);
  void ShowBoard(Table table);

  // The request under way, kept so that opening the tab again before the answer comes doesn't send
  // a second one.
  RoutineHandle asking_;
  bool asked_ = false;
};

/// The scores are asked for once in each visit to the hub, so that an entry just played is among them.
void MTCWar::Open() {
  ZavadSave& save = *ZavadSave::save;
  // `std::exchange` stands first so that the visit is noted even when no cup is running. The first
  // opening asks in any case; later ones ask again just while there is no running cup, as one may
  // have begun since.
  const bool upToDate = std::exchange(asked_, true) && IsRunning(save.currentWar);
  if (!upToDate && asking_.done()) asking_ = save.GetWar();
  // Draws what the save holds now, without waiting for the answer; the messages above bring the
  // redraw.
  CheckWar();
}

void MTCWar::Show(Table table) {
  const War& war = ZavadSave::save->currentWar;
  // Everything is built anew, the side card too, so a cup that has ended or begun since the last
  // drawing changes the whole page and not just the table.
  view->DestroyChildren();
  if (!IsRunning(war)) return ShowMessage(view, war);
  ShowCupCard(view, war);
  ShowBoard(table);
}

std::string MTCWar::TitleOf(Table table) {
  if (table == Table::Groups) return GroupWord(ZavadSave::save->currentWar) + " Results";
  return table == Table::Pupils ? "Pupil Results" : "Trust Results";
}

void MTCWar::ShowBoard(Table table) {
  const ZavadSave& save = *ZavadSave::save;
  const War& war = save.currentWar;
  const Ref<Panel> board = AddBoard(view);
  int place = 0;
  // A cup between trusts offers the trusts' table in the place of the pupils' one; the groups come
  // second in both.
  for (const Table choice : {war.mode == "trust" ? Table::Trusts : Table::Pupils, Table::Groups}) {
    MarkChoice(AddChoice(board, place++, TitleOf(choice))->OnTap(this, &MTCWar::Show, choice), choice == table);
  }
  // The id is copied into the callback, which outlives this call, so a tap asks for the scores of
  // the cup that this board was drawn for.
  AddRefreshButton(board)->OnTap([id = war.id] { ZavadSave::save->GetWarSubs(id, false); });
  AddBoardTitle(board, TitleOf(table));
  if (table == Table::Pupils) {
    return ShowStandings(board, PupilStandings(save, save.pInfo.pupil_id), Listing::CupEntries,
                         "No scores yet. Be the first to play!");
  }
  // Groups and trusts share one text for an empty table, since both list teams, while the pupils'
  // table has its own above.
  ShowStandings(board, table == Table::Groups ? GroupStandings(save) : TrustStandings(save), Listing::CupEntries,
                "A team is listed once five of its pupils have played.");
}

void Build(Ref<Object> owner, Ref<Object> view) {
  owner->SetName("CompetitionScreen");
  owner->Add<MTCWar>()->view = view;
  // The tab's badge must know of a cup before the tab is opened.
  if (ZavadSave::save->currentWar.id == 0) LookForCup(*ZavadSave::save);
}

// `onOpen` finds the `MTCWar` that `Build` has added, so building must come first.
const PageEntry kPage(
    {.tab = Tab::Cups, .title = "Cups", .icon = "stock/crown", .build = Build, .badge = CupAlert, .onOpen = [] {
       FindFirst<MTCWar>()->Open();
     }});

}  // namespace
}  // namespace vorby::hub
