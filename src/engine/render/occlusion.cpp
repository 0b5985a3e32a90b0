// What pieces cover and hide: where each piece's pixels lie, where it is opaque (a flat rectangle, a box's middle, a
// picture's opaque part), where a box is only its colour, and what of each piece and each still layer's copy is left
// to show past the opaque pieces in front of it. The pieces are measured as the window's drawing starts, once their
// moves are rounded; what shows is found after the still layers are chosen, since a piece in a layer is hidden only
// by what lies in front of it in that layer's picture.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/render/batcher.h"
#include "engine/render/compositing.h"

namespace vorby {
using namespace compositing;
namespace {

/// The whole pixels whose middles lie inside, as the device fills a shape: on its edge, a middle may go either way.
Rect Centred(const Rect& area) {
  return {{std::floor(area.min.x - 0.5f) + 1, std::floor(area.min.y - 0.5f) + 1},
          {std::ceil(area.max.x - 0.5f), std::ceil(area.max.y - 0.5f)}};
}

/// The pixels of an upright rectangle of four corners, given in the painter's order with their triangles; empty for
/// anything else.
Rect UprightQuad(std::span<const GpuVertex> corners, std::span<const uint32_t> triangles) {
  constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  if (corners.size() != 4 || triangles.size() != std::size(kQuad)) return {};
  for (size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i] - triangles[0] + kQuad[0] != kQuad[i]) return {};
  }
  const auto at = [&](int i) { return corners[i].position.xy(); };
  if (std::any_of(corners.begin(), corners.end(), [](const GpuVertex& corner) { return corner.position.z != 1; }) ||
      at(0).y != at(1).y || at(2).y != at(3).y || at(0).x != at(3).x || at(1).x != at(2).x) {
    return {};
  }
  return {Lower(at(0), at(2)), Higher(at(0), at(2))};
}

/// Of an upright box, where it lies deeper inside its edge than its corners' radius, its softness and that many more of
/// its units, and a rim's width more: there the shader finds it whole. Its units run along the window's axes from its
/// middle.
Rect BoxInside(std::span<const GpuVertex> corners, float units) {
  // A shape's rim is drawn within a pixel of where it is given.
  constexpr float kRim = 1.5f;
  const GpuVertex& first = corners[0];
  const Vec2 at = corners[0].position.xy(), across = corners[2].position.xy() - at;
  const Vec2 from = corners[0].uv, to = corners[2].uv;
  if (corners[1].uv.y != from.y || corners[3].uv.x != from.x || from.x == to.x || from.y == to.y) return {};
  const Vec2 pixelsPerUnit = Over(across, to - from);
  const float least = std::min(std::abs(pixelsPerUnit.x), std::abs(pixelsPerUnit.y));
  // A rounded box is its inner rectangle grown by a disc of its radius. Where that disc reaches further in than the
  // margin, what lies that deep holds a square whose corners reach out into the rounded corners, the disc's radius
  // less the margin from the inner rectangle's corners, so an oval has a middle too.
  constexpr float kWithinHalfRootTwo = 0.707f;
  const float radius = first.shape[2], margin = first.fade + units + kRim / least;
  const float inset = radius > margin ? radius - (radius - margin) * kWithinHalfRootTwo : radius + margin;
  const Vec2 half{first.shape[0] - inset, first.shape[1] - inset};
  if (half.x <= 0 || half.y <= 0) return {};
  const auto pixel = [&](Vec2 unit) { return at + Times(unit - from, pixelsPerUnit); };
  const Vec2 a = pixel(-half), b = pixel(half);
  return Intersection({Lower(a, b), Higher(a, b)}, first.clip);
}

