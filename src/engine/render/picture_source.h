// What lies behind a `Picture`: for the renderer only.
#pragma once

#include "engine/render/picture.h"

namespace vorby {

struct Picture::Source {
  enum class Format { Svg, Png, Pixels, Target };

  Format format = Format::Svg;
  /// Equal for sources that look the same, so that they share their pixels.
  uint64_t key = 0;
  std::string name;
  Vec2 size;          ///< in pixels, or in an SVG's own units
  std::string bytes;  ///< of an SVG or a PNG
  Image image;
  bool soft = false;  ///< an SVG with no sharp edge, which looks the same drawn small and stretched
};

/// The size that a PNG's header states; nothing when the bytes are not a whole PNG.
std::optional<Vec2> PngSize(std::string_view bytes);

/// Pixels laid out as an `Image`'s, left in the memory where they were made: copying a backdrop takes about as long as
/// rasterising it.
struct PixelBlock {
  int width = 0, height = 0;
  std::shared_ptr<uint8_t> bytes;

  static PixelBlock Holding(Image image);
  Image ToImage() const;
  size_t byteCount() const { return static_cast<size_t>(width) * height * 4; }
};

/// An SVG drawn with its longer side that many pixels; the shorter is rounded up.
std::optional<PixelBlock> RasteriseSvg(const Picture::Source& source, int longerSide);
/// How many SVGs have been drawn so far, which is most of what loading a scene costs.
uint64_t SvgsRasterised();

}  // namespace vorby
