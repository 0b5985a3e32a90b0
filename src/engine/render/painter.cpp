/*
 * Turns shapes given in a renderer's own units into clipped and masked triangles for the batcher.
 * Draw sets up one renderer's state (matrix, tint, clip, mask) and then calls the renderer back;
 * the drawing calls it makes read that state. A shape's vertices start as copies of style_, are
 * dropped when InSight finds them beyond the clip, and end in Emit, which adds the mask
 * coordinates. Positions keep their depth as a third, undivided coordinate, and shapes already
 * worked out in pixels have it set to 1.
 */
#include "engine/render/painter.h"

#include "engine/render/geometry.h"

namespace vorby {
namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, so the four corners must be listed
// in order round the quad.
constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};
/// Outlines and the like reach this many units beyond a renderer's bounds.
constexpr Vec2 kBoundsMargin{0.5, 0.5};
/// A plain upright rectangle at least this many pixels each way has hard edges, so that neighbours meet without a seam.
constexpr float kLeastHardSide = 6;
constexpr float kInvisiblePixels = 0.02f;

float Shorter(Vec2 size) { return std::min(size.x, size.y); }

/// The lengths in pixels of the local x and y axes, around a local point.
Vec2 PixelsPerUnit(const Matrix& toPixels, Vec3 local) {
  // This is the slope of the perspective division: a step along an axis also changes the depth,
  // which shifts the point by place * axis.z. The divisor is never less than kNearest, so a point
  // at the camera or behind it gives no huge or negative length.
  const Vec3 projected = toPixels.Point(local);
  const Vec2 place = View::Flatten(projected);
  const auto lengthOf = [&](Vec3 axis) { return Length(axis.xy() - place * axis.z); };
  return Vec2{lengthOf(toPixels.x), lengthOf(toPixels.y)} / std::max(projected.z, View::kNearest);
}

/// Whether local rectangles line up with the pixels.
bool Upright(const Matrix& toPixels) {
  // The smaller of x and y must be next to nothing beside the axis's length, so a quarter turn
  // counts as upright too. Any change of depth along the axis rules it out.
  const auto straight = [](Vec3 axis) { return Shorter(Absolute(axis.xy())) <= 1e-5f * Length(axis) && axis.z == 0; };
  return straight(toPixels.x) && straight(toPixels.y);
}

Rect Projected(const Matrix& toPixels, Rect area, float z) {
  Extent extent;
  for (const Vec2 corner : CornersOf(area)) extent.Add(View::Flatten(toPixels.Point({corner, z})));
  return extent.rect();
}

// Zero when the three vectors lie in one plane; the sign tells which way round they go.
float Determinant(Vec3 a, Vec3 b, Vec3 c) { return Dot(a, Cross(b, c)); }

