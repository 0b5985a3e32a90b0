#include "story/rurore/common/temple_halls.h"

#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"

namespace vorby::rurore {
namespace {

constexpr Colour kNight = Hex(0x352C6B);

}  // namespace

const char* HallMosaic(Hall hall) {
  constexpr const char* kMosaics[] = {"art/rurore/rezure/mosaic", "stock/snake", "stock/gem-stone",
                                      "stock/crescent-moon"};
  return kMosaics[static_cast<int>(hall)];
}

void DressHall(Ref<Node> parent, Hall hall) {
  switch (hall) {
    case Hall::Sun:
      for (const float x : {-2.5f, 34.5f}) kit::Prop(parent, "art/rurore/column", {x, 0}, 16);
      return;
    case Hall::Serpent:
      for (const float x : {-3.5f, 0.9f, 24.1f, 35.f}) {
        kit::Prop(parent, "art/scenery/fern", {x, 0}, 3.2f, kit::Motion::Sway);
      }
      for (const float x : {-2.5f, 34.8f}) kit::Prop(parent, "stock/potted-plant", {x, 9}, 2.4f, kit::Motion::Sway);
      // Low enough that a wide screen's score pill, kept to the top left corner, does not cover it.
      kit::Prop(parent, "stock/snake", {-2.2f, 11.8f}, 2.2f, kit::Motion::Bob);
      return;
    case Hall::Treasury:
      for (const float x : {-3.5f, 0.9f, 34.5f}) {
        kit::Glow(parent, {x, 1.5f}, 4, kit::kAttention.WithAlpha(0.45f));
        kit::Prop(parent, "stock/amphora", {x, 0}, 2.6f);
      }
      for (const float x : {-2.f, 35.5f}) kit::Prop(parent, "art/scenery/crystals", {x, 5}, 3)->colour = kit::kCalm;
      kit::Prop(parent, "stock/coin", {-2.5f, 12}, 1.2f, kit::Motion::Spin);
      return;
    case Hall::Moon:
      for (const float x : {-2.5f, 35.f}) {
        const Ref<Panel> window = AddOval(parent, {x, 12}, {3.2f, 3.2f}, kNight);
        window->borderWidth = 0.2f;
        window->borderColour = kit::kAttention.Darker(0.15f);
        AddSprite(window, "stock/crescent-moon", {}, 2);
      }
      kit::Prop(parent, "stock/bat", {-1.5f, 13.6f}, 1.1f, kit::Motion::Bob);
      kit::Prop(parent, "stock/bat", {24.2f, 15.9f}, 1.1f, kit::Motion::Bob);
      return;
  }
}

}  // namespace vorby::rurore
