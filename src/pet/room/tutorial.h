#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace vorby::pet {

/// Shows a pupil who owns nothing round the pet's scene, once on each device.
class ZuraTutorial : public Component {
 public:
  std::vector<Ref<Object>> boxes;

  bool inTutorial() const { return inTutorial_; }
  void NextStage();
  /// Hides it for this visit; it starts again at the next.
  void PutAway();

  void Start() override;

 private:
  /// Shows the current box, or ends the tutorial after the last.
  void PlayTutorial();

  size_t currentStage_ = 0;
  bool inTutorial_ = false;
};

struct TutorialStage {
  const char* text;
  /// What its arrow points at, from above or, near the top of the stage, from below.
  Vec2 target;
  /// The screen's edges that the target keeps to, as `KeepToEdges` takes them, for the arrow to keep to as well.
  Vec2 edges{};
};

/// Each box, which covers the whole room, has a back button of its own that puts the tutorial away and calls `back`,
/// when given.
Ref<ZuraTutorial> AddTutorial(Ref<Node> parent, const std::vector<TutorialStage>& stages,
                              std::function<void()> back = {});

}  // namespace vorby::pet
