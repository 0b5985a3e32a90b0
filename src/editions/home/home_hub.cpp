// The home edition's subjects: a card for each app that the home edition offers, and for the chosen one its planet,
// what it teaches, the trophies won in it, the rank reached, and the way into its menu.
#include <fmt/format.h>

#include "app/start_up.h"
#include "editions/home/home_bar.h"
#include "editions/home/home_edition.h"
#include "editions/home/home_settings.h"
#include "editions/home/home_text.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/planet_picture.h"
#include "framework/scene_change.h"
#include "hub/pages.h"
#include "service/zavad_save.h"
#include "topics/hosts/launchers.h"

namespace vorby {
namespace {

/// Below the recharge countdown.
constexpr float kCardsY = 11.3f;
constexpr Vec2 kCardSize{6.9, 3.2};
constexpr float kCardPitch = 7.35f;
/// Rating points for each step of rank.
constexpr int kRatingPerRank = 150;
constexpr int kTrophiesWord = 5, kRankWord = 8, kPlayWord = 2;
// The trophies' row keeps clear of the button under it, and is centred under the app's name.
constexpr float kCountsY = -0.65f, kRowX = 3, kTrophiesBesideRankX = -0.8f, kRankX = 8.2f;

/// The apps that the home edition offers, in the app list's order, by their place in it.
std::vector<int> HomeApps() {
  std::vector<int> apps;
  const std::vector<ZavadApp>& all = ZavadSave::save->allAppInfo;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].inHomeVersion) apps.push_back(static_cast<int>(i));
  }
  return apps;
}

class HomeAppHubOrganiser : public Component {
 public:
  std::vector<Ref<GenericMenus>> cards;
  std::vector<int> apps;  ///< each card's app, by its place in the app list
  Ref<Sprite> planet, icon;
  Ref<Label> appName, description, trophyCount, rating;
  Ref<Object> trophies;  ///< the cup, the word and the count
  Ref<Object> rank;      ///< the star, the word and the number, which show only once the child has a rank
  Ref<GenericMenus> open;

  void Start() override { LoadLevelDetails(0); }

  void LoadLevelDetails(int card) {
    if (card < 0 || card >= std::ssize(cards)) card = 0;
    for (int i = 0; i < std::ssize(cards); ++i) {
      cards[i]->SetColour(i == card ? kit::kAttention : kit::kPaper);
      cards[i]->SetToggled(i == card);
    }
    const int index = apps[card];
    ZavadApp& app = ZavadSave::save->allAppInfo[index];
    planet->picture = kit::PlanetPicture(app);
    icon->picture = app.appIcon;
    appName->text = AppText(app.fullAppName);
    description->text = AppText(app.levelDescription);
    open->label->text = HomeText(home_text::kPlanets, kPlayWord, AppText(app.shortName));
    open->OnTap([index] { topics::AppSelection::PickApp(index); });

    int won = 0, all = 0;
    for (const ZavadTrophy& trophy : ZavadSave::save->trophies) {
      if (static_cast<int>(trophy.belongsTo) != app.myTrophyGroup) continue;
      ++all;
      won += trophy.unlocked;
    }
    trophyCount->text = fmt::format("{}/{}", won, all);
    // As any counter, the trophies show from the first one won.
    trophies->SetActive(won > 0);
    // The rank that the home edition keeps for the app makes its level in the app's games.
    const int rank = CurrentEdition().KeptRank(index).value_or(0);
    rating->text = std::to_string(rank);
    this->rank->SetActive(rank > 0);
    // The row stands under the name: the trophies or the rank alone, or the two side by side.
    trophies->SetLocalPosition({rank > 0 ? kTrophiesBesideRankX : kRowX, kCountsY});
    this->rank->SetLocalPosition({won > 0 ? kRankX : kRowX, kCountsY});
    app.rating = rank * kRatingPerRank;
    app.abilityLevel = rank;
  }
};

