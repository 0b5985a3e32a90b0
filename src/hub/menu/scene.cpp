/*
 * Builds the scene of an app's menu, "App/Menu". `Build` puts the launcher and the menu's
 * controller on the camera, reads the app's settings, and adds only the pages that the edition,
 * the app and the existing scenes allow. Each page enters `menu->pages` through `NewPage` and
 * starts hidden. The order matters: the settings come before the pages that read them, and the
 * home page comes after the others, because its tiles depend on which of them exist.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/edition.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/kit/whole_scenery.h"
#include "hub/maps/ship.h"
#include "hub/menu/home_page.h"
#include "hub/menu/learn_picker.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/hosts/launchers.h"

namespace vorby::menu {
namespace {

using Purpose = GenericSelectedTopics::Purpose;
using topics::SpellingLoadLevel;

// Enters the page in the menu's map at once, so `Has` is true from here on, even while the page is
// still empty. It stays inactive until `ZavadMainMenus::Show` picks it.
Ref<Object> NewPage(Scene& scene, Ref<ZavadMainMenus> menu, Page which, std::string name) {
  const Ref<Object> page = menu->pages[which] = NewObject(scene, std::move(name));
  page->SetLayer(Layer::Hud);
  page->SetActive(false);
  return page;
}

/// A page over the dimmed planet, with a heading and a way back. The page is named after the English heading; `shown`,
/// where it is given, is the heading in the pupil's language.
Ref<Object> InnerPage(Scene& scene, Ref<ZavadMainMenus> menu, Page which, std::string heading, Page back = Page::Home,
                      std::string shown = "") {
  const Ref<Object> page = NewPage(scene, menu, which, heading + " Page");
  AddPanel(page, kStageCentre, kFullestScreen.size(), kit::kSpaceDark.WithAlpha(0.62f));
  kit::Heading(page, shown.empty() ? AppText(heading) : shown);
  KeepToEdges(kit::BackButton(page), {-1, 0})->OnTap(menu, &ZavadMainMenus::Open, back);
  return page;
}

void AddPracticePage(Scene& scene, Ref<ZavadMainMenus> menu, const ZavadApp& app) {
  const auto list = InnerPage(scene, menu, Page::Practice, app.shortName + " Practice", Page::Home,
                              AppText("{} Practice", AppText(app.shortName)))
                        ->Add<GenericSelectedTopics>();
  list->Setup(Purpose::Practice, Call(menu->Get<SpellingLoadLevel>(), &SpellingLoadLevel::PracticeGame));
}

void AddLearnPage(Scene& scene, Ref<ZavadMainMenus> menu, const ZavadApp& app) {
  const Ref<Object> page = InnerPage(scene, menu, Page::Learn, "Learn " + app.shortName, Page::Home,
                                     AppText("Learn {}", AppText(app.shortName)));
  const std::function<void()> play =
      Call(menu->Get<SpellingLoadLevel>(), &SpellingLoadLevel::LearnGame, menu->currentAppSettings.learnGame);
  std::vector<LearnTile> tiles = LearnTilesOfApp(app.id);
  if (tiles.empty()) return page->Add<GenericSelectedTopics>()->Setup(Purpose::Learn, play);
  page->Add<LearnPicker>()->Setup(std::move(tiles), play);
}

void AddStoryPage(Scene& scene, Ref<ZavadMainMenus> menu) {
  const zavadSettings& settings = menu->currentAppSettings;
  const Ref<Object> page = NewPage(scene, menu, Page::Story, "Story Page");
  const maps::StoryOptions options{.kind = settings.map,
                                   .easyGame = settings.easyGame,
                                   .learnGame = settings.learnGame,
                                   .leave = Call(menu, &ZavadMainMenus::Open, Page::Home)};
  if (maps::BuildStoryPage(page, options)) return;
  // The page was entered in the map before it was known to have content. Left there it would be a
  // destroyed object that `Show` still switches, and the home page would offer a story tile for
  // it.
  menu->pages.erase(Page::Story);
  DestroyNow(page);
}

void AddDuelPages(Scene& scene, Ref<ZavadMainMenus> menu, const ZavadApp& app) {
  InnerPage(scene, menu, Page::Duels, AppText("{} Challenges", AppText(app.shortName)));
  InnerPage(scene, menu, Page::DuelResults, "Results", Page::Duels);
  InnerPage(scene, menu, Page::DuelClasses, "Choose your opponent", Page::Duels);
  // The way back runs from the topics to the opponents, then to the challenges and home.
  menu->duelTopics = InnerPage(scene, menu, Page::DuelTopics, "Choose the duel's topics", Page::DuelClasses)
                         ->Add<GenericSelectedTopics>();
  menu->duelTopics->Setup(Purpose::Duel, Call(menu, &ZavadMainMenus::StartDuelWithSelectedTopics));
  menu->duelManager = Instantiate(kDuelsTemplate, scene);
}

/// A round-ended band of space with the ship in it. While it is shown nothing can be touched.
Ref<Object> Transition(Scene& scene) {
  // The cover takes the touches and stays where it is, while only the band inside it moves. So the
  // whole stage is closed for the length of the sweep, not just the part behind the band.
  const Ref<Object> cover = NewObject(scene, "Transition");
  cover->SetLayer(Layer::Top);
  cover->SetActive(false);
  AddBox(cover, kFullestScreen.size(), kStageCentre);
  const Ref<Object> band = NewObject(cover, "Band");
  // Two units wider than the dark panel over it, which leaves an edge of 1 on each side.
  AddPanel(band, kStageCentre, {50, 24}, kit::kAttention, 12);
  AddPanel(band, kStageCentre, {48, 24}, kit::kSpaceDark, 12)->bottomColour = kit::kSpaceLight;
  kit::Stars(band, 30);
  maps::SetupShip(band, kStageCentre, 5)->SetAngle(15);
  // Returns the band and not the cover: `ZavadMainMenus::Change` moves the band and switches its
  // parent on and off.
  return band;
}

void Build(Scene& scene) {
  const ZavadApp& app = ZavadSave::Create()->CurrentApp();
  // The pages' buttons and the home page's tiles fetch the launcher from the camera, so it has to
  // be added before them.
  scene.camera()->Add<SpellingLoadLevel>();
  scene.camera()->Add<RedrawOnLanguage>();
  const auto menu = ZavadMainMenus::instance = scene.camera()->Add<ZavadMainMenus>();
  menu->currentAppSettings = SettingsOfApp(app.id);
  kit::KeepSceneryWhole(kit::PlaceOn(scene, app.planetName));

  const bool hasTopics = topics::GenericGetZavadText::Current()->subject() && SceneExists(app.gamePath);
  const Edition& edition = CurrentEdition();
  if (hasTopics) AddPracticePage(scene, menu, app);
  if (SceneExists(menu->currentAppSettings.learnGame)) AddLearnPage(scene, menu, app);
  // An app with no map gets no story page; if it has an easy game, the home page can offer that as
  // its story tile instead.
  if (edition.Has(Feature::StoryMaps) && app.storyMode && menu->currentAppSettings.map != maps::MapKind::None) {
    AddStoryPage(scene, menu);
  }
  if (edition.Has(Feature::Duels) && hasTopics && TemplateExists(kDuelsTemplate)) AddDuelPages(scene, menu, app);
  BuildHomePage(NewPage(scene, menu, Page::Home, "Home Page"), menu);
  menu->transition = Transition(scene);
}

const SceneEntry kScene("App/Menu", Build);

}  // namespace
}  // namespace vorby::menu
