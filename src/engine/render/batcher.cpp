#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>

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

bool Agree(unsigned texture, unsigned other) { return texture == other || texture == 0 || other == 0; }

bool CanShare(const Batcher::Needs& a, const Batcher::Needs& b) {
  return Agree(a.texture, b.texture) && Agree(a.maskTexture, b.maskTexture) && a.scissor == b.scissor;
}

void Apply(const Batcher::Needs& needs, unsigned placeholder) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, needs.maskTexture != 0 ? needs.maskTexture : placeholder);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, needs.texture != 0 ? needs.texture : placeholder);
  const Vec2 corner = needs.scissor.min, size = needs.scissor.size();
  glScissor(static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x), static_cast<int>(size.y));
}

template <class T>
void Upload(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Batcher::Batcher() : program_(BuildShader()), sizeUniform_(glGetUniformLocation(program_, "surfaceSize")) {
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
  glDeleteProgram(program_);
}

void Batcher::Add(const Needs& needs, std::span<const GpuVertex> vertices, std::span<const int> triangles) {
  if (batches_.empty() || !CanShare(batches_.back().needs, needs)) batches_.push_back({needs});
  Batch& batch = batches_.back();
  if (needs.texture != 0) batch.needs.texture = needs.texture;
  if (needs.maskTexture != 0) batch.needs.maskTexture = needs.maskTexture;

  const auto first = static_cast<uint32_t>(vertices_.size());
  pieces_.push_back({first, static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(indices_.size()),
                     static_cast<uint32_t>(triangles.size()), needs});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const int index : triangles) indices_.push_back(first + index);
  batch.indexCount += static_cast<int>(triangles.size());
}

void Batcher::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  pieces_.clear();
}

void Batcher::Count(FrameStats& stats) const {
  stats.drawCalls += static_cast<int>(batches_.size());
  stats.vertices += static_cast<int>(vertices_.size());
}

