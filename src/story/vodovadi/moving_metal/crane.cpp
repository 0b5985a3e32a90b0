#include "story/vodovadi/moving_metal/crane.h"

#include "engine/physics/joint.h"
#include "story/vodovadi/moving_metal/fractions.h"

namespace vorby::vodovadi::moving_metal {
namespace {

constexpr float kCraneSpeed = 5;             ///< units a second
constexpr float kRopeChangeSeconds = 0.08f;  ///< at most one link more or fewer in this time
constexpr int kFewestRopes = 2;
constexpr float kHeldRoll = -90;  ///< a held piece hangs from one end
constexpr float kHangingGap = 0.05f;
constexpr float kBeamGap = 0.05f, kBeamSpeed = 15, kBeamReach = 7.5f;

enum TutorialStage { kMoved = 1, kPulled, kDropped };

/// The stages that choose a bin after a pick-up, and how the crane drives there by itself.
constexpr int kFirstChoiceStage = 2, kLastChoiceStage = 3;
constexpr float kDriveSpeed = 10;  ///< units a second
constexpr float kBeforeDrop = 1;   ///< seconds over the bin
constexpr int kShortRope = 3;
/// How still a held piece hangs before the crane lets it go over a bin: units off the crane, units a second, and the
/// longest wait in seconds.
constexpr float kStillOffset = 0.08f, kStillSpeed = 0.3f, kLongestSettle = 3;

float HeightOf(Ref<Body> element) { return element->Get<BoxCollider>()->size.y; }

/// From the foot of a link to its top, as it lies. Moving the rest of the rope by this keeps it as it hangs, however
/// it swings, when a link is taken out above it.
Vec3 Span(Ref<Body> link) {
  const float half = HeightOf(link) / 2;
  return link->object()->ToWorld({0, half}) - link->object()->ToWorld({0, -half});
}

}  // namespace

void RopePhysics::Start() { settings_ = FindWithTag("Player")->Get<LevelOneSettings_Vodovadi>(); }

void RopePhysics::Update() {
  if (upDownCoolDown_ > 0) upDownCoolDown_ -= DeltaTime();
  DrawRope();
  if (holding_ && !temp_) Grab();
  if (shouldBeam_) StartRoutine(ShootBeams());
  if (!settings_->playing()) return;
  const Vec2 steer = steering->direction();
  if (steer.x < 0) Left();
  if (steer.x > 0) Right();
  if (steer.y > 0) RemoveRope();
  if (steer.y < 0) AddRope();
}

void RopePhysics::DrawRope() {
  line->points = {position()};
  for (Ref<Body> element : allRopes) line->points.push_back(element->position());
}

void RopePhysics::Move(float side) {
  const Vec3 magnetAt = magnet()->position();
  // The crane waits for a magnet that swings far behind it.
  const bool near = Distance(position(), magnetAt) < static_cast<float>(totalRopes() / 2 + 1);
  const bool ahead = side < 0 ? magnetAt.x < position().x : magnetAt.x > position().x;
  const bool inside = side < 0 ? position().x > craneLimits.x : position().x < craneLimits.y;
  if (!(near || ahead) || !inside || running_) return;
  if (tutorial) tutorial->ChangeStage(kMoved);
  Vec3 place = position();
  place.x = std::clamp(place.x + side * kCraneSpeed * DeltaTime(), craneLimits.x, craneLimits.y);
  SetPosition(place);
}

void RopePhysics::AddRope() {
  if (totalRopes() >= maxRopes || upDownCoolDown_ > 0) return;
  if (tutorial) tutorial->ChangeStage(kMoved);
  upDownCoolDown_ = kRopeChangeSeconds;
  const Ref<Body> top = allRopes.front();
  // The copy keeps the top's hinge to the crane, and the rest of the rope makes room below it.
  const Ref<Body> copy = Instantiate(top, top->object()->parent());
  LiftLoad(-Span(copy));
  const Ref<HingeJoint> hinge = top->Get<HingeJoint>();
  hinge->connectedBody = copy;
  hinge->connectedAnchor = Vec3{0, -HeightOf(copy) / 2};
  allRopes.insert(allRopes.begin(), copy);
}

void RopePhysics::RemoveRope() {
  if (totalRopes() <= kFewestRopes || upDownCoolDown_ > 0) return;
  if (tutorial) tutorial->ChangeStage(kMoved);
  upDownCoolDown_ = kRopeChangeSeconds;
  const Ref<Body> top = allRopes.front();
  LiftLoad(Span(top));
  const Ref<HingeJoint> hinge = allRopes[1]->Get<HingeJoint>();
  hinge->connectedBody = Get<Body>();
  hinge->connectedAnchor = pivot;
  Destroy(top->object());
  allRopes.erase(allRopes.begin());
}

void RopePhysics::LiftLoad(Vec3 by) {
  for (Ref<Body> element : allRopes) element->Move(by);
  // What hangs from the magnet goes with it.
  if (holding_ && temp_) temp_->Move(by);
}

void RopePhysics::Grab() {
  if (holding_) {
    if (temp_) {
      if (auto hold = temp_->Get<Joint>()) Remove(hold);
      temp_->Get<Body>()->drag = 0;
      if (tutorial) tutorial->ChangeStage(kDropped);
    }
    holding_ = false;
    ShowButtons(true, false);
    return;
  }
  if (running_ || !(temp_ = Nearest())) return;
  StartRoutine(Magnetise(Distance(magnet()->position(), temp_->position()) / kPullSpeed));
  ShowButtons(false, false);
  if (tutorial) tutorial->ChangeStage(kPulled);
}

Ref<Object> RopePhysics::Nearest() const {
  const Vec3 at = magnet()->position(), down = magnet()->rotation() * Vec3{0, -1, 0};
  Ref<Object> nearest;
  for (Ref<Collider> collider : OverlapSphere(at, kMagnetReach)) {
    const Ref<Object> piece = collider->object();
    if (!IsPiece(*piece) || !WithinPull(at, down, piece->position())) continue;
    if (!nearest || Distance(at, piece->position()) < Distance(at, nearest->position())) nearest = piece;
  }
  return nearest;
}

Routine RopePhysics::Magnetise(float seconds) {
  if (std::exchange(running_, true)) co_return;
  shouldBeam_ = true;
  const Ref<Object> piece = temp_;
  const Ref<Body> body = piece->Get<Body>();
  const Ref<Collider> solid = piece->Get<Collider>();
  // On its way up it passes through whatever lies about, rather than knocking it into the bins.
  body->kinematic = solid->isTrigger = true;
  const Vec3 start = piece->position();
  const Quat startTurn = piece->rotation(), heldTurn = Quat::FromEuler({0, 0, kHeldRoll});
  const float below = HeightOf(magnet()) / 2 + piece->Get<BoxCollider>()->size.x / 2 + kHangingGap;
  const auto goal = [&] { return magnet()->position() - magnet()->rotation() * Vec3{0, below, 0}; };
  for (float progress = 0; piece && progress <= 1; progress += DeltaTime() / seconds) {
    piece->SetPosition(Lerp(start, goal(), progress));
    piece->SetRotation(Slerp(startTurn, heldTurn, progress));
    co_await NextFrame();
  }
  if (piece) {
    // It leaves the platform for good, and hangs from the magnet by a joint of its own.
    piece->SetParent({});
    piece->SetPosition(goal());
    piece->SetRotation(magnet()->rotation() * heldTurn);
    body->kinematic = solid->isTrigger = false;
    body->velocity = magnet()->velocity;
    body->drag = magnet()->drag;
    const Ref<FixedJoint> hold = piece->Add<FixedJoint>();
    hold->connectedBody = magnet();
    // Were they to meet as it is let go, they would spring apart and fling it far from the bin below.
    IgnoreCollisions(piece->Get<Collider>(), magnet()->Get<Collider>());
    holding_ = true;
    ShowButtons(false, true);
    if (bonus && (settings_->stage == kFirstChoiceStage || settings_->stage == kLastChoiceStage)) {
      bonus->SetActive(true);
      inputArea->SetActive(false);
    }
    // In the spoken stage it says what it is, as a tap on it would.
    if (const Ref<MetalName> name = piece->Get<MetalName>()) name->OnTap();
  } else {
    holding_ = false;
    ShowButtons(true, false);
  }
  running_ = shouldBeam_ = false;
}

void RopePhysics::AiControl(int index) {
  if (running_ || !holding_ || !settings_->playing()) return;
  const float x = positions.at(index);
  StartRoutine(MoveMachine(std::abs(position().x - x) / kDriveSpeed, x));
}

Routine RopePhysics::MoveMachine(float seconds, float x) {
  if (std::exchange(running_, true)) co_return;
  bonus->SetActive(false);
  // Short, so that the piece hardly swings on the way.
  while (totalRopes() >= kShortRope) {
    RemoveRope();
    co_await NextFrame();
  }
  const Vec3 from = position(), to{x, from.y, from.z};
  for (float progress = 0; progress <= 1; progress += DeltaTime() / std::max(seconds, 1e-3f)) {
    SetPosition(Lerp(from, to, progress));
    co_await NextFrame();
  }
  SetPosition(to);
  co_await Seconds(kBeforeDrop);
  // The piece is let go once it hangs still over the bin, so that it falls where the pupil chose.
  for (float waited = 0; waited < kLongestSettle && (std::abs(magnet()->position().x - x) > kStillOffset ||
                                                     Length(magnet()->velocity) > kStillSpeed);
       waited += DeltaTime()) {
    co_await NextFrame();
  }
  running_ = false;
  // The magnet and its piece may still swing when the wait is over; the piece is let go without the swing, so that
  // it falls straight down into the bin chosen and not into the next one.
  if (holding_ && temp_) {
    const Ref<Body> body = temp_->Get<Body>();
    body->velocity = {0, std::min(0.f, body->velocity.y), 0};
    body->angularVelocity = {};
  }
  if (holding_) Grab();
  inputArea->SetActive(true);
}

void RopePhysics::ShowButtons(bool grab, bool drop) {
  grabButton->SetActive(grab);
  dropButton->SetActive(drop);
  waitSign->SetActive(!grab && !drop);
}

Routine RopePhysics::ShootBeams() {
  if (std::exchange(isBeam_, true)) co_return;
  InstantiateAt(beam, magnet()->position())->SetRotation(magnet()->rotation());
  for (float waited = 0; waited < kBeamGap; waited += DeltaTime()) co_await NextFrame();
  isBeam_ = false;
}

void BeamAnim::Start() { StartRoutine(Move()); }

Routine BeamAnim::Move() {
  const Vec3 start = position(), end = start - rotation() * Vec3{0, kBeamSpeed, 0};
  for (float progress = 0; progress <= kBeamReach / kBeamSpeed; progress += DeltaTime()) {
    SetPosition(Lerp(start, end, progress));
    SetOpacity(1 - progress * kBeamSpeed / kBeamReach);
    co_await NextFrame();
  }
  Destroy(object());
}

}  // namespace vorby::vodovadi::moving_metal
