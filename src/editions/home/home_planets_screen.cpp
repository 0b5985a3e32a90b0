// The planet screen: the planets turn on a carousel; a planet opens the list of its games, and a game its ten
// difficulties, each played for energy once it is unlocked with gems.
#include <fmt/format.h>

#include <algorithm>

#include "app/start_up.h"
#include "editions/home/home_bar.h"
#include "editions/home/home_edition.h"
#include "editions/home/home_planets.h"
#include "editions/home/home_settings.h"
#include "editions/home/home_shop.h"
#include "editions/home/home_text.h"
#include "engine/animation/tween.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/scene_change.h"
#include "framework/widgets/parental_gate.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr int kCardsPerPage = 4;
constexpr float kCardGap = 7.2f;
constexpr float kPlanetSize = 7.5f, kSidePlanetSize = 3.6f;
// Measured from the chosen planet at x 16, so its neighbours stand at 5.5 and 26.5.
constexpr float kSidePlanetReach = 10.5f;
constexpr float kTurnSeconds = 0.35f;
// Ten difficulties at five rows fill two columns, and ShowDifficulties has places for just a left
// and a right one.
constexpr int kRowsPerColumn = 5;

using namespace home_text;
/// The paragraphs of the table's file of the planets.
enum Words { kChoose, kLevel, kPlay, kUnlock, kTooFewGems, kTooLittleEnergy, kOk, kNotEnoughGems, kNeedEnergy };

/// What a difficulty's button does: play it, unlock it with gems, or, with too few gems to unlock it, go to the shop.
/// A game too costly to play now still says why when it is pressed.
enum class Action { kPlay, kNeedEnergy, kUnlock, kBuyGems };
// Indexed by the value of Action, so the order must follow the enum. These name the button's
// object, as in "Unlock 3"; the words on the button come from ActionText.
constexpr const char* kActionNames[] = {"Play", "Need more energy", "Unlock", "Not enough gems"};

std::string ActionText(Action action, const HomeGame& game) {
  switch (action) {
    case Action::kPlay:
      return HomeText(kPlanets, kPlay, kHomeEnergyCost);
    case Action::kNeedEnergy:
      return HomeText(kPlanets, kNeedEnergy);
    case Action::kUnlock:
      return HomeText(kPlanets, kUnlock, game.gemCost);
    case Action::kBuyGems:
      break;
  }
  // The shop's case breaks out to here, so the function returns a text whatever the action.
  return HomeText(kPlanets, kNotEnoughGems);
}

// FirstGameOf marks the first difficulty as always unlocked; otherwise the purchase is looked up
// under the game's own id, difficulty suffix included.
bool IsUnlocked(const HomeAppSettings& settings, const HomeGame& game) {
  return game.alwaysUnlocked || settings.HasBoughtGame(game.gameId);
}

// A difficulty with no record yet counts as no gems, so callers can add up the results without
// checking.
int GemsWon(const HomeAppSettings& settings, const HomeGame& game) {
  const HomeGameSave* save = settings.GetGameSave(game.gameId);
  return save ? save->gemsUnlocked : 0;
}

/// What the carousel, the list of a planet's games and a game's difficulties show, one at a time.
class HomePlanetScreen : public Component {
 public:
  // The builder functions below fill these in before Start runs, since Start already draws through
  // them.
  Ref<Object> carousel, levels, difficulties, notice;
  Ref<Sprite> planet, previous, next;
  Ref<Label> planetName, planetSubject, noticeText;
  Ref<Object> levelCards, difficultyRows;
  Ref<Label> levelsTitle, gameTitle, gameDescription;
  kit::PageArrows levelArrows;
  Ref<HomeShop> shop;

  void Start() override {
    const HomeAppSettings& settings = *HomeAppSettings::settings;
    for (size_t i = 0; i < settings.planets.size(); ++i) {
      // Matched by name, because previousPlanet is a copy and holds no place in the list.
      if (settings.previousPlanet && settings.planets[i].planetName == settings.previousPlanet->planetName) {
        current_ = static_cast<int>(i);
      }
    }
    ShowPlanet();
    // Play sets previousPlanet and Back clears it. Coming back from a game therefore opens the
    // planet's list at once, while a player who had backed out to the carousel finds the carousel.
    if (settings.previousPlanet) EnterPlanet();
  }

