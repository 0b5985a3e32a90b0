// One page of a paper: its question, and the boxes, options or keyboard that answer it.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "topics/exams/papers/paper.h"

namespace vorby::exams {

/// Is given the answer at each change, so that none can be lost.
using StoreAnswer = std::function<void(const std::string& answer)>;

/// Fills the stage below the top strip, and shows the answer that was `stored` before.
void FillPage(Ref<Node> page, const PaperQuestion& question, const std::string& stored, const StoreAnswer& store);

}  // namespace vorby::exams
