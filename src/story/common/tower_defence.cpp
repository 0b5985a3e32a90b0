/*
 * Runs the moving parts of a tower defence. TowerWaves copies walkers into a container, and
 * shooters and traps look them up there afresh through WalkersIn, so no list of the living has to
 * be kept in step. Shots and spikes only lower a walker's hp; the walker itself notices in its
 * next Update, reports its defeat and removes its object. What the game adds comes in through the
 * callbacks.
 */
#include "story/common/tower_defence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace vorby::story {
namespace {

/// How near a waypoint a walker must come to have reached it.
constexpr float kReached = 0.2f;
constexpr float kRetargetSeconds = 0.5f;

// A walker already due for destruction counts as gone, so it is not targeted, hit or counted in a
// wave.
bool Alive(const Ref<TowerWalker>& walker) { return walker && !IsDoomed(walker); }

}  // namespace

Ref<TowerWalker> NearestInRange(Vec3 from, const std::vector<Ref<TowerWalker>>& walkers, float range) {
  Ref<TowerWalker> nearest;
  float least = 0;
  for (const Ref<TowerWalker>& walker : walkers) {
    const float distance = Distance(from, walker->position());
    if (!nearest || distance < least) nearest = walker, least = distance;
  }
  // Range is tested only once, at the end: if the nearest walker is too far, so are the others.
  return nearest && least <= range ? nearest : Ref<TowerWalker>();
}

std::vector<Ref<TowerWalker>> WalkersIn(Ref<Node> container) {
  std::vector<Ref<TowerWalker>> walkers;
  if (!container) return walkers;
  for (const Ref<Object>& child : container->children()) {
    if (const Ref<TowerWalker> walker = child->Get<TowerWalker>(); Alive(walker)) walkers.push_back(walker);
  }
  return walkers;
}

// Walkers.

void TowerWalker::Start() { speed = maxSpeed; }

void TowerWalker::Update() {
  if (struck_ || IsDoomed(this) || path.empty() || DeltaTime() <= 0) return;
  const Vec3 target = path[std::min<int>(next, std::ssize(path) - 1)];
  const Vec3 offset = target - position();
  // A walker already standing on its waypoint has no direction to normalise, so it skips the move
  // and goes on to the arrival test.
  if (Length(offset) > 0.00001f) SetPosition(position() + Normalised(offset) * (speed * DeltaTime()));
  if (Distance(position(), target) <= kReached) {
    if (next >= std::ssize(path) - 1) {
      struck_ = true;
      if (onArrive) onArrive(*this);
      Destroy(object());
    } else {
      ++next;
    }
  }
  // Beaten on the very frame it arrives, it still pays.
  if (hp <= 0) {
    if (onDefeat) onDefeat(*this);
    struck_ = true;
    Destroy(object());
  }
}

// Waves.

void TowerWaves::SendWave(int count) {
  // Set before the routine starts, so over() cannot be true while the container is still empty.
  spawning_ = true;
  StartRoutine(Send(count), "Send");
}

Routine TowerWaves::Send(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<Object> kind = templates.at(Random().Index(templates));
    const std::vector<Vec3>& way =
        paths.empty() ? path : paths.at(Random().Range(0, std::min<int>(openPaths, std::ssize(paths))));
    // Without waypoints the copy starts at the spawner and stays there, since TowerWalker::Update
    // returns on an empty path.
    const Ref<Object> copy = InstantiateAt(kind, way.empty() ? position() : way.front(), container);
    copy->SetActive(true);
    const Ref<TowerWalker> walker = copy->Get<TowerWalker>();
    walker->path = way;
    walker->next = 0;
    if (onSpawn) onSpawn(*walker);
    // The pause follows the last walker too, so 3 walkers with a gap of 1 keep spawning() true for
    // about 3 seconds.
    co_await Seconds(nextGap ? nextGap() : gap);
  }
  ++waveNumber;
  spawning_ = false;
}

bool TowerWaves::over() const { return !spawning_ && WalkersIn(container).empty(); }

// Shooters.

void TowerShooter::Start() {
  UpdateTarget();
  Every(kRetargetSeconds, kRetargetSeconds, [this] { UpdateTarget(); });
}

// Between two looks the target is kept even if it walks out of range.
void TowerShooter::UpdateTarget() { target = NearestInRange(position(), WalkersIn(enemies), range); }

