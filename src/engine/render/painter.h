#pragma once

#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/feather.h"
#include "engine/render/view.h"
#include "engine/scene/walk.h"

namespace vorby {

/// The real canvas: it turns what renderers draw, as seen in one view, into the batcher's triangles.
class Painter final : public Canvas {
 public:
  /// `surface` is the texture that is being drawn into, if any: it cannot show itself.
  Painter(Batcher& batcher, Atlas& atlas, const View& view, unsigned surface);

  void FillView(Colour colour);
  /// Skips a renderer that is out of sight.
  void Draw(const Renderer& renderer, const Appearance& appearance);

  void DrawGlyph(const GlyphQuad& glyph, const std::function<GlyphBitmap()>& makeBitmap) override;
  void DrawPicture(const Picture& picture, const PictureQuad& quad) override;
  void DrawBox(const RoundBox& box) override;
  void DrawPath(std::span<const PathPoint> points, bool closed) override;
  void DrawPolygon(std::span<const Vertex> outline, std::span<const int> triangles) override;
  void DrawMesh(std::span<const Vertex> vertices, std::span<const int> triangles, const Picture& picture) override;
  bool facesAway() const override;
  bool ShowsFront(Vec3 a, Vec3 b, Vec3 c) const override;
  void UseWorldSpace(float depth) override;

 private:
  using Quad = std::array<GpuVertex, 4>;

  void Place(const Matrix& model);
  /// False when the mask leaves nothing to see.
  bool UseMask(const Sprite& mask, bool outside);
  std::optional<Slot> SlotFor(const Picture& picture, Vec2 pixelsSeen);
  void DrawOvalWithRing(RoundBox box);

  PackedColour Packed(Colour colour) const;
  GpuVertex Style(Paint paint) const;
  Quad Corners(const GpuVertex& style, const std::array<Vec2, 4>& local, Colour colour) const;
  bool InSight(std::span<const GpuVertex> vertices) const;
  void Emit(std::span<GpuVertex> vertices, std::span<const int> triangles, unsigned texture = 0,
            const Batcher::Shows& shows = {});
  void EmitInPixels(const Triangles& shape);

  Batcher& batcher_;
  Atlas& atlas_;
  View view_;
  unsigned surface_;

  // The renderer that is drawing.
  const Renderer* renderer_ = nullptr;
  Matrix toPixels_;
  float modelScale_ = 1;
  Colour tint_;
  GpuVertex style_;
  Matrix pixelsToMask_;
  unsigned maskTexture_ = 0;
  std::vector<GpuVertex> scratch_;
  std::vector<Rect> bands_, opaqueBands_;
};

}  // namespace vorby
