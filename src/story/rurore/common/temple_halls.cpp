#include "story/rurore/common/temple_halls.h"

#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"

namespace vorby::rurore {
namespace {

constexpr Colour kGold = Hex(0xE8B93A);
constexpr Colour kMoonlight = Hex(0xDDE6FF);

struct HallLook {
  Colour stone, trim;
  const char* mosaic;
  const char* pillar;
  const char* floorProps[2];  ///< taking turns along the floor
};

const HallLook& LookOf(Hall hall) {
  static const HallLook kLooks[] = {
      {Hex(0xE0A85F),
       kWhite,
       "art/rurore/rezure/mosaic",
       "art/rurore/column",
       {"stock/sunflower", "stock/potted-plant"}},
      {Hex(0x7FB39A), Hex(0x8ED98A), "stock/snake", "art/rurore/mossy-column", {"stock/snake", "art/scenery/fern"}},
      {Hex(0xC7745E), kGold, "stock/gem-stone", "art/rurore/gold-pillar", {"stock/crown", "art/scenery/money-bag"}},
      {Hex(0x7F8CD0), kMoonlight, "stock/crescent-moon", "art/rurore/arch-window", {"stock/candle", "stock/owl"}},
  };
  return kLooks[static_cast<int>(hall)];
}

/// Shafts of sunlight that slant down from the high windows on the left.
void Sunbeams(Ref<Node> parent) {
  const Ref<Drawing> beams = AddDrawing(parent);
  const float top = kFullestScreen.max.y, foot = kFullestScreen.min.y;
  for (const float x : {-3.f, 8.f, 21.f}) {
    beams->Polygon({{x, top}, {x + 4, top}, {x + 14, foot}, {x + 8, foot}},
                   kit::kAttention.Lighter(0.6f).WithAlpha(0.22f));
  }
}

}  // namespace

Colour HallStone(Hall hall) { return LookOf(hall).stone; }
Colour HallTrim(Hall hall) { return LookOf(hall).trim; }
const char* HallMosaic(Hall hall) { return LookOf(hall).mosaic; }

void HallWall(Ref<Node> parent, Hall hall) {
  const Colour stone = HallStone(hall);
  switch (hall) {
    case Hall::Sun:
      kit::BrickWall(parent, kFullestScreen, stone);
      // Sunbeams alone: a gilded sun high on the wall would peep between the top bar's pills.
      Sunbeams(parent);
      return;
    case Hall::Serpent:
      kit::StoneWall(parent, kFullestScreen, stone);
      for (const Vec2 spot : {Vec2{4, 8}, Vec2{16, 5}, Vec2{28, 9}}) {
        kit::Glow(parent, spot, 12, Hex(0x2E6B4A).WithAlpha(0.35f));
      }
      // No vines from the ceiling: they would hang through the top bar's row, or in mid-air on a tall screen.
      return;
    case Hall::Treasury:
      kit::BrickWall(parent, kFullestScreen, stone.Darker(0.2f));
      for (const float x : {3.f, 16.f, 29.f}) kit::Glow(parent, {x, 2}, 10, kGold.WithAlpha(0.3f));
      // No gold band along the top: it would show in strips between the top bar's pills.
      return;
    case Hall::Moon:
      kit::StoneWall(parent, kFullestScreen, stone.Darker(0.25f));
      kit::Glow(parent, {16, 19}, 26, kMoonlight.WithAlpha(0.25f));
      return;
  }
}

void HallPillar(Ref<Node> parent, Hall hall, Vec2 foot, float height) {
  const HallLook& look = LookOf(hall);
  if (hall != Hall::Moon) {
    kit::Prop(parent, look.pillar, foot, height);
    return;
  }
  // The moon hall has tall windows where the others have pillars, low enough to show below a game's top corners,
  // with moonlight falling from them.
  // Short enough that a card above the ledge never cuts the arch.
  const float windowHeight = height * 0.36f;
  const Vec2 sill = foot + Vec2{0, 1.2f};
  kit::Glow(parent, sill + Vec2{0, windowHeight / 2}, windowHeight * 1.6f, kMoonlight.WithAlpha(0.35f));
  kit::Prop(parent, look.pillar, sill, windowHeight);
}

void HallFloorProps(Ref<Node> parent, Hall hall, std::initializer_list<Vec2> places, float height) {
  const HallLook& look = LookOf(hall);
  const kit::Motion motion = hall == Hall::Serpent ? kit::Motion::Sway : kit::Motion::Still;
  int next = 0;
  for (const Vec2 place : places) {
    const char* picture = look.floorProps[next++ % std::size(look.floorProps)];
    if (hall == Hall::Treasury) kit::Glow(parent, place + Vec2{0, height / 2}, height * 2.5f, kGold.WithAlpha(0.4f));
    if (hall == Hall::Moon && next % 2 == 1) {
      kit::KeepMoving(kit::Glow(parent, place + Vec2{0, height}, height * 2, kit::kAttention.WithAlpha(0.4f)),
                      kit::Motion::Twinkle);
    }
    kit::Prop(parent, picture, place, height, motion);
  }
}

void HallShelf(Ref<Node> parent, Hall hall, Vec2 top, float width) {
  constexpr float kThickness = 0.28f;
  const Colour stone = HallStone(hall);
  const Ref<Object> shelf = NewObject(parent, "Shelf", top);
  // With the scenery behind the play, as the props that stand on it are.
  if (!shelf->parent()) shelf->SetLayer(Layer::Backdrop);
  AddPanel(shelf, {0, -kThickness / 2 - 0.02f}, {width, kThickness}, stone.Lighter(0.35f), 0.1f);
  // Its shadow on the wall below, so that it reads as a ledge that juts out.
  AddPanel(shelf, {0, -kThickness - 0.08f}, {width * 0.9f, 0.14f}, stone.Darker(0.35f), 0.07f);
}

void DressHall(Ref<Node> parent, Hall hall) {
  switch (hall) {
    case Hall::Sun:
      // Their tops end well below the score pill that a wide screen keeps to its top left corner.
      for (const float x : {-2.5f, 34.5f}) kit::Prop(parent, "art/rurore/column", {x, 0}, 14.6f);
      return;
    case Hall::Serpent:
      for (const float x : {-3.5f, 35.f}) {
        kit::Prop(parent, "art/scenery/fern", {x, 0}, 3.2f, kit::Motion::Sway);
      }
      // The pots stand on ledges of the wall, and the snake lies coiled on one of its own, low enough that a wide
      // screen's score pill, kept to the top left corner, does not cover it. Its ledge is laid before the pot below
      // sways in front of it: the window keeps the wall still round a swaying plant that nothing is drawn over.
      HallShelf(parent, hall, {-2.2f, 11.8f}, 2.6f);
      for (const float x : {-2.5f, 34.8f}) {
        HallShelf(parent, hall, {x, 9}, 2.6f);
        kit::Prop(parent, "stock/potted-plant", {x, 9}, 2.4f, kit::Motion::Sway);
      }
      kit::Prop(parent, "stock/snake", {-2.2f, 11.8f}, 2.2f, kit::Motion::Sway);
      return;
    case Hall::Treasury:
      // Whole on the widest screen, out of sight on narrower ones.
      for (const float x : {-2.7f, 34.7f}) {
        kit::Glow(parent, {x, 1.5f}, 4, kGold.WithAlpha(0.45f));
        kit::Prop(parent, "stock/amphora", {x, 0}, 2.6f);
      }
      // The crystals and a bag of coins are kept on ledges of the wall.
      for (const float x : {-2.f, 34.6f}) {
        HallShelf(parent, hall, {x, 5}, 3);
        kit::Prop(parent, "art/scenery/crystals", {x, 5}, 3)->colour = kit::kCalm;
      }
      HallShelf(parent, hall, {-2.5f, 11}, 2);
      kit::Prop(parent, "art/scenery/money-bag", {-2.5f, 11}, 1.5f);
      return;
    case Hall::Moon:
      // Whole on the widest screen, out of sight on narrower ones.
      for (const float x : {-2.2f, 34.2f}) {
        // Arched windows like those beside the ledges, so that nothing round on the wall looks like a key.
        kit::Glow(parent, {x, 12}, 5, kMoonlight.WithAlpha(0.3f));
        kit::Prop(parent, LookOf(hall).pillar, {x, 10}, 4);
      }
      kit::Prop(parent, "stock/bat", {-1.5f, 13.6f}, 1.1f, kit::Motion::Bob);
      return;
  }
}

}  // namespace vorby::rurore
