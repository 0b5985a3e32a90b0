// The hub: the first thing that a pupil sees after signing in.
#include "app/destinations.h"
#include "app/login.h"
#include "app/start_up.h"
#include "engine/render/screen.h"
#include "framework/effects/decorations.h"
#include "framework/kit/backdrops.h"
#include "hub/organiser.h"
#include "hub/top_bar.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

void Backdrop(Scene& scene) {
  const kit::PlanetColours& colours = kit::kSpaceColours;
  kit::Sky(scene, colours);
  const Ref<Sprite> nebula = kit::SkyGlow(scene, {9, 12}, 22, kWhite);
  // Both colours are a quarter opaque, so the glow only tints the sky behind it.
  nebula->Add<ChangeTheColour>()->colours = {Hex(0xFF8FB8).WithAlpha(0.25f), Hex(0x45BCF5).WithAlpha(0.25f)};

  kit::Stars(scene, 80, kit::kBelowHeading);

  // The higher, farther row is laid first and the lower, nearer one after it, shifted so that
  // their crests do not line up.
  kit::Hills(scene, 4.6f, colours.middle, {.relief = 1.7f});
  kit::Hills(scene, 2.4f, colours.near, {.relief = 1.4f, .shift = 12});
  const auto planet = NewObject(scene, "FarPlanet", {15.4, 16.6})->Add<RandomPlanetSpawner>();
  planet->SetLayer(Layer::Backdrop);
  for (const char* picture : {"art/planets/ringed", "art/planets/candy", "art/planets/ice"}) {
    planet->planets.push_back(AsTemplate(AddSprite(planet, picture, {}, 1.9f))->object());
  }
  kit::KeepMoving(planet, kit::Motion::Bob);
  // It floats in the bar's row, above the pages, on any screen.
  KeepToEdges(planet, {0, 1});
}

void Build(Scene& scene) {
  // Comes before anything is built: RequestPopup::Create ties its Cancel button to
  // ZavadSave::save, and the top bar reads that object in every update.
  app::StartServices();
  Backdrop(scene);

  const Ref<Object> content = NewObject(scene, "HubContent");
  content->SetLayer(Layer::Hud);
  content->Add<RedrawOnLanguage>();
  TopBar(content);
  // The object's name matters, because notices are addressed by it: PinInputScreen::CloseBox tells
  // notices::kHub. The pin box and the pop-up are handed over only after the organiser has been
  // added, so it cannot use them while it is being constructed.
  const auto hub = NewObject(content, notices::kHub)->Add<HubOrganiser>();
  hub->pinBox = PinInputScreen::Create(content);
  hub->popup = RequestPopup::Create(content);

  app::LoginScreen(scene, content);
  // Each extra gets an object of its own to build in.
  for (const Extra& extra : ExtrasAt(Extra::Spot::Scene)) extra.build(NewObject(scene, "Extra"));
}

const SceneEntry kScene(app::kHub, Build);

}  // namespace
}  // namespace vorby::hub