  void Turn(int steps) {
    const int count = static_cast<int>(HomeAppSettings::settings->planets.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 6 planets, one step back from 0 gives -1, then 5; one step on from 5 gives
    // 0.
    current_ = ((current_ + steps) % count + count) % count;
    ShowPlanet();
    // ShowPlanet has already changed the picture, so the new planet starts small and grows to full
    // size.
    planet->SetLocalScale(0.6f);
    StartRoutine(ScaleTo(planet->object(), 1, kTurnSeconds));
  }

  void EnterPlanet() {
    // The page may be left over from another planet, so a newly entered one starts at its first.
    page_ = 0;
    carousel->SetActive(false);
    levels->SetActive(true);
    levelsTitle->text = PlanetName(Planet().planetName);
    ShowLevels();
  }

  void OpenGame(const HomeGame& first) {
    // Keeps the level id without its difficulty: "pirate_1" becomes "pirate". Cutting at the last
    // underscore leaves earlier ones in the id alone, so "a_b_1" becomes "a_b".
    game_ = first.gameId.substr(0, first.gameId.rfind('_'));
    levels->SetActive(false);
    difficulties->SetActive(true);
    gameTitle->text = first.gameName;
    gameDescription->text = LevelDescription(game_, first.description);
    ShowDifficulties();
  }

  void TurnPage(int pages) {
    // May step outside the pages for a moment; ShowLevels clamps it before using it.
    page_ += pages;
    ShowLevels();
  }

  /// After the shop, whose gems may unlock more.
  void Refresh() {
    // The list of games needs no redrawing here: it shows gems won, which a purchase leaves alone,
    // and Back rebuilds it anyway.
    if (difficulties->activeSelf()) ShowDifficulties();
  }

  // Closes one layer at a press, from the top down: the notice, the difficulties, the list, and
  // then the scene itself. The notice is asked about first because the difficulties stay active
  // beneath it.
  void Back() {
    if (notice->activeSelf()) return notice->SetActive(false);
    if (difficulties->activeSelf()) {
      difficulties->SetActive(false);
      levels->SetActive(true);
      return ShowLevels();
    }
    if (levels->activeSelf()) {
      // Without this, the next opening of the scene would go straight into the planet instead of
      // showing the carousel.
      HomeAppSettings::settings->previousPlanet.reset();
      levels->SetActive(false);
      return carousel->SetActive(true);
    }
    GoTo(kHomeMenu);
  }

 private:
  // A reference into the settings' list, so what it gives changes as soon as current_ does.
  const HomePlanet& Planet() const { return HomeAppSettings::settings->planets.at(current_); }

  void ShowPlanet() {
    const std::vector<HomePlanet>& planets = HomeAppSettings::settings->planets;
    const int count = static_cast<int>(planets.size());
    planet->picture = Planet().picture;
    // Adding count - 1 steps back without going below zero: at 0 of 6 it gives 5. With two planets
    // both sides show the same one.
    previous->picture = planets[(current_ + count - 1) % count].picture;
    next->picture = planets[(current_ + 1) % count].picture;
    planetName->text = PlanetName(Planet().planetName);
    planetSubject->text = AppText(Planet().planetSubject);
  }

  void ShowLevels() {
    // The cards are built anew each time, which also brings their gem counts up to date after a
    // game or a page turn.
    levelCards->DestroyChildren();
    const std::vector<HomeGame>& games = Planet().games;
    // Rounds up, so a last page that is not full still counts: 9 games make (9 + 3) / 4 = 3 pages.
    const int pages = (static_cast<int>(games.size()) + kCardsPerPage - 1) / kCardsPerPage;
    // std::clamp needs an upper bound no lower than the lower one, so the bound is held at 0 even
    // when there are no pages.
    page_ = std::clamp(page_, 0, std::max(0, pages - 1));
    const int first = page_ * kCardsPerPage;
    // The last page takes what is left: with 9 games, page 2 starts at game 8 and shows one card.
    const int shown = std::min(kCardsPerPage, static_cast<int>(games.size()) - first);
    for (int i = 0; i < shown; ++i) {
      const HomeGame& game = games[first + i];
      // Centres the row whatever its length: four cards stand at -10.8, -3.6, 3.6 and 10.8, a
      // single one at 0.
      const float x = (i - (shown - 1) / 2.0f) * kCardGap;
      const Ref<Panel> card = kit::Card(levelCards, {x, 0}, {6.6, 8.4});
      card->SetName(game.gameName);
      if (!game.image.empty()) {
        const Ref<Sprite> picture = AddSprite(card, game.image, {0, 1.3}, 3.9f);
        picture->size = {5.8, 3.9};
      }
      AddLabel(card, game.gameName, {0, -1.6}, {.size = 8, .box = {5.4, 1.9}, .name = "Name"});
      int won = 0;
      // Results are recorded per difficulty, so the card's number is the sum over all ten.
      for (int difficulty = 1; difficulty <= kHomeDifficulties; ++difficulty) {
        won += GemsWon(*HomeAppSettings::settings, game.AtDifficulty(difficulty));
      }
      kit::Counter(card, {0, -3.2}, 3.6f, "stock/gem-stone", std::to_string(won), "Won");
      // The lambda holds its own copy of the game, so a later tap does not depend on the loop's
      // reference.
      kit::MakeTappable(card->object(), {6.6, 8.4})->OnTap([this, game] { OpenGame(game); });
    }
    levelArrows.ShowFor(page_, pages);
  }

  void ShowDifficulties() {
    difficultyRows->DestroyChildren();
    const HomeAppSettings& settings = *HomeAppSettings::settings;
    const std::vector<HomeGame>& games = Planet().games;
    // Looks the game up again by level id, with the suffix cut off just as OpenGame did. The two
    // must cut alike or nothing is found, and the rows, already cleared, stay empty.
    const auto first = std::find_if(games.begin(), games.end(), [this](const HomeGame& game) {
      return game.gameId.substr(0, game.gameId.rfind('_')) == game_;
    });
    if (first == games.end()) return;
    for (int difficulty = 1; difficulty <= kHomeDifficulties; ++difficulty) {
      const HomeGame game = first->AtDifficulty(difficulty);
      // Fills the left column first: difficulty 7 is index 6, so row 1 of column 1, at x 7.4 and y
      // 1.8.
      const int row = (game.difficulty - 1) % kRowsPerColumn, column = (game.difficulty - 1) / kRowsPerColumn;
      const Vec3 place{column == 0 ? -7.4f : 7.4f, 4 - row * 2.2f};
      const Ref<Panel> strip = kit::Card(difficultyRows, place, {14, 2}, column == 0 ? kit::kPaper : kit::kCalm);
      strip->SetName(fmt::format("Level {}", game.difficulty));
      AddLabel(strip, HomeText(kPlanets, kLevel, game.difficulty), {-4.7, 0},
               {.size = 8, .box = {4.2, 1.7}, .align = Align::Left, .name = "Difficulty"});
      kit::Gems(strip, {-0.8, 0}, 1.f, GemsWon(settings, game));
      // The lock is decided before energy, so a locked difficulty does not mention energy. At a
      // gemCost of 5, a family with 3 gems is sent to the shop and one with 5 can unlock; an
      // unlocked game then depends on energy alone.
      const Action action = !IsUnlocked(settings, game)
                                ? settings.gems >= game.gemCost ? Action::kUnlock : Action::kBuyGems
                            : settings.HasEnoughEnergy(kHomeEnergyCost) ? Action::kPlay
                                                                        : Action::kNeedEnergy;
      const bool plays = action == Action::kPlay || action == Action::kNeedEnergy;
      const Ref<GenericMenus> button =
          kit::Button(strip, {3.95, 0}, ActionText(action, game),
                      {.size = {5.8, 1.6},
                       .colour = action == Action::kPlay         ? kit::kGo
                                 : action == Action::kNeedEnergy ? kit::kGo.Lighter(0.6f)
                                                                 : kit::kAttention,
                       .icon = plays ? "art/home/energy" : "stock/gem-stone",
                       .fontSize = 7,
                       .name = fmt::format("{} {}", kActionNames[static_cast<int>(action)], game.difficulty)});
      // The action is the one that held when the row was drawn. Play and Unlock check again, so a
      // "Need more energy" button pressed after enough energy has come back starts the game.
      button->OnTap([this, game, action] {
        if (action == Action::kPlay || action == Action::kNeedEnergy) return Play(game);
        if (action == Action::kUnlock) return Unlock(game);
        BuyGems(game);
      });
    }
  }

  /// The gems tab of the shop, which says how many the game needs. Closing it leads back to the game's difficulties,
  /// which then offer what the gems bought can unlock.
  void BuyGems(const HomeGame& game) {
    shop->OpenShop();
    shop->OpenGems();
    // Names the price and the gems in hand at the moment of the tap, in the shop's own text rather
    // than in the notice.
    shop->said->text = HomeText(kPlanets, kTooFewGems, game.gemCost, HomeAppSettings::settings->gems);
  }

  void Tell(std::string words) {
    noticeText->text = std::move(words);
    notice->SetActive(true);
  }

  void Unlock(const HomeGame& game) {
    HomeAppSettings& settings = *HomeAppSettings::settings;
    // Checked again at the tap, so that gems spent since the row was drawn cannot take the count
    // below zero.
    if (settings.gems < game.gemCost) {
      return Tell(HomeText(kPlanets, kTooFewGems, game.gemCost, settings.gems));
    }
    // The payment and the record of the purchase are both made before the one SaveAll, so they are
    // stored together. The redraw then offers the difficulty for play.
    settings.gems -= game.gemCost;
    settings.AddGameSave(HomeGameSave(game.gameId, true, 0));
    settings.SaveAll();
    ShowDifficulties();
  }

  void Play(const HomeGame& game) {
    HomeAppSettings& settings = *HomeAppSettings::settings;
    // Both the check and the removal use kHomeEnergyCost, the price printed on the button. On a
    // refusal nothing has been changed yet.
    if (!settings.HasEnoughEnergy(kHomeEnergyCost)) {
      return Tell(HomeText(kPlanets, kTooLittleEnergy, kHomeEnergyCost, settings.energyLevel));
    }
    settings.RemoveEnergy(kHomeEnergyCost);
    // Counted from 0 here: difficulty 7 is kept as 6, and HomeEdition adds the 1 back when it
    // reports the difficulty or builds the id that a result is saved under.
    settings.currentDifficulty = game.difficulty - 1;
    // HomeEdition::LeaveGame takes a set currentGame to mean that the game came from a planet, and
    // returns to this scene rather than to a subject's menu.
    settings.currentGame = game;
    settings.previousPlanet = Planet();
    // These are static, so values from an earlier load would linger; both are set before GoTo asks
    // for the scene.
    LoadingScreen::bundles = game.bundles;
    LoadingScreen::doesSave = false;
    GoTo(game.levelPath);
  }

  // Index into the settings' planets, which Turn keeps within the list by wrapping round.
  int current_ = 0;
  // Counted from 0, and brought into range by ShowLevels.
  int page_ = 0;
  std::string game_;  ///< the level id of the game whose difficulties are shown
};

// Hands the stars back because Build can keep them off the planets only after Carousel has made
// those.
Ref<Object> Backdrop(Scene& scene) {
  const kit::PlanetColours& colours = kit::kSpaceColours;
  kit::Sky(scene, colours);
  kit::SkyGlow(scene, {16, 8.6}, 16, kit::kCalm.WithAlpha(0.28f));
  const Ref<Object> stars = kit::Stars(scene, 90);
  return stars;
}

// Pictures and names stay empty here; ShowPlanet fills them in from Start and after each turn.
void Carousel(Scene& scene, HomePlanetScreen& screen) {
  screen.carousel = NewObject(scene, "Carousel");
  screen.planet = AddSprite(screen.carousel, "", {16, 10.2}, kPlanetSize);
  screen.planet->SetName("Planet");
  // The planet itself and the button below it both enter the planet. Its neighbours take no taps;
  // the arrows do the turning.
  kit::MakeTappable(screen.planet->object(), {kPlanetSize, kPlanetSize})
      ->OnTap(&screen, &HomePlanetScreen::EnterPlanet);
  screen.previous = AddSprite(screen.carousel, "", {16 - kSidePlanetReach, 10.2}, kSidePlanetSize);
  screen.next = AddSprite(screen.carousel, "", {16 + kSidePlanetReach, 10.2}, kSidePlanetSize);
  screen.previous->SetName("PreviousPlanet");
  screen.next->SetName("NextPlanet");
  for (const Ref<Sprite>& side : {screen.previous, screen.next}) side->SetOpacity(0.6f);
  kit::AddPageArrows(screen.carousel, {16, 10.2}, 13.8f, [&screen](int steps) { screen.Turn(steps); });
  screen.planetName =
      AddLabel(screen.carousel, "", {16, 5.3}, {.size = 13, .colour = kWhite, .box = {12, 2}, .name = "PlanetName"});
  screen.planetSubject =
      AddLabel(screen.carousel, "", {16, 3.9}, {.size = 8, .colour = kit::kCalm, .box = {12, 1.4}, .name = "Subject"});
  kit::Button(screen.carousel, {16, 1.8}, HomeText(kPlanets, kChoose),
              {.size = {9.5, 1.8}, .colour = kit::kGo, .name = "Choose this planet"})
      ->OnTap(&screen, &HomePlanetScreen::EnterPlanet);
}

void LevelList(Scene& scene, HomePlanetScreen& screen) {
  screen.levels = NewObject(scene, "Levels");
  screen.levelsTitle = kit::Sign(screen.levels, {16, 14.2}, {12, 2.2}, "", 11);
  screen.levelCards = NewObject(screen.levels, "Cards", {16, 7.4});
  // ShowLevels tells these arrows the page and the page count each time the list is drawn.
  screen.levelArrows =
      kit::AddPageArrows(screen.levels, {16, 7.4}, 15, [&screen](int pages) { screen.TurnPage(pages); });
  // Hidden until EnterPlanet, so that the scene opens on the carousel alone.
  screen.levels->SetActive(false);
}

void Difficulties(Scene& scene, HomePlanetScreen& screen) {
  screen.difficulties = NewObject(scene, "Difficulties");
  screen.gameTitle = kit::Sign(screen.difficulties, {16, 14.4}, {16, 2.2}, "", 11);
  screen.gameDescription = AddLabel(screen.difficulties, "", {16, 12.2},
                                    {.size = 7, .colour = kWhite, .box = {28, 1.9}, .name = "Description"});
  // The rows are placed from this point: the first stands at y 10.2 and the fifth at 1.4, with the
  // columns at x 8.6 and 23.4.
  screen.difficultyRows = NewObject(screen.difficulties, "Rows", {16, 6.2});
  screen.difficulties->SetActive(false);
}

// One popup serves for every refusal by Play or Unlock: Tell puts in the words and shows it, and
// OK or the back button hides it.
void Notice(Scene& scene, HomePlanetScreen& screen) {
  const kit::Dialog dialog = kit::Popup(scene, "Notice", "", {17, 7.5});
  screen.notice = dialog.root;
  screen.noticeText = AddLabel(dialog.card, "", {0, 0.9}, {.size = 8, .box = {15.4, 3.6}, .name = "NoticeText"});
  // Captures the root by value, since the dialog variable is gone by the time OK is pressed.
  kit::Button(dialog.card, {0, -2.2}, HomeText(kPlanets, kOk), {.size = {5, 1.8}, .colour = kit::kGo, .name = "OK"})
      ->OnTap([notice = dialog.root] { notice->SetActive(false); });
  screen.notice->SetActive(false);
}

// The settings come first, as the screen reads its planets from them. The screen comes before the
// parts, which store themselves in its fields and call it from their buttons.
void Build(Scene& scene) {
  app::StartServices();
  HomeAppSettings::Create();
  const Ref<Object> stars = Backdrop(scene);
  const auto screen = NewObject(scene, "Planets")->Add<HomePlanetScreen>();
  Carousel(scene, *screen);
  // The planets beside the chosen one are faint, so a star behind one would show through it.
  kit::KeepStarsOffTheCards(stars, {screen->planet, screen->previous, screen->next});
  LevelList(scene, *screen);
  Difficulties(scene, *screen);
  Notice(scene, *screen);
  HomeBar(scene, [screen] { screen->Back(); });
  screen->shop = AddHomeShop(scene, AddParentalGate(scene));
  // Gems may have been bought by now, so closing the shop redraws the difficulties if they are
  // showing.
  screen->shop->onClose = [screen] { screen->Refresh(); };
}

// Ties the scene's path to Build, so that GoTo(kHomePlanets) from the home menu or after a game
// leads here.
const SceneEntry kScene(kHomePlanets, Build);

}  // namespace
}  // namespace vorby
