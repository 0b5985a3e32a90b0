// A tower defence: attackers that walk a path of waypoints to what they mean to break, the waves that send them, the
// shooters that pick the nearest one in range and fire homing shots at it, and the traps on the path that slow or hurt
// those that walk over them. A game gives the pieces its own pictures and numbers; what it pays and scores is its own.
//
//     auto waves = player->Add<story::TowerWaves>();      // sends waves of copies of its templates into "Enemies"
//     auto tower = turret->Add<story::TowerShooter>();    // fires at the nearest walker of "Enemies" in range
//     auto oil = patch->Add<story::FloorTrap>();          // slows the walkers that cross it
//     auto spot = tile->Add<story::BuildSpot>();          // where the child builds a defence with a tap
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorby {
class Panel;
}  // namespace vorby

namespace vorby::story {

class TowerWalker;

/// The nearest of the walkers to a point, in 3D, if it is no farther than `range`; of two as near, the earlier.
Ref<TowerWalker> NearestInRange(Vec3 from, const std::vector<Ref<TowerWalker>>& walkers, float range);
/// The living walkers under a container, in child order.
std::vector<Ref<TowerWalker>> WalkersIn(Ref<Node> container);

/// An attacker. It heads for each waypoint in turn, and on reaching the last one it strikes and goes.
class TowerWalker : public Component {
 public:
  std::vector<Vec3> path;
  int next = 0;  ///< the waypoint it heads for
  float maxSpeed = 2, speed = 2;
  bool flying = false;  ///< traps do not touch it
  int hp = 10;
  /// What its defeat pays, in the game's own units, and what its arrival costs.
  int worth = 0, strike = 5;
  std::function<void(TowerWalker&)> onArrive, onDefeat;

  void Start() override;
  void Update() override;

 private:
  bool struck_ = false;
};

/// Sends waves of walkers, one every `gap` seconds, each a copy of a template drawn at random, into `container`.
class TowerWaves : public Component {
 public:
  std::vector<Ref<Object>> templates;
  std::vector<Vec3> path;
  Ref<Object> container;
  float gap = 1;
  /// Seconds from one walker to the next, asked each time, when set; else `gap`.
  std::function<float()> nextGap;
  /// When set, each walker takes one of the first `openPaths` of these at random, in place of `path`.
  std::vector<std::vector<Vec3>> paths;
  int openPaths = 1;
  int waveNumber = 1;  ///< the next wave
  std::function<void(TowerWalker&)> onSpawn;

  /// Starts a wave of `count` walkers; `waveNumber` goes up once the last has been sent.
  void SendWave(int count);
  /// Still sending walkers.
  bool spawning() const { return spawning_; }
  /// The wave is over: everything has been sent and nothing is left walking.
  bool over() const;

 private:
  Routine Send(int count);
  bool spawning_ = false;
};

/// A tower that fires homing shots at the nearest walker in range, looking again every half second.
class TowerShooter : public Component {
 public:
  Ref<Object> enemies;  ///< whose children are the walkers
  float range = 15, fireRate = 1, fireCountDown = 0;
  int damage = 1;
  Ref<Object> bullet;  ///< a template with a `HomingShot`
  Vec3 firePoint;      ///< local to the tower
  Ref<TowerWalker> target;
  std::function<void(TowerShooter&)> onShoot;

  void Start() override;
  void Update() override;
  void UpdateTarget();
  void Shoot();
};

/// A shot that flies at its target and always hits it; it goes when the target does.
class HomingShot : public Component {
 public:
  Ref<TowerWalker> target;
  float speed = 70;
  int damage = 1;
  void Update() override;
};

/// A patch of the path: oil, which slows the walkers in it, or spikes, which spring up and down every second and hurt a
/// walker that steps on while they are up.
class FloorTrap : public Component {
 public:
  Ref<Object> enemies;
  bool isOil = true;
  bool isActive = false;  ///< spikes up
  float radius = 1;       ///< how near a walker's middle counts as on the patch
  int damage = 4;
  float speedR = 1.75f;  ///< a walker in oil moves at its full speed over this
  float toggleSeconds = 1;
  std::function<void(FloorTrap&)> onToggle;

  void Start() override;
  void PhysicsStep() override;

 private:
  std::vector<Ref<TowerWalker>> inside_;
};

/// A place of the map where a defence can be built: on the path for traps, beside it for towers. While building is
/// open it lights up under the pointer, white where the chosen defence may stand and red where not, and a tap builds.
class BuildSpot : public Component {
 public:
  bool path = false;
  Ref<Object> item;  ///< what stands on it
  Ref<Panel> highlight;
  /// Whether defences can be built now; whether the chosen one may stand here; builds it.
  std::function<bool()> open;
  std::function<bool(const BuildSpot&)> suits;
  std::function<void(Ref<BuildSpot>)> build;

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnTap() override;
  /// Back to unlit.
  void Clear();
};

/// Makes `tile` a build spot of `size`, with its light and the collider that a tap meets.
Ref<BuildSpot> AddBuildSpot(Ref<Node> tile, Vec2 size, bool path);

/// Lets a game build on the spot: one that has `canPlace`, `playing()`, `Suits(spot)` and `Place(spot)`.
template <class Game>
void BuildsFor(BuildSpot& spot, Ref<Game> game) {
  spot.open = [game] { return game->canPlace && game->playing(); };
  spot.suits = [game](const BuildSpot& s) { return game->Suits(s); };
  spot.build = [game](Ref<BuildSpot> s) { game->Place(s); };
}

}  // namespace vorby::story
