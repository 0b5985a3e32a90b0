// The home edition's first menu: Vorby and Yunna at home among the stars, the family's coins, gems and energy, and the
// way to the planets.
#include "app/start_up.h"
#include "editions/home/grown_ups.h"
#include "editions/home/home_bar.h"
#include "editions/home/home_edition.h"
#include "editions/home/home_service.h"
#include "editions/home/home_settings.h"
#include "editions/home/home_shop.h"
#include "editions/home/home_text.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/scene_change.h"
#include "framework/widgets/parental_gate.h"
#include "hub/alerts.h"
#include "hub/pages.h"
#include "hub/pet_page.h"
#include "hub/trophies/trophy_hub.h"

namespace vorby {
namespace {

constexpr float kGround = 3.2f;
/// The row of buttons, clear of Vorby and Yunna as they stroll, each wide enough for its word on one line in every
/// language.
constexpr float kRowY = 7.1f;
constexpr Vec2 kRowButton{7.2, 2};
constexpr float kRowPitch = 7.8f;

using namespace home_text;

void Backdrop(Scene& scene) {
  const kit::PlanetColours& colours = kit::kSpaceColours;
  kit::Sky(scene, colours);
  kit::SkyGlow(scene, {8, 12}, 20, kit::kCalm.WithAlpha(0.3f));
  kit::KeepStarsOffTheCards(kit::Stars(scene, 80));
  kit::Prop(scene, "art/planets/home", {27.4, 8.4}, 4.2f, kit::Motion::Bob);
  kit::Prop(scene, "art/planets/ringed", {5, 13.8}, 2.4f, kit::Motion::Bob);
  kit::Hills(scene, 5.2f, colours.middle, {.relief = 1.6f});
  kit::Hills(scene, kGround, colours.near, {.relief = 1.2f, .shift = 9});
  // Between the two strollers' walks: the corner below is the grown-ups' key's.
  kit::Prop(scene, "art/scenery/crystals", {16, 2.3}, 1.5f);
  kit::Prop(scene, "art/scenery/crystals", {30, 3}, 1.6f);
}

void Characters(Scene& scene) {
  // Small enough that the leaf and the star stay under the row of buttons.
  constexpr float kVorbyHeight = 3.6f, kYunnaHeight = 3.5f;
  const auto vorby = kit::Vorby(scene, {9, kGround - 1}, kVorbyHeight)->Add<Stroller>();
  vorby->left = 3, vorby->right = 14;
  const auto yunna = kit::Yunna(scene, {23, kGround - 1.2f}, kYunnaHeight)->Add<Stroller>();
  yunna->left = 18, yunna->right = 29;
}

/// The shop's button in the row; the shop itself opens over the whole menu.
void ShopButton(Ref<Node> parent, Ref<ParentalGate> gate) {
  const Ref<HomeShop> shop = AddHomeShop(parent, gate);
  kit::Button(parent, {16, kRowY}, HomeText(kMenu, 4),
              {.size = kRowButton, .colour = kit::kAttention, .icon = "art/ui/coin", .fontSize = 9, .name = "Shop"})
      ->OnTap(shop, &HomeShop::OpenShop);
}

/// A page over the whole menu, which uses stage positions, with the way back at the top right.
Ref<Object> MenuPage(Ref<Node> parent, std::string name, std::string title) {
  const Ref<Object> page = kit::Overlay(parent, std::move(name), Layer::Popup, 0.92f);
  KeepToEdges(
      kit::Sign(page, {16, 16.7}, {11, 1.9}, std::move(title), 10, kit::kPaper)->GetInParents<Panel>()->object(),
      {0, 1});
  const Ref<GenericMenus> close = kit::IconButton(page, {30.6, 16.7}, "Close", "close");
  KeepToEdges(close, {1, 1})->OnTap([page] { page->SetActive(false); });
  page->SetActive(false);
  return page;
}

/// The trophies won on this device, by subject, in the school's cabinet.
void TrophiesPage(Ref<Node> parent, Vec3 buttonPlace) {
  const Ref<Object> page = MenuPage(parent, "TrophiesMenu", HomeText(kMenu, 5));
  // With no tabs below, the cabinet reaches down to near the screen's foot, and on a taller screen further still.
  constexpr float kBelowPage = hub::kPageArea.min.y - 0.5f;
  const Ref<hub::TrophyHub> cabinet = NewObject(page, "Cabinet", {0, -kBelowPage / 2})->Add<hub::TrophyHub>();
  hub::OnPageHeight(cabinet, [cabinet](float extra) { cabinet->SetExtraHeight(extra + kBelowPage); });
  kit::Button(parent, buttonPlace, HomeText(kMenu, 5),
              {.size = kRowButton, .colour = kit::kPaper, .icon = "stock/trophy", .fontSize = 8, .name = "Trophies"})
      ->OnTap([page, cabinet] {
        hub::RememberTrophiesSeen();
        page->SetActive(true);
        cabinet->OpenHub();
      });
}

/// The family's own pet: how it is, and the way into its room. It is drawn afresh at each opening.
void PetPage(Ref<Node> parent, Vec3 buttonPlace) {
  const Ref<Object> page = MenuPage(parent, "YourPet", HomeText(kMenu, 7));
  kit::Button(
      parent, buttonPlace, HomeText(kMenu, 3),
      {.size = kRowButton, .colour = kit::kPaper, .icon = "art/characters/vorby", .fontSize = 8, .name = "Your pet"})
      ->OnTap([page] {
        if (const Ref<Object> old = page->FindChild("PetView")) DestroyNow(old);
        hub::AddPetPanel(NewObject(page, "PetView"));
        page->SetActive(true);
      });
}

void Build(Scene& scene) {
  app::StartServices();
  HomeAppSettings::Create();
  NewObject(scene, "Downloads")->Add<HomeDownloads>();
  Backdrop(scene);
  Characters(scene);
  const Ref<Object> content = NewObject(scene, "HomeMenu");
  HomeBar(content);
  kit::Sign(content, {16, 13.2}, {13, 2.6}, HomeText(kMenu, 0), 12, kit::kPaper);
  kit::Button(content, {11.6, 9.9}, HomeText(kMenu, 1),
              {.size = {8, 2.6}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 11, .name = "Planets"})
      ->OnTap([] { GoTo(kHomePlanets); });
  kit::Button(content, {20.4, 9.9}, HomeText(kMenu, 2),
              {.size = {8, 2.6}, .colour = kit::kCalm, .icon = "stock/books", .fontSize = 11, .name = "Subjects"})
      ->OnTap([] { GoTo(kHomeHub); });
  const Ref<ParentalGate> gate = AddParentalGate(content);
  PetPage(content, {16 - kRowPitch, kRowY});
  ShopButton(content, gate);
  TrophiesPage(content, {16 + kRowPitch, kRowY});
  GrownUpsCorner(content, {4.4, 1.3}, gate);
}

const SceneEntry kScene(kHomeMenu, Build);

}  // namespace
}  // namespace vorby
