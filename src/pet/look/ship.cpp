#include "pet/look/ship.h"

#include "engine/render/particles.h"
#include "framework/effects/animation_switches.h"
#include "pet/look/zura_vorby.h"

namespace vorby::pet {
namespace {

using CosmeticStorage::FindOrDefault;

// Places on a ship, as shares of its height. All ships are drawn round the same cockpit and exhaust.
constexpr Vec2 kPilotsEyes{0.01, 0.14};
constexpr float kPilotHeight = 0.62f;
constexpr Vec2 kMainExhaust{-0.68, -0.16};
constexpr Vec2 kSideExhausts[] = {{-0.6, 0.07}, {-0.6, -0.4}};

constexpr float kMainTrailSeconds = 2, kSideTrailSeconds = 1.5f;
constexpr float kOpaqueShareOfLife = 0.7f;

/// The colours spread evenly over a particle's life, fading out at its end.
std::vector<Colour> OverLife(const std::vector<Colour>& colours) {
  constexpr int kSteps = 20;
  std::vector<Colour> steps;
  for (int step = 0; step <= kSteps; ++step) {
    const float life = static_cast<float>(step) / kSteps, place = life * (colours.size() - 1);
    const Colour colour = Lerp(colours[std::floor(place)], colours[std::ceil(place)], place - std::floor(place));
    steps.push_back(colour.WithAlpha(InverseLerp(1, kOpaqueShareOfLife, life)));
  }
  return steps;
}

/// Lets a trail stream while the screen is in use or its ship flies, and rest with the scenery when the ship only
/// waits: a ship idling on a map nobody touches is not drawn at sixty frames a second for ever.
class TrailEmitter : public Component {
 public:
  void Update() override {
    const Vec3 now = position();
    const bool flying = now != last_;
    last_ = now;
    if (const auto particles = Get<Particles>())
      particles->emitting = !AnimationsOff() && (flying || !SceneryResting());
  }

 private:
  Vec3 last_;
};

Ref<Particles> AddTrail(Ref<Node> ship, Vec2 exhaust, float height, const CurrentCustomisation& outfit) {
  const Ref<Object> exhaustAt = NewObject(ship, "Trail", exhaust * height);
  const auto trail = exhaustAt->Add<Particles>();
  exhaustAt->Add<TrailEmitter>();
  trail->emitting = !AnimationsOff();
  trail->picture = FindOrDefault(outfit.trailId, CosmeticType::Trail).sprite();
  trail->overLife = OverLife(TrailColours(outfit.trailColourId));
  trail->perSecond = 5;
  trail->lifetime = {kMainTrailSeconds, kMainTrailSeconds};
  trail->direction = {165, 195};
  trail->speed = {0.45f * height, 0.55f * height};
  trail->size = {0.16f * height, 0.26f * height};
  trail->spin = {-60, 60};
  trail->inWorld = false;
  trail->clock = Clock::Real;
  return trail;
}

}  // namespace

Picture ShipPicture(const Cosmetic& ship, std::string_view shipColourId) {
  const uint32_t colour = FindOrDefault(shipColourId, CosmeticType::ShipColour).colours.at(0);
  return ship.sprite().Recoloured(BodyColours(colour, colour));
}

std::vector<Colour> TrailColours(std::string_view trailColourId) {
  const Cosmetic* chosen = CosmeticStorage::FindCosmetic(trailColourId, CosmeticType::TrailColour);
  return chosen ? chosen->Colours() : std::vector{kDefaultTrailColour};
}

Ref<Object> DressedShip(Ref<Node> parent, Vec3 centre, float height, const ZuraStats& pet) {
  const CurrentCustomisation& outfit = pet.customisation;
  const Cosmetic& model = FindOrDefault(outfit.shipId, CosmeticType::Ship);
  const Ref<Object> ship = NewObject(parent, "Ship", centre);
  AddTrail(ship, kMainExhaust, height, outfit);
  if (model.Is("three exhausts")) {
    for (const Vec2 exhaust : kSideExhausts) {
      const Ref<Particles> trail = AddTrail(ship, exhaust, height, outfit);
      trail->lifetime = {kSideTrailSeconds, kSideTrailSeconds};
      trail->size = {trail->size.least / 2, trail->size.most / 2};
    }
  }
  const Ref<ZuraVorby> pilot = DressedPet(ship, {}, kPilotHeight * height, pet);
  pilot->SetName("Pilot");
  pilot->SetLocalPosition(kPilotsEyes * height - Vec2{0, pilot->eyeLevel()});
  AddSprite(ship, ShipPicture(model, outfit.shipColourId), {}, height)->SetName("Hull");
  return ship;
}

}  // namespace vorby::pet
