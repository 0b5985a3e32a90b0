// The story menu: the sign-in page, the mode menu, the carousel of planets and each planet's map. The pupil comes
// here from the hub, and the way back at the top left leads back, page by page, to the hub.
#include <fmt/format.h>

#include "editions/legacy/assessment_progress.h"
#include "editions/legacy/assignment_lobby.h"
#include "editions/legacy/collectable_look.h"
#include "editions/legacy/level_card.h"
#include "editions/legacy/level_map.h"
#include "editions/legacy/login_page.h"
#include "editions/legacy/market.h"
#include "editions/legacy/meet_vorby.h"
#include "editions/legacy/planet_carousel.h"
#include "editions/legacy/planets.h"
#include "editions/legacy/profile_page.h"
#include "editions/legacy/progress_panel.h"
#include "editions/legacy/short_assessment.h"
#include "editions/legacy/space_decor.h"
#include "editions/legacy/story_menu_edition.h"
#include "editions/legacy/trophy_room.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/message_box.h"
#include "framework/kit/panels.h"
#include "framework/scene_change.h"
#include "framework/settings/settings_menu.h"
#include "texts/plural.h"
#include "texts/text_reader.h"

namespace vorby::legacy {
namespace {

constexpr float kPageSeconds = 0.25f;
constexpr float kPageDrop = 18;
/// The flight down to the planet at the front of the carousel, and the wipe in its colour that hides the change.
constexpr Vec2 kFlightStart{16, 1}, kFrontPlanet{16, 8};
constexpr float kDescentSeconds = 0.6f, kWipeSeconds = 0.35f;
constexpr float kWipeSize = 44;
constexpr float kShipSize = 1.6f, kShipFarScale = 0.3f;

/// The mode menu's three layouts. The school's own edition has no market, coins or homework list; in a language other
/// than English, whose quiz the story menu has in English alone, it has no assessments either.
enum class ModeLayout { Normal, Student, StudentNoAssessments };

/// Chosen once, as the menu opens: a later change of language opens the menu anew.
ModeLayout LayoutOf(const Saving& save) {
  if (!save.studentVersion) return ModeLayout::Normal;
  return TextReader::getLang() == 0 ? ModeLayout::Student : ModeLayout::StudentNoAssessments;
}

/// The menu's controller: which page is shown, and what the save tells the pupil.
class MenuManager : public Component {
 public:
  ModeLayout layout = ModeLayout::Normal;
  Ref<Object> modePage, planetsPage;
  Ref<PlanetView> carousel;
  Ref<LoginPage> login;
  Ref<Label> playerName, coinsLabel;
  Ref<Sprite> avatar;
  Ref<GenericMenus> back;
  Ref<Market> market;
  Ref<ProfilePage> profile;
  Ref<MeetVorby> meetVorby;
  Ref<AssessmentProgress> impact;
  Ref<GenericMenus> impactButton, assessmentsButton;
  Ref<TrophyRoom> trophies;
  Ref<ShortAssessment> quiz;
  Ref<ProgressPanel> progress;
  Ref<LevelCard> suggestion;
  Ref<AssignmentLobby> lobby;
  Ref<GenericMenus> assignments;
  Ref<Label> unfinished, daysLeft;

  void Start() override {
    Saving& save = *Saving::save;
    save.menu = {
        .loginFailed = [self = Ref<MenuManager>(this)](int id) { self->login->Error(id); },
        .loggedIn = [self = Ref<MenuManager>(this)] { self->login->Passed(); },
        .coinsWon = [self = Ref<MenuManager>(this)](int coins) { self->CoinPop(coins); },
        .achievementRose = [self = Ref<MenuManager>(this)](const Achievement& a) { self->TrophyPop(a.id); },
        .displaysChanged = [self = Ref<MenuManager>(this)] { self->ShowPlayer(); },
        .assignmentSummary = [self = Ref<MenuManager>(this)](
                                 int unfinished,
                                 std::optional<int> daysLeft) { self->ShowAssignments(unfinished, daysLeft); },
    };
    save.onAssignment = 0;
    save.onAssessment = false;
    const bool returning = save.passedLogin;
    if (!returning) save.DoEverythingLocally();
    if (returning && save.studentLogin) save.PostAssignmentLogin();
    // The best of the trophies won in the level just played.
    if (!save.risenAchievements.empty()) TrophyPop(save.risenAchievements.back());
    save.risenAchievements.clear();
    // The school's own edition signs every pupil in, and a pupil signed in is never asked again.
    login->object()->SetActive(layout == ModeLayout::Normal ? !returning : !save.studentLogin && !save.loggedIn);
    login->onDone = [self = Ref<MenuManager>(this)] { self->ShowPlayer(); };
    ShowPlayer();
    if (save.currPlanet >= 0 && save.currLevel >= 0) {
      ShowPage(planetsPage);
      carousel->Face(save.currPlanet);
      OpenPlanet(save.currPlanet)->PlaceAt(save.currLevel);
    }
  }

