// The duel pages of an app's menu: the open challenges, a new one, and the results of those that are over.
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/message_box.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "hub/duels/duel_classrooms.h"
#include "hub/duels/duel_rules.h"
#include "hub/menu/main_menus.h"
#include "hub/widgets.h"
#include "service/fetch_state.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/hosts/launchers.h"

namespace vorby::menu {
namespace {

// The list and the side card share this middle and height. Across the page the list spans 0.8 to
// 22 and the card 22.5 to 31.1.
constexpr float kMiddleY = 8.1f, kHeight = 14;
constexpr Vec2 kRowSize{20.2, 2.4};
constexpr float kRowPitch = 2.8f;
constexpr Vec2 kSideButtonSize{7.4, 2.1};

/// A list of rows, with a card beside it and a sign for when it is empty.
struct ListPage {
  Ref<CustomScrollView> list;
  Ref<Label> emptySign;
  Ref<Panel> side;

  static ListPage Create(Ref<Node> page) {
    return {.list = kit::ScrollList(page, {11.4, kMiddleY}, {21.2, kHeight}),
            .emptySign = kit::Sign(page, {11.2, kMiddleY}, {17, 4.5}, ""),
            .side = kit::Card(page, {26.8, kMiddleY}, {8.6, kHeight}, kit::kCalm)};
  }

  // Shows the sign at once; the first AddRow hides it again. Callers can therefore clear, add
  // whatever rows there are, and need no separate check for an empty list.
  void Clear(std::string emptyText) {
    list->Clear();
    emptySign->text = std::move(emptyText);
    emptySign->SetActive(true);
  }

  Ref<Node> AddRow(Picture picture, const std::string& name, const std::string& detail, Colour colour = kit::kPaper) {
    // Centred at -2.7, this box runs from -7.5 to 2.1: it starts level with the detail line and
    // ends short of the first button of a challenge, which begins at 2.45.
    constexpr Vec2 kTextBox{9.6, 1.2};
    emptySign->SetActive(false);
    const Ref<Panel> row = kit::Card(list->content, list->NextPlace(kRowPitch) + Vec2{-0.3, 0.15}, kRowSize, colour);
    row->SetName("Duel");
    AddSprite(row, picture, {-8.8, 0}, 1.6f);
    // The name may be an opponent's username, so tags in it are not interpreted.
    AddLabel(row, name, {-2.7, 0.45}, {.box = kTextBox, .align = Align::Left})->tags = false;
    AddLabel(row, detail, {-7.5, -0.55}, {.size = 6, .colour = kit::kSoftText, .align = Align::Left, .bold = false});
    return row;
  }
};

/// Sits on the object of `kDuelsTemplate`, and hears from both the menu and the save object.
class DuelManager : public Component {
 public:
  void Build();
  void ListMessages(Messages& messages) const override;

 private:
  void BuildChallenges();
  void BuildHistory();

  void OnDuelsMenuOpened();
  void Refresh();
  Routine FetchAndDisplayDuels();
  void DisplayDuels();
  void SetupDuelSlotUI(const DuelData& duel);
  void LoadDuelHistoryTable();

  void CreateChallenge() { picker_->SetupClassroomScreen(ZavadSave::save->schoolClassrooms); }
  void HandlePupilChosen(const Pupil& pupil);
  void StartDuel(const std::vector<std::string>& topics);
  void AcceptDuel(int id);
  void DeclineDuel(int id);

  void OnDuelAcceptedAndGameReady();
  void OnDuelCreationFailed(const std::string& errorMessage);

