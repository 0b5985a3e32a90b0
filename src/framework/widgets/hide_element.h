#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// Shows what is on and below its object, and lets it be touched, only while its world height lies inside a band.
class HideElement : public Component {
 public:
  float minGlobalY = -2, maxGlobalY = 2;
  /// Game seconds between looks; 0 for every frame.
  float refreshInterval = 0;

  void Update() override;

 private:
  double nextCheck_ = 0;
};

}  // namespace vorby