  /// The results of the short assessment, question by question, once it has been taken.
  void Update() override {
    if (!Saving::save) return;
    impactButton->object()->SetActive(layout != ModeLayout::StudentNoAssessments &&
                                      Saving::save->firstAssessment.assessmentCompleted);
    ShowAssessmentsOpen();
  }

  void OnDestroy() override {
    if (Saving::save) Saving::save->menu = {};
  }

  /// The homework button, once a sign-in has brought the homework, with the number still to do.
  void ShowAssignments(int toDo, std::optional<int> days) {
    assignments->object()->SetActive(layout == ModeLayout::Normal && !Saving::save->allAssignments.empty());
    unfinished->text = std::to_string(toDo);
    unfinished->object()->SetActive(toDo > 0);
    if (!days) {
      daysLeft->text = "";
      return;
    }
    daysLeft->text = DaysLeft(*days);
  }

  /// A taken assessment stays closed while its days run, and both do once the second is taken: taking one again
  /// would write over the answers by which the pupil's progress is measured. A tap on the closed button says why.
  void ShowAssessmentsOpen() {
    const Saving& save = *Saving::save;
    const Assessment& first = save.firstAssessment;
    std::string closedFor;
    if (save.secondAssessment.assessmentCompleted) {
      closedFor = Said(Say::BothAssessmentsTaken);
    } else if (first.assessmentCompleted && !(first.endDate < DateTime::Now())) {
      closedFor = DaysLeft(first.endDate.DaysSince(DateTime::Today()));
    }
    if (closedFor == assessmentsClosedFor_) return;
    assessmentsClosedFor_ = closedFor;
    closedFor.empty() ? assessmentsButton->EnableButton() : assessmentsButton->DisableButton(closedFor);
  }

  void ShowPlayer() {
    const Saving& save = *Saving::save;
    playerName->text = save.username;
    coinsLabel->text = std::to_string(save.coins);
    if (const Collectable* chosen = save.ChosenAvatar()) avatar->picture = chosen->picture;
  }

  /// The day's coins, once the sign-in page is out of the way. The school's own edition has none to show.
  void CoinPop(int coins) {
    if (layout != ModeLayout::Normal) return;
    if (login->object()->activeSelf()) {
      login->onDone = [self = Ref<MenuManager>(this), coins] {
        self->ShowPlayer();
        self->CoinPop(coins);
      };
      return;
    }
    PlayOneShot("audio/effects/coin");
    kit::ShowMessageBox(this,
                        {.name = "CoinPopup", .title = WordOf(Word::DailyCoins), .message = Said(Say::CoinsWon, coins)},
                        {{"OK", kit::kGo}});
  }

  void TrophyPop(const std::string& id) {
    for (const Achievement& trophy : Saving::save->achievements) {
      if (trophy.id != id) continue;
      PlayOneShot("audio/effects/level-up");
      kit::ShowMessageBox(this,
                          {.name = "TrophyPopup",
                           .title = MenuText(MenuWord::AchievementUnlocked),
                           .message = trophy.name + "\n" + trophy.description},
                          {{"OK", kit::kGo, {}, TrophyPicture(trophy.unlocked)}});
    }
  }

  void ShowPage(Ref<Object> page) {
    for (const Ref<Object>& each : {modePage, planetsPage}) each->SetActive(each == page);
    StartRoutine(Tween(
        kPageSeconds,
        [page](float share) {
          page->SetLocalPosition({0, kPageDrop * (1 - share)});
        },
        Ease::Out));
  }

