// The matching of a frame's pieces with the window's last: which piece each one is, whether it moved upright by whole
// pixels (and where it is then put, rounded), whether only its colours changed, and how long it has been as it is. It
// runs first as the window is drawn, before the damage (damage.cpp) and the still layers (still_layers.cpp), which
// both decide by what it finds; `Draw` runs its rounding too, so that a picture of the stage agrees with the window.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/render/batcher.h"
#include "engine/render/compositing.h"

namespace vorby {
using namespace compositing;
namespace {

static_assert(sizeof(GpuVertex) == 25 * 4, "a vertex is compared byte for byte, so it has no gaps");

bool SameBytes(const void* a, const void* b, size_t bytes) { return bytes == 0 || std::memcmp(a, b, bytes) == 0; }

/// Pieces whose corners all moved by the same amount to within this many pixels moved as one.
constexpr float kMovedAsOne = 1e-3f;
/// Of the pieces around one that came or went, how many further on its twin from the last frame is looked for, and how
/// many before.
constexpr size_t kMatchReach = 32, kMatchBehind = 4;
/// How far rounding a move to whole pixels may take a piece from where it was put.
constexpr float kMostSnap = 0.51f;
/// The same for a piece that shares the rounding of the one before it, as they move as one: since each came within
/// `kMostSnap` of where it was put, the two may be a pixel out of step with each other, and then stay so, as one.
constexpr float kMostSharedSnap = 1.51f;

/// How far a piece moved from where it stood in the last frame, where it is the same piece moved upright, flat to the
/// window, though perhaps of other colours as opaque as they were; none otherwise.
std::optional<Vec2> MovedBy(std::span<const GpuVertex> now, std::span<const GpuVertex> then) {
  if (now.size() != then.size() || now.empty()) return std::nullopt;
  const Vec2 by = now[0].position.xy() - then[0].position.xy();
  for (size_t i = 0; i < now.size(); ++i) {
    const GpuVertex &a = now[i], &b = then[i];
    if (a.position.z != 1 || b.position.z != 1) return std::nullopt;
    const Vec2 moved = a.position.xy() - b.position.xy() - by;
    if (std::abs(moved.x) > kMovedAsOne || std::abs(moved.y) > kMovedAsOne) return std::nullopt;
    if (!SameBytes(&a.uv, &b.uv, offsetof(GpuVertex, colour) - offsetof(GpuVertex, uv)) || a.colour[3] != b.colour[3] ||
        !SameBytes(&a.shape, &b.shape, sizeof(GpuVertex) - offsetof(GpuVertex, shape))) {
      return std::nullopt;
    }
  }
  return by;
}

/// Whether the corners of two pieces that `MovedBy` finds the same have the same colours as well.
bool SameColours(std::span<const GpuVertex> now, std::span<const GpuVertex> then) {
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].colour != then[i].colour || now[i].second != then[i].second) return false;
  }
  return true;
}

bool Within(Vec2 a, Vec2 b, float most) { return std::abs(a.x - b.x) <= most && std::abs(a.y - b.y) <= most; }

float Farness(Vec2 by) { return std::abs(by.x) + std::abs(by.y); }

}  // namespace

/// A piece of the last frame that a piece of this one may be, moved by `by`, and whether that is sure, and whether its
/// colours changed.
struct Batcher::MoveMatch {
  size_t at;
  Vec2 by;
  bool sure, tinted;
};

/// Of the last frame's pieces, those taken surely, and those taken by a piece that may have been taken for them.
enum class Batcher::Taken : uint8_t { No, Maybe, Surely };

bool Batcher::SamePiece(const Piece& now, const Piece& then) const {
  if (now.vertexCount != then.vertexCount || now.indexCount != then.indexCount ||
      now.needs.texture != then.needs.texture || now.needs.maskTexture != then.needs.maskTexture ||
      !(now.needs.scissor == then.needs.scissor)) {
    return false;
  }
  if (!SameBytes(&vertices_[now.firstVertex], &window_.vertices[then.firstVertex],
                 now.vertexCount * sizeof(GpuVertex))) {
    return false;
  }
  // The triangles, each counted from its piece's first vertex.
  for (uint32_t i = 0; i < now.indexCount; ++i) {
    if (indices_[now.firstIndex + i] - now.firstVertex != window_.indices[then.firstIndex + i] - then.firstVertex) {
      return false;
    }
  }
  return true;
}

