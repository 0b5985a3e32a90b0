/*
 * Animates crackling bolts and drifting fireflies, frame by frame. A bolt from AddLightning has
 * two strands on one jagged path; it stays at its object until GoToPoint sets a target, after
 * which Update moves the far end and has Jitter redraw the path at intervals.
 */
#include "story/meso/crystal_calculations/effects.h"

namespace vorby::meso::crystal_calculations {
namespace {

constexpr int kJoints = 20;
constexpr float kVariance = 0.16f;
constexpr float kRestingInterval = 0.15f, kTravellingInterval = 0.04f;

constexpr float kFireflySpeed = 0.6f;
/// How much of its heading a firefly can change in one frame.
constexpr float kFireflyWander = 0.2f;

Ref<Line> AddStrand(Ref<Node> bolt, float width, Colour colour) {
  const auto line = bolt->Add<Line>();
  line->inWorld = false;
  line->width = width;
  line->colour = colour;
  return line;
}

}  // namespace

// Assumes that the end is still at the object: a target at (3, 4) in 0.5 seconds gives 5 / 0.5 =
// 10 units a second. The seconds must not be zero.
void Lightning::GoToPoint(float seconds, Vec2 target) {
  target_ = target;
  speed_ = Length(target) / seconds;
}

void Lightning::Update() {
  const bool travelling = end_ != target_;
  end_ = MoveTowards(end_, target_, speed_ * DeltaTime());
  untilJitter_ -= DeltaTime();
  if (untilJitter_ > 0) return;
  untilJitter_ = travelling ? kTravellingInterval : kRestingInterval;
  Jitter();
}

void Lightning::Jitter() {
  core->points = {Vec3{}};
  for (int joint = 1; joint < kJoints; ++joint) {
    const float share = static_cast<float>(joint) / kJoints;
    // The two ends stay fixed, and the swing is widest half way: 0.16 * 2 = 0.32 there, about 0.18
    // at the first joint.
    const float swing = kVariance * (2 - std::abs(2 * share - 1));
    core->points.push_back(end_ * share + Vec2{0, Decor().Real(-swing, swing)});
  }
  core->points.push_back(end_);
  outline->points = core->points;
}

Ref<Lightning> AddLightning(Ref<Node> parent, Vec2 from) {
  const auto bolt = NewObject(parent, "Lightning", from)->Add<Lightning>();
  bolt->outline = AddStrand(bolt, 0.36f, Hex(0x35C2F0));
  bolt->core = AddStrand(bolt, 0.14f, kWhite);
  return bolt;
}

void Firefly::Update() {
  // A step of 0.2 on a heading of length 1 turns it by at most about 11.5 degrees.
  towards_ = Normalised(towards_ + Direction(Decor().Real(0, 360)) * kFireflyWander);
  if (!kStage.Contains(position().xy())) towards_ = Normalised(kStageCentre - position().xy());
  Move(towards_ * kFireflySpeed * DeltaTime());
}

}  // namespace vorby::meso::crystal_calculations