void Build(Scene& scene) {
  app::StartServices();
  HomeAppSettings::Create();
  kit::Sky(scene, kit::kSpaceColours);
  kit::SkyGlow(scene, {7, 6}, 14, kit::kCalm.WithAlpha(0.25f));
  kit::KeepStarsOffTheCards(kit::Stars(scene, 80));
  // Still planets and a rocket in the night sky, where the subjects and their card leave it open: a rocket between the
  // way back and the counters, which keeps to the top as the subjects do; planets beyond the stage on a wide screen;
  // and one under the card on a tall screen.
  KeepToEdges(kit::Prop(scene, "stock/rocket", {8.4, 13.4}, 2.2f), {0, 1});
  kit::Prop(scene, "art/planets/ringed", {-1.9, 8.6}, 2.6f);
  kit::Prop(scene, "art/planets/moon", {33.9, 5.4}, 2.1f);
  kit::Prop(scene, "art/planets/ice", {25.6, -2.7}, 2.2f);
  HomeBar(scene, [] { GoTo(kHomeMenu); });

  const auto hub = NewObject(scene, "HomeHub")->Add<HomeAppHubOrganiser>();
  hub->apps = HomeApps();
  const int count = std::ssize(hub->apps);
  for (int i = 0; i < count; ++i) {
    const ZavadApp& app = ZavadSave::save->allAppInfo[hub->apps[i]];
    const Vec3 place{16 + (i - (count - 1) / 2.0f) * kCardPitch, kCardsY};
    const Ref<GenericMenus> card = kit::Button(
        hub, place, AppText(app.shortName), {.size = kCardSize, .icon = app.appIcon, .fontSize = 6.6f, .name = app.id});
    KeepToEdges(card, {0, 1});
    card->OnTap(hub, &HomeAppHubOrganiser::LoadLevelDetails, i);
    hub->cards.push_back(card);
  }

  // On a screen taller than the stage the subjects keep to the top, and the card follows them up, growing by only a
  // little, so that what it holds stays together and the night sky shows below it.
  constexpr Vec2 kDetailsSize{28.95f, 7.8f};
  constexpr Vec3 kDetailsPlace{16, 5.1};
  constexpr float kGrowth = 0.3f;
  const Ref<Panel> details = kit::Card(hub, kDetailsPlace, kDetailsSize);
  hub->planet = AddSprite(details, "", {-10, 0.4}, 6);
  hub->icon = AddSprite(details, "", {-7.6, -2.2}, 2.4f);
  hub->appName = AddLabel(details, "", {3, 2.75}, {.size = 10, .box = {19, 1.8}, .name = "AppName"});
  hub->description =
      AddLabel(details, "", {3, 1.05}, {.size = 7, .box = {19, 1.8}, .bold = false, .name = "AppDescription"});
  hub->trophies = NewObject(details, "Trophies", {kRowX, kCountsY});
  AddSprite(hub->trophies, "stock/trophy", {-3.4, 0}, 1.3f);
  AddLabel(hub->trophies, HomeText(home_text::kMenu, kTrophiesWord), {-0.6, 0},
           {.size = 7, .box = {3.8, 1.3}, .align = Align::Left});
  hub->trophyCount = AddLabel(hub->trophies, "", {2.9, 0}, {.size = 8, .box = {3, 1.3}, .name = "TrophyCount"});
  hub->rank = NewObject(details, "Rank", {kRankX, kCountsY});
  AddSprite(hub->rank, "stock/star", {-2.6, 0}, 1.3f);
  AddLabel(hub->rank, HomeText(home_text::kMenu, kRankWord), {0.2, 0},
           {.size = 7, .box = {3.6, 1.3}, .align = Align::Left});
  hub->rating = AddLabel(hub->rank, "", {2, 0}, {.size = 8, .box = {1.6, 1.3}, .name = "Rating"});
  hub->open =
      kit::Button(details, {3, -2.6}, "", {.size = {11, 1.9}, .colour = kit::kGo, .fontSize = 8, .name = "Open"});
  hub::OnPageHeight(details,
                    [details, kDetailsSize, kDetailsPlace, name = hub->appName, open = hub->open](float extra) {
                      const float grown = extra * kGrowth;
                      details->size = kDetailsSize + Vec2{0, grown};
                      details->SetLocalPosition(kDetailsPlace + Vec3{0, extra / 2 - grown / 2, 0});
                      name->SetLocalPosition({3, 2.75f + grown / 2});
                      open->SetLocalPosition({3, -2.6f - grown / 2});
                    });
}

const SceneEntry kScene(kHomeHub, Build);

}  // namespace
}  // namespace vorby