  Ref<ZavadMainMenus> menu_;
  ListPage challenges_, history_;
  Ref<GenericMenus> newChallenge_;
  Ref<Label> totalWinsText_;
  Ref<DuelClassrooms> picker_;
  Ref<Object> loadingSpinner_;
  // Kept from the choice of a pupil until StartDuel arrives with the topics.
  Pupil selectedPupil_;
  RoutineHandle request_;  ///< one at a time, however often a button is tapped
};

// Needs the menu's instance and its duel pages to exist already, because the lists, the side cards
// and the picker are all built onto those pages rather than onto this object.
void DuelManager::Build() {
  menu_ = ZavadMainMenus::instance;
  BuildChallenges();
  BuildHistory();
  picker_ = menu_->pages.at(Page::DuelClasses)->Add<DuelClassrooms>();
  picker_->Build([self = Ref(this)](const Pupil& pupil) { self->HandlePupilChosen(pupil); });

  loadingSpinner_ = kit::Overlay(this, "LoadingSpinner");
  const Ref<Label> sign = kit::Sign(loadingSpinner_, {16, 7.5}, {15, 3}, AppText("Sending your challenge..."));
  kit::KeepMoving(AddSprite(sign, "stock/crossed-swords", {0, 4}, 3.5f), kit::Motion::Sway);
  loadingSpinner_->SetActive(false);
}

void DuelManager::BuildChallenges() {
  challenges_ = ListPage::Create(menu_->pages.at(Page::Duels));
  const Ref<Panel> side = challenges_.side;
  kit::Vorby(side, {-2.3, 2.4}, 3.7f);
  kit::Yunna(side, {2.3, 2.4}, 3.7f, {.facing = kit::Facing::Left});
  AddLabel(side, AppText("You and a friend each play for 90 seconds. The most right answers wins!"), {0, 0.3},
           {.size = 6.5f, .box = {7.6, 3.6}, .bold = false});
  // The tap goes to the menu, which opens the page. The picker on that page is filled separately,
  // when the CreateChallenge message reaches this class.
  newChallenge_ = kit::Button(side, {0, -2.9}, AppText("New Challenge"),
                              {.size = kSideButtonSize, .colour = kit::kGo, .name = "New Challenge"})
                      ->OnTap(menu_, &ZavadMainMenus::OpenDuelClassesScreen);
  kit::Button(side, {0, -5.4}, AppText("Results"), {.size = kSideButtonSize, .icon = "stock/trophy", .name = "Results"})
      ->OnTap(menu_, &ZavadMainMenus::OpenDuelsResults);
}

void DuelManager::BuildHistory() {
  history_ = ListPage::Create(menu_->pages.at(Page::DuelResults));
  AddSprite(AddOval(history_.side, {0, 2.9}, {6.2, 6.2}, kWhite), "stock/trophy", {}, 4.2f);
  AddLabel(history_.side, AppText("Total wins"), {0, -1.6}, {.size = 9});
  totalWinsText_ = AddLabel(history_.side, "", {0, -4}, {.size = 28, .name = "TotalWins"});
}

// Opening the page wipes the old cards and blocks new challenges until DisplayDuels has counted
// the active duels. Refresh alone, as used after OnDuelActionCompleted, leaves the old cards in
// view while it fetches.
void DuelManager::OnDuelsMenuOpened() {
  challenges_.Clear(AppText("Looking for your duels..."));
  newChallenge_->DisableButton();
  Refresh();
}

/// The old cards take no taps until they are replaced: one of them may just have been declined.
void DuelManager::Refresh() { request_ = StartRoutine(FetchAndDisplayDuels()); }

// The two requests run one after the other, and the classrooms are asked for only if the duels
// came. Both lists are redrawn either way, so that a failed fetch also replaces the "Looking for
// your duels..." sign.
Routine DuelManager::FetchAndDisplayDuels() {
  co_await ZavadSave::save->GetCurrentDuelsRequest();
  if (StateOf(Listing::Duels) == FetchState::Came) co_await ZavadSave::save->GetPupilClassrooms();
  DisplayDuels();
  LoadDuelHistoryTable();
}

void DuelManager::DisplayDuels() {
  ZavadSave& save = *ZavadSave::save;
  challenges_.Clear(AppText(EmptyText(Listing::Duels, "You have no duels just now. Challenge a friend!")));
  int active = 0;
  for (const DuelData& duel : save.currentDuelsResult) {
    // This page keeps to unfinished duels of the current galaxy. The id is a number in the duel
    // but text in the save object, hence the conversion.
    if (duel.is_complete || std::to_string(duel.galaxy_id) != save.GetCurrentGalaxyId()) continue;
    // Expired duels still get a row but do not use up a place: three matching duels, one of them
    // expired, make three rows and an active count of 2.
    if (!duel.is_expired) ++active;
    SetupDuelSlotUI(duel);
  }
  // Decided after the loop, once the count is complete.
  hub::Lock(newChallenge_, active >= MAX_ACTIVE_DUELS ? "Finish one of your duels first." : "");
}

void DuelManager::SetupDuelSlotUI(const DuelData& duel) {
  constexpr Vec2 kButton{3.5, 1.7};
  DuelSlot slot = SlotFor(duel, ZavadSave::save->pInfo.pupil_id);
  // A result still waiting to be sent overrides the usual slot. Only the text and the hint are
  // filled in, so accept and ignore stay empty and the row gets no buttons.
  if (DuelResultIsWaiting(duel.id)) slot = {slot.text, AppText("We will send your score to your school soon.")};
  const Ref<Node> row = challenges_.AddRow("stock/crossed-swords", slot.text, AppText(slot.hint));
  if (!slot.accept.empty()) {
    // With a width of 3.5, the buttons at 4.2 and 8 span 2.45 to 5.95 and 6.25 to 9.75, inside the
    // row's end at 10.1.
    kit::Button(row, {4.2, 0.1}, AppText(slot.accept),
                {.size = kButton, .colour = kit::kGo, .fontSize = 7, .name = slot.accept})
        ->OnTap(this, &DuelManager::AcceptDuel, duel.id);
  }
  if (!slot.ignore.empty()) {
    kit::Button(row, {8, 0.1}, AppText(slot.ignore),
                {.size = kButton, .colour = kit::kStop, .fontSize = 7, .name = slot.ignore})
        ->OnTap(this, &DuelManager::DeclineDuel, duel.id);
  }
}

// Draws from the duels already held and fetches nothing, so it can also run on its own as a
// message. Unlike DisplayDuels it takes finished duels of every galaxy, and the wins are totalled
// across them.
void DuelManager::LoadDuelHistoryTable() {
  ZavadSave& save = *ZavadSave::save;
  history_.Clear(AppText(EmptyText(Listing::Duels, "Your finished duels will show here.")));
  int wins = 0;
  for (const DuelData& duel : save.currentDuelsResult) {
    if (!duel.is_complete) continue;
    const DuelOutcome outcome = OutcomeOf(duel, save.pInfo.pupil_id);
    // May be null when no app matches the galaxy; the row then falls back to the crossed swords.
    const ZavadApp* app = save.AppOfGalaxy(duel.galaxy_id);
    const Ref<Node> row = history_.AddRow(
        app ? app->appIcon : "stock/crossed-swords", outcome.opponent,
        AppText("You got {}. They got {}.", {std::to_string(outcome.own), std::to_string(outcome.theirs)}),
        outcome.won() ? Hex(0xC8F5DF) : kit::kPaper);
    // A long word ("Mağlubiyet") shrinks to keep half a unit clear of the row's end at 10.1.
    const Ref<Label> result =
        AddLabel(row, AppText(outcome.result()), {7.5, 0},
                 {.size = 11, .colour = outcome.won() ? kit::kGoText : kit::kSoftText, .box = {4.2, 1.6}});
    result->wrap = false;
    if (outcome.won()) ++wins;
  }
  // A zero is shown only if the list really came; otherwise a dash stands for "not known". Wins
  // counted from duels already held are shown even when the latest fetch failed.
  totalWinsText_->text = wins > 0 || StateOf(Listing::Duels) == FetchState::Came ? std::to_string(wins) : "–";
}

// Nothing is sent yet: the pupil is remembered and the topics page opens. The request follows in
// StartDuel.
void DuelManager::HandlePupilChosen(const Pupil& pupil) {
  selectedPupil_ = pupil;
  menu_->OpenDuelTopicsScreen();
}

void DuelManager::StartDuel(const std::vector<std::string>& topics) {
  // Drops the tap while another request, including a refresh of the list, is still running, or
  // when no topic was picked.
  if (!request_.done() || topics.empty()) return;
  // Within this class only OnDuelCreationFailed takes the overlay down again; on success it is
  // left up while the game starts.
  loadingSpinner_->SetActive(true);
  request_ = ZavadSave::save->CreateDuelChallenge(selectedPupil_.id, topics, this);
}

void DuelManager::AcceptDuel(int id) {
  // The handle is stored so that a second tap, on this card or another, finds the request
  // unfinished and does nothing.
  if (request_.done()) request_ = ZavadSave::save->AcceptDuelChallenge(id, this);
}

void DuelManager::DeclineDuel(int id) {
  if (request_.done()) request_ = ZavadSave::save->DeclineDuelChallenge(id, this);
}

/// The challenger's game starts in the same way.
void DuelManager::OnDuelAcceptedAndGameReady() {
  // currentActiveDuel must be set before either message that leads here is sent, since it is
  // dereferenced straight away.
  std::vector<std::string> keys;
  for (const DuelTopic& topic : ZavadSave::save->currentActiveDuel->topics) keys.push_back(topic.topic_key);
  if (keys.empty()) {
    // A duel without topics cannot be played, so it is dropped before the failure path runs and
    // does not linger as the active one.
    ZavadSave::save->currentActiveDuel.reset();
    return OnDuelCreationFailed("The duel has no topics.");
  }
  // The topics have to be selected first, because PracticeGame takes no arguments and is not told
  // which ones to use.
  menu_->duelTopics->SelectDuelTopics(std::move(keys));
  menu_->Get<topics::SpellingLoadLevel>()->PracticeGame();
}

// Reached by message from a failed request and directly when a duel has no topics. The detailed
// reason goes to the log only; the pupil sees a general text and is back on the duels page behind
// it.
void DuelManager::OnDuelCreationFailed(const std::string& errorMessage) {
  log::Warning("Duel Creation Failed: {}", errorMessage);
  loadingSpinner_->SetActive(false);
  menu_->OpenDuelsMenu();
  kit::ShowMessageBox(this,
                      {.name = "DuelFailed",
                       .title = AppText("That did not work"),
                       .message = AppText("Please try again in a little while."),
                       .buttons = {.size = {6, 2}}},
                      {{AppText("OK"), kit::kGo}});
}

// Ties message names to handlers. The names are matched as text, so a sender must use exactly
// these. Creating a duel and accepting one end in the same handler, as both leave the duel to play
// in currentActiveDuel.
void DuelManager::ListMessages(Messages& messages) const {
  messages.Add("OnDuelsMenuOpened", &DuelManager::OnDuelsMenuOpened);
  messages.Add("LoadDuelHistoryTable", &DuelManager::LoadDuelHistoryTable);
  messages.Add("CreateChallenge", &DuelManager::CreateChallenge);
  messages.Add("StartDuel", &DuelManager::StartDuel);
  messages.Add("OnDuelActionCompleted", &DuelManager::Refresh);
  messages.Add("OnDuelCreatedAndStored", &DuelManager::OnDuelAcceptedAndGameReady);
  messages.Add("OnDuelAcceptedAndGameReady", &DuelManager::OnDuelAcceptedAndGameReady);
  messages.Add("OnDuelCreationFailed", &DuelManager::OnDuelCreationFailed);
}

const TemplateEntry kTemplate(kDuelsTemplate, [](Ref<Object> root) { root->Add<DuelManager>()->Build(); });

}  // namespace
}  // namespace vorby::menu