PackedColour Premultiplied(Colour colour) {
  const float alpha = Clamp01(colour.a);
  // White at alpha 0.5 gives 0.5 * 255 + 0.5 = 128 in all four bytes.
  const auto byte = [&](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
  return {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

/// Turns the colours towards their negatives, then paints the flash over them, in the form that the shader takes.
PackedColour ColourChange(Colour flash, float negative) {
  const float cover = Clamp01(flash.a), turn = Clamp01(negative);
  // The result is kept * colour + added, with kept running from 1 down to -1. It is stored as 127
  // * (1 - kept): no change gives 0 in all four bytes, while a full negative without a flash gives
  // 254 and adds 255 to each channel.
  const float kept = (1 - 2 * turn) * (1 - cover);
  const auto byte = [](float share) { return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f); };
  const auto added = [&](float channel) { return byte(turn * (1 - cover) + Clamp01(channel) * cover); };
  return {added(flash.r), added(flash.g), added(flash.b), static_cast<uint8_t>(std::lround(127 * (1 - kept)))};
}

Colour Covering(Colour above, Colour below) {
  // Both colours are unmultiplied. Half cover over half cover gives alpha 0.75, of which the upper
  // colour has 0.5 / 0.75, two thirds. Two clear colours would divide by zero, hence kClear.
  const float alpha = Lerp(below.a, 1, above.a);
  return alpha > 0 ? Lerp(below, above, above.a / alpha).WithAlpha(alpha) : kClear;
}

void SetUv(std::span<GpuVertex> quad, Rect slot, Rect part) {
  const auto corners = CornersOf(part);
  for (size_t i = 0; i < corners.size(); ++i) quad[i].uv = PointIn(slot, corners[i]);
}

std::array<float, 4> AsShape(Rect slot) { return {slot.min.x, slot.min.y, slot.max.x, slot.max.y}; }

/// Reaches into a slot's fringe on those sides where the part ends at the picture's edge.
Rect WithFringe(Rect part, Vec2 fringe) {
  // The comparisons count as 0 or 1 for each side: a part from 0 to 0.5 grows at its low end only,
  // as the picture goes on beyond the other.
  return {part.min - Times(fringe, {part.min.x == 0, part.min.y == 0}),
          part.max + Times(fringe, {part.max.x == 1, part.max.y == 1})};
}

}  // namespace

// The batcher and the atlas are held by reference and must outlive the painter; the view is
// copied.
Painter::Painter(Batcher& batcher, Atlas& atlas, const View& view, unsigned surface)
    : batcher_(batcher), atlas_(atlas), view_(view), surface_(surface) {}

void Painter::FillView(Colour colour) {
  if (colour.a <= 0) return;
  // The colour skips Packed, which reads renderer_: that is null until the first Draw, and a fill
  // takes no renderer's tint.
  style_ = {.colour = Premultiplied(colour), .clip = view_.area};
  maskTexture_ = 0;
  scratch_.clear();
  for (const Vec2 corner : CornersOf(view_.area)) scratch_.emplace_back(style_).position = {corner, 1};
  Emit(scratch_, kQuadTriangles);
}

void Painter::Draw(const Renderer& renderer, const Appearance& appearance) {
  renderer_ = &renderer;
  tint_ = appearance.tint;
  // Building the style afresh also drops the mask side and clip of the renderer before.
  style_ = {.grey = appearance.grey ? 1.f : 0.f, .clip = view_.area};
  maskTexture_ = 0;
  Place(renderer.matrix());
  if (appearance.clip) {
    // This clip is in world units, so it goes through the projection alone, at the renderer's
    // depth, and not through its matrix.
    style_.clip = Intersection(view_.area, Projected(view_.projection, *appearance.clip, renderer.position().z));
  }
  if (Shorter(style_.clip.size()) <= 0) return;
  // The bounds are a rectangle without depth, so they can rule out only a flat renderer seen
  // without perspective. For others, InSight decides shape by shape.
  if (renderer.flat() && !view_.perspective &&
      !Projected(toPixels_, Grown(renderer.localBounds(), kBoundsMargin), 0).Overlaps(style_.clip)) {
    return;
  }
  // The mask comes after the tests above, so that a renderer they rule out asks the atlas for no
  // slot.
  if (renderer.mask && !UseMask(*renderer.mask, renderer.outsideMask)) return;
  renderer.Draw(*this);
}

void Painter::Place(const Matrix& model) {
  toPixels_ = view_.projection * model;
  // One scale for lengths that have no direction, such as a path's width: the geometric mean, so a
  // model stretched 4 by 1 counts as 2.
  modelScale_ = std::sqrt(Length(model.x) * Length(model.y));
}

// From here on the renderer's coordinates are world ones. The clip and the mask stay as they were,
// since both are worked out in pixels.
void Painter::UseWorldSpace(float depth) { Place({.origin = {0, 0, depth}}); }

bool Painter::UseMask(const Sprite& mask, bool outside) {
  const Rect area = mask.pictureArea();
  // Carries the unit square onto the mask's picture area and on to pixels, so its inverse gives
  // mask coordinates from 0 to 1.
  const Matrix toPixels = view_.projection * mask.matrix() * Matrix::From(area.min, {}, {area.size(), 1});
  const Vec3 across = toPixels.x, up = toPixels.y, corner = toPixels.origin;
  // A mask seen edge-on or without area covers nothing: what shows inside it is gone, and what
  // shows outside it is drawn whole, with maskSide left unset. A picture without a slot is treated
  // alike.
  if (Determinant(across, up, corner) == 0) return outside;
  if (mask.picture) {
    const std::optional<Slot> slot = SlotFor(mask.picture, PixelsPerUnit(toPixels, {0.5, 0.5}));
    if (!slot) return outside;
    style_.maskSlot = slot->uv;
    maskTexture_ = slot->texture;
  }
  // The rows of the inverse, up to a factor that `Emit` divides out.
  pixelsToMask_ = {Cross(up, corner), Cross(corner, across), Cross(across, up)};
  // Emit takes 0 to mean that there is no mask.
  style_.maskSide = outside ? -1 : 1;
  return true;
}

std::optional<Slot> Painter::SlotFor(const Picture& picture, Vec2 pixelsSeen) {
  // The sum is finite only if both sizes are, so one test catches an infinity or a NaN in either.
  if (!picture || !std::isfinite(pixelsSeen.x + pixelsSeen.y) || Shorter(pixelsSeen) <= 0) return std::nullopt;
  const std::optional<Slot> slot = atlas_.PictureSlot(picture, pixelsSeen);
  return slot && slot->texture != surface_ ? slot : std::nullopt;
}

void Painter::DrawGlyph(const GlyphQuad& glyph, const std::function<GlyphBitmap()>& makeBitmap) {
  const Vec2 axes = PixelsPerUnit(toPixels_, glyph.area.centre());
  // A glyph has one scale for its spread and outline, so the two axes are averaged by their
  // geometric mean.
  const float pixels = std::sqrt(axes.x * axes.y), outline = glyph.outlineWidth * pixels;
  GpuVertex style = Style(Paint::Glyph);
  style.second = Packed(glyph.outlineColour);
  // However small it is, the bitmap's edge must be clear.
  style.shape = {std::max(glyph.spread * pixels, outline + 0.5f), outline};
  auto corners = CornersOf(glyph.area);
  // Slanting shifts each corner by its height over the baseline: with a slant of 0.2, a corner 10
  // above moves by 2, one on the baseline stays, and one below moves the other way.
  for (Vec2& corner : corners) corner.x += glyph.slant * (corner.y - glyph.baseline);
  Quad quad = Corners(style, corners, glyph.colour);
  // Tested before the atlas is asked, so a glyph out of sight takes no slot.
  if (!InSight(quad)) return;
  if (const std::optional<Slot> slot = atlas_.GlyphSlot(glyph.key, makeBitmap)) {
    SetUv(quad, slot->uv, kUnitSquare);
    Emit(quad, kQuadTriangles, slot->texture);
  }
}

void Painter::DrawPicture(const Picture& picture, const PictureQuad& quad) {
  const Vec2 centre = quad.area.centre(), axes = PixelsPerUnit(toPixels_, centre);
  if (quad.colour.a <= 0 || Shorter(Times(Absolute(quad.area.size()), axes)) < kInvisiblePixels) return;
  // Finds where a part of the picture, in shares from 0 to 1, falls within the quad. If the quad
  // shows 0.5 to 1 across an area from 0 to 10, the share 0.75 lands at 5. Turning comes last and
  // is about the centre of the whole area, so a trimmed part stays in its place.
  const auto cornersOf = [&](Rect part) {
    auto corners = CornersOf(part);
    for (Vec2& corner : corners) {
      corner = PointIn(quad.area, Over(corner - quad.part.min, quad.part.size()));
      if (quad.angle != 0) corner = centre + Rotated(corner - centre, quad.angle);
    }
    return corners;
  };
  GpuVertex style = Style(Paint::Picture);
  if (!InSight(Corners(style, cornersOf(quad.part), quad.colour))) return;
  // The slot is asked for by the size of the whole picture, not of the piece shown. Only a quad
  // that shows all of it can tell that size from its own area.
  const Vec2 wholeSize = quad.part == kUnitSquare ? Absolute(quad.area.size()) : quad.wholeSize;
  const std::optional<Slot> slot = SlotFor(picture, Times(wholeSize, axes));
  if (!slot) return;

  style.second = ColourChange(quad.flash, quad.negative);
  style.shape = AsShape(slot->uv);
  style.fade = quad.dissolve;
  // Where the picture is empty it is not drawn: a ridge of snowcaps is mostly sky.
  const bool upright = quad.angle == 0 && Upright(toPixels_);
  const Rect part = Intersection(upright ? quad.part : WithFringe(quad.part, slot->fringe), slot->content);
  // Put as a negation so that a NaN counts as empty as well.
  if (!(part.min.x < part.max.x && part.min.y < part.max.y)) return;
  Quad corners = Corners(style, cornersOf(part), quad.colour);
  SetUv(corners, slot->uv, part);
  // Turns shares of the picture into a rectangle of the texture, limited to the part drawn. The
  // ends are sorted, whichever way the slot runs, because the callers take min below max as the
  // sign that something is left.
  const auto inTexture = [&](const Rect& shares) {
    const Rect within = Intersection(shares, part);
    if (!(within.min.x < within.max.x && within.min.y < within.max.y)) return Rect{};
    const Vec2 a = PointIn(slot->uv, within.min), b = PointIn(slot->uv, within.max);
    return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  const Rect opaqueUv = inTexture(slot->opaque);
  opaqueBands_.clear();
  if (slot->opaqueBands) {
    for (const Rect& band : *slot->opaqueBands) {
      if (const Rect uv = inTexture(band); uv.min.x < uv.max.x) opaqueBands_.push_back(uv);
    }
  }
  // Upright, one that is mostly clear, as a range of peaks is, is drawn only within its bands. The same triangles are
  // drawn in each, so that their pixels are the same to the last bit; the rows where one band meets the next are
  // rounded alike for both, so that none is drawn twice.
  bands_.clear();
  if (upright && slot->bands && batcher_.savings().pictureBands) {
    for (const Rect& band : *slot->bands) {
      const Rect inPart = Intersection(part, band);
      if (!(inPart.min.x < inPart.max.x && inPart.min.y < inPart.max.y)) continue;
      Extent extent;
      for (const Vec2 corner : cornersOf(inPart)) extent.Add(View::Flatten(toPixels_.Point(corner)));
      const Rect pixels = extent.rect();
      // Where bands meet at 10.4, both round to 10. The sides go outwards instead, so that no
      // column is cut off.
      bands_.push_back(
          {{std::floor(pixels.min.x), std::round(pixels.min.y)}, {std::ceil(pixels.max.x), std::round(pixels.max.y)}});
    }
  }
  Emit(corners, kQuadTriangles, slot->texture, {opaqueUv, bands_, opaqueBands_});
}

void Painter::DrawBox(const RoundBox& box) {
  const Vec2 centre = box.area.centre(), axes = PixelsPerUnit(toPixels_, centre);
  const Vec2 pixels = Times(box.area.size(), axes);
  // A border that cannot be seen counts as none, which leaves the box free to take the simpler
  // ways below.
  const float border = box.borderColour.a > 0 ? std::max(box.borderWidth, 0.f) : 0;
  if (!(Shorter(pixels) >= kInvisiblePixels) || (box.top.a <= 0 && box.bottom.a <= 0 && border == 0)) return;
  // The shader's stretched circle will do while the sides differ by at most a tenth of the border:
  // 10 by 10.5 with a border of 2 goes over that limit of 0.2 and gets a separate ring.
  if (box.oval && border > 0 && std::abs(box.area.size().x - box.area.size().y) > border / 10) {
    DrawOvalWithRing(box);
    return;
  }

  // One that is thinner than a pixel is drawn a pixel thick, and fainter.
  const Vec2 half = Over({std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)}, axes) / 2;
  const Colour faint = kWhite.WithAlpha(std::min(pixels.x, 1.f) * std::min(pixels.y, 1.f));
  const float largest = Shorter(half), softness = std::min(box.softness, largest);
  // The radius is at least the softness and at most half the shorter side, beyond which the
  // corners would overlap.
  const float radius = box.oval ? largest : std::clamp(std::max(box.radius, softness), 0.f, largest);
  const bool hard = radius == 0 && border == 0 && Shorter(pixels) >= kLeastHardSide && Upright(toPixels_);
  // To the shader an oval is a circle, stretched.
  const Vec2 shapeHalf = box.oval ? Vec2{largest, largest} : half;
  // A pixel more on each side leaves room for the edge to fade out; a hard box needs none.
  const Vec2 reach = hard ? half : half + Over({1, 1}, axes);

  GpuVertex style = Style(hard ? Paint::Flat : Paint::Box);
  style.second = Packed(Covering(box.borderColour, box.top) * faint);
  style.shape = {shapeHalf.x, shapeHalf.y, radius, border};
  style.fade = softness;
  Quad quad = Corners(style, CornersOf({centre - reach, centre + reach}), box.top * faint);
  // Corners 0 and 1 are the bottom ones. The others keep the top colour, and blending between them
  // makes the gradient.
  quad[0].colour = quad[1].colour = Packed(box.bottom * faint);
  // The uv carries the place within the shape, with 0 at the centre. For an oval of 20 by 10 at
  // one pixel a unit, reach is 11 by 6 and shapeHalf 5 by 5, so the uv goes to 5.5 by 6.
  const Vec2 shapeReach = Times(reach, Over(shapeHalf, half));
  SetUv(quad, {-shapeReach, shapeReach}, kUnitSquare);
  if (InSight(quad)) Emit(quad, kQuadTriangles);
}

// Stretching a circle would stretch its border too.
void Painter::DrawOvalWithRing(RoundBox box) {
  // Taking the border out of the box also ends the recursion, as DrawBox comes here only for a box
  // with a border.
  const float width = std::min(std::exchange(box.borderWidth, 0), Shorter(box.area.size()) / 2);
  // The ring is drawn along its middle line: at a width of 10 and a border of 2 that line is 8
  // across, and the ring's outer edge is back at 10.
  box.area = Grown(box.area, {-width / 2, -width / 2});
  DrawBox(box);
  std::vector<PathPoint> ring;
  for (const Vec2 point : ArcPoints(box.area.centre(), box.area.size() / 2, 0, 360)) {
    ring.push_back({point, width, box.borderColour});
  }
  DrawPath(ring, true);
}

void Painter::DrawPath(std::span<const PathPoint> points, bool closed) {
  std::vector<PathPoint> inPixels;
  inPixels.reserve(points.size());
  for (const PathPoint& point : points) {
    const Vec3 projected = toPixels_.Point(point.position);
    // Points too near the camera or behind it cannot be flattened. They are left out, and the rest
    // go on as one path.
    if (!(projected.z >= View::kNearest)) continue;
    // A width of 0.1 at a view scale of 100 and a depth of 2 is 5 pixels.
    const float width = std::max(point.width, 0.f) * modelScale_ * view_.scale / projected.z;
    inPixels.push_back({View::Flatten(projected), width, point.colour});
  }
  EmitInPixels(FeatheredPath(inPixels, closed));
}

void Painter::DrawPolygon(std::span<const Vertex> outline, std::span<const int> triangles) {
  Triangles shape{{}, {triangles.begin(), triangles.end()}};
  shape.vertices.reserve(2 * outline.size());
  for (const Vertex& corner : outline) {
    const Vec3 projected = toPixels_.Point(corner.position);
    // One such corner costs the whole polygon its soft rim, which is made from flattened points.
    if (projected.z < View::kNearest) {
      DrawMesh(outline, triangles, {});  // the device cuts off what is behind the camera
      return;
    }
    shape.vertices.push_back({View::Flatten(projected), corner.colour});
  }
  AddRim(shape);
  EmitInPixels(shape);
}

void Painter::DrawMesh(std::span<const Vertex> vertices, std::span<const int> triangles, const Picture& picture) {
  scratch_.clear();
  Extent places, uvs;
  for (const Vertex& vertex : vertices) {
    GpuVertex& added = scratch_.emplace_back(Style(picture ? Paint::Picture : Paint::Flat));
    added.position = toPixels_.Point(vertex.position);
    added.colour = Packed(vertex.colour);
    added.uv = {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)};
    places.Add(View::Flatten(added.position));
    uvs.Add(added.uv);
  }
  if (!InSight(scratch_)) return;
  std::optional<Slot> slot = Slot{};
  if (picture) {
    constexpr Vec2 kLeastPart{0.01, 0.01};
    // Estimates the whole picture's size from the piece shown: 50 pixels across half of it ask for
    // 50 / 0.51, about 98. The small addition keeps equal uvs from dividing by zero.
    slot = SlotFor(picture, Over(places.rect().size(), uvs.rect().size() + kLeastPart));
    if (!slot) return;
    for (GpuVertex& vertex : scratch_) vertex.uv = PointIn(slot->uv, vertex.uv);
  }
  // Indices left over after the last full triangle are dropped: of 8, 6 are used.
  Emit(scratch_, triangles.first(triangles.size() / 3 * 3), slot->texture);
}