/// Where a piece covers every pixel with an opaque colour: an upright rectangle in a flat colour, the middle of a box,
/// away from its rounded corners and its soft rim, or the part of an upright picture, drawn as it is, that lies where
/// its texture is opaque (`opaqueUv`). Empty where it is anything else, or not known to be opaque.
Rect OpaqueCore(std::span<const GpuVertex> corners, std::span<const uint32_t> triangles, const Rect& opaqueUv) {
  const Rect quad = UprightQuad(corners, triangles);
  if (Empty(quad)) return {};
  const GpuVertex& first = corners[0];
  const auto opaque = [&](const GpuVertex& corner) {
    return corner.colour[3] == 255 && corner.maskSide == 0 && corner.paint == first.paint;
  };
  if (!std::all_of(corners.begin(), corners.end(), opaque)) return {};
  if (first.paint == static_cast<float>(Paint::Flat)) {
    return Centred(Intersection(quad, first.clip));
  }
  const Vec2 at = corners[0].position.xy(), across = corners[2].position.xy() - at;
  const Vec2 from = corners[0].uv, to = corners[2].uv;
  if (corners[1].uv.y != from.y || corners[3].uv.x != from.x || from.x == to.x || from.y == to.y) return {};
  const Vec2 pixelsPerUnit = Over(across, to - from);
  const auto pixel = [&](Vec2 unit) { return at + Times(unit - from, pixelsPerUnit); };
  if (first.paint == static_cast<float>(Paint::Picture)) {
    const auto plain = [&](const GpuVertex& corner) { return corner.fade == 0 && corner.shape == first.shape; };
    if (Empty(opaqueUv) || !std::all_of(corners.begin(), corners.end(), plain)) return {};
    // Every pixel whose middle samples the opaque part, and so whose whole square lies within it.
    const Vec2 a = pixel(opaqueUv.min), b = pixel(opaqueUv.max);
    return Centred(Intersection(Intersection({Lower(a, b), Higher(a, b)}, quad), first.clip));
  }
  if (first.paint != static_cast<float>(Paint::Box) || (first.shape[3] > 0 && first.second[3] != 255)) return {};
  return BoxInside(corners, 0);
}

/// Where a box, drawn by the shapes' program, shows only the colour given at its corners, as a flat piece of the same
/// triangles would: inside its border. Empty where it is anything else.
Rect FlatMiddle(std::span<const GpuVertex> corners, std::span<const uint32_t> triangles) {
  if (Empty(UprightQuad(corners, triangles))) return {};
  const GpuVertex& first = corners[0];
  const auto box = [&](const GpuVertex& corner) {
    return corner.paint == static_cast<float>(Paint::Box) && corner.maskSide == 0 && corner.grey == 0 &&
           corner.shape == first.shape && corner.fade == first.fade;
  };
  if (!std::all_of(corners.begin(), corners.end(), box)) return {};
  return BoxInside(corners, std::max(first.shape[3], 0.f));
}

/// What is left of an area past an opaque rectangle in front of it, where that is a rectangle: the box round it
/// otherwise.
Rect Past(const Rect& area, const Rect& core) {
  if (Empty(area) || !core.Overlaps(area)) return area;
  const bool across = core.min.x <= area.min.x && area.max.x <= core.max.x;
  const bool down = core.min.y <= area.min.y && area.max.y <= core.max.y;
  if (across && down) return {};
  Rect left = area;
  if (across && core.min.y <= area.min.y) left.min.y = core.max.y;
  if (across && area.max.y <= core.max.y) left.max.y = core.min.y;
  if (down && core.min.x <= area.min.x) left.min.x = core.max.x;
  if (down && area.max.x <= core.max.x) left.max.x = core.min.x;
  return left;
}

/// Whether two rectangles together make one.
bool Continued(const Rect& a, const Rect& b) {
  const bool beside = a.min.y == b.min.y && a.max.y == b.max.y && a.min.x <= b.max.x && b.min.x <= a.max.x;
  const bool above = a.min.x == b.min.x && a.max.x == b.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
  return beside || above;
}

}  // namespace

void Batcher::MeasurePieces() {
  pixels_.resize(pieces_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) {
    Piece& piece = pieces_[i];
    pixels_[i] = PixelsOf(piece, vertices_);
    piece.core = Inwards(Intersection(OpaqueCore({&vertices_[piece.firstVertex], piece.vertexCount},
                                                 {&indices_[piece.firstIndex], piece.indexCount}, piece.opaqueUv),
                                      piece.needs.scissor));
    if (i == 0) bandCores_.clear();
    const size_t firstCore = bandCores_.size();
    for (uint32_t band = piece.firstOpaque; band < piece.firstOpaque + piece.opaqueCount; ++band) {
      const Rect core =
          Inwards(Intersection(OpaqueCore({&vertices_[piece.firstVertex], piece.vertexCount},
                                          {&indices_[piece.firstIndex], piece.indexCount}, opaqueUvs_[band]),
                               piece.needs.scissor));
      if (!Empty(core)) bandCores_.push_back(core);
    }
    piece.firstOpaque = static_cast<uint32_t>(firstCore);
    piece.opaqueCount = static_cast<uint32_t>(bandCores_.size() - firstCore);
    piece.middle = {};
    if (piece.needs.shading == Shading::Shapes && savings_.flatMiddles) {
      piece.middle = Inwards(Intersection(FlatMiddle({&vertices_[piece.firstVertex], piece.vertexCount},
                                                     {&indices_[piece.firstIndex], piece.indexCount}),
                                          piece.needs.scissor));
    }
  }
}

