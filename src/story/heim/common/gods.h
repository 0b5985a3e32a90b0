#pragma once

#include "engine/render/sprite.h"

namespace vorby::heim {

/// One of Heim's gods, seen from the waist up, who sways and pulls faces.
class God : public Component {
 public:
  enum class Mood { Calm, Chewing, Full, Upset, Laughing };

  Mood mood = Mood::Calm;
  Ref<Sprite> body, mouth;

  /// Is in that mood for a moment, and then calm.
  void React(Mood passing, float seconds = 1);

  void Update() override;
};

/// `name` is "thor", "odin", "freya" or "loki". The figure rises from `waist`.
Ref<God> AddGod(Ref<Node> parent, const std::string& name, Vec2 waist, float height);

}  // namespace vorby::heim
