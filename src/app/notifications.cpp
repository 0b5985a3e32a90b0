/*
 * Shows short notices over whatever scene is running: coins, trophies, saving, unsent work,
 * downloads and repairs. A single object is kept across scene loads and is driven by the messages
 * it lists. Coins and trophies wait in separate queues, each emptied by one routine, and both go
 * through `InPlace`, which chooses where a card appears and lets one at a time use the scene's own
 * place. The save sign, the download card and the repair notice are held in members instead, which
 * tell whether one is already up.
 */
#include "app/notifications.h"

#include <algorithm>
#include <map>

#include "app/lines.h"
#include "app/metals.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "framework/settings/save_spinner.h"
#include "framework/widgets/speech_handler.h"
#include "texts/app_words.h"
#include "texts/status_words.h"
#include "texts/text_manager.h"

namespace vorby::app {
namespace {

// Together a toast lasts 0.35 + 2.55 + 0.1 = 3 real seconds, unless it is told to leave early.
constexpr float kSlideInSeconds = 0.35f, kSlideOutSeconds = 0.1f, kHoldSeconds = 2.55f;
constexpr Vec2 kCoinsPlace{4.6, 16.8}, kTrophyPlace{3.05, 13.2}, kUnsentPlace{28.3, 13.4}, kSavingPlace{2.6, 1};
/// Beside the save sign's wheel.
constexpr float kRoomForWords = 2.5f;
constexpr Vec2 kFromLeft{-7, 0}, kFromRight{8, 0}, kFromAbove{0, 3};

/// Slides in from that far away, stays to be read, unless `leave` says it is to go early, and goes.
Routine Toast(Ref<Node> panel, Vec2 from, std::function<bool()> leave = {}) {
  // The panel must be made where it is to rest: that place is noted here, and `from` is an offset
  // from it both for coming and for going.
  const Vec3 place = panel->localPosition();
  panel->Move(from);
  co_await MoveTo(panel, place, kSlideInSeconds, Ease::Back, Clock::Real);
  const double until = Now(Clock::Real) + kHoldSeconds;
  // An empty `leave` means that the toast stays its full time. The hold is counted from the end of
  // the slide in.
  co_await Until([&] { return Now(Clock::Real) >= until || (leave && leave()); });
  co_await MoveTo(panel, place + from, kSlideOutSeconds, Ease::In, Clock::Real);
  // The toast destroys its own panel, so callers have nothing to clear up but any holder they made
  // around it.
  Destroy(panel);
}

/// It fits between a back button and an end page's card.
Ref<Node> CoinsCard(Ref<Node> parent, int amount) {
  const Ref<Panel> card = kit::Card(parent, kCoinsPlace, {3.9, 1.7}, kit::kSpaceLight);
  card->SetName("NewCoins");
  AddSprite(card, "art/ui/coin", {-1.2, 0}, 1.1f);
  // The sign is always written: 5 shows as "+5" and -3 as "-3".
  AddLabel(card, fmt::format("{:+}", amount), {0.6, 0}, {.size = 8, .colour = kWhite, .box = {2.4, 1.5}})->wrap = false;
  return card;
}

/// Narrow, so that it fits beside an end page's card.
Ref<Node> TrophyCard(Ref<Node> parent, const ZavadTrophy& trophy) {
  const Ref<Panel> card = kit::Card(parent, kTrophyPlace, {5.5, 4.6}, kit::kSpaceLight);
  card->SetName("TrophyPop");
  const Ref<Panel> medal = AddOval(card, {0, 1.25}, {1.8, 1.8}, MetalOf(trophy.trophyType));
  AddSprite(medal, trophy.picture.empty() ? "stock/trophy" : trophy.picture, {}, 1.25f);
  AddLabel(card, AppText("You won a trophy!"), {0, -0.1}, {.size = 6.2f, .colour = kit::kAttention});
  AddLabel(card, AppText(trophy.name), {0, -1.3}, {.size = 6.5f, .colour = kWhite, .box = {5.1, 1.7}})->lineSpacing =
      0.85f;
  return card;
}

/// As low as a bar's pill and narrow, for a scene's own place: the words alone. A long name widens it, as far as the
/// room beside the hub's greeting goes, rather than shrink below what a child reads.
Ref<Node> TrophyStrip(Ref<Node> parent, const ZavadTrophy& trophy) {
  constexpr float kWords = 5.2f, kWidestWords = 6.6f, kMargin = 0.4f, kSize = 6;
  const Ref<Panel> card = kit::Card(parent, {}, {kWords + kMargin, 1.9}, kit::kSpaceLight);
  card->SetName("TrophyPop");
  const Ref<Label> title = AddLabel(card, AppText("You won a trophy!"), {0, 0.42},
                                    {.size = kSize, .colour = kit::kAttention, .box = {kWords, 0.8}});
  const Ref<Label> name =
      AddLabel(card, AppText(trophy.name), {0, -0.4}, {.size = kSize, .colour = kWhite, .box = {kWords, 0.85}});
  // Without wrapping, a long name is shrunk to fit its box, and the size it is shown at tells
  // below how much width it lacks.
  name->wrap = false;
  if (const float shown = name->shownFontSize(); shown < kSize) {
    // A name shrunk to 5 needs 5.2 * 6 / 5 = 6.24 to be back at size 6. One shrunk to 4 would need
    // 7.8, so it gets the widest 6.6 and stays somewhat smaller.
    const float words = std::min(kWidestWords, kWords * kSize / shown);
    card->size.x = words + kMargin;
    title->box.x = name->box.x = words;
  }
  return card;
}

Ref<Object> UnsentSign(Ref<Node> parent, SaveOutcome outcome) {
  static const std::map<SaveOutcome, int> kLines = {{SaveOutcome::KeptOnDevice, line::kKeptOnDevice},
                                                    {SaveOutcome::NeedsSignIn, line::kNeedsSignIn},
                                                    {SaveOutcome::NotKept, line::kNotKept},
                                                    {SaveOutcome::PartlyLost, line::kPartlyLost}};
  // `at` throws for an outcome that is not in the table. `Sent` is not, so it must be turned away
  // before this call, as `HideSaveSpinner` does.
  const std::string words = TextManager::GetText(kLines.at(outcome));
  const Colour colour = outcome == SaveOutcome::KeptOnDevice ? kit::kCalm : kit::kAttention;
  return kit::Sign(parent, kUnsentPlace, {6.8, 4}, words, 6.5f, colour)->object();
}

}  // namespace

void Notifications::Create() {
  // Can be called again at no cost: the object survives scene loads, and a second one would be a
  // second receiver for the same messages.
  if (FindFirst<Notifications>()) return;
  const Ref<Object> object = NewObject({}, notices::kPopups);
  object->SetLayer(Layer::Top);
  object->Add<Notifications>();
  KeepAcrossLoads(object);
}

void Notifications::ListMessages(Messages& messages) const {
  messages.Add("NewCoins", &Notifications::NewCoins);
  messages.Add("TrophyPopUp", &Notifications::TrophyPopUp);
  messages.Add("ShowSaveSpinner", &Notifications::ShowSaveSpinner);
  messages.Add("HideSaveSpinner", &Notifications::HideSaveSpinner);
  messages.Add("ShowDownloadBar", &Notifications::ShowDownloadBar);
  messages.Add("HideDownloadBar", &Notifications::HideDownloadBar);
  messages.Add("ShowRepairNotice", &Notifications::ShowRepairNotice);
  messages.Add("HideRepairNotice", &Notifications::HideRepairNotice);
}

void Notifications::NewCoins(int amount) {
  coinAmount_.push_back(amount);
  // The amount being shown stays at the front until its toast is over, so a size of 1 means that
  // no routine is running. Later amounts just join the queue and are taken up in turn.
  if (coinAmount_.size() == 1) StartRoutine(CoinPop());
}

void Notifications::TrophyPopUp(const ZavadTrophy& trophy) {
  needsPopped_.push_back(trophy);
  if (needsPopped_.size() == 1) StartRoutine(ShowTrophies());
}

// Shows one card and finishes when it has gone. `make` is told whether the card goes into the
// scene's own place, as it may need another shape there. It is taken by value because it is used
// again after the waits.
Routine Notifications::InPlace(std::function<Ref<Node>(Ref<Node> holder, bool placed)> make, Vec2 from) {
  const auto placeShown = [] { return static_cast<bool>(Find(notices::kPopupPlace)); };
  if (!placeShown()) {
    // Where a game's end page leaves room for it; a scene loaded meanwhile with a place of its own, as the hub has
    // between its greeting and its coins, takes it over, so that it does not stay on whatever that scene shows there.
    co_await Toast(make(this, false), from, placeShown);
    // Still no place means that the card had its full time and is done. Otherwise it left early
    // because a place appeared, and it is made anew for that one.
    if (!placeShown()) co_return;
  }
  // The coin and trophy routines run side by side and may both get here; the flag makes the second
  // wait for the first card to go.
  co_await Until([this] { return !placeTaken_; });
  // Looked up after the wait, since the scene may have changed meanwhile. If the place has gone,
  // the card is shown in its usual spot.
  const Ref<Object> place = Find(notices::kPopupPlace);
  if (!place) {
    co_await Toast(make(this, false), from);
    co_return;
  }
  placeTaken_ = true;
  // The holder belongs to this lasting object and merely copies the position, so the card is not
  // tied to the life of the scene that offered the place.
  const Ref<Object> holder = NewObject(this, "Placed", place->position());
  co_await Toast(make(holder, true), kFromAbove);
  Destroy(holder);
  // Cleared last, after the holder has gone; until then the other queue cannot use the place.
  placeTaken_ = false;
}

Routine Notifications::CoinPop() {
  for (; !coinAmount_.empty(); coinAmount_.pop_front()) {
    const int amount = coinAmount_.front();
    PlayEffect("coin");
    co_await InPlace(
        [amount](Ref<Node> holder, bool placed) {
          const Ref<Node> card = CoinsCard(holder, amount);
          // The card is built at `kCoinsPlace`, which would be added to the holder's position, so
          // it is moved to the holder's centre. `TrophyStrip` starts there by itself.
          if (placed) card->SetLocalPosition({});
          return card;
        },
        kFromAbove);
  }
}

Routine Notifications::ShowTrophies() {
  for (; !needsPopped_.empty(); needsPopped_.pop_front()) {
    const ZavadTrophy trophy = needsPopped_.front();
    PlayEffect("unlock");
    co_await InPlace(
        [trophy](Ref<Node> holder, bool placed) {
          return placed ? TrophyStrip(holder, trophy) : TrophyCard(holder, trophy);
        },
        kFromLeft);
  }
}

void Notifications::ShowSaveSpinner() {
  if (spinner_) return;
  const Ref<Panel> pill = kit::Pill(this, kSavingPlace, {4.4, 1.4});
  spinner_ = pill->object();
  const Ref<Object> wheel = kit::Spinner(spinner_, {-1.4, 0}, 1, kWhite);
  const Ref<Label> words =
      AddLabel(spinner_, StatusText(StatusWord::Saving, "Saving"), {0.55, 0}, {.size = 6.5f, .colour = kWhite});
  // A longer word than "Saving" widens the pill to the right, with the wheel kept at its left end.
  if (const float extra = words->localBounds().size().x - kRoomForWords; extra > 0) {
    // With 0.8 too much, the pill grows to 5.2 and moves right by 0.4, which keeps its left edge
    // where it was. The wheel, carried along, moves back by 0.4.
    pill->size.x += extra;
    pill->Move({extra / 2, 0});
    wheel->Move({-extra / 2, 0});
  }
  spinner_->Add<SaveSpinner>();
}

void Notifications::HideSaveSpinner(SaveOutcome outcome) {
  // The member is emptied in the same step, so that the next save makes a new sign instead of
  // finding the old one.
  Destroy(std::exchange(spinner_, {}));
  if (outcome == SaveOutcome::Sent || unsent_) return;
  unsent_ = UnsentSign(this, outcome);
  StartRoutine(Toast(unsent_, kFromRight));
}

void Notifications::ShowDownloadBar(const DownloadProgress& progress) {
  // The first report builds the card; later ones change just its text and bar.
  if (!download_) {
    download_ = kit::Card(this, {16, 1.45}, {18, 2.4}, kit::kCalm)->object();
    download_->SetOrder(1);
    AddLabel(download_, "", {0, 0.45}, {.size = 7, .box = {17, 1.3}});
    kit::Bar(download_, {0, -0.6}, {16, 0.6});
  }
  // The label and the bar are found by type, so a second one of either added to this card could be
  // picked in their stead.
  download_->GetInChildren<Label>()->text = progress.text;
  download_->GetInChildren<kit::ProgressBar>()->SetShare(progress.fraction);
}

void Notifications::ShowRepairNotice() {
  if (repair_) return;
  const kit::Dialog notice = kit::Popup(this, "RepairNotice", AppText("One moment"), {19, 8}, Layer::Top);
  AddSprite(notice.card, "stock/hammer-and-wrench", {-6.6, -0.8}, 3);
  AddLabel(notice.card, AppText(TextManager::GetText(line::kRepairing)), {2, -0.8}, {.box = {12.5, 4.5}});
  repair_ = notice.root;
}

}  // namespace vorby::app
