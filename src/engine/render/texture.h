#pragma once

#include <cstdint>

#include "engine/render/picture.h"

namespace vorby {

/// Premultiplied RGBA pixels in the graphics device, which can be drawn from and drawn into.
class Texture {
 public:
  Texture(int width, int height);
  /// One that keeps its channels in the order in which the window's picture keeps them on the software renderer,
  /// blue first, where the device offers that, so that copying between the two is a copy of memory: for pictures of
  /// the window. Otherwise the same as the other.
  enum class Order { Rgba, LikeTheWindow };
  Texture(int width, int height, Order order);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The image's first row goes to row `y`.
  void Write(int x, int y, const Image& premultiplied);
  /// Rows of `width` four-byte pixels, one after another, with no gap between them.
  void Write(int x, int y, int width, int height, const uint8_t* premultiplied);
  /// What has been drawn into it; `topRowFirst`, for one drawn into upside down, with its top row stored first.
  Image Read(bool topRowFirst = false);

  unsigned id() const { return id_; }
  unsigned framebuffer();
  int width() const { return width_; }
  int height() const { return height_; }
  int pixelCount() const { return width_ * height_; }

 private:
  int width_, height_;
  unsigned id_ = 0, framebuffer_ = 0;
};

/// Counts every change to the pixels of a texture that pictures show: made, written, or drawn into by a camera. The
/// window, drawn again with the same triangles, shows the same where they show only textures that have not changed
/// since it was last drawn.
uint64_t TextureChanges();
/// What `TextureChanges()` was just after that texture last changed; 0 for one that never did, or none.
uint64_t TextureChangedAt(unsigned id);
/// Whether the pixels of that texture changed after `TextureChanges()` was `since` where a triangle sampling it in
/// that area, from 0 to 1 across it, would show them; an empty area stands for all of it.
bool TextureChangedSince(unsigned id, uint64_t since, const Rect& uv);
void CountTextureChange(unsigned id);

/// Whether the device can keep a texture's channels blue first.
bool BlueFirstOffered();

/// The longest side that a texture can have here.
int LongestTextureSide();

}  // namespace vorby
