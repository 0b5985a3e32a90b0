/*
 * Draws a beam through a list of mirrors and reports when it arrives. Travel only advances
 * legsDone_, while LateUpdate rebuilds the line in each frame from the mirrors' present positions.
 * points_ and legsDone_ belong together and are reset together, or the index could run past a
 * shorter list.
 */
#include "story/rurore/rezure/beam.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::rurore::rezure {
namespace {

constexpr float kLegSeconds = 0.2f;
constexpr float kPitchPerMirror = 0.08f;
constexpr Colour kTravelling = kWhite, kArrived = Hex(0xFFE066);

}  // namespace

void LineMovement::Check(std::vector<Ref<Object>> mirrors) {
  RemoveLine();
  points_ = std::move(mirrors);
  StartRoutine(Travel());
}

void LineMovement::RemoveLine() {
  // An earlier beam must end here, or it would go on advancing legsDone_ for the new one.
  StopAllRoutines();
  points_.clear();
  legsDone_ = 0;
}

Routine LineMovement::Travel() {
  line->colour = kTravelling;
  for (int leg = 0; leg + 1 < std::ssize(points_); ++leg) {
    co_await Tween(kLegSeconds, [this, leg](float share) { legsDone_ = leg + share; });
    kit::Sparkles(points_[leg + 1]->position(), {.size = 0.5f});
    PlayEffect("chime", 0.3f, 1 + leg * kPitchPerMirror);
  }
  line->colour = kArrived;
  onArrive();
}

void LineMovement::LateUpdate() {
  line->points.clear();
  head->SetEnabled(!points_.empty());
  if (points_.empty()) return;
  const int reached = static_cast<int>(legsDone_);
  for (int i = 0; i <= reached; ++i) line->points.push_back(points_[i]->position());
  // At 1.4 legs the line has the first two mirrors and a point 40% of the way to the third. At a
  // whole number there is no next mirror to look up, which matters at the last.
  if (legsDone_ > reached) {
    line->points.push_back(Lerp(points_[reached]->position(), points_[reached + 1]->position(), legsDone_ - reached));
  }
  head->SetPosition(line->points.back());
}

}  // namespace vorby::rurore::rezure
