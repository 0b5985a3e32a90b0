/*
 * Shows that a save is running, and draws the ring of fading, shrinking dots used for waits.
 */
#include "framework/settings/save_spinner.h"

#include "engine/render/sprite.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

constexpr float kLongestShown = 1;
constexpr int kDots = 8;

/// Turns its object clockwise.
class Turning : public Component {
 public:
  void Update() override { SetLocalAngle(localAngle() - 360 * DeltaTime(Clock::Real)); }
};

}  // namespace

void SaveSpinner::Update() {
  shownFor_ += DeltaTime();
  // The check for a missing save must come first, because isSaving is read through it.
  if (!ZavadSave::save || !ZavadSave::save->isSaving || shownFor_ >= kLongestShown) Destroy(this);
}

Ref<Object> kit::Spinner(Ref<Node> parent, Vec3 centre, float size, Colour colour) {
  const Ref<Object> ring = NewObject(parent, "Spinner", centre);
  for (int i = 0; i < kDots; ++i) {
    // Falls evenly round the ring: dot 0 has 1, dot 4 has 0.625 and dot 7 about 0.34.
    const float strength = 1 - 0.75f * i / kDots;
    const float width = size * 0.24f * strength;
    AddOval(ring, Direction(360.f * i / kDots) * (size * 0.38f), {width, width}, colour.WithAlpha(strength));
  }
  ring->Add<Turning>();
  return ring;
}

}  // namespace vorby