uint64_t Batcher::HashOf(const Piece& piece, const std::vector<GpuVertex>& vertices) {
  const std::string_view bytes(reinterpret_cast<const char*>(vertices.data() + piece.firstVertex),
                               piece.vertexCount * sizeof(GpuVertex));
  return std::hash<std::string_view>{}(bytes) ^ (uint64_t{piece.indexCount} << 32) ^ piece.needs.texture;
}

std::optional<Vec2> Batcher::MovedSince(const Piece& piece, const Piece& then) const {
  if (piece.indexCount != then.indexCount || piece.needs.texture != then.needs.texture ||
      piece.needs.maskTexture != then.needs.maskTexture || !(piece.needs.scissor == then.needs.scissor)) {
    return std::nullopt;
  }
  const std::optional<Vec2> by = MovedBy({&vertices_[piece.firstVertex], piece.vertexCount},
                                         {&window_.vertices[then.firstVertex], then.vertexCount});
  if (!by) return std::nullopt;
  for (uint32_t i = 0; i < piece.indexCount; ++i) {
    if (indices_[piece.firstIndex + i] - piece.firstVertex != window_.indices[then.firstIndex + i] - then.firstVertex) {
      return std::nullopt;
    }
  }
  return by;
}

void Batcher::SnapMoves(bool likeTheWindow) { SnapToWholePixels(FindMoves(likeTheWindow), likeTheWindow); }

std::optional<Batcher::MoveMatch> Batcher::BestMove(const Piece& piece, size_t from, size_t to,
                                                    const std::optional<Vec2>& lastMove,
                                                    const std::vector<Taken>& taken, bool likeTheWindow) const {
  // Of those that it may be, it is surely one that stayed where it was, then one that moved as the piece before it
  // did, since pieces that move as one come together, and then one that moves on as it moved in the last frame; of
  // the rest, the nearest, and of two about as near, the first in order. So pieces alike in a row, as tiles are, are
  // not taken for one another, though some scrolled out of the row and others in. One of its own colours comes before
  // all those of others, so that a piece takes one whose colours alone changed only where none of its own is near.
  const std::vector<Piece>& before = window_.pieces;
  std::optional<MoveMatch> found;
  int foundRank = 0;
  float foundFarness = 0;
  for (size_t at = from; at < to; ++at) {
    if (taken[at] == Taken::Surely) continue;
    const std::optional<Vec2> by = MovedSince(piece, before[at]);
    if (!by) continue;
    const bool tinted = !SameColours({&vertices_[piece.firstVertex], piece.vertexCount},
                                     {&window_.vertices[before[at].firstVertex], before[at].vertexCount});
    const Vec2 truly = *by + before[at].snapped;
    // A picture of what the window shows now finds each piece where the window put it, within the rounding.
    if (likeTheWindow && !Within(truly, {}, kMostSnap)) continue;
    const int rank = Within(truly, {}, kMostSnap)                        ? 0
                     : lastMove && Within(*lastMove, truly, kMovedAsOne) ? 1
                     : Within(*by, before[at].shift, kMostSharedSnap)    ? 2
                                                                         : 3;
    if (rank == 3 && taken[at] == Taken::Maybe) continue;
    const bool better = !found || (found->tinted && !tinted) ||
                        (found->tinted == tinted &&
                         (rank < foundRank || (rank == foundRank && Farness(truly) < foundFarness - kMostSnap)));
    if (better) {
      found = MoveMatch{at, *by, rank < 3, tinted};
      foundRank = rank;
      foundFarness = Farness(truly);
    }
    if (rank <= 1 && !tinted) break;
  }
  return found;
}

