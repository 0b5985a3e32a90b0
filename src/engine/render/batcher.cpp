#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/geometry.h"
#include "engine/render/shader.h"

namespace vorby {
namespace {

struct Attribute {
  size_t offset;
  int count;
  GLenum type;
};
/// In the order of the shader's inputs; four floats can span several fields.
constexpr Attribute kAttributes[] = {
    {offsetof(GpuVertex, position), 3, GL_FLOAT},       {offsetof(GpuVertex, uv), 4, GL_FLOAT},
    {offsetof(GpuVertex, colour), 4, GL_UNSIGNED_BYTE}, {offsetof(GpuVertex, second), 4, GL_UNSIGNED_BYTE},
    {offsetof(GpuVertex, shape), 4, GL_FLOAT},          {offsetof(GpuVertex, paint), 4, GL_FLOAT},
    {offsetof(GpuVertex, clip), 4, GL_FLOAT},           {offsetof(GpuVertex, maskSlot), 4, GL_FLOAT},
};

/// Pieces that the full program would draw in place of a plainer one are drawn with their neighbours while they cover
/// fewer pixels than this, on a surface of the laptop's size or smaller; on a larger one, as many more as it has, so
/// that a scene takes as many draw calls on a wide phone as on a laptop.
constexpr float kSmallPiecePixels = 200 * 200;
constexpr float kUsualSurfacePixels = 1280 * 720;

bool Agree(unsigned texture, unsigned other) { return texture == other || texture == 0 || other == 0; }

bool CanShare(const Batcher::Needs& a, const Batcher::Needs& b) {
  return Agree(a.texture, b.texture) && Agree(a.maskTexture, b.maskTexture) && a.scissor == b.scissor &&
         a.shading == b.shading;
}

/// Of the box round the triangles, in pixels; anything behind the eye counts as large.
float BoundsArea(std::span<const GpuVertex> vertices) {
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
  for (const GpuVertex& vertex : vertices) {
    if (!(vertex.position.z > 1e-4f)) return std::numeric_limits<float>::max();
    const Vec2 pixel{vertex.position.x / vertex.position.z, vertex.position.y / vertex.position.z};
    low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
    high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
  }
  return vertices.empty() ? 0 : (high.x - low.x) * (high.y - low.y);
}

bool Blank(const PackedColour& colour) { return colour == PackedColour{}; }

/// The cheapest program that draws the triangles as the full one would.
Shading ShadingOf(std::span<const GpuVertex> vertices, bool shapes) {
  const auto plain = [](const GpuVertex& vertex, Paint paint) {
    return vertex.paint == static_cast<float>(paint) && vertex.grey == 0 && vertex.maskSide == 0 &&
           (paint == Paint::Flat || vertex.fade == 0);
  };
  const auto all = [&](const auto& test) { return std::all_of(vertices.begin(), vertices.end(), test); };
  if (all([&](const GpuVertex& vertex) { return plain(vertex, Paint::Flat); })) return Shading::PlainFlat;
  if (!all([&](const GpuVertex& vertex) { return plain(vertex, Paint::Picture); })) {
    const bool shape = all([](const GpuVertex& vertex) {
      return vertex.grey == 0 && vertex.maskSide == 0 &&
             (vertex.paint != static_cast<float>(Paint::Picture) || vertex.fade == 0);
    });
    return shape && shapes ? Shading::Shapes : Shading::Full;
  }
  return all([](const GpuVertex& vertex) { return Blank(vertex.second); }) ? Shading::PlainPicture
                                                                           : Shading::RecolouredPicture;
}

/// The cheapest program that draws what each of two draws.
Shading Joined(Shading a, Shading b) {
  if (a == b) return a;
  return a == Shading::Full || b == Shading::Full ? Shading::Full : Shading::Shapes;
}

/// Into the buffer bound there, which keeps its storage while what it holds fits: storage made afresh for every frame
/// would be pages that the system must clear and map each time.
template <class T>
void Upload(GLenum buffer, const std::vector<T>& items, size_t& capacity) {
  const size_t bytes = items.size() * sizeof(T);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity + capacity / 2);
    glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes), items.data());
}

}  // namespace

Batcher::Batcher() : programs_(BuildShaders()) {
  for (int shading = 0; shading < kShadings; ++shading) {
    sizeUniforms_[shading] = glGetUniformLocation(programs_[shading], "surfaceSize");
    upwardUniforms_[shading] = glGetUniformLocation(programs_[shading], "upward");
  }
  glGenVertexArrays(1, &layout_);
  glBindVertexArray(layout_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  GLuint location = 0;
  for (const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(attribute.offset));
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batcher::~Batcher() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &layout_);
  for (const unsigned program : programs_) glDeleteProgram(program);
}

void Batcher::Apply(const Needs& needs) {
  const int shading = static_cast<int>(needs.shading);
  if (shading != shading_) glUseProgram(programs_[shading]);
  shading_ = shading;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, needs.maskTexture != 0 ? needs.maskTexture : placeholder_.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, needs.texture != 0 ? needs.texture : placeholder_.id());
  Scissor(needs.scissor);
}

void Batcher::Scissor(const Rect& area) const {
  const auto x = static_cast<int>(area.min.x), y = static_cast<int>(area.min.y);
  const auto width = static_cast<int>(area.size().x), height = static_cast<int>(area.size().y);
  glScissor(x, flippedHeight_ > 0 ? flippedHeight_ - y - height : y, width, height);
}

std::pair<int, int> Batcher::Rows(int bottom, int top) const {
  return flippedHeight_ > 0 ? std::pair{flippedHeight_ - top, flippedHeight_ - bottom} : std::pair{bottom, top};
}