std::optional<Colour> Batcher::TakeSky(const Rect& window) {
  for (Piece& piece : pieces_) {
    if (piece.indexCount == 0 || Empty(Intersection(PixelsOf(piece, vertices_), window))) continue;
    const Rect core = Intersection(piece.core, window);
    if (piece.needs.shading != Shading::PlainFlat || piece.needs.maskTexture != 0 || !(core == window)) return {};
    const std::span<const GpuVertex> corners{&vertices_[piece.firstVertex], piece.vertexCount};
    const PackedColour colour = corners.front().colour;
    if (colour[3] != 255 || !std::all_of(corners.begin(), corners.end(), [&](const GpuVertex& vertex) {
          return vertex.colour == colour && Intersection(vertex.clip, window) == window;
        })) {
      return {};
    }
    piece.indexCount = 0;
    constexpr float kShades = 255;
    return Colour{colour[0] / kShades, colour[1] / kShades, colour[2] / kShades, 1};
  }
  return {};
}

void Batcher::FindShown(const Rect& window) {
  // The opaque pieces, in order.
  std::vector<std::pair<size_t, Rect>> cores;
  for (size_t i = 0; i < pieces_.size() && savings_.leaveOutHidden; ++i) {
    const Rect core = Intersection(pieces_[i].core, window);
    // One drawn after its layer's copy, but amid its pieces, hides none of them.
    if (Empty(core) || pieces_[i].indexCount == 0 || inHole_[i]) continue;
    // Tiles side by side, or one above another, hide together what lies behind the first of them: each stands for
    // the rectangle that it makes with those that follow it.
    for (auto before = cores.rbegin(); before != cores.rend() && Continued(before->second, core); ++before) {
      before->second = Union(before->second, core);
    }
    cores.emplace_back(i, core);
  }
  // Past those from one on and before another; twice, since one that leaves a rectangle may let an earlier one cut it.
  const auto past = [&](Rect area, size_t from, size_t to) {
    auto first = std::lower_bound(cores.begin(), cores.end(), from,
                                  [](const std::pair<size_t, Rect>& core, size_t at) { return core.first < at; });
    for (int pass = 0; pass < 2 && !Empty(area); ++pass) {
      for (auto core = first; core != cores.end() && core->first < to && !Empty(area); ++core) {
        area = Past(area, core->second);
      }
    }
    return Empty(area) ? Rect{} : area;
  };
  // A piece in a still layer is drawn into its picture, and only what lies in front of it there hides it.
  std::vector<size_t> ends(pieces_.size(), pieces_.size());
  for (StillLayer& layer : layers_) {
    std::fill(ends.begin() + static_cast<std::ptrdiff_t>(layer.from),
              ends.begin() + static_cast<std::ptrdiff_t>(layer.to), layer.to);
    layer.shown = past(layer.area, layer.to, pieces_.size());
  }
  shown_.resize(pieces_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) shown_[i] = past(Intersection(pixels_[i], window), i + 1, ends[i]);
  coverageFound_ = savings_.leaveOutHidden && savings_.coverageGrid;
  if (!coverageFound_) return;

  // Front to back, each piece and each layer's copy is cut down by what all those in front of it cover, block by block;
  // a piece in a layer, by what those in front of it in the layer cover.
  const auto width = static_cast<int>(window.max.x), height = static_cast<int>(window.max.y);
  coverage_.Reset(width, height);
  auto layer = layers_.rbegin();
  for (size_t i = pieces_.size(); i-- > 0;) {
    while (layer != layers_.rend() && layer->from > i) ++layer;
    const bool layered = layer != layers_.rend() && i < layer->to;
    if (layered && i + 1 == layer->to) {
      layer->shown = coverage_.Trim(layer->shown);
      layerCoverage_.Reset(width, height);
    }
    shown_[i] = (layered ? layerCoverage_ : coverage_).Trim(shown_[i]);
    const Piece& piece = pieces_[i];
    if (piece.indexCount == 0 || inHole_[i]) continue;
    const auto cover = [&](const Rect& core) {
      coverage_.Cover(core);
      if (layered) layerCoverage_.Cover(core);
    };
    if (const Rect core = Intersection(piece.core, window); !Empty(core)) cover(core);
    for (uint32_t band = piece.firstOpaque; band < piece.firstOpaque + piece.opaqueCount; ++band) {
      if (const Rect core = Intersection(bandCores_[band], window); !Empty(core)) cover(core);
    }
  }
}

