// The home edition's first menu: Vorby and Yunna at home among the stars, the family's coins, gems and energy, and the
// way to the planets.
#include "app/start_up.h"
#include "editions/home/home_bar.h"
#include "editions/home/home_edition.h"
#include "editions/home/home_settings.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/scene_change.h"

namespace vorby {
namespace {

constexpr float kGround = 3.2f;

void Backdrop(Scene& scene) {
  const kit::PlanetColours& colours = kit::kSpaceColours;
  kit::Sky(scene, colours);
  kit::Stars(scene, 80);
  kit::Glow(scene, {8, 12}, 20, kit::kCalm.WithAlpha(0.3f));
  kit::Prop(scene, "art/planets/home", {26.6, 9.6}, 4.6f, kit::Motion::Bob);
  kit::Prop(scene, "art/planets/ringed", {5, 13.8}, 2.4f, kit::Motion::Bob);
  kit::Hills(scene, 5.2f, colours.middle, {.relief = 1.6f});
  kit::Hills(scene, kGround, colours.near, {.relief = 1.2f, .shift = 9});
  kit::Prop(scene, "art/scenery/crystals", {2.2, 2.4}, 2.2f);
  kit::Prop(scene, "art/scenery/crystals", {30, 3}, 1.6f);
}

void Characters(Scene& scene) {
  const auto vorby = kit::Vorby(scene, {9, kGround - 1}, 4.4f)->Add<Stroller>();
  vorby->left = 3, vorby->right = 14;
  const auto yunna = kit::Yunna(scene, {23, kGround - 1.2f}, 4)->Add<Stroller>();
  yunna->left = 18, yunna->right = 29;
}

void Build(Scene& scene) {
  app::StartServices();
  HomeAppSettings::Create();
  Backdrop(scene);
  Characters(scene);
  const Ref<Object> content = NewObject(scene, "HomeMenu");
  HomeBar(content);
  kit::Sign(content, {16, 12.4}, {13, 2.6}, "Vorby at Home", 12, kit::kPaper);
  kit::Button(content, {16, 8.2}, "Planets",
              {.size = {8, 2.6}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 11})
      ->OnTap([] { GoTo(kHomePlanets); });
}

const SceneEntry kScene(kHomeMenu, Build);

}  // namespace
}  // namespace vorby
