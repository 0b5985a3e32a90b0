#pragma once

#include "framework/kit/characters.h"
#include "framework/kit/panels.h"

namespace vorby::meso::dadazer_evirez {

/// Vorby running on the spot, with a lantern that dims as its oil burns.
class RunnerVorby : public Component {
 public:
  Ref<kit::Character> figure;
  /// The temple, its doors and what lies on the track, which darken as the oil burns. Their colours are turned towards
  /// the dark, as a see-through cover over them would turn them: such a cover, as wide as the screen, would be drawn
  /// anew over all of it in every frame while the temple scrolls.
  std::vector<Ref<Node>> inTheDark;
  Ref<Node> glow;
  Ref<kit::ProgressBar> oilBar;
  /// Off at a door, where he stands still and burns no oil.
  bool running = true;

  void Jump();
  /// High enough to miss whatever lies on the floor.
  bool airborne() const;
  void AddOil();
  void Update() override;

 private:
  void Darken(float share);

  float oil_ = 1;  ///< as a share of a full lantern
  /// The temple's flat colours as it was built; its pictures are flashed instead.
  std::vector<std::pair<Ref<Panel>, Colour>> panels_;
  RoutineHandle jump_;
};

}  // namespace vorby::meso::dadazer_evirez
