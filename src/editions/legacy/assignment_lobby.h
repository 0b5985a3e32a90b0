// The homework that a teacher has set on the story planets: each level with its due date, whether it is done, and
// the button that plays it for that homework.
#pragma once

#include <functional>

#include "editions/legacy/records.h"
#include "engine/scene/component.h"

namespace vorby::legacy {

class AssignmentLobby : public Component {
 public:
  Ref<Object> rows;
  /// Plays an assignment's level.
  std::function<void(const Assignment&, const Level&)> play;

  void Open();
  void Close();
};

Ref<AssignmentLobby> AddAssignmentLobby(Ref<Node> parent);

}  // namespace vorby::legacy
