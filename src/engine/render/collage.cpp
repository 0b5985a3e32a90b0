/*
 * Walks a tree of objects and blends each enabled SVG sprite into an image in memory. `Paint`
 * rasterises the picture at about its drawn size, then maps each image pixel back into it, reads
 * it with `Sample` and lays it on with `Covered`. The image is changed in place, so later sprites
 * cover earlier ones.
 */
#include "engine/render/collage.h"

#include <algorithm>

#include "engine/render/geometry.h"
#include "engine/render/picture_source.h"
#include "engine/render/sprite.h"

namespace vorby {
namespace {

/// The colour at a point between pixels. Neighbours count by their alpha, so that edges take no colour from nothing.
Colour Sample(const Image& image, Vec2 point) {
  // Pixel centres lie at halves: x = 3 gives left = 2, and pixels 2 and 3 weigh half each.
  // Neighbours outside the image are left out, which fades the alpha at its rim.
  const int left = static_cast<int>(std::floor(point.x - 0.5f)), top = static_cast<int>(std::floor(point.y - 0.5f));
  Colour sum{0, 0, 0, 0};
  for (int y = std::max(top, 0); y < std::min(top + 2, image.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + 2, image.width); ++x) {
      const Colour pixel = image.At(x, y);
      const float weight = pixel.a * (1 - std::abs(x + 0.5f - point.x)) * (1 - std::abs(y + 0.5f - point.y));
      sum = {sum.r + pixel.r * weight, sum.g + pixel.g * weight, sum.b + pixel.b * weight, sum.a + weight};
    }
  }
  return sum.a > 0 ? Colour{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : kClear;
}

// Needs some alpha in `above`, or two clear colours would divide zero by zero. Half over half
// gives 0.75, two thirds of it from `above`.
Colour Covered(Colour below, Colour above) {
  const float alpha = Lerp(below.a, 1, above.a);
  return Lerp(below, above, above.a / alpha).WithAlpha(alpha);
}

void Paint(const Sprite& sprite, Rect area, Image& image) {
  const Vec2 pixelsPerUnit = Over({image.width, image.height}, area.size());
  const auto toPixels = [&](Vec2 local) {
    const Vec3 world = sprite.ToWorld(local);
    return Times({world.x - area.min.x, area.max.y - world.y}, pixelsPerUnit);
  };
  const Rect place = sprite.pictureArea();
  const Vec2 corner = toPixels({place.min.x, place.max.y});
  const Vec2 across = toPixels(place.max) - corner, down = toPixels(place.min) - corner;
  const float spanned = Cross(across, down).z;
  // Less than a pixel in area, or edge-on; this also keeps the division by `spanned` sound.
  if (std::abs(spanned) < 1) return;
  const int longerSide = static_cast<int>(std::ceil(std::max(Length(across), Length(down))));
  const Image source = RasteriseSvg(*sprite.picture.source(), longerSide).value_or(PixelBlock{}).ToImage();

  Extent extent;
  for (const Vec2 offset : {Vec2{}, across, down, across + down}) extent.Add(corner + offset);
  const Rect covered = Intersection(extent.rect(), {{}, {image.width, image.height}});
  for (int y = static_cast<int>(covered.min.y); y < covered.max.y; ++y) {
    for (int x = static_cast<int>(covered.min.x); x < covered.max.x; ++x) {
      const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - corner;
      // Solves offset = share.x * across + share.y * down. Mirroring flips the sign of both
      // products and of `spanned`, so it cancels out.
      const Vec2 share = Vec2{Cross(offset, down).z, Cross(across, offset).z} / spanned;
      const Colour colour = Sample(source, Times(share, {source.width, source.height})) * sprite.colour;
      if (colour.a > 0) image.Set(x, y, Covered(image.At(x, y), colour));
    }
  }
}

}  // namespace

void PaintSprites(Ref<Node> root, Rect area, Image& image) {
  const Ref<Sprite> sprite = root->Get<Sprite>();
  const bool isSvg = sprite && sprite->picture && sprite->picture.source()->format == Picture::Source::Format::Svg;
  // A disabled sprite hides only itself, while an inactive child is skipped with all below it.
  if (isSvg && sprite->enabled()) Paint(*sprite, area, image);
  for (const Ref<Object>& child : root->children()) {
    if (child->activeSelf()) PaintSprites(child, area, image);
  }
}

}  // namespace vorby
