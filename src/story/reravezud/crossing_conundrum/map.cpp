#include "story/reravezud/crossing_conundrum/map.h"

#include <algorithm>

namespace vorby::reravezud::crossing_conundrum {
namespace {

/// A main piece kind: its ground, its robots' points with how far each robot walks either way, and its gem's x.
struct MainKind {
  std::vector<Span> ground;
  std::vector<Vec2> robots;  ///< x, and half the patrol's width
  float gem = 0;
};

/// The starting piece, then the kinds that follow it: a meadow, and two with a gap too wide to jump. The starting
/// piece's gem lies clear of the ship that stands on it.
const std::vector<MainKind>& Kinds() {
  static const std::vector<MainKind> kinds = {
      {{{0, 12}}, {}, 10.3f},
      {{{0, 12}}, {{3.5, 1.5}, {8.5, 1.5}}, 6},
      {{{0, 4}, {10.5, 12}}, {{2, 1}}, 1.2f},
      {{{0, 4.5}, {11, 12}}, {{2.4, 1.2}}, 3.4f},
  };
  return kinds;
}
constexpr int kStartKind = 0;

/// The half widths of the upper pieces; 0 for none.
constexpr float kUpperHalfWidths[kUpperKinds] = {0, 0, 0, 2.5f, 3, 3.5f, 2, 4};

}  // namespace

const std::vector<Span>& GroundOf(int kind) { return Kinds()[kind].ground; }
int MainKinds() { return static_cast<int>(Kinds().size()); }

std::vector<Span> Map::Ground() const {
  std::vector<Span> ground;
  for (const Piece& piece : pieces) {
    for (const Span& span : GroundOf(piece.kind)) ground.push_back({piece.x + span.from, piece.x + span.to});
  }
  return ground;
}

Map Generate(RandomSource& random) {
  Map map;
  // The chain, each piece at the end of the one before, drawn from the kinds that may follow it: all but the start.
  map.pieces.push_back({kStartKind, 0});
  for (int i = 0; i < kMainPieces; ++i) {
    map.pieces.push_back({random.Range(1, MainKinds()), map.pieces.back().x + kPieceWidth});
  }
  map.width = map.pieces.back().x + kPieceWidth;

  // Then, from the last piece that led on back to the first, an upper piece over where each meets the next.
  for (int i = kMainPieces - 1; i >= 0; --i) {
    const int kind = random.Range(0, kUpperKinds);
    ++map.upperDraws;
    if (kUpperHalfWidths[kind] == 0) continue;
    const float x = map.pieces[i].x + kPieceWidth;
    map.uppers.push_back({kind, x, kUpperHalfWidths[kind]});
    if (kind >= kFirstUpperWithLadder) map.spots.push_back({true, {x, kGround}, {x, kUpper}});
  }
  for (const Piece& piece : map.pieces) {
    const std::vector<Span>& ground = GroundOf(piece.kind);
    for (size_t i = 1; i < ground.size(); ++i) {
      map.spots.push_back({false, {piece.x + ground[i - 1].to, kGround}, {piece.x + ground[i].from, kGround}});
    }
  }

  // Five robots on points of their own.
  std::vector<Vec2> points;
  for (const Piece& piece : map.pieces) {
    for (const Vec2 point : Kinds()[piece.kind].robots) points.push_back({piece.x + point.x, point.y});
  }
  for (int i = 0; i < kRobots && !points.empty(); ++i) {
    const int at = random.Index(points);
    map.robots.push_back({{points[at].x, kGround}, points[at].y});
    points.erase(points.begin() + at);
  }

  // A gem on each of ten pieces, main or upper; what is left over goes inside robots.
  std::vector<Vec2> places;
  for (const Piece& piece : map.pieces) places.push_back({piece.x + Kinds()[piece.kind].gem, kGround + 1.1f});
  for (const Upper& upper : map.uppers) places.push_back({upper.x, kUpper + 1.1f});
  const int onPlatforms = std::min<int>(kGems, static_cast<int>(places.size()));
  for (int i = 0; i < onPlatforms; ++i) {
    const int at = random.Index(places);
    map.gems.push_back(places[at]);
    places.erase(places.begin() + at);
  }
  std::vector<int> carriers;
  for (int i = 0; i < static_cast<int>(map.robots.size()); ++i) carriers.push_back(i);
  for (int i = onPlatforms; i < kGems && !carriers.empty(); ++i) {
    const int at = random.Index(carriers);
    map.robots[carriers[at]].hasGem = true;
    carriers.erase(carriers.begin() + at);
  }
  return map;
}

}  // namespace vorby::reravezud::crossing_conundrum