void Batcher::Blit(int x0, int y0, int x1, int y1, int dx, int dy) const {
  const auto [from0, from1] = Rows(y0 - dy, y1 - dy);
  const auto [to0, to1] = Rows(y0, y1);
  glBlitFramebuffer(x0 - dx, from0, x1 - dx, from1, x0, to0, x1, to1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::unique_ptr<Texture> Batcher::WindowPicture(int width, int height) const {
  return std::make_unique<Texture>(width, height, topRowFirst_ ? Texture::Order::LikeTheWindow : Texture::Order::Rgba);
}

void Batcher::StoreWindowTopRowFirst(bool stored) {
  stored = stored && BlueFirstOffered();
  if (stored == topRowFirst_) return;
  topRowFirst_ = stored;
  // Pictures stored the other way up cannot be copied from.
  canvas_.reset();
  ForgetStillLayers();
}

void Batcher::UseSurface(int width, int height) {
  for (int shading = 0; shading < kShadings; ++shading) {
    glUseProgram(programs_[shading]);
    glUniform2f(sizeUniforms_[shading], static_cast<float>(width), static_cast<float>(height));
    glUniform1f(upwardUniforms_[shading], flippedHeight_ > 0 ? -1.0f : 1.0f);
  }
  shading_ = kShadings - 1;
}

void Batcher::Add(const Needs& given, std::span<const GpuVertex> vertices, std::span<const int> triangles,
                  const Shows& shows) {
  Needs needs = given;
  needs.shading = ShadingOf(vertices, savings_.shapesProgram);
  // A piece joins its neighbour's draw call under a program that draws both where that draws only a few pixels of plain
  // kinds the dearer way: a call costs more than those. Shapes join the full program as freely as the full program's
  // own pieces, so that a scene takes no more draw calls for their having a program of their own.
  const float pixels = BoundsArea(vertices);
  Needs asLast = needs;
  if (!batches_.empty()) {
    const Batch& last = batches_.back();
    const Shading joined = Joined(last.needs.shading, needs.shading);
    const auto dearerWay = [&](Shading own) {
      return own != joined && !(own == Shading::Shapes && joined == Shading::Full);
    };
    const float dearer = (dearerWay(needs.shading) ? pixels : 0) + (dearerWay(last.needs.shading) ? last.pixels : 0);
    if (dearer < smallPiecePixels_) asLast.shading = last.needs.shading;
  }
  if (batches_.empty() || !CanShare(batches_.back().needs, asLast)) {
    batches_.push_back({needs});
  } else if (batches_.back().needs.shading != needs.shading) {
    batches_.back().needs.shading = Joined(batches_.back().needs.shading, needs.shading);
  }
  Batch& batch = batches_.back();
  batch.pixels += pixels;
  if (needs.texture != 0) batch.needs.texture = needs.texture;
  if (needs.maskTexture != 0) batch.needs.maskTexture = needs.maskTexture;

  const auto first = static_cast<uint32_t>(vertices_.size());
  pieces_.push_back({first, static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(indices_.size()),
                     static_cast<uint32_t>(triangles.size()), needs, shows.opaqueUv,
                     static_cast<uint32_t>(bands_.size()), static_cast<uint32_t>(shows.bands.size()),
                     static_cast<uint32_t>(opaqueUvs_.size()), static_cast<uint32_t>(shows.opaqueUvs.size())});
  bands_.insert(bands_.end(), shows.bands.begin(), shows.bands.end());
  opaqueUvs_.insert(opaqueUvs_.end(), shows.opaqueUvs.begin(), shows.opaqueUvs.end());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const int index : triangles) indices_.push_back(first + index);
  batch.indexCount += static_cast<int>(triangles.size());
}

void Batcher::Clear(int surfacePixels) {
  smallPiecePixels_ = kSmallPiecePixels * std::max(1.0f, static_cast<float>(surfacePixels) / kUsualSurfacePixels);
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  pieces_.clear();
  bands_.clear();
  opaqueUvs_.clear();
}

size_t Batcher::heldBytes() const {
  size_t pixels = canvas_ ? canvas_->pixelCount() : 0;
  for (const StillLayer& layer : layers_) pixels += layer.picture ? layer.picture->pixelCount() : 0;
  for (const std::unique_ptr<Texture>& spare : sparePictures_) pixels += spare->pixelCount();
  return pixels * 4;
}

void Batcher::Count(FrameStats& stats) const {
  stats.drawCalls += static_cast<int>(batches_.size());
  stats.vertices += static_cast<int>(vertices_.size());
}

namespace {

static_assert(sizeof(GpuVertex) == 25 * 4, "a vertex is compared byte for byte, so it has no gaps");

/// The software renderer keeps what each draw sorts into its tiles until the frame is flushed, and the window is drawn
/// in many parts, a few draws each, several of them over the same tiles: flushed this often, it holds a few megabytes
/// less at its peak, and a frame of a wide phone's scrolling scenery costs a tenth less than flushed every 64 draws.
constexpr int kDrawsPerFlush = 8;
/// More parts than this are joined, those that grow least by it first. Each part costs a few draw calls.
constexpr size_t kMostDamagedAreas = 40;
/// Two parts that one would hold with no more than this many pixels to spare are drawn as one.
constexpr float kJoiningSlack = 48 * 48;
/// The damage is gathered in squares of this many pixels.
constexpr float kDamageCell = 16;
/// Around each changed piece, for the softened edges that a piece draws out to the rim of its triangles.
constexpr float kDamageMargin = 2;
/// A box's middle is drawn by the flat colours' program where it takes at least this many pixels: below that, another
/// draw call costs more than it saves.
constexpr float kLeastFlatMiddle = 48 * 48;
/// The least part of a still layer's picture worth copying in as whole pixels where it is opaque: each copy waits for
/// what was drawn before it.
constexpr float kLeastSolidCopy = 32 * 32;
/// Frames for which a piece must not have changed, nor the textures that it shows, to be kept in a still layer: as many
/// as a run that moves as one must have moved alike. A piece whose colours alone changed, as where a light dims the
/// whole scene a step, stays settled, unless they change again within as many frames.
constexpr int64_t kSettlingFrames = 8;
/// Each costs a picture of the window's size, so a larger window keeps fewer: the memory that the game may take is the
/// same on a wide phone as on a laptop. Pictures that layers no longer use, kept for the next ones, count too.
constexpr float kMostStillLayerPixels = 4 * 1280 * 720;
/// A layer that scrolls may take turns with one more picture, copied on from one to the other as it moves, where all
/// the pictures then take no more than that and one more of a laptop's window.
constexpr float kMostPixelsTakingTurns = kMostStillLayerPixels + 1280 * 720;
constexpr size_t kMostStillLayers = 4;

size_t MostStillLayers(const Rect& window) {
  const auto fitting = static_cast<size_t>(kMostStillLayerPixels / std::max(1.0f, window.size().x * window.size().y));
  return std::clamp<size_t>(fitting, 1, kMostStillLayers);
}
/// A run that moves as one may be kept in a picture beyond what the window's size allows where its layer saves drawing
/// this share of the window's pixels, or more, in every frame.
constexpr float kMovingLayerSaving = 0.5f;
/// A run of pieces is kept as a layer only where drawing them would cost this many times as much as copying them, or
/// more. Copying a pixel costs about as much as drawing one of a plain picture, and a third of one with the full
/// program.
constexpr float kLeastLayerSaving = 1.5f, kFullShadingCost = 3;
/// A layer over nothing but the background is copied in whole pixels, for about this share of what drawing its copy
/// would cost.
constexpr float kWholePixelCopyingCost = 0.1f;

/// A layer that moved is drawn again into its picture once what has come into view beside what it holds is more than
/// this share of it.
constexpr float kMostFreshShare = 0.1f;
/// A piece that changed lately may stand amid a run and be drawn after its layer's copy instead, or, where something
/// later in a run that scrolls overlaps it, with the run's pieces in its place; up to this many in a run, since each is
/// drawn on its own.
constexpr size_t kMostHolesInARun = 8;
/// A piece that moved alone within this many frames stays a hole in the still run that held it, or goes on splitting
/// the runs where it did, so that a prop that bobs or steps every few frames leaves the runs' pictures as they are
/// between its steps.
constexpr int64_t kLoneMoverFrames = 60;
/// A layer that grows out of another is drawn whole instead where it would draw more than this share of it anew.
constexpr float kMostRedrawnShare = 0.6f;

bool SameBytes(const void* a, const void* b, size_t bytes) { return bytes == 0 || std::memcmp(a, b, bytes) == 0; }

bool Empty(const Rect& area) { return area.max.x <= area.min.x || area.max.y <= area.min.y; }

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

float AreaOf(const Rect& area) { return Empty(area) ? 0 : area.size().x * area.size().y; }

Vec2 Lower(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Higher(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Rect Union(const Rect& a, const Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {Lower(a.min, b.min), Higher(a.max, b.max)};
}

/// The pixels that drawing two parts as one would draw twice or for nothing.
float Waste(const Rect& a, const Rect& b) { return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b); }

/// The whole pixels whose middles lie inside, as the device fills a shape: on its edge, a middle may go either way.
Rect Centred(const Rect& area) {
  return {{std::floor(area.min.x - 0.5f) + 1, std::floor(area.min.y - 0.5f) + 1},
          {std::ceil(area.max.x - 0.5f), std::ceil(area.max.y - 0.5f)}};
}

/// Whole pixels, inwards: those that lie wholly inside.
Rect Inwards(const Rect& area) {
  return {{std::ceil(area.min.x), std::ceil(area.min.y)}, {std::floor(area.max.x), std::floor(area.max.y)}};
}

/// Whole pixels, outwards.
Rect Outwards(const Rect& area) {
  return {{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
}

/// Adds an area to the parts to draw, joining it with any that it overlaps or nearly does; past the most that there may
/// be, the two that waste least are joined.
void AddArea(std::vector<Rect>& areas, Rect area) {
  if (Empty(area)) return;
  for (bool joined = true; joined;) {
    joined = false;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
      if (!other->Overlaps(area) && Waste(*other, area) > kJoiningSlack) continue;
      area = Union(area, *other);
      areas.erase(other);
      joined = true;
      break;
    }
  }
  areas.push_back(area);
  while (areas.size() > kMostDamagedAreas) {
    std::pair<size_t, size_t> best{0, 1};
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (Waste(areas[i], areas[j]) < Waste(areas[best.first], areas[best.second])) best = {i, j};
      }
    }
    areas[best.first] = Union(areas[best.first], areas[best.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
  }
}

/// Whether the change of that number leaves the pixels of a cell as they were, as where something opaque in front hides
/// it.
using HiddenCell = std::function<bool(size_t change, const Rect& cell)>;

/// The parts of the window that changed areas touch, in cells of `kDamageCell` pixels, as few rectangles: each row's
/// runs of touched cells, carried on down while the rows below have the same run. So a tall thing and a wide one that
/// cross do not make the whole of the box round both.
std::vector<Rect> CoveringCells(const std::vector<Rect>& changed, const Rect& window, const HiddenCell& hidden = {}) {
  const int columns = static_cast<int>(std::ceil(window.max.x / kDamageCell));
  const int rows = static_cast<int>(std::ceil(window.max.y / kDamageCell));
  std::vector<bool> touched(static_cast<size_t>(columns * rows));
  const auto cell = [](float pixel, int most) { return std::clamp(static_cast<int>(pixel / kDamageCell), 0, most); };
  for (size_t change = 0; change < changed.size(); ++change) {
    const Rect& area = changed[change];
    if (Empty(area)) continue;
    const int left = cell(area.min.x, columns), right = cell(std::ceil(area.max.x + kDamageCell - 1), columns);
    const int bottom = cell(area.min.y, rows), top = cell(std::ceil(area.max.y + kDamageCell - 1), rows);
    for (int row = bottom; row < top; ++row) {
      for (int column = left; column < right; ++column) {
        const size_t at = row * columns + column;
        if (touched[at]) continue;
        const Vec2 corner{column * kDamageCell, row * kDamageCell};
        touched[at] =
            !hidden || !hidden(change, Intersection({corner, corner + Vec2{kDamageCell, kDamageCell}}, window));
      }
    }
  }
  struct Run {
    int from, to, firstRow;
  };
  std::vector<Rect> areas;
  std::vector<Run> open, next;
  const auto close = [&](const Run& run, int row) {
    const Rect cells{{run.from * kDamageCell, run.firstRow * kDamageCell}, {run.to * kDamageCell, row * kDamageCell}};
    AddArea(areas, Intersection(cells, window));
  };
  for (int row = 0; row <= rows; ++row) {
    next.clear();
    for (int column = 0; row < rows && column < columns;) {
      if (!touched[row * columns + column]) {
        ++column;
        continue;
      }
      Run run{column, column, row};
      while (run.to < columns && touched[row * columns + run.to]) ++run.to;
      column = run.to;
      for (const Run& above : open) {
        if (above.from == run.from && above.to == run.to) run.firstRow = above.firstRow;
      }
      next.push_back(run);
    }
    for (const Run& above : open) {
      const bool carried = std::any_of(next.begin(), next.end(),
                                       [&](const Run& run) { return run.from == above.from && run.to == above.to; });
      if (!carried) close(above, row);
    }
    open.swap(next);
  }
  return areas;
}

/// The parts of `area` that lie outside `other`, as up to four rectangles.
void AddOutside(std::vector<Rect>& parts, const Rect& area, const Rect& other) {
  const Rect inside = Intersection(area, other);
  if (Empty(inside)) return parts.push_back(area);
  if (area.min.y < inside.min.y) parts.push_back({area.min, {area.max.x, inside.min.y}});
  if (inside.max.y < area.max.y) parts.push_back({{area.min.x, inside.max.y}, area.max});
  if (area.min.x < inside.min.x) parts.push_back({{area.min.x, inside.min.y}, {inside.min.x, inside.max.y}});
  if (inside.max.x < area.max.x) parts.push_back({{inside.max.x, inside.min.y}, {area.max.x, inside.max.y}});
}

/// The pixels that a scissor round an area keeps.
Rect Scissored(const Rect& area) {
  const Vec2 corner{std::trunc(area.min.x), std::trunc(area.min.y)};
  return Rect{corner, corner + Vec2{std::trunc(area.size().x), std::trunc(area.size().y)}};
}

/// The parts of `area` that lie outside all of `others`, not overlapping.
std::vector<Rect> Without(const Rect& area, const std::vector<Rect>& others) {
  std::vector<Rect> parts{area}, next;
  for (const Rect& other : others) {
    next.clear();
    for (const Rect& part : parts) AddOutside(next, part, other);
    parts.swap(next);
  }
  return parts;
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

}  // namespace

Rect Batcher::PixelsOf(const Piece& piece, const std::vector<GpuVertex>& vertices) const {
  Rect area{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
            {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  // Triangles that leave every pixel as it was show nowhere: all their colours wholly clear, and the border or
  // outline of a box or a glyph as well. A picture's own colour is multiplied by the clear one.
  bool invisible = true;
  // Nothing shows outside its clip, as a list's items beyond the edges of the list do not.
  Rect clip = area;
  for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
    const GpuVertex& vertex = vertices[i];
    clip = {Lower(clip.min, vertex.clip.min), Higher(clip.max, vertex.clip.max)};
    const bool bordered =
        vertex.paint == static_cast<float>(Paint::Box) || vertex.paint == static_cast<float>(Paint::Glyph);
    invisible = invisible && vertex.colour == PackedColour{} && !(bordered && vertex.second != PackedColour{});
    const Vec3 position = vertex.position;
    // Behind the eye, or nearly: where it shows is not worth working out.
    if (!(position.z > 1e-4f)) return {{-1e9f, -1e9f}, {1e9f, 1e9f}};
    const Vec2 pixel{position.x / position.z, position.y / position.z};
    area = {Lower(area.min, pixel), Higher(area.max, pixel)};
  }
  if (piece.vertexCount == 0 || invisible) return {};
  area = {area.min - Vec2{kDamageMargin, kDamageMargin}, area.max + Vec2{kDamageMargin, kDamageMargin}};
  return Intersection(Intersection(Outwards(area), Outwards(clip)), piece.needs.scissor);
}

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

void Batcher::SnapMoves(bool likeTheWindow) {
  const std::vector<Piece>& before = window_.pieces;
  // How far a piece moved from one of the last frame's, where it is that one moved.
  const auto movedBy = [&](const Piece& piece, const Piece& then) -> std::optional<Vec2> {
    if (piece.indexCount != then.indexCount || piece.needs.texture != then.needs.texture ||
        piece.needs.maskTexture != then.needs.maskTexture || !(piece.needs.scissor == then.needs.scissor)) {
      return std::nullopt;
    }
    const std::optional<Vec2> by = MovedBy({&vertices_[piece.firstVertex], piece.vertexCount},
                                           {&window_.vertices[then.firstVertex], then.vertexCount});
    if (!by) return std::nullopt;
    for (uint32_t i = 0; i < piece.indexCount; ++i) {
      if (indices_[piece.firstIndex + i] - piece.firstVertex !=
          window_.indices[then.firstIndex + i] - then.firstVertex) {
        return std::nullopt;
      }
    }
    return by;
  };
  const auto within = [](Vec2 a, Vec2 b, float most) {
    return std::abs(a.x - b.x) <= most && std::abs(a.y - b.y) <= most;
  };
  const auto farness = [](Vec2 by) { return std::abs(by.x) + std::abs(by.y); };
  // Pieces that move as one share one rounding, so that those that meet stay meeting and all of them shift alike: what
  // they moved by is told from where they were put, which rounding the last frame's moves took each a little from.
  struct Moved {
    Vec2 truly, whole;
  };
  // Each piece is the one that stood in its place before; where some came or went, the next few are looked at too.
  // Of those that it may be, it is surely one that stayed where it was, then one that moved as the piece before it
  // did, since pieces that move as one come together, and then one that moves on as it moved in the last frame; of
  // the rest, the nearest, and of two about as near, the first in order. So pieces alike in a row, as tiles are, are
  // not taken for one another, though some scrolled out of the row and others in. One of its own colours comes before
  // all those of others, so that a piece takes one whose colours alone changed only where none of its own is near.
  struct Match {
    size_t at;
    Vec2 by;
    bool sure, tinted;
  };
  std::vector<std::optional<Match>> matches(pieces_.size());
  // Of the last frame's pieces, those taken surely, and those taken by a piece that may have been taken for them.
  enum class Taken : uint8_t { No, Maybe, Surely };
  std::vector<Taken> taken(before.size(), Taken::No);
  std::optional<Vec2> lastMove;
  // The search goes on from where the last sure match left it, as far along as the pieces since then have gone: where
  // all of them change their pace at once, as a runner slowed by tar does, none of their matches is sure, and each is
  // still looked for near its own place, not only within reach of the first.
  for (size_t now = 0, then = 0, sureNow = 0; now < pieces_.size() && then < before.size(); ++now) {
    const Piece& piece = pieces_[now];
    std::optional<Match> found;
    int foundRank = 0;
    float foundFarness = 0;
    const size_t expected = then + (now - sureNow);
    size_t from = std::max(then, expected - std::min(expected, kMatchReach));
    // A few before the place reached are looked at too, since a piece that came may have stood in for one that went.
    from -= std::min(from, kMatchBehind);
    for (size_t at = from; at < std::min(before.size(), expected + kMatchReach); ++at) {
      if (taken[at] == Taken::Surely) continue;
      const std::optional<Vec2> by = movedBy(piece, before[at]);
      if (!by) continue;
      const bool tinted = !SameColours({&vertices_[piece.firstVertex], piece.vertexCount},
                                       {&window_.vertices[before[at].firstVertex], before[at].vertexCount});
      const Vec2 truly = *by + before[at].snapped;
      // A picture of what the window shows now finds each piece where the window put it, within the rounding.
      if (likeTheWindow && !within(truly, {}, kMostSnap)) continue;
      const int rank = within(truly, {}, kMostSnap)                        ? 0
                       : lastMove && within(*lastMove, truly, kMovedAsOne) ? 1
                       : within(*by, before[at].shift, kMostSharedSnap)    ? 2
                                                                           : 3;
      if (rank == 3 && taken[at] == Taken::Maybe) continue;
      const bool better = !found || (found->tinted && !tinted) ||
                          (found->tinted == tinted &&
                           (rank < foundRank || (rank == foundRank && farness(truly) < foundFarness - kMostSnap)));
      if (better) {
        found = Match{at, *by, rank < 3, tinted};
        foundRank = rank;
        foundFarness = farness(truly);
      }
      if (rank <= 1 && !tinted) break;
    }
    if (!found) {
      lastMove.reset();
      if (pieces_.size() == before.size()) {
        ++then;
        sureNow = now + 1;
      }
      continue;
    }
    matches[now] = found;
    // One that may have been taken for another is no guide to the pieces after it.
    lastMove.reset();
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
  for (std::optional<Match>& match : matches) {
    if (match && !match->sure && taken[match->at] == Taken::Surely) match.reset();
  }

  // Not only a piece and the one before it: a piece that came into view between two of a wall's tiles, or something
  // standing still between two parts of a scene that scrolls, would otherwise let the next round its move alone, by a
  // pixel more or less where the move is about half a pixel past a whole one, and split the run in two.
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
        return within(moved.truly, truly, kMovedAsOne) && within(moved.whole, by, kMostSharedSnap);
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

std::vector<bool> Batcher::MatchPieces(const TextureChanged& textureChanged) {
  const std::vector<Piece>& before = window_.pieces;
  std::vector<bool> unmatched(before.size(), true);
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
  const auto match = [&](size_t now, size_t then) {
    if (changed[now]) return;
    Piece& piece = pieces_[now];
    const Piece& was = before[then];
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
    piece.lately = {before[then].lately[0] << 8 | byte(piece.shift.x),
                    before[then].lately[1] << 8 | byte(piece.shift.y)};
    piece.movedAt = piece.movedFrom != kNone ? frame_ : before[then].movedAt;
    piece.held = before[then].held;
    unmatched[then] = false;
  };
  for (Piece& piece : pieces_) {
    piece.identity = ++identities_;
    piece.since = frame_;
  }
  if (!windowKnown_) return unmatched;
  if (pieces_.size() == before.size()) {
    // The same number of pieces: each is the one that stood in its place before, or stands where that one did.
    for (size_t i = 0; i < pieces_.size(); ++i) {
      if (pieces_[i].movedFrom != kNone) {
        match(i, pieces_[i].movedFrom);
      } else if (pieces_[i].tintedFrom != kNone) {
        match(i, pieces_[i].tintedFrom);
      } else if (SamePiece(pieces_[i], before[i])) {
        match(i, i);
      }
    }
    return unmatched;
  }
  // Some came or went, as where a label gains a letter, while other pieces move: each piece is the first like it that
  // stood after the last one matched, so that those that stay keep their order, and everything else has changed.
  std::unordered_map<uint64_t, std::vector<size_t>> alike;
  for (size_t then = 0; then < before.size(); ++then) alike[HashOf(before[then], window_.vertices)].push_back(then);
  size_t next = 0;
  for (size_t now = 0; now < pieces_.size(); ++now) {
    // Those that moved were found in order already.
    if (const uint32_t from = pieces_[now].movedFrom != kNone ? pieces_[now].movedFrom : pieces_[now].tintedFrom;
        from != kNone) {
      if (unmatched[from]) match(now, from);
      next = std::max<size_t>(next, from + 1);
      continue;
    }
    const auto found = alike.find(HashOf(pieces_[now], vertices_));
    if (found == alike.end()) continue;
    const std::vector<size_t>& places = found->second;
    for (auto then = std::lower_bound(places.begin(), places.end(), next); then != places.end(); ++then) {
      if (SamePiece(pieces_[now], before[*then])) {
        match(now, *then);
        next = *then + 1;
        break;
      }
    }
  }
  return unmatched;
}

std::vector<Rect> Batcher::Damage(int width, int height, const std::vector<bool>& unmatched) const {
  const Rect window{{}, {static_cast<float>(width), static_cast<float>(height)}};
  // Pieces that stay as they were and hide what lies behind them, in this frame's order and in the last one's: a
  // change behind one of them, and before it in its frame, leaves the window as it was there.
  struct Occluder {
    size_t index;
    Rect core;
  };
  const auto occluders = [&](const std::vector<Piece>& pieces, const std::vector<GpuVertex>& vertices,
                             const std::vector<uint32_t>& indices, const auto& stays) {
    std::vector<Occluder> found;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (!stays(i)) continue;
      const Rect core = Intersection(piece.core, window);
      if (core.size().x >= kDamageCell && core.size().y >= kDamageCell) found.push_back({i, core});
    }
    return found;
  };
  std::vector<bool> movedAway(window_.pieces.size());
  for (const Piece& piece : pieces_) {
    if (piece.movedFrom != kNone) movedAway[piece.movedFrom] = true;
  }
  // One whose colours changed is new, though it has settled.
  const auto changedNow = [&](const Piece& piece) {
    return piece.since == frame_ || piece.tintedAt == frame_ || piece.movedFrom != kNone;
  };
  const std::vector<Occluder> now =
      occluders(pieces_, vertices_, indices_, [&](size_t i) { return !changedNow(pieces_[i]); });
  const std::vector<Occluder> then = occluders(window_.pieces, window_.vertices, window_.indices,
                                               [&](size_t i) { return !unmatched[i] && !movedAway[i]; });

  // Each change, and the piece that made it in its own frame.
  std::vector<Rect> changed;
  std::vector<std::pair<const std::vector<Occluder>*, size_t>> made;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!changedNow(pieces_[i])) continue;
    changed.push_back(Intersection(pixels_[i], window));
    made.emplace_back(&now, i);
  }
  for (size_t i = 0; i < unmatched.size(); ++i) {
    if (!unmatched[i] && !movedAway[i]) continue;
    changed.push_back(Intersection(PixelsOf(window_.pieces[i], window_.vertices), window));
    made.emplace_back(&then, i);
  }
  return CoveringCells(changed, window, [&](size_t change, const Rect& cell) {
    const std::vector<Occluder>& over = *made[change].first;
    const size_t maker = made[change].second;
    return std::any_of(over.begin(), over.end(), [&](const Occluder& occluder) {
      return occluder.index > maker && occluder.core.min.x <= cell.min.x && occluder.core.min.y <= cell.min.y &&
             cell.max.x <= occluder.core.max.x && cell.max.y <= occluder.core.max.y;
    });
  });
}

bool Batcher::MovesAlone(size_t index, const Rect& window) const {
  const Piece& piece = pieces_[index];
  if (frame_ - piece.movedAt >= kLoneMoverFrames) return false;
  const auto shown = [&](size_t i) { return pieces_[i].indexCount > 0 && !Empty(Intersection(pixels_[i], window)); };
  const auto alike = [&](size_t i) {
    const Piece& other = pieces_[i];
    return frame_ - other.movedAt < kLoneMoverFrames && other.shift == piece.shift && other.lately == piece.lately;
  };
  for (size_t i = index; i-- > 0;) {
    if (shown(i)) {
      if (alike(i)) return false;
      break;
    }
  }
  for (size_t i = index + 1; i < pieces_.size(); ++i) {
    if (shown(i)) return !alike(i);
  }
  return true;
}

void Batcher::KeepStillLayers(const Rect& window) {
  layerAt_.assign(pieces_.size(), -1);
  std::vector<StillLayer> kept;
  // The runs of still pieces, those that save the most drawing first.
  struct Run {
    size_t from, to;
    Rect area;
    float saving;
    Vec2 shift;
    std::vector<size_t> holes, patched;
    bool moving;
    /// The lone mover that it ends before, where it could have gone on round it; `kNone` where none.
    size_t cut = kNone;
  };
  // The first piece that shows: a run that starts no later lies over nothing but the background.
  size_t firstShown = 0;
  while (firstShown < pieces_.size() &&
         (pieces_[firstShown].indexCount == 0 || Empty(Intersection(pixels_[firstShown], window)))) {
    ++firstShown;
  }
  std::vector<Run> runs;
  for (size_t from = 0; from < pieces_.size();) {
    size_t to = from;
    Rect area;
    float cost = 0;
    // A run holds pieces that have lately moved, all alike, or pieces that have not.
    const Piece* first = nullptr;
    const auto moving = [&](const Piece& piece) { return frame_ - piece.movedAt < kSettlingFrames; };
    bool split = false;
    size_t cut = kNone;
    // Pieces that changed lately amid the run: they are left out of its picture and drawn after its copy, as they
    // would be over it, or, those that something after them in a run that scrolls overlaps, with the run in their
    // place.
    std::vector<size_t> holes, patched;
    size_t end = from;
    std::vector<Rect> shown;
    // Where each lone mover became a hole, and what the run was before it, so that the run may end there.
    struct Mark {
      size_t at, end, holes, shown;
      Rect area;
      float cost;
    };
    std::vector<Mark> movers;
    for (; to < pieces_.size(); ++to) {
      const Rect pixels = Intersection(pixels_[to], window);
      const Piece& piece = pieces_[to];
      // One that shows nothing in the window cannot spoil a layer, however lately it changed.
      if (piece.indexCount == 0 || Empty(pixels)) continue;
      const bool changed = frame_ - piece.since < kSettlingFrames, alone = !changed && MovesAlone(to, window);
      // A lone mover that the runs were split at stays out of them until it rests, however long it pauses between
      // its steps: the run before it and the run after it are not joined and parted again at each step.
      if (alone && !piece.held) {
        split = first != nullptr;
        break;
      }
      if (changed || (alone && first && !moving(*first))) {
        if (!first || holes.size() >= kMostHolesInARun) break;
        if (!changed) movers.push_back({to, end, holes.size(), shown.size(), area, cost});
        holes.push_back(to);
        continue;
      }
      if (first && (moving(*first) != moving(piece) ||
                    (moving(piece) && !(first->shift == piece.shift && first->lately == piece.lately)))) {
        split = true;
        break;
      }
      // One that lies over a hole would lie under it if the hole were drawn over the copy. A run that stays ends
      // there, as the window keeps what stays still around the hole anyway; in one that scrolls, which the window
      // draws anew wherever it lies, the run is drawn anew in the hole's place instead, as where it has come into view.
      const auto overHole = [&](size_t hole) { return Intersection(pixels_[hole], window).Overlaps(pixels); };
      // (A hole comes after the run's first piece.)
      if (!holes.empty() && !moving(*first) && std::any_of(holes.begin(), holes.end(), overHole)) {
        // Where a lone mover stands after every hole that this one lies over, the run ends before the mover instead,
        // as it did while the mover split it: what follows stays one layer, as it was.
        const size_t last = *std::find_if(holes.rbegin(), holes.rend(), overHole);
        const auto after = std::find_if(movers.begin(), movers.end(), [&](const Mark& mark) { return mark.at > last; });
        if (after != movers.end()) {
          to = cut = after->at;
          end = after->end;
          holes.resize(after->holes);
          shown.resize(after->shown);
          area = after->area;
          cost = after->cost;
        }
        split = true;
        break;
      }
      for (const size_t hole : holes) {
        if (overHole(hole) && std::find(patched.begin(), patched.end(), hole) == patched.end()) patched.push_back(hole);
      }
      if (!first) first = &piece;
      end = to + 1;
      area = Union(area, pixels);
      shown.push_back(pixels);
      const Shading shading = pieces_[to].needs.shading;
      cost += AreaOf(pixels) * (shading == Shading::Full || shading == Shading::Shapes ? kFullShadingCost : 1);
    }
    // Its copy covers only the cells that its pieces touch, as it is made below: a run that moves, and so is copied
    // across all it covers in every frame, down both sides of the window is copied in two columns, not over the whole
    // box round them.
    float copying = AreaOf(area);
    const bool moves = first && moving(*first);
    if (moves && cost < kLeastLayerSaving * copying) {
      copying = 0;
      for (const Rect& cells : CoveringCells(shown, window)) copying += AreaOf(cells);
    }
    copying *= from <= firstShown ? kWholePixelCopyingCost : 1;
    // What changed after the last still piece is no part of the run.
    holes.erase(std::lower_bound(holes.begin(), holes.end(), end), holes.end());
    if (end - from - holes.size() >= 2 && cost >= kLeastLayerSaving * copying) {
      runs.push_back({from, end, area, cost - copying, first ? first->shift : Vec2{}, std::move(holes),
                      std::move(patched), moves, cut});
    }
    // After a split, the piece that split it may begin the next run; after a piece that changed, what follows it does.
    from = split ? to : to + 1;
  }
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.saving > b.saving; });
  if (runs.size() > MostStillLayers(window)) {
    // A run that moves as one is drawn anew across all it covers in every frame, unless it is kept: where it saves the
    // drawing of more than half the window's pixels, it is worth a picture more than the window's size allows.
    const auto paysEveryFrame =
        std::find_if(runs.begin() + static_cast<std::ptrdiff_t>(MostStillLayers(window)), runs.end(),
                     [&](const Run& run) { return run.moving && run.saving > kMovingLayerSaving * AreaOf(window); });
    if (MostStillLayers(window) < kMostStillLayers && paysEveryFrame != runs.end()) {
      std::swap(runs[MostStillLayers(window)], *paysEveryFrame);
      runs.resize(MostStillLayers(window) + 1);
    } else {
      runs.resize(MostStillLayers(window));
    }
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.from < b.from; });

  const bool takingTurns =
      savings_.movingLayers && static_cast<float>(runs.size() + 1) * AreaOf(window) <= kMostPixelsTakingTurns;
  inHole_.assign(pieces_.size(), false);
  for (Piece& piece : pieces_) piece.held = false;
  for (const Run& run : runs) {
    for (size_t i = run.from; i < run.to; ++i) pieces_[i].held = true;
  }
  // A mover that a run ended before, as a hole under something later, splits the runs from now on.
  for (const Run& run : runs) {
    if (run.cut != kNone) pieces_[run.cut].held = false;
  }
  for (Run& run : runs) {
    StillLayer layer{.area = run.area, .held = run.area, .from = run.from, .to = run.to};
    layer.overBackground = run.from <= firstShown;
    for (const size_t hole : run.holes) {
      inHole_[hole] = true;
      if (std::find(run.patched.begin(), run.patched.end(), hole) == run.patched.end()) layer.holes.push_back(hole);
    }
    for (size_t i = run.from; i < run.to; ++i) {
      if (pieces_[i].indexCount == 0 || Empty(Intersection(pixels_[i], window)) || inHole_[i]) continue;
      layer.pieces.push_back(pieces_[i].identity);
      layer.pixels.push_back(Intersection(pixels_[i], window));
    }
    // A picture that moves keeps standing for its run as pieces scroll out of the window or in, or change; one that
    // stays is grown into the new run's instead, below.
    std::vector<Rect> stale;
    const auto standsFor = [&](const StillLayer& other) {
      stale.clear();
      if (!other.picture || other.picture->width() != window_.width || other.picture->height() != window_.height ||
          other.overBackground != layer.overBackground) {
        return false;
      }
      if (!savings_.movingLayers) {
        return run.shift == Vec2{} && other.area == layer.area && other.pieces == layer.pieces;
      }
      const bool moves = !(run.shift == Vec2{}) || !(other.offset == Vec2{});
      return other.pieces == layer.pieces || (moves && HoldsStill(other, layer, run.shift, window, stale));
    };
    const auto found = std::find_if(layers_.begin(), layers_.end(), standsFor);
    if (found != layers_.end()) {
      // A run that moved keeps its picture, and what has come into view beside what it holds, or changed in it, is
      // drawn anew in the window, until that is dearer than drawing the picture again.
      const Vec2 offset = found->offset + run.shift;
      std::vector<Rect> wrong = found->stale, fresh;
      for (const Rect& part : stale) wrong.push_back({part.min - offset, part.max - offset});
      bool drawn = found->drawn;
      if (drawn) {
        AddOutside(fresh, layer.area, {found->held.min + offset, found->held.max + offset});
        for (const Rect& part : wrong) {
          const Rect inWindow = Intersection({part.min + offset, part.max + offset}, layer.area);
          if (Empty(inWindow)) continue;
          const std::vector<Rect> apart = Without(inWindow, fresh);
          fresh.insert(fresh.end(), apart.begin(), apart.end());
        }
        float freshPixels = 0;
        for (const Rect& part : fresh) freshPixels += AreaOf(part);
        drawn = freshPixels <= kMostFreshShare * AreaOf(layer.area);
      }
      // A run that holds only some of another's pieces, as one that splits off where a few of them move, takes its
      // picture only to go on copying from it: were it to be drawn anew anyway, the rest of the run, which grows out
      // of that picture, would be drawn whole instead.
      // One that is moving on so far that it would be drawn again starts instead from a copy of what its picture
      // holds, shifted into place in another picture, and only the rest is drawn.
      const Rect whole = Intersection(Outwards(layer.area), window);
      // (A picture drawn whole is drawn within the scissor round its area, which may leave out its last pixels.)
      const Rect valid = Intersection(Inwards(found->held), Scissored(found->held));
      const Rect stillHeld = Intersection({valid.min + offset, valid.max + offset}, whole);
      std::vector<Rect> redraw;
      float redrawn = 0;
      if (takingTurns && !drawn && found->drawn && !(run.shift == Vec2{}) && !Empty(stillHeld)) {
        redraw = Without(whole, {stillHeld});
        for (const Rect& part : wrong) {
          const Rect inWindow = Intersection(Outwards({part.min + offset, part.max + offset}), whole);
          if (Empty(inWindow)) continue;
          const std::vector<Rect> apart = Without(inWindow, redraw);
          redraw.insert(redraw.end(), apart.begin(), apart.end());
        }
        for (const Rect& part : redraw) redrawn += AreaOf(part);
      }
      if (!redraw.empty() && redrawn <= kMostRedrawnShare * AreaOf(whole)) {
        layer.copyFrom = found->picture.get();
        layer.copyShift = offset;
        layer.copyArea = stillHeld;
        layer.redraw = std::move(redraw);
      } else if (drawn || found->pieces == layer.pieces) {
        layer.picture = std::move(found->picture);
        layer.drawn = drawn;
        layer.offset = offset;
        layer.held = found->held;
        layer.stale = std::move(wrong);
        if (drawn) layer.fresh = std::move(fresh);
        found->stale.clear();
      }
    }
    kept.push_back(std::move(layer));
  }
  for (size_t index = 0; index < kept.size(); ++index) {
    StillLayer& layer = kept[index];
    if (!layer.drawn && !layer.copyFrom) {
      layer.redraw = {layer.area};
      layer.offset = {};
      layer.held = layer.area;
      layer.fresh.clear();
      layer.stale.clear();
    }
    for (const size_t hole : runs[index].patched) {
      for (const Rect& part : Without(Outwards(Intersection(pixels_[hole], window)), layer.fresh)) {
        const std::vector<Rect> apart = Without(part, layer.patches);
        layer.patches.insert(layer.patches.end(), apart.begin(), apart.end());
      }
    }
  }
  std::vector<StillLayer> old = std::move(layers_);
  layers_ = std::move(kept);
  DeriveStillLayers(old, window);
  for (StillLayer& layer : old) {
    if (layer.picture) sparePictures_.push_back(std::move(layer.picture));
  }
  for (StillLayer& layer : layers_) {
    for (size_t spare = sparePictures_.size(); !layer.picture && spare-- > 0;) {
      // A picture that it is copied from is not drawn into as well.
      if (sparePictures_[spare].get() == layer.copyFrom) continue;
      if (sparePictures_[spare]->width() == window_.width && sparePictures_[spare]->height() == window_.height) {
        layer.picture = std::move(sparePictures_[spare]);
      }
      sparePictures_.erase(sparePictures_.begin() + static_cast<std::ptrdiff_t>(spare));
    }
    if (!layer.picture) layer.picture = WindowPicture(window_.width, window_.height);
  }
  // A layer that moves takes turns with another picture as it is copied on, shifted, from one to the other.
  const bool moving = takingTurns && std::any_of(layers_.begin(), layers_.end(), [](const StillLayer& layer) {
                        return !(layer.offset == Vec2{}) || !(layer.copyShift == Vec2{});
                      });
  size_t spareRoom = MostStillLayers(window) - std::min(layers_.size(), MostStillLayers(window)) + moving;
  // Those still to be copied from are kept until they are.
  const auto copiedFrom = [&](const std::unique_ptr<Texture>& spare) {
    return std::any_of(layers_.begin(), layers_.end(),
                       [&](const StillLayer& layer) { return layer.copyFrom == spare.get(); });
  };
  const auto awaited = std::stable_partition(sparePictures_.begin(), sparePictures_.end(), copiedFrom);
  spareRoom = std::max(spareRoom, static_cast<size_t>(awaited - sparePictures_.begin()));
  if (sparePictures_.size() > spareRoom) sparePictures_.resize(spareRoom);

  // The copies of the layers, as pictures that cover them, pixel for pixel: only in the cells that their pieces touch,
  // since the rest of a picture is empty, and a top bar and buttons along the foot would otherwise copy the whole
  // window.
  for (size_t index = 0; index < layers_.size(); ++index) {
    StillLayer& layer = layers_[index];
    layerAt_[layer.from] = static_cast<int>(index);
    const Vec2 size{static_cast<float>(layer.picture->width()), static_cast<float>(layer.picture->height())};
    GpuVertex corner{.colour = {255, 255, 255, 255},
                     .shape = {layer.offset.x, layer.offset.y, 0, 0},
                     .paint = static_cast<float>(Paint::Picture),
                     .clip = window};
    layer.firstIndex = static_cast<uint32_t>(indices_.size());
    const Rect held = Intersection({layer.held.min + layer.offset, layer.held.max + layer.offset}, layer.area);
    std::vector<Rect> stale = layer.patches;
    for (const Rect& part : layer.stale) stale.push_back({part.min + layer.offset, part.max + layer.offset});
    // A layer over the window's background is copied in whole pixels anyway.
    std::vector<Rect> cores;
    for (size_t i = layer.from; i < layer.to && !layer.overBackground && savings_.solidCopies; ++i) {
      if (pieces_[i].indexCount == 0 || inHole_[i]) continue;
      if (AreaOf(pieces_[i].core) >= kLeastSolidCopy) cores.push_back(pieces_[i].core);
      for (uint32_t band = pieces_[i].firstOpaque; band < pieces_[i].firstOpaque + pieces_[i].opaqueCount; ++band) {
        if (AreaOf(bandCores_[band]) >= kLeastSolidCopy) cores.push_back(bandCores_[band]);
      }
    }
    std::stable_sort(cores.begin(), cores.end(), [](const Rect& a, const Rect& b) { return AreaOf(a) > AreaOf(b); });
    layer.solid.clear();
    for (const Rect& cells : CoveringCells(layer.pixels, window)) {
      // Beyond its area, a picture that it grew out of may still hold what another layer kept there; and what it holds
      // wrongly is drawn anew instead.
      for (const Rect& part : Without(Intersection(cells, held), stale)) {
        if (Empty(part)) continue;
        layer.copies.push_back(part);
        // Where its picture is opaque, as inside its pieces' cores, it is copied in as whole pixels, not drawn over
        // what lies under it.
        std::vector<Rect> solid;
        for (const Rect& core : cores) {
          const Rect over = Inwards(Intersection(core, part));
          if (AreaOf(over) < kLeastSolidCopy) continue;
          const std::vector<Rect> apart = Without(over, solid);
          solid.insert(solid.end(), apart.begin(), apart.end());
        }
        layer.solid.insert(layer.solid.end(), solid.begin(), solid.end());
        for (const Rect& bit : Without(part, solid)) {
          if (Empty(bit)) continue;
          const auto first = static_cast<uint32_t>(vertices_.size());
          for (const Vec2 point : CornersOf(bit)) {
            corner.position = {point, 1};
            corner.uv = Over(point, size);
            vertices_.push_back(corner);
          }
          for (const int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
        }
      }
    }
    layer.indexCount = static_cast<uint32_t>(indices_.size()) - layer.firstIndex;
  }
}

bool Batcher::HoldsStill(const StillLayer& then, const StillLayer& now, Vec2 shift, const Rect& window,
                         std::vector<Rect>& stale) {
  if (then.pieces == now.pieces) return true;
  if (!then.drawn) return false;
  const std::unordered_set<uint64_t> before(then.pieces.begin(), then.pieces.end());
  const std::unordered_set<uint64_t> after(now.pieces.begin(), now.pieces.end());
  // Where those that have gone lay, and where those that have come lie, it holds wrongly; beyond the window, or
  // beside what it holds, that does not matter.
  std::vector<uint64_t> stayed;
  for (size_t i = 0; i < then.pieces.size(); ++i) {
    if (after.count(then.pieces[i]) > 0) {
      stayed.push_back(then.pieces[i]);
    } else if (const Rect was = Intersection({then.pixels[i].min + shift, then.pixels[i].max + shift}, window);
               !Empty(was)) {
      stale.push_back(Outwards(was));
    }
  }
  const Rect held{then.held.min + then.offset + shift, then.held.max + then.offset + shift};
  size_t next = 0;
  for (size_t i = 0; i < now.pieces.size(); ++i) {
    if (before.count(now.pieces[i]) == 0) {
      if (const Rect is = Intersection(now.pixels[i], held); !Empty(is)) stale.push_back(Outwards(is));
    } else if (next >= stayed.size() || stayed[next++] != now.pieces[i]) {
      return false;
    }
  }
  return true;
}

void Batcher::DeriveStillLayers(std::vector<StillLayer>& old, const Rect& window) {
  // For each new layer, the old one that leaves it least to draw, and what that is.
  struct Growth {
    int from = -1;
    std::vector<Rect> redraw;
    float pixels = std::numeric_limits<float>::max();
  };
  std::vector<Growth> growths(layers_.size());
  for (size_t index = 0; index < layers_.size(); ++index) {
    const StillLayer& layer = layers_[index];
    if (layer.picture || layer.copyFrom) continue;
    Growth& best = growths[index];
    for (size_t source = 0; source < old.size(); ++source) {
      const StillLayer& before = old[source];
      if (!before.picture || !before.drawn || before.overBackground != layer.overBackground ||
          before.picture->width() != window_.width || before.picture->height() != window_.height ||
          !(before.offset == Vec2{}) || !(before.held == before.area) || !before.stale.empty()) {
        continue;
      }
      // Their pictures differ only where a piece that one of them holds and the other does not lies, and where the
      // old one's picture kept nothing. The pieces that both hold are in the same order, as each frame keeps them.
      std::vector<Rect> changed;
      // A piece that moved stays the same piece.
      const auto differing = [&](const StillLayer& a, const StillLayer& b) {
        std::unordered_map<uint64_t, Rect> held;
        for (size_t i = 0; i < b.pieces.size(); ++i) held.emplace(b.pieces[i], b.pixels[i]);
        for (size_t i = 0; i < a.pieces.size(); ++i) {
          const auto found = held.find(a.pieces[i]);
          if (found == held.end() || !(found->second == a.pixels[i])) {
            changed.push_back(Intersection(a.pixels[i], layer.area));
          }
        }
      };
      differing(layer, before);
      differing(before, layer);
      AddOutside(changed, layer.area, before.area);
      std::vector<Rect> redraw;
      float pixels = 0;
      for (const Rect& area : CoveringCells(changed, window)) {
        const Rect inLayer = Intersection(area, layer.area);
        if (Empty(inLayer)) continue;
        redraw.push_back(inLayer);
        pixels += AreaOf(inLayer);
      }
      if (pixels < best.pixels) best = {static_cast<int>(source), std::move(redraw), pixels};
    }
    if (best.from < 0 || best.pixels > kMostRedrawnShare * AreaOf(layer.area)) best.from = -1;
  }
  // Each old picture goes to the layer that draws least into it; any others that grow out of it copy it first.
  for (size_t source = 0; source < old.size(); ++source) {
    int taker = -1;
    for (size_t index = 0; index < layers_.size(); ++index) {
      if (growths[index].from == static_cast<int>(source) &&
          (taker < 0 || growths[index].pixels < growths[taker].pixels)) {
        taker = static_cast<int>(index);
      }
    }
    if (taker < 0) continue;
    layers_[taker].picture = std::move(old[source].picture);
    for (size_t index = 0; index < layers_.size(); ++index) {
      if (growths[index].from != static_cast<int>(source)) continue;
      if (static_cast<int>(index) != taker) layers_[index].copyFrom = layers_[taker].picture.get();
      layers_[index].redraw = std::move(growths[index].redraw);
    }
  }
}

void Batcher::DrawStillLayers(int width, int height, Colour background) {
  // Copies first, before the pictures that they come from are drawn into.
  for (StillLayer& layer : layers_) {
    if (layer.drawn || !layer.copyFrom) continue;
    // (A framebuffer made when first asked for is bound for both.)
    const unsigned from = layer.copyFrom->framebuffer(), into = layer.picture->framebuffer();
    if (!Empty(layer.copyArea)) {
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
      const Rect& area = layer.copyArea;
      Blit(static_cast<int>(area.min.x), static_cast<int>(area.min.y), static_cast<int>(area.max.x),
           static_cast<int>(area.max.y), static_cast<int>(layer.copyShift.x), static_cast<int>(layer.copyShift.y));
      glEnable(GL_SCISSOR_TEST);
      layer.copyFrom = nullptr;
      continue;
    }
    const Rect area = Outwards(layer.area);
    const auto x0 = static_cast<int>(area.min.x), y0 = static_cast<int>(area.min.y);
    const auto x1 = static_cast<int>(area.max.x), y1 = static_cast<int>(area.max.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    Scissor(area);
    Blit(x0, y0, x1, y1);
    layer.copyFrom = nullptr;
  }
  for (StillLayer& layer : layers_) {
    if (layer.drawn) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, layer.picture->framebuffer());
    glViewport(0, 0, width, height);
    if (layer.overBackground) {
      glClearColor(background.r, background.g, background.b, background.a);
    } else {
      glClearColor(0, 0, 0, 0);
    }
    for (const Rect& area : layer.redraw) {
      Scissor(area);
      glClear(GL_COLOR_BUFFER_BIT);
      DrawRange(layer.from, layer.to, area, false, false);
      layerPixelsDrawn_ += static_cast<int>(AreaOf(area));
    }
    layer.redraw.clear();
    layer.drawn = true;
  }
}

void Batcher::CopyLayersOverBackground(const std::vector<Rect>& areas) {
  // The pixels that drawing a rectangle over these would touch, and those that a scissor round it would keep.
  const auto touched = [](const Rect& part) {
    return Rect{{std::ceil(part.min.x - 0.5f), std::ceil(part.min.y - 0.5f)},
                {std::ceil(part.max.x - 0.5f), std::ceil(part.max.y - 0.5f)}};
  };
  // A scissored copy would be drawn, not copied.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, canvas_->framebuffer());
  for (const StillLayer& layer : layers_) {
    if (!layer.overBackground) continue;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.picture->framebuffer());
    for (const Rect& area : areas) {
      const Rect shows = Intersection(layer.shown, area);
      if (Empty(shows)) continue;
      const Rect kept = Scissored(shows);
      for (const Rect& part : layer.copies) {
        const Rect pixels = Intersection(touched(part), kept);
        if (Empty(pixels)) continue;
        const auto x0 = static_cast<int>(pixels.min.x), y0 = static_cast<int>(pixels.min.y);
        const auto x1 = static_cast<int>(pixels.max.x), y1 = static_cast<int>(pixels.max.y);
        const auto dx = static_cast<int>(layer.offset.x), dy = static_cast<int>(layer.offset.y);
        Blit(x0, y0, x1, y1, dx, dy);
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
  glEnable(GL_SCISSOR_TEST);
}

void Batcher::CopySolid(const StillLayer& layer, const Rect& kept) {
  bool copying = false;
  for (const Rect& solid : layer.solid) {
    const Rect pixels = Intersection(solid, kept);
    if (Empty(pixels)) continue;
    if (!copying) {
      // A scissored copy would be drawn, not copied.
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.picture->framebuffer());
      copying = true;
    }
    solidPixels_ += static_cast<int>(AreaOf(pixels));
    Blit(static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y), static_cast<int>(pixels.max.x),
         static_cast<int>(pixels.max.y), static_cast<int>(layer.offset.x), static_cast<int>(layer.offset.y));
  }
  if (!copying) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->framebuffer());
  glEnable(GL_SCISSOR_TEST);
}

void Batcher::DrawBatches(const std::vector<Rect>& areas) {
  Upload(GL_ARRAY_BUFFER, vertices_, vertexBytes_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indexBytes_);
  for (const Rect& area : areas) {
    size_t offset = 0;
    for (const Batch& batch : batches_) {
      const Rect shown = Intersection(batch.needs.scissor, area);
      if (!Empty(shown)) {
        Apply(batch.needs);
        Scissor(shown);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
      }
      offset += batch.indexCount * sizeof(uint32_t);
    }
  }
}

void Batcher::DrawRange(size_t from, size_t to, const Rect& area, bool layers, bool holes) {
  // Neighbours that can be drawn together are, within the box round what they show.
  std::optional<Piece> run;
  Rect runShows;
  const auto draw = [&](const Piece& piece, const Rect& shows) {
    Apply(piece.needs);
    Scissor(Intersection(Intersection(piece.needs.scissor, area), shows));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(piece.firstIndex * sizeof(uint32_t)));
    if (++drawsSinceFlush_ >= kDrawsPerFlush) {
      glFlush();
      drawsSinceFlush_ = 0;
    }
  };
  const auto drawRun = [&] {
    if (run) draw(*run, runShows);
    run.reset();
  };
  const auto countHidden = [&](const Rect& pixels, const Rect& shows) {
    hiddenPixels_ += static_cast<int>(AreaOf(Intersection(pixels, area)) - AreaOf(Intersection(shows, area)));
  };
  for (size_t i = from; i < to; ++i) {
    if (layers && layerAt_[i] >= 0) {
      drawRun();
      const StillLayer& layer = layers_[layerAt_[i]];
      countHidden(layer.area, layer.shown);
      if (const Rect shows = Intersection(layer.shown, area); !Empty(shows)) {
        if (!(layer.offset == Vec2{})) shiftedPixels_ += static_cast<int>(AreaOf(shows));
        if (!layer.overBackground) {
          CopySolid(layer, Scissored(shows));
          draw({0, 0, layer.firstIndex, layer.indexCount, {layer.picture->id(), 0, area, Shading::Copy}}, layer.shown);
        }
      }
      // What the picture lacks is drawn from the run's pieces, holes and all; a patch reaches as far as its hole does.
      for (const Rect& fresh : layer.fresh) {
        if (const Rect part = Intersection(Intersection(fresh, layer.shown), area); !Empty(part)) {
          DrawRange(layer.from, layer.to, part, false);
        }
      }
      for (const Rect& patch : layer.patches) {
        if (const Rect part = Intersection(patch, area); !Empty(part)) DrawRange(layer.from, layer.to, part, false);
      }
      // The other holes are drawn over the copy.
      for (const size_t hole : layer.holes) {
        const Rect over = Intersection(Outwards(pixels_[hole]), area);
        if (layer.fresh.empty() && layer.patches.empty()) {
          DrawRange(hole, hole + 1, over, false);
          continue;
        }
        std::vector<Rect> drawn = layer.fresh;
        drawn.insert(drawn.end(), layer.patches.begin(), layer.patches.end());
        for (const Rect& part : Without(over, drawn)) DrawRange(hole, hole + 1, part, false);
      }
      i = layer.to - 1;
      continue;
    }
    const Piece& piece = pieces_[i];
    if (piece.indexCount == 0 || (!holes && inHole_[i])) continue;
    countHidden(pixels_[i], shown_[i]);
    const Rect shows = Intersection(shown_[i], area);
    if (Empty(shows)) continue;
    // A large box is drawn by the flat colours' program inside its border, where it is only its colour, and by the
    // shapes' program around that.
    if (const Rect middle = Intersection(piece.middle, shows); AreaOf(middle) >= kLeastFlatMiddle) {
      drawRun();
      std::vector<Rect> around;
      AddOutside(around, shows, middle);
      for (const Rect& part : around) draw(piece, part);
      Piece flat = piece;
      flat.needs.shading = Shading::PlainFlat;
      draw(flat, middle);
      continue;
    }
    // A picture that shows only in bands is drawn in each of them.
    if (piece.bandCount > 0) {
      drawRun();
      clearPixels_ += static_cast<int>(AreaOf(shows));
      for (uint32_t band = piece.firstBand; band < piece.firstBand + piece.bandCount; ++band) {
        const Rect part = Intersection(shows, bands_[band]);
        if (Empty(part)) continue;
        draw(piece, part);
        clearPixels_ -= static_cast<int>(AreaOf(part));
      }
      continue;
    }
    if (run && run->firstIndex + run->indexCount == piece.firstIndex && CanShare(run->needs, piece.needs)) {
      run->indexCount += piece.indexCount;
      if (piece.needs.texture != 0) run->needs.texture = piece.needs.texture;
      if (piece.needs.maskTexture != 0) run->needs.maskTexture = piece.needs.maskTexture;
      runShows = Union(runShows, shown_[i]);
      continue;
    }
    drawRun();
    run = piece;
    runShows = shown_[i];
  }
  drawRun();
}

