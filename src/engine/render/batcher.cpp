// The batching: gathers the triangles that a frame paints, in order, into pieces (one a call of `Add`) and into
// batches that share a texture, a scissor and a program, and holds the graphics state that every part draws with.
// It runs first in a frame, as the painter walks the scene; `Draw` then paints a whole picture at once, and the
// window is drawn by `DrawWindow` (window_drawing.cpp), anew only where the frame differs from the window's last.
#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/render/compositing.h"
#include "engine/render/shader.h"

namespace vorby {
using namespace compositing;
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

void Batcher::LetGoOfLastScene() {
  // What is filled anew in every frame is emptied now; the last frame, which the next is compared with, after that.
  LetGo(vertices_);
  LetGo(indices_);
  LetGo(batches_);
  LetGo(pieces_);
  LetGo(bands_);
  LetGo(opaqueUvs_);
  lastSceneHeld_ = true;
  // The next scene's pieces are not the last one's, so no still layer would be kept: their pictures go before the
  // next scene draws its own pictures, not after, and it takes new ones for its layers once its pieces settle.
  layers_.clear();
  sparePictures_.clear();
  // The next upload gives the device's buffers the size that the new scene needs, freeing the old.
  vertexBytes_ = indexBytes_ = 0;
}

size_t Batcher::heldBytes() const {
  size_t pixels = canvas_ ? canvas_->pixelCount() : 0;
  for (const StillLayer& layer : layers_) pixels += layer.picture ? layer.picture->pixelCount() : 0;
  for (const std::unique_ptr<Texture>& spare : sparePictures_) pixels += spare->pixelCount();
  if (shiftPicture_) pixels += shiftPicture_->pixelCount();
  return pixels * 4;
}

void Batcher::Count(FrameStats& stats) const {
  stats.drawCalls += static_cast<int>(batches_.size());
  stats.vertices += static_cast<int>(vertices_.size());
}

void Batcher::UploadTriangles() {
  Upload(GL_ARRAY_BUFFER, vertices_, vertexBytes_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indexBytes_);
}

void Batcher::DrawBatches(const std::vector<Rect>& areas) {
  UploadTriangles();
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

Image Batcher::ReadWindow() {
  if (!canvas_) return {};
  // A canvas drawn into is counted as a change, but reading it back changes nothing.
  return canvas_->Read(topRowFirst_);
}

}  // namespace vorby
