/*
 * Builds the menu's home page: Vorby, the rating card, a tile for each thing the app offers, and
 * the top row. `Choices` lists the possible tiles with the condition for each and drops those that
 * are not met; `AddChoices` then makes the buttons and fits their extras and padlocks. A closed
 * tile stays visible, and its `Gate` asks for the reason again at each update, so it can open
 * without the page being rebuilt.
 */
#include "hub/menu/home_page.h"

#include "engine/render/screen.h"
#include "framework/edition.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/panels.h"
#include "framework/kit/planet_picture.h"
#include "framework/kit/whole_scenery.h"
#include "framework/settings/settings_menu.h"
#include "hub/alerts.h"
#include "hub/menu/lines.h"
#include "hub/menu/tiles.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "topics/hosts/launchers.h"

namespace vorby::menu {
namespace {

using topics::SpellingLoadLevel;

// A rating of this much fills the card's bar, and from here on the rating game shows no coins.
constexpr int kTopRating = 1500;
constexpr Rect kTileArea{{9.3, 3}, {31.3, 15}};
constexpr Vec2 kTileSize{5.1, 5.3};
constexpr Colour kPink = Hex(0xFFA6CF), kViolet = Hex(0xC5B3FF), kSky = Hex(0x7FD0FF), kTeal = Hex(0x8CE8DC);
constexpr Colour kCoral = Hex(0xFF9C8F);

/// A pupil needs a rating, and a fresh one whenever practice has filled their progress below the top level.
bool NeedsRatingGame(const ZavadApp& app) {
  // A rating of 0 counts as not yet rated. Full progress asks for a new rating only below the top
  // level, so a pupil at `topics::kLevels` is not sent back for a level that cannot rise.
  return app.rating == 0 || (app.progress == kFullRatingProgress && app.abilityLevel < topics::kLevels);
}

// Each of these says why a tile is closed, or is empty.

std::string RatingGate() {
  return NeedsRatingGame(ZavadSave::save->CurrentApp()) ? TextManager::GetText(line::kRatingFirst) : "";
}

// The class's switch is tested first, so a pupil with no rating in a class without stories reads
// about the teacher, not about the rating game.
std::string StoryGate() {
  return ZavadSave::save->classSettings.storymode_enabled ? RatingGate()
                                                          : "Your teacher has disabled the story mode feature.";
}

/// Keeps its button closed for as long as there is a reason: the class's settings can arrive at any time.
class Gate : public Component {
 public:
  using Reason = std::string (*)();

  Gate(Reason reason, Ref<Node> padlock) : reason_(reason), padlock_(padlock) {}

  void OnEnable() override { Update(); }
  void Update() override {
    const std::string reason = reason_();
    padlock_->SetActive(!reason.empty());
    // An empty reason is passed on as well, which is what lets a locked button open again.
    hub::Lock(Get<GenericMenus>(), reason);
  }

