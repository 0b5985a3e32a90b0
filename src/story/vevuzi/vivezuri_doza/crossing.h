// Vivezuri Doza: Vorby crosses a row of dens on the hatchery's own eggs. Each right egg's baby dinosaur runs to the
// den, climbs in and grows into a broad-backed dinosaur that stands beside the last one; Vorby hops from back to
// back. Ten dinosaurs bridge a den, one for each egg of a multiple; when the tenth stands, Vorby hops onto the far
// cliff and the cliffs slide on to the next den. The eggs, the clue and the score are the hatchery's
// (`LevelFourSettings_Vevuzi`).
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "story/vevuzi/dudid_u_riri/controller.h"
#include "story/vevuzi/dudid_u_riri/hatchery.h"

namespace vorby::vevuzi::vivezuri_doza {

inline constexpr int kStepsPerDen = dudid_u_riri::kRightPerMultiple;
/// Along the strip of cliffs: the distance from one den to the next, where a den begins after its cliff, and the
/// room that each dinosaur takes in it.
inline constexpr float kDenPeriod = 34, kDenStart = 4.5f, kStepWidth = 2.2f;
inline constexpr float kDenWidth = kStepWidth * kStepsPerDen;
/// The top of the cliffs and of a grown dinosaur's back, and where its feet stand in the den.
inline constexpr float kFootingY = 7.6f, kDenFloorY = 4.6f;
inline constexpr float kDinoHeight = (kFootingY - kDenFloorY) / 0.83f;

/// Where Vorby stands on the cliff before den `den`, counted from 0, in the strip's units.
constexpr Vec3 CliffSpot(int den) { return {kDenPeriod * den + 1.5f, kFootingY, 0}; }
/// Where Vorby stands on the back of the `step`th dinosaur across den `den`.
constexpr Vec3 BackSpot(int den, int step) {
  return {kDenPeriod * den + kDenStart + kStepWidth * (step + 0.5f), kFootingY, 0};
}

class GapCrossing : public dudid_u_riri::HatcheryFinale {
 public:
  /// The cliffs and dens, which slide as one; the grown dinosaurs, a child of it behind Vorby; and Vorby.
  Ref<Object> strip, herd;
  Ref<kit::Character> vorby;
  int dens = 4;
  /// The multiple counted across each den, so that each dinosaur carries its egg's number.
  std::vector<int> multiples;

  void Start() override;
  bool running() const override { return !across_; }

  /// The place of the next dinosaur out of its egg, counted from 0 along the whole crossing.
  int Claim() { return claimed_++; }
  /// A dinosaur stands in its place, ready to be hopped on.
  void Arrived(int place);
  /// The den that Vorby is crossing, which a dinosaur for a later den waits for, as it does while the strip slides.
  bool ReadyFor(int den) const { return !sliding_ && den <= den_; }

 private:
  Routine Cross();

  int claimed_ = 0, den_ = 0;
  std::vector<bool> arrived_;
  bool sliding_ = false, across_ = false;
};

/// A right egg's baby: it hops out of its egg onto the meadow, runs along it to its place and grows up there.
class BridgeDino : public Component {
 public:
  Ref<GapCrossing> crossing;
  /// Its picture, which faces the way it runs, and the tag on its side, shown once it stands in its place.
  Ref<Sprite> body;
  Ref<Panel> tag;
  Ref<Label> number;
  /// Its height out of the egg, as a share of its grown height.
  static constexpr float kBabyScale = 0.42f;

  void Start() override;

 private:
  Routine TakePlace();
};

}  // namespace vorby::vevuzi::vivezuri_doza
