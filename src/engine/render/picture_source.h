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

/// An SVG drawn with its longer side that many pixels; the shorter is rounded up.
std::optional<Image> RasteriseSvg(const Picture::Source& source, int longerSide);

}  // namespace vorby
