#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/picture.h"

namespace vorby {

struct Vertex;

/// A glyph's signed distances, top row first: 128 on its edge, more inside, falling to 0 well outside.
struct GlyphBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> distances;
};

struct GlyphQuad {
  uint64_t key = 0;  ///< the same for every use of the same bitmap
  Rect area;         ///< what the whole bitmap covers
  float spread = 0;  ///< the local distance over which the bitmap falls from 128 to 0
  Colour colour;
  /// Grows outwards from the edge, by less than `spread`. To keep outlines from covering their neighbours, draw all
  /// of a text's glyphs with it and then all without.
  float outlineWidth = 0;
  Colour outlineColour = kBlack;
  float slant = 0;     ///< how far it leans right for each unit above `baseline`
  float baseline = 0;  ///< a local y
};

struct PictureQuad {
  Rect area;  ///< with `min` beyond `max` the picture is mirrored
  Colour colour;
  Rect part{{0, 0}, {1, 1}};  ///< of the picture, from its bottom left
  Vec2 wholeSize;             ///< with a part, the size at which the whole picture must look sharp
  float angle = 0;            ///< about the middle of `area`
  float dissolve = 0;
  Colour flash = kClear;
  float negative = 0;  ///< applied before the flash
};

/// A box with round corners, or an oval; the fields are those of `Panel`.
struct RoundBox {
  Rect area;
  Colour top, bottom;
  float radius = 0;
  bool oval = false;
  float borderWidth = 0;
  Colour borderColour = kBlack;
  float softness = 0;
};

struct PathPoint {
  Vec3 position;
  float width = 0;
  Colour colour;
};

/// What a renderer draws on, in its object's local units. The canvas adds what the object inherits (tint, opacity,
/// grey, clip) and the renderer's mask, but not the renderer's own `colour`.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// `makeBitmap` is called only when the canvas does not know the key.
  virtual void DrawGlyph(const GlyphQuad& glyph, const std::function<GlyphBitmap()>& makeBitmap) = 0;
  virtual void DrawPicture(const Picture& picture, const PictureQuad& quad) = 0;
  virtual void DrawBox(const RoundBox& box) = 0;

  /// A line with round ends and corners.
  virtual void DrawPath(std::span<const PathPoint> points, bool closed) = 0;
  /// The triangles between the corners of an outline, with a smooth edge along it.
  virtual void DrawPolygon(std::span<const Vertex> outline, std::span<const int> triangles) = 0;
  /// Triangles with hard edges. The picture can be empty.
  virtual void DrawMesh(std::span<const Vertex> vertices, std::span<const int> triangles, const Picture& picture) = 0;

  /// Whether the object has turned its back on the camera. Mirroring it by a negative scale does not count.
  virtual bool facesAway() const = 0;
  /// Whether a surface shows its front, given three of its points that run clockwise when seen from the front.
  virtual bool ShowsFront(Vec3 a, Vec3 b, Vec3 c) const = 0;
  /// Takes the rest of this renderer's positions and sizes as the world's instead of its object's, with
  /// `depth` added to every z.
  virtual void UseWorldSpace(float depth) = 0;
};

}  // namespace vorby
