#include "story/reravezud/rivavovuz_ovuvo/ramps.h"

#include <cmath>

namespace vorby::reravezud::rivavovuz_ovuvo {

Vec2 AcuteRange(int i) { return {25.0f + 15 * i, 34.0f + 15 * i}; }
Vec2 ObtuseRange(int j) { return {161.0f - 17 * j, 170.0f - 17 * j}; }

Vec2 Offset(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return Vec2{std::cos(radians), std::sin(radians)} * kPieceLength;
}

Vec2 Flight(Vec2 from, Vec2 d, float t) {
  return {from.x + kLaunchSpeed * d.x * t, from.y + kLaunchSpeed * d.y * t - kFallAcceleration / 2 * t * t};
}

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
    if (d.x <= 0) continue;
    // The far end of the obtuse chain must lie just below the flight, wherever the island then stands.
    const auto heightAt = [&](float x) { return Flight(launch, d, (x - launch.x) / (kLaunchSpeed * d.x)).y; };
    const float farX = islandX + across.x;
    puzzle.islandY = heightAt(farX) - across.y - 0.1f;
    const Vec2 lastStart = Vec2{islandX, puzzle.islandY} + across - Offset(puzzle.obtuse.back());
    puzzle.accepted = puzzle.islandY >= kLowestIsland && heightAt(lastStart.x) + kClearance <= lastStart.y;
  }
  return puzzle;
}

std::vector<TraySlot> ShuffleTray(RandomSource& random, int pieces, float firstX, float acuteGap, float obtuseGap) {
  std::vector<int> left;
  for (int k = 0; k < 2 * pieces; ++k) left.push_back(k);
  std::vector<TraySlot> tray;
  // An obtuse piece's angle mark stands at its right end, facing the next piece's, so the wider gap follows it.
  float x = firstX + acuteGap;
  while (!left.empty()) {
    const int at = random.Index(left);
    const int piece = left[at];
    left.erase(left.begin() + at);
    if (!tray.empty()) x += tray.back().piece < pieces ? acuteGap : obtuseGap;
    tray.push_back({piece, x});
  }
  return tray;
}

}  // namespace vorby::reravezud::rivavovuz_ovuvo
