// Reads Rurore's charts and sets its line graphs, as a child does.
#pragma once

#include <algorithm>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::rurore {

inline std::vector<Ref<Object>> ChildrenNamed(Ref<Node> parent, std::string_view name) {
  std::vector<Ref<Object>> found = parent->children();
  std::erase_if(found, [&](Ref<Object> child) { return child->name() != name || !child->active(); });
  return found;
}

/// Row by row: the number written there, or else the pictures, blocks or marks counted.
inline std::vector<int> ReadChart(Ref<Node> chart) {
  std::vector<int> counts;
  for (const Ref<Object>& row : ChildrenNamed(chart, "Row")) {
    const Ref<Label> number = row->GetInChildren<Label>();
    counts.push_back(number ? std::stoi(number->text) : ChildrenNamed(row, "Cell").size());
  }
  return counts;
}

/// Drags each point level with its number on the axis.
inline void DragPoints(Pilot& pilot, const std::vector<int>& values) {
  const Ref<Object> graph = Find("LineGraph");
  const std::vector<Ref<Object>> axis = ChildrenNamed(graph, "Label"), points = ChildrenNamed(graph, "Platform");
  for (size_t i = 0; i < values.size() && !pilot.GameOver(); ++i) {
    const Vec2 from = pilot.Where(points[i]);
    pilot.Drag(from, {from.x, pilot.Where(axis[values[i]]).y}, 0.5f);
  }
}

/// Taps the go button and waits until the pupil has a turn again.
inline void Cross(Pilot& pilot) {
  if (pilot.GameOver()) return;
  pilot.Tap("Submit");
  pilot.WaitUntil([&] { return pilot.GameOver() || Find("Submit") || Find("Statement"); });
  pilot.WaitUntil([&] { return pilot.GameOver() || Find("Maps")->childCount() == 1; });
}

}  // namespace vorby::rurore
