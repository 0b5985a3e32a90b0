/*
 * Steers the figure by finger or keys and the mummy by sight, both through Maze::Walk, so that
 * walls stop them. The mummy makes for where it last saw the figure, and stands still once it has
 * searched there or been sent home.
 */
#include "story/phobia/mummy_maze/walkers.h"

#include "story/common/letter_keys.h"

namespace vorby::phobia::mummy_maze {
namespace {

constexpr float kMummySpeed = 3;
/// The mummy gives up this near to where it last saw the figure.
constexpr float kSearchedDistance = 0.5f;
constexpr float kWaddleDegrees = 9, kWaddleRate = 10;

Vec2 HeldKeys() { return Normalised(input::Arrows() + story::LetterKeys()); }

}  // namespace

bool MummyVorby::Walk(const Maze& maze) {
  const Vec2 here = position().xy();
  // A held point wins over the keys, which aim at most one unit ahead.
  const Vec2 target = surface->HeldPoint().value_or(here + HeldKeys());
  const bool steering = target != here;
  figure->Play(steering ? kit::Move::Walk : kit::Move::Idle);
  if (!steering) return false;
  figure->FaceTowards(target.x);
  SetPosition(maze.Walk(here, MoveTowards(here, target, movementSpeed * DeltaTime()) - here));
  return true;
}

void EnemyScript::SetHome(Vec2 startPoint) {
  startPoint_ = startPoint;
  GoHome();
}

void EnemyScript::GoHome() {
  SetPosition(startPoint_);
  lastSeen_.reset();
}

void EnemyScript::Chase(const Maze& maze, Vec2 vorby) {
  const Vec2 here = position().xy();
  if (maze.InSight(here, vorby)) lastSeen_ = vorby;
  body->SetLocalAngle(lastSeen_ ? kWaddleDegrees * std::sin(SceneTime() * kWaddleRate) : 0);
  if (!lastSeen_) return;
  body->flipX = lastSeen_->x > here.x;
  // This step can overshoot, so coming within kSearchedDistance ends the search, not exact
  // arrival: at 60 frames a second a step is 0.05 units.
  SetPosition(maze.Walk(here, Normalised(*lastSeen_ - here) * kMummySpeed * DeltaTime()));
  if (Distance(position(), *lastSeen_) < kSearchedDistance) lastSeen_.reset();
}

}  // namespace vorby::phobia::mummy_maze
