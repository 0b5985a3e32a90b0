#pragma once

#include "engine/render/shapes.h"

namespace vorby::rurore::rezure {

/// The beam of light that draws the line graph from mirror to mirror. Once drawn, it follows those that are pushed.
class LineMovement : public Component {
 public:
  Ref<Line> line;
  Ref<Sprite> head;
  /// Called as the beam reaches the last mirror.
  std::function<void()> onArrive;

  /// Starts afresh from the first of these mirrors.
  void Check(std::vector<Ref<Object>> mirrors);
  void RemoveLine();

  void LateUpdate() override;

 private:
  Routine Travel();

  std::vector<Ref<Object>> points_;
  float legsDone_ = 0;
};

}  // namespace vorby::rurore::rezure
