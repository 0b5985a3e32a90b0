#pragma once

#include "framework/kit/characters.h"
#include "framework/kit/panels.h"

namespace vorby::meso::dadazer_evirez {

/// Vorby running on the spot, with a lantern that dims as its oil burns.
class RunnerVorby : public Component {
 public:
  Ref<kit::Character> figure;
  Ref<Node> shadow;  ///< the darkness over the temple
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
  float oil_ = 1;  ///< as a share of a full lantern
  RoutineHandle jump_;
};

}  // namespace vorby::meso::dadazer_evirez
