#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vorby {

/// One kind of drifting thing. Pairs are ranges.
struct Cloud {
  Ref<Object> prefab;  ///< a template; without one, `cloud` is shown one unit high
  Picture cloud;
  Colour colour;
  int chance = 5;  ///< its weight among the kinds
  Vec2 speed{1, 1};
  Vec2 scale{1, 1};
};

/// Scatters things over a band from its object to `maxX`, as high as its y scale, and keeps releasing more at its
/// object. Each of them has a spawner of its own, with no kinds, which drifts it right and removes it past `maxX`.
class GenericBackgroundSpawner : public Component {
 public:
  float minSpawnTime = 0, maxSpawnTime = 10;
  float maxX = 36;  ///< in the world
  int noAtStart = 0;
  std::vector<Cloud> clouds;
  float speed = 0;  ///< of its own object
  bool disableAnimationsTurnsMeOff = false;

  void Fall(float newSpeed, float newMaxX);

  void Start() override;
  void Update() override;

 private:
  const Cloud& ChooseKind() const;
  Ref<Object> Make(const Cloud& kind);
  Vec3 PlaceInBand(float x) const;
  bool Crowds(Ref<Object> thing) const;
  void Scatter();
  Routine spawn();
};

}  // namespace vorby