bool Painter::facesAway() const {
  // The scale is left out, so a mirrored renderer does not count as turned away. Edge-on counts as
  // facing away.
  const Matrix facing = view_.projection * Matrix::From(renderer_->position(), renderer_->rotation(), {1, 1, 1});
  return Determinant(facing.x, facing.y, facing.origin) <= 0;
}

bool Painter::ShowsFront(Vec3 a, Vec3 b, Vec3 c) const {
  // Unlike facesAway this uses the full matrix, so mirroring does swap front and back. An edge-on
  // triangle shows no front.
  return Determinant(toPixels_.Vector(b - a), toPixels_.Vector(c - a), toPixels_.Point(a)) < 0;
}

// Premultiplied light with no alpha adds to what is behind it.
PackedColour Painter::Packed(Colour colour) const {
  PackedColour packed = Premultiplied(colour * tint_);
  if (renderer_->additive) packed[3] = 0;
  return packed;
}

GpuVertex Painter::Style(Paint paint) const {
  GpuVertex style = style_;
  style.paint = static_cast<float>(paint);
  return style;
}

Painter::Quad Painter::Corners(const GpuVertex& style, const std::array<Vec2, 4>& local, Colour colour) const {
  const PackedColour packed = Packed(colour);
  Quad quad{style, style, style, style};
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i].position = toPixels_.Point(local[i]);
    quad[i].colour = packed;
  }
  return quad;
}

