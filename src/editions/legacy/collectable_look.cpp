#include "editions/legacy/collectable_look.h"

namespace vorby::legacy {
namespace {

/// The models are drawn in these, which a skin exchanges for its own.
constexpr uint32_t kModelHull = 0xFF9F43, kModelShade = 0xE67E1E;
constexpr float kShade = 0.8f;

uint32_t Shaded(uint32_t rgb) {
  const auto channel = [rgb](int shift) { return static_cast<uint32_t>((rgb >> shift & 255) * kShade) << shift; };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace

Picture LookOf(const Collectable& collectable) {
  if (collectable.colType == CollectableType::Avatar) return Picture(collectable.picture);
  return Picture(collectable.picture)
      .Recoloured({{kModelHull, collectable.hull}, {kModelShade, Shaded(collectable.hull)}});
}

}  // namespace vorby::legacy
