// The class clash tab: the countdown to the next battle, the latest battle's results and the class's league.
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/characters.h"
#include "hub/alerts.h"
#include "hub/contests/clash_rules.h"
#include "hub/homework/routes.h"
#include "hub/homework/summary.h"
#include "hub/pages.h"
#include "hub/widgets.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr Colour kSideColour = Hex(0xFFDEDA);
constexpr char kNoResults[] = "No results yet. They will show here after your class's first battle.";

// The answer depends on the clock as well as the list, so two calls can differ when a battle
// starts or ends between them.
std::shared_ptr<Homework> CurrentBattle() { return ChooseBattle(ZavadSave::save->currentHomework, DateTime::Now()); }

// One submission is enough to end this, even when the battle allows more attempts.
bool AwaitsFirstAttempt(const Homework& battle) {
  return IsRunning(battle, DateTime::Now()) && battle.submissions.empty() && battle.Unfinished();
}

// The reason why other games must wait, or empty when they needn't. With no battle to choose there
// is no hold, even if `unfinishedClash` is set, since the pupil would have nothing to play to lift
// it.
std::string ClashHold() {
  const std::shared_ptr<Homework> battle = CurrentBattle();
  const bool holds = battle && (ZavadSave::save->unfinishedClash || AwaitsFirstAttempt(*battle));
  return holds ? "Play your class clash first." : "";
}

/// Of the running battle that has any, even when the pupil has used them all.
std::string CalculateAttempts(const std::shared_ptr<Homework>& chosen) {
  // `ChooseBattle` passes over a battle whose attempts are used up, so `chosen` can be null while
  // one is still running. The whole list is then searched, which is how "3/3 attempts" comes to be
  // shown. A chosen battle that has not begun is skipped and gives an empty text.
  for (const auto& battle : chosen ? HomeworkList{chosen} : ZavadSave::save->currentHomework) {
    if (!IsClash(*battle) || !IsRunning(*battle, DateTime::Now())) continue;
    if (battle->unavailable) return AppText("Unavailable");
    if (battle->max_attempts == 0) return AppText("Unlimited Attempts");
    return AppText("{}/{} attempts",
                   {std::to_string(battle->submissions.size()), std::to_string(battle->max_attempts)});
  }
  return "";
}

std::string ResultsHeading(const ZavadSave& save) {
  if (save.latestclashdata.empty()) return "";
  const LeagueSubmission& first = save.latestclashdata.front();
  // The app list holds its game ids as text and the submission holds a number, so the number is
  // converted before they are compared.
  const auto app = std::find_if(save.allAppInfo.begin(), save.allAppInfo.end(),
                                [&](const ZavadApp& each) { return each.gameID == std::to_string(first.game_id); });
  return (app == save.allAppInfo.end() ? "" : AppText(app->shortName)) + " - " + DayText(first.date_created_at);
}

/// It follows the homework list and the clock, so a battle begins and ends while the pupil watches.
class ClashBattle : public Component {
 public:
  void Build(Ref<Object> view);
  void Open();

  void Update() override;
  // New results are drawn into whichever view is on show; the pupil's choice stays.
  void ListMessages(Messages& messages) const override { messages.Add("ShowClashResults", &ClashBattle::Redraw); }

 private:
  // The values double as the places of the buttons on the board, counted from the left, so a
  // change of order here moves the buttons too.
  enum class View { Results, League, Countdown };

  void ChooseBattleAndView();
  Routine FetchQuietly();
  void Show(View view);
  void Redraw();
  void ShowCountdown();
  void ShowResultsTable();
  void ShowLeagueTable();
  void Join() { LaunchHomework(*chosen_); }

  // Null when there is no battle to join. `Join` and `ShowCountdown` use it unchecked: they count
  // on the lock that `Update` puts on the button and on `ChooseBattleAndView` leaving the
  // countdown when it is null.
  std::shared_ptr<Homework> chosen_;
  View shown_ = View::Results;
  Ref<Object> view_, content_;
  std::map<View, Ref<GenericMenus>> choices_;
  Ref<GenericMenus> joinButton_;
  // `countdown_` exists just while the countdown is on show. `Redraw` destroys the label without
  // resetting this, and `Update` tests it before writing.
  Ref<Label> attemptsText_, countdown_;
};

void ClashBattle::Build(Ref<Object> view) {
  view_ = view;
  const Ref<Panel> side = AddSideCard(view, kSideColour);
  KeepToEdges(AddLabel(side, AppText("Class Clash"), {0, 5.1}, {.size = 10.5f}), {0, 1});
  AddSprite(AddOval(side, {0, 1.8}, {4.8, 4.8}, kWhite), "stock/crossed-swords", {}, 3.2f);
  AddLabel(side, AppText("Get the most right answers in your class!"), {0, -1.6},
           {.size = 6, .box = {kSideSize.x - 1, 1.8}, .bold = false});
  attemptsText_ = AddLabel(side, "", {0, -3.05}, {.size = 7, .name = "Attempts"});
  joinButton_ = AddSideButton(side, "Join")->OnTap(this, &ClashBattle::Join);

  const Ref<Panel> board = AddBoard(view);
  // What changes with the view goes in a node of its own, so that `Redraw` can clear it and leave
  // the buttons at the foot of the board alone.
  content_ = NewObject(board, "ClashBoard");
  for (const auto& [which, text] :
       {std::pair(View::Results, "Results"), {View::League, "League"}, {View::Countdown, "Next Battle"}}) {
    choices_[which] = AddChoice(board, static_cast<int>(which), text)->OnTap(this, &ClashBattle::Show, which);
  }
  AddRefreshButton(board)->OnTap([] { ZavadSave::save->GetClashData(false); });
}