  /// The pupil's ship flies down to the planet at the front, which then fills the screen in its own colour while its
  /// map opens underneath.
  Routine ToPlanet(int planet) {
    if (flying_) co_return;
    flying_ = true;
    const Ref<Object> flight = kit::Overlay(object(), "ToPlanet", Layer::Popup, 0);
    const Collectable* chosen = Saving::save->ChosenShip();
    const Ref<Object> ship =
        AddSprite(flight, chosen ? LookOf(*chosen) : Picture("art/characters/ship"), kFlightStart, kShipSize)->object();
    const Colour colour = kPlanetLooks[planet].colours.accent;
    const Ref<Panel> wipe = AddOval(flight, kFrontPlanet, {}, colour);
    PlayOneShot("audio/effects/whoosh");
    co_await Tween(
        kDescentSeconds,
        [ship](float share) {
          ship->SetLocalPosition(Lerp(kFlightStart, kFrontPlanet, share));
          ship->SetLocalScale(Lerp(1.f, kShipFarScale, share));
        },
        Ease::In);
    co_await Tween(
        kWipeSeconds,
        [wipe](float share) {
          wipe->size = Vec2{kWipeSize, kWipeSize} * share;
        },
        Ease::In);
    ship->SetActive(false);
    OpenPlanet(planet);
    co_await Tween(
        kWipeSeconds, [wipe, colour](float share) { wipe->colour = colour.WithAlpha(1 - share); }, Ease::Out);
    Destroy(flight);
    flying_ = false;
  }

  Ref<LevelMap> OpenPlanet(int planet) {
    planetsPage->SetActive(false);
    map_ = AddLevelMap(object(), planet, yearScreenShown_[planet]);
    yearScreenShown_[planet] = true;
    map_->onClose = [self = Ref<MenuManager>(this)] { self->ClosePlanet(); };
    return map_;
  }

  void ClosePlanet() {
    if (map_) Destroy(map_->object());
    map_ = nullptr;
    ShowPage(planetsPage);
  }

  /// A card of the first level not yet passed, planet by planet.
  void Suggest() {
    std::vector<std::string> worlds(kPlanetNames.begin(), kPlanetNames.end());
    const Level* level = SuggestedLevel(Saving::save->levels, worlds, Saving::save->buildYear);
    if (!level) return;
    const int planet = static_cast<int>(PlanetOf(level->id).value_or(PlanetId::Rurore));
    suggestion->Open({5.4, 3.1}, *level, "", planet, [path = level->levelPath] {
      Saving::save->SetCurrLevel(-1, -1);
      LoadingScreen::doesSave = false;
      GoTo(path);
    });
  }

  void Back() {
    if (map_) return map_->ClosePlanet();
    if (planetsPage->activeSelf()) return ShowPage(modePage);
    LeaveStoryMenu();
  }

 private:
  static std::string DaysLeft(int days) {
    const bool one = PluralOf(TextReader::getLang(), days) == Plural::One;
    return one ? Said(Say::DayLeft, days) : Replace(WordOf(Word::DaysLeft), "#", std::to_string(days));
  }

