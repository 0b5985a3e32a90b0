#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// A sign that an upload is running. It destroys its object when that ends, or after a second of game time.
class SaveSpinner : public Component {
 public:
  void Update() override;

 private:
  float shownFor_ = 0;
};

namespace kit {

/// A ring of dots that turns once a real second, for any wait.
Ref<Object> Spinner(Ref<Node> parent, Vec3 centre, float size, Colour colour);

}  // namespace kit
}  // namespace vorby