std::vector<std::optional<Batcher::MoveMatch>> Batcher::FindMoves(bool likeTheWindow) const {
  // Each piece is the one that stood in its place before; where some came or went, the next few are looked at too.
  const std::vector<Piece>& before = window_.pieces;
  std::vector<std::optional<MoveMatch>> matches(pieces_.size());
  std::vector<Taken> taken(before.size(), Taken::No);
  std::optional<Vec2> lastMove;
  // The search goes on from where the last sure match left it, as far along as the pieces since then have gone: where
  // all of them change their pace at once, as a runner slowed by tar does, none of their matches is sure, and each is
  // still looked for near its own place, not only within reach of the first.
  for (size_t now = 0, then = 0, sureNow = 0; now < pieces_.size() && then < before.size(); ++now) {
    const size_t expected = then + (now - sureNow);
    size_t from = std::max(then, expected - std::min(expected, kMatchReach));
    // A few before the place reached are looked at too, since a piece that came may have stood in for one that went.
    from -= std::min(from, kMatchBehind);
    const std::optional<MoveMatch> found =
        BestMove(pieces_[now], from, std::min(before.size(), expected + kMatchReach), lastMove, taken, likeTheWindow);
    // One that may have been taken for another is no guide to the pieces after it.
    lastMove.reset();
    if (!found) {
      if (pieces_.size() == before.size()) {
        ++then;
        sureNow = now + 1;
      }
      continue;
    }
    matches[now] = found;
    if (found->sure) {
      lastMove = found->by + before[found->at].snapped;
      taken[found->at] = Taken::Surely;
      then = std::max(then, found->at + 1);
      sureNow = now + 1;
    } else {
      taken[found->at] = Taken::Maybe;
    }
  }
  // A piece that is surely one of the last frame's is that one, whatever else was taken for it.
  for (std::optional<MoveMatch>& match : matches) {
    if (match && !match->sure && taken[match->at] == Taken::Surely) match.reset();
  }
  return matches;
}

void Batcher::SnapToWholePixels(const std::vector<std::optional<MoveMatch>>& matches, bool likeTheWindow) {
  const std::vector<Piece>& before = window_.pieces;
  // Pieces that move as one share one rounding, so that those that meet stay meeting and all of them shift alike: what
  // they moved by is told from where they were put, which rounding the last frame's moves took each a little from.
  // Not only a piece and the one before it: a piece that came into view between two of a wall's tiles, or something
  // standing still between two parts of a scene that scrolls, would otherwise let the next round its move alone, by a
  // pixel more or less where the move is about half a pixel past a whole one, and split the run in two.
  struct Moved {
    Vec2 truly, whole;
  };
  std::vector<Moved> roundings;
  for (size_t now = 0; now < pieces_.size(); ++now) {
    Piece& piece = pieces_[now];
    if (!matches[now]) continue;
    const size_t at = matches[now]->at;
    if (matches[now]->tinted) piece.tintedFrom = static_cast<uint32_t>(at);
    const Vec2 by = matches[now]->by;
    const Vec2 truly = by + before[at].snapped;
    Vec2 whole = likeTheWindow ? Vec2{} : Vec2{std::round(by.x), std::round(by.y)};
    if (!likeTheWindow) {
      const auto shared = std::find_if(roundings.begin(), roundings.end(), [&](const Moved& moved) {
        return Within(moved.truly, truly, kMovedAsOne) && Within(moved.whole, by, kMostSharedSnap);
      });
      if (shared != roundings.end()) {
        whole = shared->whole;
      } else {
        roundings.push_back({truly, whole});
      }
    }
    piece.snapped = whole - by;
    const GpuVertex* was = &window_.vertices[before[at].firstVertex];
    for (uint32_t i = 0; i < piece.vertexCount; ++i) {
      vertices_[piece.firstVertex + i].position = {was[i].position.xy() + whole, 1};
    }
    if (whole.x != 0 || whole.y != 0) {
      piece.shift = whole;
      piece.movedFrom = static_cast<uint32_t>(at);
    }
  }
}

