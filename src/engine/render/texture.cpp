#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <unordered_map>

namespace vorby {
namespace {

uint64_t textureChanges = 0;
/// For each texture that there is, its last change.
std::unordered_map<unsigned, uint64_t> changedAt;

}  // namespace

uint64_t TextureChanges() { return textureChanges; }

uint64_t TextureChangedAt(unsigned id) {
  const auto found = changedAt.find(id);
  return found == changedAt.end() ? 0 : found->second;
}

void CountTextureChange(unsigned id) { changedAt[id] = ++textureChanges; }

Texture::Texture(int width, int height) : width_(width), height_(height) {
  glGenTextures(1, &id_);
  // The device may give it the number of one let go before, which pieces drawn then may still name.
  CountTextureChange(id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &id_);
  changedAt.erase(id_);
}

void Texture::Write(int x, int y, const Image& premultiplied) {
  Write(x, y, premultiplied.width, premultiplied.height, premultiplied.pixels.data());
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* premultiplied) {
  if (width <= 0 || height <= 0) return;
  CountTextureChange(id_);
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

Image Texture::Read() {
  Image image{width_, height_, std::vector<uint8_t>(static_cast<size_t>(pixelCount()) * 4)};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

  const auto row = [&](int y) { return image.pixels.data() + static_cast<size_t>(y) * width_ * 4; };
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
  for (uint8_t *pixel = row(0), *end = row(height_); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(255, (pixel[i] * 255 + alpha / 2) / alpha));
  }
  return image;
}

int LongestTextureSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

}  // namespace vorby
