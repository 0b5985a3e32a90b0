/*
 * Plans a solvable puzzle and lays out its tray, without touching the scene. Spawn draws angles
 * and uses Offset and Flight to place the island under the flight; TrayStretch measures a piece's
 * width, and ShuffleTray turns such widths into positions.
 */
#include "story/reravezud/rivavovuz_ovuvo/ramps.h"

#include <algorithm>
#include <cmath>

namespace vorby::reravezud::rivavovuz_ovuvo {

// The bands never overlap: 25 to 34, 40 to 49, 55 to 64, so number order is also angle order.
Vec2 AcuteRange(int i) { return {25.0f + 15 * i, 34.0f + 15 * i}; }
Vec2 ObtuseRange(int j) { return {161.0f - 17 * j, 170.0f - 17 * j}; }

Vec2 Offset(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return Vec2{std::cos(radians), std::sin(radians)} * kPieceLength;
}

Vec2 Flight(Vec2 from, Vec2 d, float t) {
  return {from.x + kLaunchSpeed * d.x * t, from.y + kLaunchSpeed * d.y * t - kFallAcceleration / 2 * t * t};
}

// Draws until a puzzle fits or the attempts run out; then the last draw is returned with accepted
// false. At least one piece is needed.
Puzzle Spawn(RandomSource& random, Vec2 near, float islandX, int pieces) {
  Puzzle puzzle;
  while (!puzzle.accepted && puzzle.attempts < kMostAttempts) {
    ++puzzle.attempts;
    puzzle.acute.clear();
    puzzle.obtuse.clear();
    Vec2 launch = near, across{};
    for (int i = 0; i < pieces; ++i) {
      const Vec2 range = AcuteRange(i);
      puzzle.acute.push_back(random.Real(range.x, range.y));
      launch += Offset(puzzle.acute.back());
    }
    for (int j = 0; j < pieces; ++j) {
      const Vec2 range = ObtuseRange(j);
      puzzle.obtuse.push_back(random.Real(range.x, range.y));
      across += Offset(puzzle.obtuse.back());
    }
    const Vec2 last = Offset(puzzle.acute.back());
    const Vec2 d = Length(Vec3(last, 0)) > 1e-5f ? last / kPieceLength : Vec2{};
    // heightAt divides by d.x, so a launch that does not move right is drawn again.
    if (d.x <= 0) continue;
    // The far end of the obtuse chain must lie just below the flight, wherever the island then stands.
    const auto heightAt = [&](float x) { return Flight(launch, d, (x - launch.x) / (kLaunchSpeed * d.x)).y; };
    const float farX = islandX + across.x;
    // If the flight is at 9 there and the chain rises 3, the island goes to 5.9 and the tip to
    // 8.9.
    puzzle.islandY = heightAt(farX) - across.y - 0.1f;
    const Vec2 lastStart = Vec2{islandX, puzzle.islandY} + across - Offset(puzzle.obtuse.back());
    // Above the tip yet below the last piece's lower end, the flight must cross that piece.
    puzzle.accepted = puzzle.islandY >= kLowestIsland && heightAt(lastStart.x) + kClearance <= lastStart.y;
  }
  return puzzle;
}

Stretch TrayStretch(float degrees) {
  constexpr float kRoom = 0.2f;
  const float radians = degrees * kRadiansPerDegree;
  const float end = Offset(degrees).x;
  // The plank's lower edge stands out past its end by its depth, on the side the plank leans to.
  const float underEnd = end + kPlankDepth * std::sin(radians);
  return {std::min({0.f, end, kArcRadius * std::cos(radians)}) - kRoom, std::max({kGroundLine, end, underEnd}) + kRoom};
}

std::vector<TraySlot> ShuffleTray(RandomSource& random, const std::vector<Stretch>& stretches, float from, float to) {
  std::vector<int> left;
  for (int k = 0; k < static_cast<int>(stretches.size()); ++k) left.push_back(k);
  std::vector<int> order;
  while (!left.empty()) {
    const int at = random.Index(left);
    order.push_back(left[at]);
    left.erase(left.begin() + at);
  }
  float taken = 0;
  for (const Stretch& reach : stretches) taken += reach.right - reach.left;
  // Equal gaps surround all pieces: widths 3 and 4 in a tray of 10 leave three gaps of 1.
  const float gap = (to - from - taken) / static_cast<float>(stretches.size() + 1);
  std::vector<TraySlot> tray;
  float x = from;
  for (const int piece : order) {
    x += gap;
    tray.push_back({piece, x - stretches[piece].left});
    x += stretches[piece].right - stretches[piece].left;
  }
  return tray;
}

}  // namespace vorby::reravezud::rivavovuz_ovuvo
