#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>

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
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const int index : triangles) indices_.push_back(first + index);
  batch.indexCount += static_cast<int>(triangles.size());
}

void Batcher::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void Batcher::Count(FrameStats& stats) const {
  stats.drawCalls += static_cast<int>(batches_.size());
  stats.vertices += static_cast<int>(vertices_.size());
}

namespace {

static_assert(sizeof(GpuVertex) == 25 * 4, "a vertex is compared byte for byte, so it has no gaps");

/// Byte for byte: every member of these is a number, with no gaps between them.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool Batcher::RepeatsWindow(int width, int height, Colour background) const {
  return windowKnown_ && window_.width == width && window_.height == height && window_.background == background &&
         SameBytes(window_.vertices, vertices_) && SameBytes(window_.indices, indices_) &&
         SameBytes(window_.batches, batches_);
}

void Batcher::Draw(unsigned framebuffer, int width, int height, Colour background) {
  if (framebuffer != 0) CountTextureChange();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  Upload(GL_ARRAY_BUFFER, vertices_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glUniform2f(sizeUniform_, static_cast<float>(width), static_cast<float>(height));
  size_t offset = 0;
  for (const Batch& batch : batches_) {
    Apply(batch.needs, placeholder_.id());
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    offset += batch.indexCount * sizeof(uint32_t);
  }
  if (framebuffer == 0) {
    // Kept by swapping: what is gathered next starts from an emptied list anyway.
    window_.vertices.swap(vertices_);
    window_.indices.swap(indices_);
    window_.batches.swap(batches_);
    window_.width = width;
    window_.height = height;
    window_.background = background;
    windowKnown_ = true;
  }
}

}  // namespace vorby
