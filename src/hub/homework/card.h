// One card of the homework list.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "service/records/homework.h"

namespace vorby::hub {

inline constexpr Vec2 kCardSize{22.6, 3.1};

struct CardActions {
  std::function<void()> play, showTopics;
};

/// Its object is named "Homework <id>".
void AddHomeworkCard(Ref<Node> parent, Vec2 centre, const Homework& homework, const CardActions& actions);

}  // namespace vorby::hub