void TowerShooter::Update() {
  // The countdown stands still without a living target. fireRate is the pause in seconds, so 0.5
  // means about two shots a second.
  if (DeltaTime() <= 0 || !Alive(target)) return;
  if (fireCountDown <= 0) {
    Shoot();
    fireCountDown = fireRate;
  }
  fireCountDown -= DeltaTime();
}

void TowerShooter::Shoot() {
  // Called before the bullet check, so a tower without a bullet template still reports its shots.
  if (onShoot) onShoot(*this);
  if (!bullet) return;
  const Ref<HomingShot> shot = InstantiateAt(bullet, ToWorld(firePoint))->Get<HomingShot>();
  shot->object()->SetActive(true);
  const Vec3 towards = target->position() - shot->position();
  shot->SetAngle(std::atan2(towards.y, towards.x) * 180 / kPi);
  shot->target = target;
  shot->damage = damage;
}

void HomingShot::Update() {
  if (DeltaTime() <= 0) return;
  if (!Alive(target)) {
    Destroy(object());
    return;
  }
  const float step = speed * DeltaTime();
  const Vec3 offset = target->position() - position();
  // At speed 70 a frame of 0.02 seconds covers 1.4 units. Anything within that step counts as hit,
  // or the shot would jump past and circle back.
  if (Length(offset) <= step) {
    target->hp -= damage;
    target = {};
    Destroy(object());
  } else {
    SetPosition(position() + Normalised(offset) * step);
    SetAngle(std::atan2(offset.y, offset.x) * 180 / kPi);
  }
}

// Traps.

void FloorTrap::Start() {
  if (isOil) return;
  Every(toggleSeconds, toggleSeconds, [this] {
    isActive = !isActive;
    if (onToggle) onToggle(*this);
  });
  // Reports the starting state at once, so the game need not wait for the first toggle to show it.
  if (onToggle) onToggle(*this);
}

void FloorTrap::PhysicsStep() {
  const Vec2 here = position().xy();
  std::vector<Ref<TowerWalker>> now;
  for (const Ref<TowerWalker>& walker : WalkersIn(enemies)) {
    if (!walker->flying && Distance(walker->position().xy(), here) <= radius) now.push_back(walker);
  }
  for (const Ref<TowerWalker>& walker : now) {
    // Spikes hurt only on the step a walker enters. One already on the patch when they rise is
    // unharmed until it leaves and comes back.
    const bool entered = std::find(inside_.begin(), inside_.end(), walker) == inside_.end();
    if (isOil) {
      // Worked out from maxSpeed, not the current speed, so repeating it on each step does not
      // slow the walker further: 2 / 1.75 stays about 1.14.
      walker->speed = walker->maxSpeed / speedR;
    } else if (entered && isActive) {
      walker->hp -= damage;
    }
  }
  for (const Ref<TowerWalker>& walker : inside_) {
    if (isOil && Alive(walker) && std::find(now.begin(), now.end(), walker) == now.end()) {
      walker->speed = walker->maxSpeed;
    }
  }
  inside_ = std::move(now);
}

// Build spots.

namespace {
constexpr Colour kUnlit = Colour{1, 1, 1, 0}, kSuits = Colour{1, 1, 1, 0.9f}, kUnsuited = Colour{1, 0, 0, 0.9f};
}  // namespace

void BuildSpot::OnPointerEnter() {
  if (item || !open || !open()) return;
  highlight->colour = suits && suits(*this) ? kSuits : kUnsuited;
}

void BuildSpot::OnPointerExit() {
  if (!item) Clear();
}

void BuildSpot::OnTap() {
  if (!item && open && open() && suits && suits(*this) && build) build(Ref<BuildSpot>(this));
  if (!item) Clear();
}

void BuildSpot::Clear() { highlight->colour = kUnlit; }

Ref<BuildSpot> AddBuildSpot(Ref<Node> tile, Vec2 size, bool path) {
  constexpr float kInset = 0.12f, kRounding = 0.2f;
  const Ref<BuildSpot> spot = tile->Add<BuildSpot>();
  spot->path = path;
  // The light is slightly smaller than the tile, 0.88 across for a tile of 1, while the collider
  // below covers the full size.
  spot->highlight = AddPanel(tile, {0, 0, -0.05f}, size - Vec2{kInset, kInset}, kUnlit, kRounding);
  AddBox(tile, size);
  return spot;
}

}  // namespace vorby::story
