#pragma once

#include <array>
#include <memory>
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
  /// Draws the window, of that size and background, anew only where what has been gathered differs from what it
  /// showed; with `everything`, as after a texture changed, all of it. Gives the pixels drawn anew: none when nothing
  /// differed, and the window shows what it showed.
  int DrawWindow(int width, int height, Colour background, bool everything);
  /// The next drawing of the window is done whole: after it was uncovered, say.
  void ForgetWindow() { windowKnown_ = false; }
  /// What the window shows, read back: for tests.
  Image ReadWindow();
  /// Adds what drawing it takes.
  void Count(FrameStats& stats) const;

 private:
  struct Batch {
    Needs needs;
    int indexCount = 0;
  };
  /// The triangles of one `Add`, which are compared with the last frame's to find what changed.
  struct Piece {
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    Needs needs;
  };

  /// What the window was last drawn with.
  struct Drawn {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    int width, height;
    Colour background;
  };

  /// Where the pixels of a piece of this frame, or of the window's last one, may lie.
  Rect PixelsOf(const Piece& piece, const std::vector<GpuVertex>& vertices) const;
  bool SamePiece(const Piece& now, const Piece& then) const;
  /// The parts of the window to draw again, few and not overlapping much; empty when nothing changed.
  std::vector<Rect> Damage(int width, int height) const;
  void DrawBatches(const std::vector<Rect>& areas);
  /// In each of these parts, only the pieces that reach into it: for a few small parts.
  void DrawPieces(const std::vector<Rect>& areas);

  std::vector<GpuVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Piece> pieces_;
  Drawn window_{};
  bool windowKnown_ = false;
  /// Holds what the window shows between frames, so that a frame draws only what changed and is then copied whole.
  std::unique_ptr<Texture> canvas_;
  unsigned program_ = 0, layout_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  int sizeUniform_ = 0;
  /// Bound where any texture will do: with none, the software renderer would compile the shader again.
  Texture placeholder_{3, 3};
};

}  // namespace vorby