namespace {

static_assert(sizeof(GpuVertex) == 25 * 4, "a vertex is compared byte for byte, so it has no gaps");

/// More parts than this are joined, those that grow least by it first. Each part costs a few draw calls.
constexpr size_t kMostDamagedAreas = 40;
/// Two parts that one would hold with no more than this many pixels to spare are drawn as one.
constexpr float kJoiningSlack = 48 * 48;
/// Around each changed piece, for the softened edges that a piece draws out to the rim of its triangles.
constexpr float kDamageMargin = 2;

bool SameBytes(const void* a, const void* b, size_t bytes) { return bytes == 0 || std::memcmp(a, b, bytes) == 0; }

bool Empty(const Rect& area) { return area.max.x <= area.min.x || area.max.y <= area.min.y; }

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

void Scissor(const Rect& area) {
  const Vec2 corner = area.min, size = area.size();
  glScissor(static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

Rect Batcher::PixelsOf(const Piece& piece, const std::vector<GpuVertex>& vertices) const {
  Rect area{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
            {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
    const Vec3 position = vertices[i].position;
    // Behind the eye, or nearly: where it shows is not worth working out.
    if (!(position.z > 1e-4f)) return {{-1e9f, -1e9f}, {1e9f, 1e9f}};
    const Vec2 pixel{position.x / position.z, position.y / position.z};
    area = {Lower(area.min, pixel), Higher(area.max, pixel)};
  }
  if (piece.vertexCount == 0) return {};
  area = {area.min - Vec2{kDamageMargin, kDamageMargin}, area.max + Vec2{kDamageMargin, kDamageMargin}};
  return Intersection(Outwards(area), piece.needs.scissor);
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

std::vector<Rect> Batcher::Damage(int width, int height) const {
  const std::vector<Piece>& before = window_.pieces;
  const Rect window{{}, {static_cast<float>(width), static_cast<float>(height)}};
  std::vector<Rect> areas;
  const auto changed = [&](const Piece& piece, const std::vector<GpuVertex>& vertices) {
    AddArea(areas, Intersection(PixelsOf(piece, vertices), window));
  };
  if (pieces_.size() == before.size()) {
    // The same number of pieces: each is the one that stood in its place before, or stands where that one did.
    for (size_t i = 0; i < pieces_.size(); ++i) {
      if (SamePiece(pieces_[i], before[i])) continue;
      changed(pieces_[i], vertices_);
      changed(before[i], window_.vertices);
    }
    return areas;
  }
  // Some came or went: what is the same at the start and at the end of both frames stays, and the rest has changed.
  size_t same = 0;
  while (same < pieces_.size() && same < before.size() && SamePiece(pieces_[same], before[same])) ++same;
  size_t sameAtEnd = 0;
  while (sameAtEnd < pieces_.size() - same && sameAtEnd < before.size() - same &&
         SamePiece(pieces_[pieces_.size() - 1 - sameAtEnd], before[before.size() - 1 - sameAtEnd])) {
    ++sameAtEnd;
  }
  for (size_t i = same; i + sameAtEnd < pieces_.size(); ++i) changed(pieces_[i], vertices_);
  for (size_t i = same; i + sameAtEnd < before.size(); ++i) changed(before[i], window_.vertices);
  return areas;
}

void Batcher::DrawBatches(const std::vector<Rect>& areas) {
  Upload(GL_ARRAY_BUFFER, vertices_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (const Rect& area : areas) {
    size_t offset = 0;
    for (const Batch& batch : batches_) {
      const Rect shown = Intersection(batch.needs.scissor, area);
      if (!Empty(shown)) {
        Apply(batch.needs, placeholder_.id());
        Scissor(shown);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
      }
      offset += batch.indexCount * sizeof(uint32_t);
    }
  }
}

void Batcher::DrawPieces(const std::vector<Rect>& areas) {
  Upload(GL_ARRAY_BUFFER, vertices_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
  std::vector<Rect> pixels(pieces_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) pixels[i] = PixelsOf(pieces_[i], vertices_);
  for (const Rect& area : areas) {
    // In each part only the pieces that reach into it, in their order; neighbours that can be drawn together are.
    std::optional<Piece> run;
    const auto drawRun = [&] {
      if (!run) return;
      Apply(run->needs, placeholder_.id());
      Scissor(Intersection(run->needs.scissor, area));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run->indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run->firstIndex * sizeof(uint32_t)));
      run.reset();
    };
    for (size_t i = 0; i < pieces_.size(); ++i) {
      const Piece& piece = pieces_[i];
      if (piece.indexCount == 0 || Empty(Intersection(pixels[i], area))) continue;
      if (run && run->firstIndex + run->indexCount == piece.firstIndex && CanShare(run->needs, piece.needs)) {
        run->indexCount += piece.indexCount;
        if (piece.needs.texture != 0) run->needs.texture = piece.needs.texture;
        if (piece.needs.maskTexture != 0) run->needs.maskTexture = piece.needs.maskTexture;
        continue;
      }
      drawRun();
      run = piece;
    }
    drawRun();
  }
}

void Batcher::Draw(unsigned framebuffer, int width, int height, Colour background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glUniform2f(sizeUniform_, static_cast<float>(width), static_cast<float>(height));
  DrawBatches({Rect{{}, {static_cast<float>(width), static_cast<float>(height)}}});
}

int Batcher::DrawWindow(int width, int height, Colour background, bool everything) {
  const Rect whole{{}, {static_cast<float>(width), static_cast<float>(height)}};
  everything |= !windowKnown_ || window_.width != width || window_.height != height ||
                !(window_.background == background) || !canvas_;
  std::vector<Rect> areas = everything ? std::vector<Rect>{whole} : Damage(width, height);
  if (areas.empty()) return 0;
  if (!canvas_ || canvas_->width() != width || canvas_->height() != height) {
    canvas_ = std::make_unique<Texture>(width, height);
    areas = {whole};
  }

  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
  glViewport(0, 0, width, height);
  glUniform2f(sizeUniform_, static_cast<float>(width), static_cast<float>(height));
  glEnable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  for (const Rect& area : areas) {
    Scissor(area);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (areas.size() == 1 && areas.front() == whole) {
    DrawBatches(areas);
  } else {
    DrawPieces(areas);
  }

  // The window gets the whole of it: what it showed before the last swap is not kept.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);

  // Kept by swapping: what is gathered next starts from emptied lists anyway.
  window_.vertices.swap(vertices_);
  window_.indices.swap(indices_);
  window_.pieces.swap(pieces_);
  window_.width = width;
  window_.height = height;
  window_.background = background;
  windowKnown_ = true;
  float pixels = 0;
  for (const Rect& area : areas) pixels += area.size().x * area.size().y;
  return static_cast<int>(pixels);
}

Image Batcher::ReadWindow() {
  if (!canvas_) return {};
  // A canvas drawn into is counted as a change, but reading it back changes nothing.
  return canvas_->Read();
}

}  // namespace vorby