 private:
  Reason reason_;
  Ref<Node> padlock_;
};

/// One thing to do in the app.
struct Choice {
  bool offered = false;
  Tile tile;
  std::function<void()> action;
  Gate::Reason gate = nullptr;
  /// Adds something to its button.
  void (*decorate)(Ref<GenericMenus>) = nullptr;
};

// The two marks are independent. At rating 0 the button both pulses and shows the coins; at 1600
// with full progress below the top level it only pulses; at 900 with progress not yet full it only
// shows the coins.
void ShowRatingReward(Ref<GenericMenus> button) {
  const ZavadApp& app = ZavadSave::save->CurrentApp();
  if (NeedsRatingGame(app)) button->Add<GenericPulse>()->ChangePulse(true, true, 1.06f, 1.5f, 1);
  if (app.rating >= kTopRating) return;
  kit::Prop(button->face, "art/ui/coin", {1.9, 1.3}, 1.4f, kit::Motion::Bob)->SetName("RatingCoins");
}

void ShowHiScore(Ref<GenericMenus> button) {
  // Before the first endless game there is no score to beat, and a pill that says 0 is noise.
  const int best = ZavadSave::save->CurrentApp().endlessRating;
  if (best == 0) return;
  AddLabel(kit::Pill(button->face, {0, -0.45}, {4.4, 0.9}), AppText("Hi-Score: {}", std::to_string(best)), {},
           {.size = 5.6f, .colour = kWhite, .box = {4.2, 0.9}, .name = "HiScore"});
  button->icon->SetLocalPosition({0, 0.45});
  button->icon->SetLocalScale(0.8f);
}

std::vector<Choice> Choices(Ref<ZavadMainMenus> menu) {
  const auto launcher = menu->Get<SpellingLoadLevel>();
  const auto open = [menu](Page page) { return Call(menu, &ZavadMainMenus::Open, page); };
  // Can be null, so `rated` tests the pointer before it reads the sheet's name.
  const topics::Subject* subject = topics::GenericGetZavadText::Current()->subject();
  const bool rated = subject && !subject->ratingSheet.empty();
  const bool racing = menu->Has(Page::Practice) && CurrentEdition().Has(Feature::Races) && SceneExists(kLobbyScene);
  const zavadSettings& settings = menu->currentAppSettings;
  // Never true together with `Has(Page::Story)`: the story page is built only for an app with a
  // map, and this asks for `MapKind::None`. So at most one of the two story tiles below is
  // offered.
  const bool easyStory =
      ZavadSave::save->CurrentApp().storyMode && settings.map == maps::MapKind::None && SceneExists(settings.easyGame);
  const Tile story{"Story Mode", "stock/rocket", kViolet};

  // The rating game has no gate of its own: the tiles behind `RatingGate` wait for a rating, and a
  // lock here would keep the pupil from getting one.
  std::vector<Choice> choices{
      {menu->Has(Page::Practice), {"Practice", "stock/bullseye", kit::kGo}, open(Page::Practice)},
      {rated && SceneExists(topics::kRatingScene),
       {"Rating Game", "stock/sports-medal", kit::kAttention},
       Call(launcher, &SpellingLoadLevel::StartRatingGame),
       nullptr,
       ShowRatingReward},
      {menu->Has(Page::Story), story, open(Page::Story), StoryGate},
      {easyStory, story, Call(menu, &ZavadMainMenus::LaunchEasyGame), StoryGate},
      {menu->Has(Page::Learn), {"Learn", "stock/books", kSky}, open(Page::Learn)},
      {rated && SceneExists(topics::kEndlessScene),
       {"Endless", "stock/infinity", kit::kOrange},
       Call(launcher, &SpellingLoadLevel::StartEndlessGame),
       RatingGate,
       ShowHiScore},
      {menu->Has(Page::Duels),
       {"Duels", "stock/crossed-swords", kCoral},
       Call(menu, &ZavadMainMenus::OpenDuelsMenu),
       RatingGate},
      {racing,
       {"Multiplayer", "stock/chequered-flag", kTeal},
       Call(menu, &ZavadMainMenus::LaunchMultiplayerLobby),
       RatingGate},
      {true, {"Your Vorby", "art/characters/vorby", kPink}, Call(menu, &ZavadMainMenus::LoadVadoriraru), hub::PetLock}};
  std::erase_if(choices, [](const Choice& choice) { return !choice.offered; });
  return choices;
}

// Tiles, buttons and choices share one index, so `AddTiles` has to return one button for each
// tile, in the same order.
void AddChoices(Ref<Node> page, const std::vector<Choice>& choices) {
  std::vector<Tile> tiles;
  for (const Choice& choice : choices) tiles.push_back(choice.tile);
  const std::vector<Ref<GenericMenus>> buttons = AddTiles(page, tiles, kTileArea, kTileSize);
  for (size_t i = 0; i < choices.size(); ++i) {
    const Ref<GenericMenus> button = buttons[i]->OnTap(choices[i].action);
    if (choices[i].decorate) choices[i].decorate(button);
    if (!choices[i].gate) continue;
    // Beside the button, so that it does not turn grey with it.
    button->Add<Gate>(choices[i].gate, AddSprite(page, "stock/locked", button->localPosition() + Vec3{1.9, 2}, 1.4f));
  }
}

void AddRatingCard(Ref<Node> page, const ZavadApp& app) {
  const Ref<Panel> card = kit::Card(page, {4.7, 12.6}, {7.6, 4});
  card->SetName("RatingCard");
  if (app.rating == 0) {
    AddLabel(card, AppText("Play the rating game to find your level!"), {}, {.box = {6.8, 3.6}});
    return;
  }
  AddLabel(card, AppText("Level {}", std::to_string(app.abilityLevel)), {0, 1}, {.size = 12, .box = {6.2, 2}});
  AddLabel(card, AppText("Rating {}", std::to_string(app.rating)), {0, -0.2}, {.size = 7, .colour = kit::kSoftText});
  // The cast keeps this from being a whole-number division: a rating of 750 fills half the bar,
  // where 750 / 1500 in integers is 0.
  kit::Bar(card, {0, -1.2}, {6.2, 0.55})->SetShare(static_cast<float>(app.rating) / kTopRating);
}

/// Vorby greets the pupil, and jumps for joy when he is tapped.
void AddVorby(Ref<Node> page) {
  constexpr float kHeight = 6.2f;
  const Ref<kit::Character> vorby = kit::Vorby(page, {4.7, 1.6}, kHeight);
  vorby->Play(kit::Move::Wave);
  kit::StandInFrontOfScenery(vorby);
  // The touch area is 3.72 wide and 6.2 high. Its centre is 3.1 above Vorby's origin, so it
  // reaches from the origin up to his full height.
  const auto tickle = kit::MakeTappable(vorby, {kHeight * 0.6f, kHeight}, {0, kHeight / 2});
  tickle->OnTap(vorby, &kit::Character::Play, kit::Move::Cheer)->clicked = "audio/effects/boing";
}

/// The way back and the settings keep to the screen's top corners; the title and the pupil's badge keep to the top of
/// the stage's width.
void AddTopRow(Ref<Node> page, Ref<ZavadMainMenus> menu, const ZavadApp& app) {
  if (ZavadSave::save->combinedApp && SceneExists(HubScene())) {
    KeepToEdges(kit::BackButton(page), {-1, 1})->OnTap(menu, &ZavadMainMenus::AppSelect);
  }
  const Ref<Panel> title = kit::Pill(page, {10.2, 16.7}, {14.6, 1.9});
  AddSprite(title, kit::PlanetPicture(app), {-6.2, 0}, 1.5f);
  AddLabel(title, AppText(app.shortName), {0.7, 0}, {.size = 12, .colour = kWhite, .box = {12, 1.8}, .name = "Title"});
  kit::Badge(page, {23.6, 16.7});
  KeepToEdges(kit::SettingsButton(page, {30.5, 16.7}), {1, 1});
}

}  // namespace

// `Choices` runs here, once, so `menu->pages` must be complete by now; a page that is added later
// gets no tile.
void BuildHomePage(Ref<Node> page, Ref<ZavadMainMenus> menu) {
  const ZavadApp& app = ZavadSave::save->CurrentApp();
  AddVorby(page);
  AddRatingCard(page, app);
  AddChoices(page, Choices(menu));
  AddTopRow(page, menu, app);
}

}  // namespace vorby::menu
