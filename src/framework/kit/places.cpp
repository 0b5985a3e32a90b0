#include "framework/kit/places.h"

#include <tuple>

#include "engine/render/sprite.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"
#include "framework/kit/whole_scenery.h"
#include "framework/kit/wildlife.h"

namespace vorby::kit {
namespace {

/// The ground's far edge lies a little above the feet of whoever stands on it.
constexpr float kGroundEdge = kPlaceGround + 0.6f;

Ref<Object> NewPlace(Ref<Node> parent, const PlanetColours& colours) {
  auto place = NewObject(parent, "Backdrop");
  if (!place->parent()) place->SetLayer(Layer::Backdrop);
  Sky(place, colours);
  return place;
}

Ref<Sprite> Scenery(Ref<Node> place, const char* name, Vec2 position, float height, Motion motion = Motion::Still) {
  return Prop(place, std::string("art/scenery/") + name, position, height, motion);
}

/// Small plants along the front of the ground, in two colours by turns.
void Plants(Ref<Node> place, const char* name, Colour first, Colour second) {
  constexpr Vec2 kSpots[] = {{1.2, 1.1}, {4.6, 0.4}, {9.5, 1.3}, {15, 0.3}, {21.5, 1.2}, {26.4, 0.4}, {30.4, 1.4}};
  for (const Vec2& spot : kSpots) {
    Scenery(place, name, spot, 1.1f - spot.y / 4, Motion::Sway)->colour = first;
    std::swap(first, second);
  }
}

}  // namespace

Ref<Object> SpaceStand(Ref<Node> parent, Vec2 feet) {
  const float outwards = feet.x < kStageCentre.x ? -1 : 1;
  const Ref<Object> stand = NewObject(parent, "Stand", feet);
  AddOval(stand, {outwards * 1.6f, 0.6f}, {14, 14}, kSpaceLight);
  AddOval(stand, {outwards * 1.6f, -2.2f}, {16, 6.4}, kSpaceColours.near);
  return stand;
}

Ref<Object> Space(Ref<Node> parent) {
  const PlanetColours& colours = kSpaceColours;
  auto place = NewPlace(parent, colours);
  Stars(place, 80);
  Prop(place, "art/planets/ringed", {2.8, 11.6}, 3.2f, Motion::Bob);
  Prop(place, "art/planets/moon", {30.3, 12.6}, 1.7f, Motion::Bob);
  Hills(place, 4.8f, colours.middle, {.relief = 1.7f});
  Hills(place, 2.2f, colours.near, {.relief = 1.4f, .shift = 12});
  return place;
}

Ref<Object> Heim(Ref<Node> parent) {
  const PlanetColours& colours = kHeimColours;
  auto place = NewPlace(parent, colours);
  Clouds(place);
  SnowyMountains(place, 14, colours.far, {.shift = -2});
  PineLine(place, 9.4f, colours.middle, {.relief = 3});
  Water(place, 6.6f, colours.water, {.bottom = kPlaceGround});
  Scenery(place, "longship", {22.5, 5.1}, 3.4f, Motion::Bob);
  Grass(place, kGroundEdge, colours.ground);
  Scenery(place, "pine", {0.9, 3.3}, 7.5f);
  Scenery(place, "longhouse", {4.8, 3.3}, 3.9f);
  Scenery(place, "pine", {28.4, 3.3}, 5.4f, Motion::Sway);
  Scenery(place, "pine", {31, 2.8}, 8, Motion::Sway);
  Scenery(place, "rock", {26.6, 3.1}, 1);
  Plants(place, "tuft", colours.near, colours.ground.Lighter(0.25f));
  return place;
}

Ref<Object> Phobia(Ref<Node> parent) {
  const PlanetColours& colours = kPhobiaColours;
  auto place = NewPlace(parent, colours);
  Stars(place, 45, {{0, 8}, kStage.max});
  Moon(place, {26.5, 13}, 4.4f);
  Clouds(place, 3, 11, 15, colours.far.Lighter(0.15f).WithAlpha(0.6f));
  PineLine(place, 8.6f, colours.far);
  Hills(place, 6.4f, colours.middle, {.shift = 3});
  Scenery(place, "spooky-house", {27.6, 5.4}, 6.2f);
  Grass(place, kGroundEdge, colours.ground);
  Scenery(place, "fence", {7.6, 3.4}, 1.5f)->colour = colours.near;
  Scenery(place, "bare-tree", {2.8, 3.2}, 8, Motion::Sway);
  Scenery(place, "gravestone", {24.6, 3.2}, 1.6f);
  Prop(place, "stock/ghost", {22.4, 7.2}, 1.8f, Motion::Bob)->SetOpacity(0.8f);
  // The bat flies left of where a card stands, and the lantern glows at the right, clear of Vorby in the corner.
  Prop(place, "stock/bat", {4.2, 13.8}, 1.5f, Motion::Bob);
  Mist(place, 3.6f, kWhite.WithAlpha(0.14f));
  Glow(place, {30.2, 2.8}, 4.5f, colours.accent.WithAlpha(0.35f));
  Prop(place, "stock/jack-o-lantern", {30.2, 2}, 1.9f);
  return place;
}

Ref<Object> Rurore(Ref<Node> parent) {
  const PlanetColours& colours = kRuroreColours;
  auto place = NewPlace(parent, colours);
  Sun(place, {12, 12}, 3.8f);
  Clouds(place, 3);
  // A mesa stands at each side, whole beside a subject's question card, the right one beyond the stage's edge so that
  // no narrow screen shows a scrap of it; nothing stands between them, where the card would cut one.
  for (const auto& [left, right, at] : {std::tuple(-6.f, 5.9f, -2.6f), std::tuple(32.1f, 40.f, -0.3f)}) {
    Mesas(place, 10.4f, colours.far, {.shift = at - left, .left = left, .right = right});
  }
  Hills(place, 6.8f, colours.middle, {.relief = 1.4f, .shift = 2});
  Scenery(place, "sun-temple", {26.4, 5.9}, 4.2f);
  Scenery(place, "acacia", {13, 5.6}, 2);
  Grazer(place, "stock/giraffe", {10, 4.9}, 2.2f);
  Hills(place, 5.2f, colours.near, {.relief = 1.2f, .shift = 14});
  Grass(place, kGroundEdge, colours.ground);
  Scenery(place, "acacia", {3.4, 3.1}, 6.6f, Motion::Sway);
  Scenery(place, "rock", {30.2, 2.9}, 1.5f)->colour = Hex(0xFFD0A8);
  Plants(place, "tuft", Hex(0x9E9436), Hex(0xE6D070));
  return place;
}

Ref<Object> Daverod(Ref<Node> parent) {
  const PlanetColours& colours = kDaverodColours;
  auto place = NewPlace(parent, colours);
  Clouds(place);
  Skyline(place, 13.4f, colours.far, {.shift = 11});
  Skyline(place, 10.4f, colours.middle);
  TreeLine(place, 5.6f, colours.near, {.relief = 2.2f});
  Ground(place, kGroundEdge, colours.ground);
  Ground(place, 1.9f, Hex(0x565278));
  for (float x = 2; x < kStage.max.x; x += 4) AddPanel(place, {x, 0.75}, {2, 0.2}, Hex(0xFFF9EE), 0.1f);
  Scenery(place, "flats", {1.8, 3.5}, 8);
  Scenery(place, "shop", {5.7, 3.5}, 5);
  Scenery(place, "shop", {30.2, 3.5}, 5.8f);
  Scenery(place, "tree", {26.4, 3.3}, 3.8f, Motion::Sway);
  for (const float x : {9.f, 23.4f}) Scenery(place, "lamp", {x, 3.3}, 3.6f);
  return place;
}

Ref<Object> Meso(Ref<Node> parent) {
  const PlanetColours& colours = kMesoColours;
  auto place = NewPlace(parent, colours);
  Clouds(place, 3);
  Mountains(place, 13.4f, colours.far, {.shift = 5});
  TreeLine(place, 9, colours.middle);
  Scenery(place, "step-temple", {23.6, 4.8}, 6.8f);
  Mist(place, 6.2f);
  TreeLine(place, 6.2f, colours.near, {.shift = 9});
  Grass(place, kGroundEdge, colours.ground);
  Scenery(place, "palm", {5, 3.2}, 6.6f, Motion::Sway)->flipX = true;
  Scenery(place, "palm", {1.6, 2.8}, 10, Motion::Sway);
  Scenery(place, "palm", {31, 2.8}, 9, Motion::Sway)->flipX = true;
  Plants(place, "flower", Hex(0xFFA8C8), kWhite);
  for (const float x : {0.8f, 31.f}) Scenery(place, "fern", {x, -0.2}, 3.2f, Motion::Sway);
  return place;
}

Ref<Object> Mechanus(Ref<Node> parent) {
  const PlanetColours& colours = kMechanusColours;
  auto place = NewPlace(parent, colours);
  Clouds(place, 3, 13, 16, Hex(0xFFF6EA));
  Scenery(place, "gear", {15, 8}, 8, Motion::Spin)->colour = colours.far.Lighter(0.15f);
  Factories(place, 12.6f, colours.far, {.shift = 4});
  Factories(place, 10.4f, colours.middle, {.shift = -7});
  Scenery(place, "gear", {29.6, 6.6}, 6, Motion::Spin)->colour = colours.accent;
  Scenery(place, "gear", {25.1, 5.4}, 3.8f, Motion::SpinBack)->colour = Hex(0xE0935C);
  BrickWall(place, {{0, 3.4}, {32, 5.6}}, colours.near);
  MetalWall(place, {{0, 0}, {32, kGroundEdge}}, colours.ground);
  const Ref<Object> steam = Smoke(place, {2.6, 9.4});
  steam->Add<RisesOutOf>(Scenery(place, "boiler", {3.5, 3.1}, 6.4f));
  return place;
}

Ref<Object> Radazoz(Ref<Node> parent) {
  const PlanetColours& colours = kRadazozColours;
  auto place = NewPlace(parent, colours);
  Sun(place, {16.5, 11.6});
  Clouds(place);
  Scenery(place, "palm", {10.2, 8.5}, 2.4f, Motion::Sway);
  Scenery(place, "island", {10, 7.8}, 1.1f);
  Water(place, 8.2f, colours.water, {.bottom = 6});
  // Its sails keep below the question card that the subject games lay across the sky.
  Scenery(place, "pirate-ship", {27, 5.2}, 4.8f, Motion::Bob);
  Water(place, 6.3f, colours.water.Lighter(0.12f), {.bottom = 2.4f});
  Shoal(place, {{7, 4.6}, {22, 5.4}}, colours.horizon);
  Hills(place, 4.4f, kWhite.WithAlpha(0.9f), {.relief = 0.9f, .shift = 0.6f});
  Hills(place, 4.15f, colours.ground, {.relief = 0.9f});
  Hills(place, 1.6f, colours.near, {.relief = 1.2f, .shift = 13});
  // Its crown keeps below the cards and panels in the top left corner and clear of the question card's edge.
  Scenery(place, "palm", {2.2, 2.6}, 7.4f, Motion::Sway);
  Scenery(place, "rock", {30.6, 2.2}, 1.5f);
  Prop(place, "stock/crab", {28.4, 1.2}, 1.2f, Motion::Sway);
  Prop(place, "stock/spiral-shell", {5, 0.7}, 0.8f);
  // Out at sea at either side, where the cards and answers laid over the middle and the foot leave the water in
  // sight: a boat sailing by and a little island far out.
  Prop(place, "stock/sailboat", {3.2, 7.7}, 1.7f, Motion::Bob);
  Prop(place, "stock/desert-island", {30.7, 7.6}, 1.5f);
  return place;
}

Ref<Object> Vodovadi(Ref<Node> parent) {
  const PlanetColours& colours = kVodovadiColours;
  auto place = NewPlace(parent, colours);
  Prop(place, "art/planets/ice", {25, 12}, 3.6f, Motion::Bob)->SetLayer(Layer::Sky);
  Clouds(place, 3);
  Factories(place, 11, colours.far, {.shift = 9});
  Dunes(place, 7.6f, colours.middle);
  Scenery(place, "scrap", {21, 4.2}, 2.4f)->flipX = true;
  Hills(place, 5, colours.near, {.relief = 1.2f, .shift = 8});
  Ground(place, kGroundEdge, colours.ground);
  // Its arm ends short of where the cards start, so that its hook never hangs out from under one.
  Scenery(place, "crane", {3.1, 3.2}, 6.5f);
  Scenery(place, "scrap", {6.8, 3.2}, 2.2f);
  Scenery(place, "gear", {30.4, 6.2}, 2.8f, Motion::Spin)->colour = Hex(0xD9824A);
  Scenery(place, "scrap", {29, 3}, 3.8f);
  Prop(place, "stock/nut-and-bolt", {2, 0.8}, 1);
  return place;
}

Ref<Object> Reravezud(Ref<Node> parent) {
  const PlanetColours& colours = kReravezudColours;
  auto place = NewPlace(parent, colours);
  Sun(place, {6.5, 14});
  Clouds(place);
  LayeredHills(place, 9.4f, colours.far, colours.near);
  Grazer(place, "stock/ewe", {20, 4.4}, 1.1f);
  Scenery(place, "windmill", {25, 5.6}, 4);
  Scenery(place, "sails", {25, 8.5}, 4.4f, Motion::Spin);
  Grass(place, kGroundEdge, colours.ground);
  for (const float x : {5.f, 8.5f}) Scenery(place, "fence", {x, 3.5}, 1.4f);
  Scenery(place, "tree", {2.2, 3}, 7, Motion::Sway);
  Scenery(place, "blossom-tree", {30.4, 3}, 6, Motion::Sway);
  Scenery(place, "bush", {27.4, 3.2}, 1.4f);
  Plants(place, "flower", kWhite, Hex(0xFFB8D4));
  return place;
}

Ref<Object> Zudezodez(Ref<Node> parent) {
  const PlanetColours& colours = kZudezodezColours;
  auto place = NewPlace(parent, colours);
  Stars(place, 16, {{0, 14}, kStage.max});
  Sun(place, {21, 11.4});
  Scenery(place, "pyramid", {10, 6.2}, 3)->colour = Hex(0xFFDCCF);
  Scenery(place, "pyramid", {26.4, 6}, 5);
  Dunes(place, 8.4f, colours.far, {.shift = 10});
  Dunes(place, 6.8f, colours.middle, {.shift = -4});
  Ground(place, kGroundEdge, colours.ground);
  Scenery(place, "clock-tower", {2.8, 3.2}, 9);
  Scenery(place, "palm", {6, 3.2}, 4.4f, Motion::Sway);
  Scenery(place, "palm", {30.6, 2.9}, 7, Motion::Sway)->flipX = true;
  Prop(place, "stock/cactus", {27.6, 2.9}, 2);
  return place;
}

Ref<Object> Vevuzi(Ref<Node> parent) {
  const PlanetColours& colours = kVevuziColours;
  auto place = NewPlace(parent, colours);
  Clouds(place, 3, 12, 16, Hex(0xFFF0E8, 0.8f));
  Mountains(place, 11.6f, colours.far, {.shift = -3});
  const Ref<Object> fumes = Smoke(place, {25, 12}, 1.3f);
  fumes->Add<RisesOutOf>(Scenery(place, "volcano", {25, 5.4}, 7.2f));
  Prop(place, "art/vevuzi/sauropod", {8.4, 5.2}, 4.4f, Motion::Sway)->flipX = true;
  TreeLine(place, 7.2f, colours.middle);
  Hills(place, 5.2f, colours.near, {.relief = 1.4f, .shift = 5});
  Grass(place, kGroundEdge, colours.ground);
  Scenery(place, "palm", {1.8, 2.9}, 9, Motion::Sway);
  Scenery(place, "rock", {28, 3}, 1.4f);
  // Low and clear of the corner of a start page's card, under which a taller one would peep.
  Scenery(place, "fern", {30.3, 2.8}, 2.2f, Motion::Sway);
  Plants(place, "tuft", colours.near, colours.ground.Lighter(0.3f));
  return place;
}

namespace {

struct Place {
  std::string_view planet;
  Ref<Object> (*build)(Ref<Node>);
  const PlanetColours& colours;
};

const Place* FindPlace(std::string_view planet) {
  static const Place kPlaces[] = {
      {"Heim", Heim, kHeimColours},
      {"Phobia", Phobia, kPhobiaColours},
      {"Rurore", Rurore, kRuroreColours},
      {"Daverod", Daverod, kDaverodColours},
      {"Meso", Meso, kMesoColours},
      {"Mechanus", Mechanus, kMechanusColours},
      {"Radazoz", Radazoz, kRadazozColours},
      {"Vodovadi", Vodovadi, kVodovadiColours},
      {"Reravezud", Reravezud, kReravezudColours},
      {"Zudezodez", Zudezodez, kZudezodezColours},
      {"Vevuzi", Vevuzi, kVevuziColours},
  };
  for (const Place& place : kPlaces) {
    if (place.planet == planet) return &place;
  }
  return nullptr;
}

}  // namespace

void AddSubjectProps(Ref<Node> place, const SubjectProps& props) {
  // Over the corner, below the bar's pills at the top and clear of the cards that start six units in; and between the
  // right end of a card and the screen's edge.
  constexpr Vec2 kAloft[] = {{2.8f, 9.2f}, {4.7f, 13.3f}, {30.75f, 7.6f}};
  constexpr float kAloftHeights[] = {3.2f, 1.4f, 1.6f};
  for (int i = 0; i < 3; ++i) {
    if (props.aloft[i]) Prop(place, props.aloft[i], kAloft[i], kAloftHeights[i]);
  }
  // Each table stands in a gap of the foot, left and right of the answer's box, with its picture low enough to keep
  // under a card that comes down to the box's top.
  constexpr Vec2 kTables[] = {{7.8f, 0.7f}, {18.7f, 0.7f}};
  constexpr Vec2 kTable{2.6f, 1.5f};
  constexpr Colour kWood = Hex(0xB07A4A);
  for (int side = 0; side < 2; ++side) {
    if (!props.onTables[side]) continue;
    const Vec2 feet = kTables[side];
    const Ref<Object> table = NewObject(place, "Table", feet);
    AddPanel(table, {0, kTable.y - 0.15f}, {kTable.x, 0.3f}, kWood, 0.12f);
    for (const float x : {-1.f, 1.f}) {
      AddPanel(table, {x * (kTable.x / 2 - 0.3f), kTable.y / 2}, {0.24f, kTable.y}, kWood.Darker(0.15f));
    }
    Prop(table, props.onTables[side], {0, kTable.y}, 1.9f);
  }
  constexpr float kAside[] = {-2.2f, 34.2f};
  for (int side = 0; side < 2; ++side) {
    if (props.aside[side]) Prop(place, props.aside[side], {kAside[side], kPlaceGround - 1.4f}, 3);
  }
}

Ref<Object> PlaceOn(Ref<Node> parent, std::string_view planet) {
  const Place* place = FindPlace(planet);
  return place ? place->build(parent) : Space(parent);
}

const PlanetColours& ColoursOf(std::string_view planet) {
  const Place* place = FindPlace(planet);
  return place ? place->colours : kSpaceColours;
}

}  // namespace vorby::kit
