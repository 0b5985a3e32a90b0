#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace vorby {

using PackedColour = std::array<uint8_t, 4>;  ///< premultiplied

/// What the shader does with a triangle. Its numbers are repeated there.
enum class Paint { Flat, Picture, Box, Glyph };

/// All that the shader needs, so that one draw call can hold every kind of thing.
struct GpuVertex {
  Vec3 position;  ///< (x, y, w) in pixels from the bottom left, as a `View` gives it
  Vec2 uv;        ///< in the texture; for a box, local units from its middle
  Vec2 maskUv;    ///< across the mask's picture, from 0 to 1
  PackedColour colour{};

  // The rest is the same at all corners of a triangle.

  /// A border or an outline. For a picture, what its colour becomes: rgb × k + `second.rgb` × alpha, with k from 1
  /// down to -1 kept in `second.a` as 127 × (1 - k), so that zeros change nothing.
  PackedColour second{};
  /// A picture: its slot. A box: half its width and height, its radius, its border. A glyph: its spread and its
  /// outline, in pixels.
  std::array<float, 4> shape{};
  float paint = 0;
  float fade = 0;  ///< a box's softness, or how far a picture has dissolved
  float grey = 0;
  float maskSide = 0;  ///< 1 to show what is inside the mask, -1 outside, 0 for no mask
  Rect clip;           ///< in pixels
  Rect maskSlot;       ///< empty for a mask that is a plain rectangle
};

/// Gathers triangles in the order in which they are to be painted, and draws them with as few calls as it can.
class Batcher {
 public:
  /// What triangles must share to be drawn together. A texture of 0 means that any will do.
  struct Needs {
    unsigned texture = 0, maskTexture = 0;
    Rect scissor;
  };

  Batcher();
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  void Add(const Needs& needs, std::span<const GpuVertex> vertices, std::span<const int> triangles);
  void Clear();
  /// Clears a framebuffer of that size to a premultiplied colour and draws into it.
  void Draw(unsigned framebuffer, int width, int height, Colour background);
  /// Whether what has been gathered is what the window was last drawn with, at the same size on the same background:
  /// drawing it again would change no pixel, given the same textures.
  bool RepeatsWindow(int width, int height, Colour background) const;
  /// The next drawing of the window is done whatever it repeats: after it was uncovered, say.
  void ForgetWindow() { windowKnown_ = false; }
  /// Adds what drawing it takes.
  void Count(FrameStats& stats) const;

 private:
  struct Batch {
    Needs needs;
    int indexCount = 0;
  };

  /// What the window was last drawn with.
  struct Drawn {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    int width, height;
    Colour background;
  };

  std::vector<GpuVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  Drawn window_{};
  bool windowKnown_ = false;
  unsigned program_ = 0, layout_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  int sizeUniform_ = 0;
  /// Bound where any texture will do: with none, the software renderer would compile the shader again.
  Texture placeholder_{3, 3};
};

}  // namespace vorby