void Batcher::Coverage::Reset(int width, int height) {
  columns_ = (width + kBlock - 1) / kBlock;
  rows_ = (height + kBlock - 1) / kBlock;
  covered_.assign(static_cast<size_t>(columns_ * rows_), {});
  full_.assign(covered_.size(), false);
  // Beyond the window there is nothing to hide.
  const int right = width - (columns_ - 1) * kBlock, top = height - (rows_ - 1) * kBlock;
  const auto beyond = static_cast<uint16_t>(~((1u << right) - 1));
  for (int row = 0; row < rows_; ++row) {
    for (int y = row + 1 == rows_ ? top : kBlock; y < kBlock; ++y) {
      for (int column = 0; column < columns_; ++column) covered_[row * columns_ + column][y] = 0xFFFF;
    }
    for (int y = 0; y < kBlock && right < kBlock; ++y) covered_[(row + 1) * columns_ - 1][y] |= beyond;
  }
}

void Batcher::Coverage::Cover(const Rect& area) {
  const auto x0 = static_cast<int>(area.min.x), x1 = static_cast<int>(area.max.x);
  const auto y0 = static_cast<int>(area.min.y), y1 = static_cast<int>(area.max.y);
  if (x0 >= x1 || y0 >= y1 || x0 < 0 || y0 < 0) return;
  for (int row = y0 / kBlock; row * kBlock < y1 && row < rows_; ++row) {
    const int bottom = std::max(y0 - row * kBlock, 0), top = std::min(y1 - row * kBlock, kBlock);
    for (int column = x0 / kBlock; column * kBlock < x1 && column < columns_; ++column) {
      const auto at = static_cast<size_t>(row * columns_ + column);
      if (full_[at]) continue;
      const int left = std::max(x0 - column * kBlock, 0), right = std::min(x1 - column * kBlock, kBlock);
      const auto columns = static_cast<uint16_t>(((1u << (right - left)) - 1) << left);
      std::array<uint16_t, kBlock>& rows = covered_[at];
      for (int y = bottom; y < top; ++y) rows[y] |= columns;
      full_[at] = std::all_of(rows.begin(), rows.end(), [](uint16_t covered) { return covered == 0xFFFF; });
    }
  }
}

Rect Batcher::Coverage::Trim(Rect area) const {
  if (Empty(area)) return {};
  const auto block = [](float pixel) { return static_cast<int>(std::floor(pixel / kBlock)); };
  int left = std::max(block(area.min.x), 0), right = std::min(block(std::ceil(area.max.x) - 1) + 1, columns_);
  int bottom = std::max(block(area.min.y), 0), top = std::min(block(std::ceil(area.max.y) - 1) + 1, rows_);
  const auto fullRow = [&](int row) {
    for (int column = left; column < right; ++column) {
      if (!Full(column, row)) return false;
    }
    return true;
  };
  const auto fullColumn = [&](int column) {
    for (int row = bottom; row < top; ++row) {
      if (!Full(column, row)) return false;
    }
    return true;
  };
  for (bool trimmed = true; trimmed && left < right && bottom < top;) {
    trimmed = false;
    for (; bottom < top && fullRow(bottom); trimmed = true) ++bottom;
    for (; bottom < top && fullRow(top - 1); trimmed = true) --top;
    for (; left < right && fullColumn(left); trimmed = true) ++left;
    for (; left < right && fullColumn(right - 1); trimmed = true) --right;
  }
  if (left >= right || bottom >= top) return {};
  const auto edge = [](int blocks) { return static_cast<float>(blocks * kBlock); };
  return Intersection(area, {{edge(left), edge(bottom)}, {edge(right), edge(top)}});
}

}  // namespace vorby
