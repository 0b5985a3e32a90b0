/*
 * Draws a smoothed line through the positions of its child points, checking them every late update
 * but rebuilding only when their number changes or one has moved.
 */
#include "story/common/curved_line.h"

#include "texts/utilities.h"

namespace vorby {
namespace {

constexpr float kStill = 1e-10f;

// Compares squared distances, so the tolerance is 0.00001 units. `b` must be at least as long as
// `a`.
bool SameWithin(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec3 gap = a[i] - b[i];
    if (Dot(gap, gap) >= kStill) return false;
  }
  return true;
}

}  // namespace

void CurvedLineRenderer::LateUpdate() { Redraw(); }

void CurvedLineRenderer::Redraw() {
  if (!line) line = Get<Line>() ? Get<Line>() : Add<Line>();
  std::vector<Vec3> positions;
  for (const Ref<CurvedLinePoint>& point : GetAllInChildren<CurvedLinePoint>()) positions.push_back(point->position());
  if (linePositionsOld_.size() != positions.size()) linePositionsOld_.assign(positions.size(), Vec3{});
  if (SameWithin(positions, linePositionsOld_) && !line->points.empty()) return;
  line->points = LineSmoother::SmoothLine(positions, lineSegmentSize);
  line->width = lineWidth;
  line->endWidth = lineWidth;
  if (c1) line->colour = *c1;
  if (c2) line->endColour = *c2;
  // Stored only on a rebuild, so slow drift adds up until it passes the tolerance.
  linePositionsOld_ = std::move(positions);
}

const std::vector<Vec3>& CurvedLineRenderer::points() {
  if (!line) Redraw();
  return line->points;
}

}  // namespace vorby
