/*
 * Drops targets into the field at intervals and lets the pupil throw spinning axes at them. Aim
 * stores the pointer's place, Release turns it into a direction and starts a Fly routine for a new
 * axe, and that routine moves the axe until it hits or its time runs out. Several axes can be in
 * the air at once, each with its own routine, and axesInFlight_ counts them.
 */
#include "story/heim/y_to_i/axe_throwing.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"

namespace vorby::heim::y_to_i {
namespace {

constexpr int kFirstTargets = 2, kMaxActiveTargets = 3;
constexpr float kSpawnInterval = 2;
constexpr float kMinXDistance = 3.4f;
constexpr int kPlacingAttempts = 30;

constexpr float kThrowSpeed = 24, kAxeSpinSpeed = 720;
constexpr float kArmLength = 0.8f;
/// Far less than the real thing, so that an axe aimed straight at a near target hits it.
constexpr float kGravity = 3.5f;
constexpr float kMaxLifetime = 2;
constexpr float kHitDistance = 1.8f;  ///< between the middles of axe and target

/// How far x is from the nearest of them.
float Clearance(float x, const std::vector<float>& taken) {
  // With nothing taken this maximum is returned, so the first random place is accepted.
  float nearest = std::numeric_limits<float>::max();
  for (const float other : taken) nearest = std::min(nearest, std::abs(x - other));
  return nearest;
}

}  // namespace

// Tries random places first, then settles for the roomiest one, even if that is closer than the
// spacing. From 0 to 10 with 2 and 9 taken, the ends have 2 and 1 to spare and the halfway point
// 5.5 has 3.5, so 5.5 wins.
float SpacedLanding(const std::vector<float>& taken, float from, float to, float spacing, RandomSource& random) {
  for (int attempt = 0; attempt < kPlacingAttempts; ++attempt) {
    const float x = random.Real(from, to);
    if (Clearance(x, taken) >= spacing) return x;
  }
  // The farthest place is at an end, or halfway between two neighbours.
  std::vector<float> candidates{from, to};
  std::vector<float> sorted = taken;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 1; i < sorted.size(); ++i) candidates.push_back((sorted[i - 1] + sorted[i]) / 2);
  return *std::max_element(candidates.begin(), candidates.end(),
                           [&](float a, float b) { return Clearance(a, taken) < Clearance(b, taken); });
}

void AxeThrowingMinigame::SetUp() {
  // The time is already due, so the first Update can add a third target to the two made here.
  nextSpawnTime_ = SceneTime();
  for (int i = 0; i < kFirstTargets; ++i) SpawnTarget();
}

void AxeThrowingMinigame::Update() {
  // While the field is full the due time stays in the past, so a place that comes free after the
  // interval is filled at once.
  if (SceneTime() >= nextSpawnTime_ && std::ssize(ActiveTargets()) < kMaxActiveTargets) {
    SpawnTarget();
    nextSpawnTime_ = SceneTime() + kSpawnInterval;
  }
  ThrowingMinigame::Update();
}

std::vector<Ref<AxeTarget>> AxeThrowingMinigame::ActiveTargets() const {
  std::vector<Ref<AxeTarget>> targets = field->GetAllInChildren<AxeTarget>();
  // A dying target no longer counts towards the limit or keeps its landing place, though TargetAt
  // still finds it.
  std::erase_if(targets, [](const Ref<AxeTarget>& target) { return target->isDying(); });
  return targets;
}

Vec2 AxeThrowingMinigame::GetSeparatedSpawnPosition() const {
  std::vector<float> taken;
  for (const Ref<AxeTarget>& target : ActiveTargets()) taken.push_back(target->LandingPosition().x);
  const float x = SpacedLanding(taken, landingArea.min.x, landingArea.max.x, kMinXDistance, Random());
  // Only x is kept apart; the heights may coincide.
  return {x, Random().Real(landingArea.min.y, landingArea.max.y)};
}

void AxeThrowingMinigame::SpawnTarget() {
  const Vec2 landing = GetSeparatedSpawnPosition();
  Instantiate(targetPrefab, field)->Setup(landing, kStage.max.y, true);
}

void AxeThrowingMinigame::Aim() { aimedAt_ = input::PointerPosition(); }

void AxeThrowingMinigame::Release() {
  const Vec2 direction = Normalised(aimedAt_ - throwPoint);
  StartRoutine(Fly(InstantiateAt(axePrefab, throwPoint + direction * kArmLength, field), direction * kThrowSpeed));
}

Routine AxeThrowingMinigame::Fly(Ref<Object> axe, Vec2 velocity) {
  ++axesInFlight_;
  for (float age = 0; age < kMaxLifetime; age += DeltaTime()) {
    co_await NextFrame();
    // After one second the axe is about 1.75 below its straight line.
    velocity.y -= kGravity * DeltaTime();
    axe->Move(velocity * DeltaTime());
    axe->SetAngle(-kAxeSpinSpeed * age);
    if (const Ref<AxeTarget> target = TargetAt(axe->position())) {
      ScoreHit(kPointsPerHit, target->position());
      target->OnHit();
      break;
    }
  }
  Destroy(axe);
  // Both ways out of the loop, a hit and old age, pass here, which keeps the count level with the
  // increment above.
  --axesInFlight_;
}

/// One that is already falling can be hit again.
Ref<AxeTarget> AxeThrowingMinigame::TargetAt(Vec3 place) const {
  for (const Ref<AxeTarget>& target : field->GetAllInChildren<AxeTarget>()) {
    // The first target within reach is taken, not the nearest.
    if (Distance(target->position(), place) < kHitDistance) return target;
  }
  return {};
}

}  // namespace vorby::heim::y_to_i