// The page is drawn at once from what the save already holds, and again when the newer results
// have come.
void ClashBattle::Open() {
  ChooseBattleAndView();
  StartRoutine(FetchQuietly());
}

/// The results that came with the sign-in lack any battle played since.
Routine ClashBattle::FetchQuietly() {
  co_await ZavadSave::save->GetClashData(true);
  Redraw();
}

void ClashBattle::ChooseBattleAndView() {
  chosen_ = CurrentBattle();
  // The button goes before `Show` runs, so that with no battle there is no way into a countdown
  // that has nothing to count to.
  choices_[View::Countdown]->SetActive(chosen_ != nullptr);
  // A battle without a submission opens on the countdown, which also says when it has begun. After
  // the first attempt, or with no battle, the results are of more use.
  Show(chosen_ && chosen_->submissions.empty() ? View::Countdown : View::Results);
}

void ClashBattle::Update() {
  if (!view_->active()) return;
  // The view is chosen anew when the battle itself changes, not on each update; otherwise a pupil
  // who tapped "League" would be sent straight back.
  if (CurrentBattle() != chosen_) ChooseBattleAndView();
  // This comes before the test for null, because the attempts of a used-up battle are still shown
  // when there is none to join.
  attemptsText_->text = CalculateAttempts(chosen_);
  if (!chosen_) return Lock(joinButton_, "There is no battle to join just now.");

  const int64_t seconds = chosen_->startDate.SecondsSince(DateTime::Now());
  // An empty reason leaves the button open, so it unlocks by itself at the second the battle
  // starts.
  Lock(joinButton_, seconds > 0 ? "The battle has not begun yet." : "");
  if (!countdown_) return;
  countdown_->text = seconds > 0 ? AppText("A battle starts in\n{}", TimeParse(static_cast<int>(seconds)))
                                 : AppText("The battle has begun!");
}

void ClashBattle::Show(View view) {
  // The view is stored first, as `Redraw` decides by it what to build.
  shown_ = view;
  for (const auto& [which, button] : choices_) MarkChoice(button, which == view);
  Redraw();
}

void ClashBattle::Redraw() {
  content_->DestroyChildren();
  if (shown_ == View::Countdown) return ShowCountdown();
  shown_ == View::League ? ShowLeagueTable() : ShowResultsTable();
}

void ClashBattle::ShowResultsTable() {
  const ZavadSave& save = *ZavadSave::save;
  AddBoardTitle(content_, ResultsHeading(save));
  ShowStandings(content_, BattleResults(save.latestclashdata, save.pInfo.pupil_id), Listing::Clash, kNoResults);
}

void ClashBattle::ShowCountdown() {
  if (const ZavadApp* app = ZavadSave::save->AppOfGalaxy(chosen_->galaxy_id)) {
    AddBoardTitle(content_, app->fullAppName);
    AddSprite(content_, app->appIcon, {0, -1.6}, 2.8f);
  }
  // The label begins empty; `Update` writes the time into it and keeps it current.
  countdown_ = AddLabel(content_, "", {0, 2.3}, {.size = 14, .box = {19, 4.2}, .name = "Countdown"});
  kit::Vorby(content_, {-6.2, -3.5}, 4.4f);
  kit::Yunna(content_, {6.2, -3.5}, 4.4f, {.facing = kit::Facing::Left});
}

void ClashBattle::ShowLeagueTable() {
  ZavadSave& save = *ZavadSave::save;
  const int ownId = save.pInfo.pupil_id;
  AddBoardTitle(content_, "Class League");
  ShowStandings(content_, ClashLeague(save.classclashdata, ownId), Listing::Clash, kNoResults);
  // Trophies are awarded as the league is drawn, so an id already earned is passed to
  // `UnlockTrophy` again at each redraw.
  for (const std::string& id : ClashTrophies(save.classclashdata, save.latestclashdata, ownId, DateTime::Now())) {
    save.UnlockTrophy(id);
  }
}

// `onOpen` looks up the component that `build` adds, so the page must be built before it is
// opened.
const PageEntry kPage({.tab = Tab::Clash,
                       .title = "Clash",
                       .icon = "stock/crossed-swords",
                       .build = [](Ref<Object> owner, Ref<Object> view) { owner->Add<ClashBattle>()->Build(view); },
                       .badge = ClashAlert,
                       .holdsGames = ClashHold,
                       .onOpen = [] { FindFirst<ClashBattle>()->Open(); }});

}  // namespace
}  // namespace vorby::hub
