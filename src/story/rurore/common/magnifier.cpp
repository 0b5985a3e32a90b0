/*
 * Shows an enlarged view of the stage in a round lens: a second camera renders to a square
 * picture, which the lens draws through a mask. MoveTo brings lens and camera to the same point,
 * and ToggleMagnification switches both along with the button. Whether the lens is active is the
 * one record of on or off.
 */
#include "story/rurore/common/magnifier.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/kit/buttons.h"
#include "framework/motion/travel.h"

namespace vorby::rurore {
namespace {

constexpr float kLensSize = 7, kMagnification = 2.2f;
constexpr int kLensPixels = 448;
constexpr Colour kBrass = Hex(0x8A5A2B);

Ref<Object> AddLens(Ref<Node> parent, Picture view) {
  const Ref<Object> lens = NewObject(parent, "Lens");
  lens->SetLayer(Layer::Hud);
  AddPanel(lens, Direction(-45) * (kLensSize / 2 + 1.1f), {2.6, 0.7}, kBrass, 0.35f)->SetLocalAngle(-45);
  const Ref<Sprite> shape = AddSprite(lens, "art/effects/dot", {}, kLensSize);
  AddSprite(lens, view, {}, kLensSize)->mask = shape;
  const Ref<Panel> rim = AddOval(lens, {}, {kLensSize, kLensSize}, kClear);
  rim->borderWidth = 0.35f;
  rim->borderColour = kBrass;
  return lens;
}

}  // namespace

void Magnifier::ToggleMagnification() {
  const bool on = !magnificationOn();
  lens->SetActive(on);
  eye->SetActive(on);
  button->SetToggled(on);
  // The middle of the area is the starting place, kept until a pointer is present.
  MoveTo(area.centre());
  if (onToggle) onToggle(on);
}

void Magnifier::Update() {
  if (!magnificationOn()) return;
  // Goes through the toggle so that the button and onToggle follow too.
  if (TimeScale() == 0) return ToggleMagnification();
  if (input::PointerPresent()) MoveTo(input::PointerPosition());
}

void Magnifier::MoveTo(Vec2 point) {
  const Vec2 place = NearestIn(area, point);
  lens->SetLocalPosition(place);
  // The camera is placed in the world but the lens within its parent, so the two match while the
  // parent's origin is the world's.
  eye->SetPosition({place, MainCamera()->position().z});
}

Ref<Magnifier> AddMagnifier(Ref<Node> parent, Vec2 buttonPlace, Rect area, Colour sky) {
  const auto magnifier = NewObject(parent, "Magnifier")->Add<Magnifier>();
  magnifier->area = area;

  const auto camera = NewObject(magnifier, "Eye")->Add<Camera>();
  // The camera sees 7 / 2.2, about 3.2 units, from top to bottom, and the lens shows them 7 high.
  camera->halfHeight = kLensSize / 2 / kMagnification;
  camera->target = Picture::RenderTarget(kLensPixels, kLensPixels);
  camera->background = sky;
  camera->picks = false;
  magnifier->eye = camera->object();
  magnifier->eye->SetActive(false);
  magnifier->lens = AddLens(magnifier, camera->target);
  magnifier->lens->SetActive(false);

  magnifier->button = kit::IconButton(magnifier, buttonPlace, "Magnification", "search", kit::kAttention, 2.1f);
  magnifier->button->OnTap(magnifier, &Magnifier::ToggleMagnification)->SetLayer(Layer::Hud);
  return magnifier;
}

}  // namespace vorby::rurore