bool Painter::InSight(std::span<const GpuVertex> vertices) const {
  const Rect clip = style_.clip;
  // Each side is tested without dividing by depth: x / z > min.x becomes x - min.x * z > 0. A
  // shape is out of sight only if all its vertices are beyond the same side, so one that passes a
  // corner of the clip may still be let through. No vertices at all count as out of sight.
  const Vec3 inwards[] = {{1, 0, -clip.min.x}, {-1, 0, clip.max.x}, {0, 1, -clip.min.y}, {0, -1, clip.max.y}};
  return std::all_of(std::begin(inwards), std::end(inwards), [&](Vec3 side) {
    return std::any_of(vertices.begin(), vertices.end(), [&](const GpuVertex& v) { return Dot(v.position, side) > 0; });
  });
}

void Painter::EmitInPixels(const Triangles& shape) {
  scratch_.assign(shape.vertices.size(), Style(Paint::Flat));
  for (size_t i = 0; i < scratch_.size(); ++i) {
    scratch_[i].position = {shape.vertices[i].position.xy(), 1};
    scratch_[i].colour = Packed(shape.vertices[i].colour);
  }
  if (InSight(scratch_)) Emit(scratch_, shape.indices);
}

void Painter::Emit(std::span<GpuVertex> vertices, std::span<const int> triangles, unsigned texture,
                   const Batcher::Shows& shows) {
  if (style_.maskSide != 0) {
    const Matrix& rows = pixelsToMask_;
    for (GpuVertex& vertex : vertices) {
      const Vec3 p = vertex.position;
      // Dividing by the third row cancels both the inverse's missing factor and the vertex's
      // depth.
      vertex.maskUv = Vec2{Dot(rows.x, p), Dot(rows.y, p)} / Dot(rows.z, p);
    }
  }
  batcher_.Add({texture, maskTexture_, view_.area}, vertices, triangles, shows);
}

}  // namespace vorby