  std::string assessmentsClosedFor_;
  Ref<LevelMap> map_;
  /// The planets whose maps have opened since the menu did, on the continent of the build's year.
  std::array<bool, kPlanetCount> yearScreenShown_{};
  bool flying_ = false;
};

void Backdrop(Scene& scene) {
  const kit::PlanetColours& colours = kit::kSpaceColours;
  kit::Sky(scene, colours);
  kit::SkyGlow(scene, {16, 9}, 22, kit::kCalm.WithAlpha(0.18f));
  kit::KeepStarsOffTheCards(kit::Stars(scene, 90));
  // Low enough that its tail keeps clear of the pupil's pill as it bobs.
  kit::Prop(scene, "stock/comet", {3.6, 13.4}, 1.6f, kit::Motion::Bob);
  kit::Prop(scene, "stock/satellite", {29, 13.6}, 1.4f, kit::Motion::Bob);
}

/// It is put away while the sign-in card is up, where none of it can be used.
Ref<Object> TopBar(Ref<MenuManager> menu) {
  // The way back and the pupil keep to the screen's top left corner, the coins and the settings to its right. The
  // pills keep to the top by themselves.
  constexpr Vec2 kToLeft{-1, 0}, kToRight{1, 0}, kToTopLeft{-1, 1}, kToTopRight{1, 1};
  const Ref<Object> bar = NewObject(menu, "TopBar");
  menu->back = KeepToEdges(kit::BackButton(bar), kToTopLeft);
  menu->back->OnTap(menu, &MenuManager::Back);
  const Ref<Panel> player = KeepToEdges(kit::Pill(bar, {8.6, 16.7}, {8.6, 1.7}), kToLeft);
  menu->avatar = AddSprite(player, "art/characters/vorby", {-3.5, 0}, 1.4f);
  menu->playerName =
      AddLabel(player, "", {0.6, 0}, {.size = 7.5, .colour = kWhite, .box = {6.4, 1.4}, .name = "PlayerName"});
  menu->coinsLabel = kit::Counter(bar, {24.4, 16.7}, 5, "art/ui/coin", "", "Coins");
  KeepToEdges(menu->coinsLabel->parent(), kToRight);
  KeepToEdges(kit::SettingsButton(bar, {30.5, 16.7}, {.account = false}), kToTopRight);
  return bar;
}

Ref<Object> ModePage(Ref<MenuManager> menu) {
  const Ref<Object> page = NewObject(menu, "ModeMenu");
  kit::Sign(page, {16, 13.2}, {12, 2.4}, WordOf(Word::GameMode), 12, kit::kPaper);
  kit::Vorby(page, {4.6, 2.2}, 5, {.clock = Clock::Real});
  kit::Yunna(page, {27.4, 2.2}, 4.6f, {.facing = kit::Facing::Left, .clock = Clock::Real});
  kit::Prop(page, "art/characters/ship-with-vorby", {16, 8.1}, 3.2f, kit::Motion::Bob);
  kit::Button(
      page, {4.6, 8.4}, Said(Say::MeetVorby),
      {.size = {6.8, 1.9}, .colour = kit::kOrange, .icon = "art/ui/person", .fontSize = 8, .name = "Meet Vorby"})
      ->OnTap([menu] { menu->meetVorby->Open(); });
  menu->impactButton = kit::Button(
      page, {27.4, 8.4}, WordOf(Word::Impact),
      {.size = {6.8, 1.9}, .colour = kit::kAttention, .icon = "art/ui/star", .fontSize = 8, .name = "Impact"});
  menu->impactButton->OnTap([menu] { menu->impact->Open(); });
  kit::Button(page, {11.6, 5.6}, WordOf(Word::SoloPlay),
              {.size = {8.4, 3}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 11, .name = "Solo Play"})
      ->OnTap([menu] { menu->ShowPage(menu->planetsPage); });
  menu->assessmentsButton = kit::Button(
      page, {20.6, 5.6}, WordOf(Word::Assessments),
      {.size = {8.4, 3}, .colour = kit::kCalm, .icon = "art/ui/book", .fontSize = 11, .name = "Assessments"});
  menu->assessmentsButton->OnTap([menu] { menu->quiz->Open(); });
  menu->assignments = kit::Button(
      page, {5.6, 11.4}, WordOf(Word::Assignments),
      {.size = {7.4, 2.3}, .colour = kit::kAttention, .icon = "art/ui/book", .fontSize = 9, .name = "Assignments"});
  menu->assignments->OnTap([menu] { menu->lobby->Open(); });
  menu->unfinished = kit::Sign(menu->assignments, {4.1, 1.2}, {1.3, 1.3}, "", 7, kit::kStop);
  menu->unfinished->object()->SetName("Unfinished");
  menu->assignments->object()->SetActive(false);
  menu->daysLeft = AddLabel(page, "", {20.6, 7.9}, {.size = 6, .colour = kWhite, .box = {9, 1.2}, .name = "DaysLeft"});
  kit::Button(page, {9.6, 2.2}, WordOf(Word::Market),
              {.size = {5.8, 2.1}, .colour = kit::kAttention, .icon = "art/ui/coin", .fontSize = 9, .name = "Market"})
      ->OnTap([menu] { menu->market->Open(); });
  kit::Button(page, {16, 2.2}, WordOf(Word::Trophies),
              {.size = {5.8, 2.1}, .colour = kit::kOrange, .icon = "art/ui/star", .fontSize = 9, .name = "Trophies"})
      ->OnTap([menu] { menu->trophies->Open(menu->carousel->planetno()); });
  kit::Button(page, {22.4, 2.2}, WordOf(Word::Profile),
              {.size = {5.8, 2.1}, .colour = kit::kCalm, .icon = "art/ui/person", .fontSize = 9, .name = "Profile"})
      ->OnTap([menu] { menu->profile->Open(); });
  return page;
}

/// What the school's own edition leaves out, and where what is left then stands.
void StudentLayout(Ref<MenuManager> menu) {
  const Ref<Object> page = menu->modePage;
  for (const char* hidden : {"Market", "Assignments"}) page->Child(hidden)->SetActive(false);
  menu->coinsLabel->parent()->SetActive(false);
  menu->profile->StudentLayout();
  // The row below keeps its trophies and profile, side by side in the middle.
  page->Child("Trophies")->SetLocalPosition({12.8, 2.2});
  page->Child("Profile")->SetLocalPosition({19.2, 2.2});
  if (menu->layout == ModeLayout::StudentNoAssessments) {
    menu->assessmentsButton->object()->SetActive(false);
    menu->impactButton->object()->SetActive(false);
    menu->daysLeft->object()->SetActive(false);
    page->Child("Solo Play")->SetLocalPosition({16, 5.6});
  }
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("AppMenuText");
  Saving::Create();
  Backdrop(scene);
  const Ref<Object> root = NewObject(scene, "StoryMenu");
  root->SetLayer(Layer::Menu);
  const Ref<MenuManager> menu = root->Add<MenuManager>();
  menu->modePage = ModePage(menu);
  menu->planetsPage = NewObject(menu, "Planets");
  AddSpaceDecor(menu->planetsPage, {16, 9.6});
  menu->carousel = menu->planetsPage->Add<PlanetView>();
  menu->carousel->Build();
  menu->carousel->onOpen = [menu](int planet) { menu->StartRoutine(menu->ToPlanet(planet)); };
  menu->suggestion = menu->planetsPage->Add<LevelCard>();
  kit::Button(
      menu->planetsPage, {5.4, 3.1}, WordOf(Word::Suggested),
      {.size = {6.4, 2.4}, .colour = kit::kAttention, .icon = "art/ui/star", .fontSize = 9, .name = "Suggested"})
      ->OnTap([menu] { menu->Suggest(); });
  menu->planetsPage->SetActive(false);
  const Ref<Object> topBar = TopBar(menu);
  menu->market = AddMarket(root);
  menu->meetVorby = AddMeetVorby(root);
  menu->trophies = AddTrophyRoom(root);
  menu->quiz = AddShortAssessment(root);
  menu->impact = AddAssessmentProgress(root);
  menu->quiz->showProgress = [menu] { menu->impact->Open(); };
  menu->lobby = AddAssignmentLobby(root);
  menu->lobby->play = [](const Assignment& assignment, const Level& level) {
    Saving::save->onAssignment = assignment.id;
    Saving::save->SetCurrLevel(-1, -1);
    LoadingScreen::doesSave = false;
    GoTo(level.levelPath);
  };
  menu->quiz->play = [](const Level& level) {
    Saving::save->SetCurrLevel(-1, -1);
    LoadingScreen::doesSave = false;
    GoTo(level.levelPath);
  };
  // Another language shows the whole menu again in it, with the save's texts read anew.
  menu->profile = AddProfilePage(
      root,
      [] {
        Saving::save->ParseInfo();
        GoTo(kStoryMenu);
      },
      [menu] { menu->progress->Open(); });
  menu->progress = AddProgressPanel(root);
  menu->layout = LayoutOf(*Saving::save);
  menu->login = AddLoginPage(root, menu->layout != ModeLayout::Normal);
  menu->login->behind = {menu->modePage, topBar};
  if (menu->layout != ModeLayout::Normal) StudentLayout(menu);
  menu->login->onBack = [menu] { menu->Back(); };
}

const SceneEntry kScene(kStoryMenu, Build);

}  // namespace
}  // namespace vorby::legacy