std::vector<bool> Batcher::ShowingChangedTextures(const TextureChanged& textureChanged) const {
  // A piece that shows a texture whose pixels changed is new, though its triangles are those of the last frame.
  std::vector<bool> changed(pieces_.size());
  // Only where its triangles sample it: a write into another part of a shared texture leaves it as it was.
  const auto sampled = [&](const Piece& piece) {
    Rect uv{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
            {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (uint32_t v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; ++v) {
      const GpuVertex& vertex = vertices_[v];
      const auto paint = static_cast<Paint>(static_cast<int>(vertex.paint));
      if (paint != Paint::Picture && paint != Paint::Glyph) return Rect{};
      uv.min = {std::min(uv.min.x, vertex.uv.x), std::min(uv.min.y, vertex.uv.y)};
      uv.max = {std::max(uv.max.x, vertex.uv.x), std::max(uv.max.y, vertex.uv.y)};
    }
    return piece.vertexCount > 0 ? uv : Rect{};
  };
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Needs& needs = pieces_[i].needs;
    changed[i] = (needs.texture != 0 && textureChanged(needs.texture, sampled(pieces_[i]))) ||
                 (needs.maskTexture != 0 && textureChanged(needs.maskTexture, Rect{}));
  }
  return changed;
}

void Batcher::MatchPiece(size_t now, size_t then, const std::vector<bool>& changed, std::vector<bool>& unmatched) {
  if (changed[now]) return;
  Piece& piece = pieces_[now];
  const Piece& was = window_.pieces[then];
  if (piece.tintedFrom != then) {
    piece.identity = was.identity;
    piece.since = was.since;
    piece.tintedAt = was.tintedAt;
  } else if (frame_ - was.tintedAt >= kSettlingFrames) {
    // Only its colours changed: it is a new piece, whose still layer draws it anew where it lies, at once, but it has
    // settled as far as it had; one whose colours change again soon after has changed, as one that fades.
    piece.since = was.since;
    piece.tintedAt = frame_;
  } else {
    piece.tintedAt = was.tintedAt;
  }
  const auto byte = [](float shift) {
    return static_cast<uint8_t>(static_cast<int8_t>(std::clamp(shift, -128.f, 127.f)));
  };
  piece.lately = {was.lately[0] << 8 | byte(piece.shift.x), was.lately[1] << 8 | byte(piece.shift.y)};
  piece.movedAt = piece.movedFrom != kNone ? frame_ : was.movedAt;
  piece.held = was.held;
  unmatched[then] = false;
}

std::vector<bool> Batcher::MatchPieces(const TextureChanged& textureChanged) {
  std::vector<bool> unmatched(window_.pieces.size(), true);
  const std::vector<bool> changed = ShowingChangedTextures(textureChanged);
  for (Piece& piece : pieces_) {
    piece.identity = ++identities_;
    piece.since = frame_;
  }
  if (!windowKnown_) return unmatched;
  if (pieces_.size() == window_.pieces.size()) {
    MatchInPlace(changed, unmatched);
  } else {
    MatchInOrder(changed, unmatched);
  }
  return unmatched;
}

void Batcher::MatchInPlace(const std::vector<bool>& changed, std::vector<bool>& unmatched) {
  // The same number of pieces: each is the one that stood in its place before, or stands where that one did.
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i].movedFrom != kNone) {
      MatchPiece(i, pieces_[i].movedFrom, changed, unmatched);
    } else if (pieces_[i].tintedFrom != kNone) {
      MatchPiece(i, pieces_[i].tintedFrom, changed, unmatched);
    } else if (SamePiece(pieces_[i], window_.pieces[i])) {
      MatchPiece(i, i, changed, unmatched);
    }
  }
}

void Batcher::MatchInOrder(const std::vector<bool>& changed, std::vector<bool>& unmatched) {
  // Some came or went, as where a label gains a letter, while other pieces move: each piece is the first like it that
  // stood after the last one matched, so that those that stay keep their order, and everything else has changed.
  const std::vector<Piece>& before = window_.pieces;
  std::unordered_map<uint64_t, std::vector<size_t>> alike;
  for (size_t then = 0; then < before.size(); ++then) alike[HashOf(before[then], window_.vertices)].push_back(then);
  size_t next = 0;
  for (size_t now = 0; now < pieces_.size(); ++now) {
    // Those that moved were found in order already.
    if (const uint32_t from = pieces_[now].movedFrom != kNone ? pieces_[now].movedFrom : pieces_[now].tintedFrom;
        from != kNone) {
      if (unmatched[from]) MatchPiece(now, from, changed, unmatched);
      next = std::max<size_t>(next, from + 1);
      continue;
    }
    const auto found = alike.find(HashOf(pieces_[now], vertices_));
    if (found == alike.end()) continue;
    const std::vector<size_t>& places = found->second;
    for (auto then = std::lower_bound(places.begin(), places.end(), next); then != places.end(); ++then) {
      if (SamePiece(pieces_[now], before[*then])) {
        MatchPiece(now, *then, changed, unmatched);
        next = *then + 1;
        break;
      }
    }
  }
}

}  // namespace vorby
