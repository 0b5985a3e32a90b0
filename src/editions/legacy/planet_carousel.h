// The ring of the story menu's seven planets: one stands at the front, larger, with its name and subject, and the
// ring turns one planet at a time, or straight to a planet that is tapped.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {
class Label;
}

namespace vorby::legacy {

class PlanetView : public Component {
 public:
  /// Opens the front planet's map.
  std::function<void(int planet)> onOpen;

  void Build();
  void Left() { Turn(-1); }
  void Right() { Turn(1); }
  /// Turns the shorter way round to a planet; a tap on the front planet opens it.
  void GoToPlanet(int planet);
  void OpenPlanet();
  int planetno() const { return planetno_; }
  /// Shows a planet at the front at once.
  void Face(int planet);
  /// A swipe across a fifth of the stage turns the ring: to the right, it brings the planet on the left to the front.
  void Update() override;

 private:
  struct Shown {
    Ref<Object> holder;
    Ref<Label> name;
  };
  void Turn(int steps);
  void Layout(float angle);
  void ShowLabels();
  Routine Rotate(float to);

  std::vector<Shown> planets_;
  Ref<Label> frontName_, frontSubject_, progress_;
  float angle_ = 0;  ///< degrees; planet i is at the front at i times a seventh of a turn
  int planetno_ = 0;
  bool rotating_ = false;
  std::optional<float> pressedAt_;  ///< where on the stage the pointer went down
};

}  // namespace vorby::legacy
