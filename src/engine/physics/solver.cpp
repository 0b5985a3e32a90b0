/*
 * Records what a solver's copy of a solid was built from, with shapes relative to a frame, and
 * compares two such records to tell whether the copy still fits.
 */
#include "engine/physics/solver.h"

#include <algorithm>

namespace vorby::physics {

Blueprint::Blueprint(const Solid& solid, const Pose& frame)
    : kind_(solid.kind),
      mass_(solid.mass),
      frozen_{solid.frozenPosition.x, solid.frozenPosition.y, solid.frozenRotation.z},
      parts_(solid.parts) {
  const Quat back = frame.rotation.Inverse();
  // With an unturned frame at x = 5, a shape centred at x = 6 is kept at x = 1, so moving both
  // alike changes nothing.
  const Matrix intoFrame = Matrix::From(back * -frame.position, back, {1, 1, 1});
  for (Solid::Part& part : parts_) part.shape = Carried(std::move(part.shape), intoFrame);
}

bool Blueprint::Matches(const Blueprint& other) const {
  const auto same = [](const Solid::Part& a, const Solid::Part& b) {
    return a.serial == b.serial && a.friction == b.friction && a.bounciness == b.bounciness &&
           NearlySame(a.shape, b.shape);
  };
  return kind_ == other.kind_ && mass_ == other.mass_ && frozen_ == other.frozen_ &&
         std::equal(parts_.begin(), parts_.end(), other.parts_.begin(), other.parts_.end(), same);
}

}  // namespace vorby::physics
