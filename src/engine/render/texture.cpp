#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vorby {
namespace {

uint64_t textureChanges = 0;

/// GL_BGRA_EXT, of GL_EXT_texture_format_BGRA8888: a texture's channels blue first.
constexpr GLenum kBlueFirst = 0x80E1;

/// The latest writes into part of a texture kept apart; an older one is taken as a change to the whole.
constexpr size_t kWritesKept = 32;

struct Changes {
  int width = 1, height = 1;
  uint64_t last = 0;   ///< its last change of any kind
  uint64_t whole = 0;  ///< its last change that may have touched any pixel
  /// In pixels, where the writes since `whole` went, oldest first.
  std::vector<std::pair<uint64_t, Rect>> writes;
};
/// For each texture that there is, its changes.
std::unordered_map<unsigned, Changes> changes;

}  // namespace

uint64_t TextureChanges() { return textureChanges; }

uint64_t TextureChangedAt(unsigned id) {
  const auto found = changes.find(id);
  return found == changes.end() ? 0 : found->second.last;
}

bool TextureChangedSince(unsigned id, uint64_t since, const Rect& uv) {
  const auto found = changes.find(id);
  if (found == changes.end() || found->second.last <= since) return false;
  const Changes& texture = found->second;
  if (texture.whole > since || uv.size().x <= 0 || uv.size().y <= 0) return true;
  // Sampled with linear filtering, a pixel beside the area shows in it too.
  const Vec2 size{static_cast<float>(texture.width), static_cast<float>(texture.height)};
  const Rect pixels{{uv.min.x * size.x - 1, uv.min.y * size.y - 1}, {uv.max.x * size.x + 1, uv.max.y * size.y + 1}};
  for (auto write = texture.writes.rbegin(); write != texture.writes.rend() && write->first > since; ++write) {
    if (write->second.Overlaps(pixels)) return true;
  }
  return false;
}

void CountTextureChange(unsigned id) {
  Changes& texture = changes[id];
  texture.last = texture.whole = ++textureChanges;
  texture.writes.clear();
}

namespace {

void CountTextureWrite(unsigned id, Rect pixels) {
  Changes& texture = changes[id];
  texture.last = ++textureChanges;
  if (texture.writes.size() == kWritesKept) {
    texture.whole = texture.writes.front().first;
    texture.writes.erase(texture.writes.begin());
  }
  texture.writes.emplace_back(texture.last, pixels);
}

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, Order::Rgba) {}

Texture::Texture(int width, int height, Order order) : width_(width), height_(height) {
  glGenTextures(1, &id_);
  // The device may give it the number of one let go before, which pieces drawn then may still name.
  CountTextureChange(id_);
  changes[id_].width = width;
  changes[id_].height = height;
  glBindTexture(GL_TEXTURE_2D, id_);
  if (order == Order::LikeTheWindow && BlueFirstOffered()) {
    glTexImage2D(GL_TEXTURE_2D, 0, kBlueFirst, width, height, 0, kBlueFirst, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  }
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &id_);
  changes.erase(id_);
}

void Texture::Write(int x, int y, const Image& premultiplied) {
  Write(x, y, premultiplied.width, premultiplied.height, premultiplied.pixels.data());
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* premultiplied) {
  if (width <= 0 || height <= 0) return;
  CountTextureWrite(id_, {{static_cast<float>(x), static_cast<float>(y)},
                          {static_cast<float>(x + width), static_cast<float>(y + height)}});
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied);
}

unsigned Texture::framebuffer() {
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  }
  return framebuffer_;
}

Image Texture::Read(bool topRowFirst) {
  Image image{width_, height_, std::vector<uint8_t>(static_cast<size_t>(pixelCount()) * 4)};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

  const auto row = [&](int y) { return image.pixels.data() + static_cast<size_t>(y) * width_ * 4; };
  for (int y = 0; y < height_ / 2 && !topRowFirst; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
  for (uint8_t *pixel = row(0), *end = row(height_); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(255, (pixel[i] * 255 + alpha / 2) / alpha));
  }
  return image;
}

bool BlueFirstOffered() {
  // Known once there is a device to ask.
  if (!glGetString(GL_VERSION)) return false;
  static const bool offered = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
      if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
  }();
  return offered;
}

int LongestTextureSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

}  // namespace vorby
