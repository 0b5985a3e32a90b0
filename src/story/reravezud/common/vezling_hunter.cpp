/*
 * Moves a wanderer along a heading that turns a little each frame towards `aimAngle`, and picks a
 * new aim once the heading gets there. The box is looked at only during a pick, so the path can
 * stray past its edge before a later aim leads back.
 */
#include "story/reravezud/common/vezling_hunter.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace vorby::reravezud {
namespace {

constexpr float kWholeTurn = 400, kHalfTurn = 200;
/// How far within the grid's edge the box lies, and how many cells the grid has across and up.
constexpr float kMargin = 3, kColumns = 7, kRows = 2;

}  // namespace

// Headings run clockwise from 0 to 400: 0 is up, 100 right, 200 down and 300 left. The length
// varies, 100 at heading 0 but about 71 at 50, so `Update` scales it to keep the speed even.
Vec2 HeadingDirection(float b) {
  const float x = b <= 100 ? b : b < 300 ? 200 - b : b - 400;
  const float y = b <= 200 ? 100 - b : b - 300;
  return {x, y};
}

Rect VezlingHunter::Box() const {
  return {{startPos.x + kMargin, startPos.y + kMargin},
          {startPos.x + kColumns * gap.x - kMargin, startPos.y + kRows * gap.y - kMargin}};
}

void VezlingHunter::Start() {
  if (position().y < startPos.y) moving = false;
  PickNewAngle();
}

void VezlingHunter::PickNewAngle() {
  const Vec3 p = position();
  const Rect box = Box();
  std::vector<int> offered;
  if (p.x > box.min.x) {
    if (p.y > box.min.y) offered.push_back(Random().Between(200, 299));  // down to left
    if (p.y < box.max.y) offered.push_back(Random().Between(300, 399));  // left to up
  }
  if (p.x < box.max.x) {
    if (p.y > box.min.y) offered.push_back(Random().Between(100, 199));  // right to down
    if (p.y < box.max.y) offered.push_back(Random().Between(0, 99));     // up to right
  }
  // Can happen when a small `gap` leaves the box no width or height; the old aim then stays.
  if (offered.empty()) {
    log::Debug("{} vs {} & {}", p.x, box.min.x, box.max.x);
    log::Debug("{} vs {} & {}", p.y, box.min.y, box.max.y);
    return;
  }
  aimAngle = static_cast<float>(Random().Pick(offered));
}

void VezlingHunter::Update() {
  if (!moving) return;
  const float step = turnSpeed * DeltaTime();
  // Takes the shorter way round: 390 and 10 differ by 380, so the angle rises past 400 and wraps.
  const bool rising = std::abs(angle - aimAngle) < kHalfTurn ? aimAngle > angle : aimAngle < angle;
  angle += rising ? step : -step;
  if (angle < 0) angle += kWholeTurn;
  if (angle > kWholeTurn) angle -= kWholeTurn;
  const Vec2 way = HeadingDirection(angle);
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  const Vec2 unit = length > 1e-5f ? way / length : Vec2{};
  object()->SetPosition(position() + Vec3(unit * speed * DeltaTime(), 0));
  if (std::abs(angle - aimAngle) < 1) PickNewAngle();
}

}  // namespace vorby::reravezud