namespace {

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

void Batcher::DrawPieces(const std::vector<Rect>& areas) {
  for (const Rect& area : areas) DrawRange(0, pieces_.size(), area, true);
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

void Batcher::Draw(unsigned framebuffer, int width, int height, Colour background, bool likeTheWindow) {
  flippedHeight_ = 0;
  if (likeTheWindow && windowKnown_ && window_.width == width && window_.height == height) SnapMoves(true);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  UseSurface(width, height);
  DrawBatches({Rect{{}, {static_cast<float>(width), static_cast<float>(height)}}});
}

int Batcher::DrawWindow(int width, int height, Colour background, const TextureChanged& textureChanged) {
  const Rect whole{{}, {static_cast<float>(width), static_cast<float>(height)}};
  ++frame_;
  layerPixelsDrawn_ = 0;
  if (windowKnown_ && window_.width == width && window_.height == height) SnapMoves(false);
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
  if (const std::optional<Colour> sky = TakeSky(whole)) background = *sky;
  const bool everything = !windowKnown_ || window_.width != width || window_.height != height ||
                          !(window_.background == background) || !canvas_;
  const std::vector<bool> unmatched = MatchPieces(textureChanged);
  if (everything) {
    for (StillLayer& layer : layers_) layer.drawn = false;
  }
  std::vector<Rect> areas = everything ? std::vector<Rect>{whole} : Damage(width, height, unmatched);
  windowChanges_.clear();
  if (areas.empty()) {
    // Nothing is drawn, and the window's last frame stays what this one is compared with; it is this one's twin.
    return 0;
  }
  if (!canvas_ || canvas_->width() != width || canvas_->height() != height) {
    canvas_ = WindowPicture(width, height);
    areas = {whole};
  }
  window_.width = width;
  window_.height = height;
  flippedHeight_ = topRowFirst_ ? height : 0;
  KeepStillLayers(whole);
  FindShown(whole);
  hiddenPixels_ = clearPixels_ = shiftedPixels_ = solidPixels_ = 0;
  Upload(GL_ARRAY_BUFFER, vertices_, vertexBytes_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indexBytes_);
  UseSurface(width, height);
  glEnable(GL_SCISSOR_TEST);

  DrawStillLayers(width, height, background);

  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
  glViewport(0, 0, width, height);
  glClearColor(background.r, background.g, background.b, background.a);
  for (const Rect& area : areas) {
    // Where opaque pieces cover every pixel, what they draw is all that shows.
    if (coverageFound_ && Empty(coverage_.Trim(area))) continue;
    Scissor(area);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  CopyLayersOverBackground(areas);
  DrawPieces(areas);

  // The window gets the whole of it, unless its picture keeps what it was given last: what it showed before a swap is
  // not kept. A canvas stored top row first is turned the right way up, as the window's picture is stored.
  flippedHeight_ = 0;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (windowPictureKept_) {
    for (const Rect& area : areas) windowChanges_.push_back(Intersection(Outwards(area), whole));
  } else {
    windowChanges_.push_back(whole);
  }
  for (const Rect& area : windowChanges_) {
    const auto x0 = static_cast<int>(area.min.x), y0 = static_cast<int>(area.min.y);
    const auto x1 = static_cast<int>(area.max.x), y1 = static_cast<int>(area.max.y);
    const int from0 = topRowFirst_ ? height - y0 : y0, from1 = topRowFirst_ ? height - y1 : y1;
    glBlitFramebuffer(x0, from0, x1, from1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glEnable(GL_SCISSOR_TEST);

  // Kept by swapping: what is gathered next starts from emptied lists anyway.
  window_.vertices.swap(vertices_);
  window_.indices.swap(indices_);
  window_.pieces.swap(pieces_);
  window_.background = background;
  windowKnown_ = true;
  float pixels = 0;
  for (const Rect& area : areas) pixels += area.size().x * area.size().y;
  return static_cast<int>(pixels);
}

Image Batcher::ReadWindow() {
  if (!canvas_) return {};
  // A canvas drawn into is counted as a change, but reading it back changes nothing.
  return canvas_->Read(topRowFirst_);
}

}  // namespace vorby
