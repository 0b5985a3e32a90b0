/*
 * Works out what the list of calls shows, which hole a new call gets and what the markers on a
 * hole earn, all from the arguments and the random source alone.
 */
#include "story/reravezud/rescue_mission/calls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "texts/units.h"

namespace vorby::reravezud::rescue_mission {

std::string TimeToString(float time) {
  // Rounding up shows 14.2 as 15 s and keeps 1 s until the time is really up; below zero it stays
  // at 0.
  return InSeconds(std::to_string(static_cast<int>(std::ceil(std::max(time, 0.f)))), " s");
}

std::string CellText(Cell cell) { return Coordinates(std::to_string(cell.x), std::to_string(cell.y)); }

Cell UnusedPos(RandomSource& random, const std::vector<Item>& open, bool rabbit) {
  std::vector<Cell> free;
  for (int x = -kReach; x <= kReach; ++x) {
    for (int y = -kReach; y <= kReach; ++y) free.push_back({x, y});
  }
  for (const Item& call : open) {
    std::erase(free, call.position);
    if (call.rabbit) std::erase(free, Cell{call.position.x, call.position.y - 1});
  }
  const auto isFree = [&](Cell cell) { return std::find(free.begin(), free.end(), cell) != free.end(); };
  // A few draws find a hole with room below it; the bottom row always has room.
  constexpr int kMostDraws = 200;
  Cell cell = random.Pick(free);
  // Draws again only for a rabbit above the bottom row whose hole below is taken. After 200
  // further draws the last free hole stands.
  for (int draw = 0; rabbit && draw < kMostDraws && cell.y > -kReach && !isFree({cell.x, cell.y - 1}); ++draw) {
    cell = random.Pick(free);
  }
  return cell;
}

std::vector<int> Judge(bool rabbit, int netsOnHole, bool carrotOnHole) {
  std::vector<int> points;
  // For a rabbit, nets and carrot count separately: one net and the carrot give -30, then 50.
  // Missed is only for a hole without markers.
  if (rabbit) {
    for (int net = 0; net < netsOnHole; ++net) points.push_back(kWrongMarker);
    if (carrotOnHole) points.push_back(kCatch);
    if (!carrotOnHole && netsOnHole == 0) points.push_back(kMissed);
  } else {
    for (int net = 0; net < netsOnHole; ++net) points.push_back(kCatch);
    if (carrotOnHole) {
      points.push_back(kWrongMarker);
    } else if (netsOnHole == 0) {
      points.push_back(kMissed);
    }
  }
  return points;
}

}  // namespace vorby::reravezud::rescue_mission
