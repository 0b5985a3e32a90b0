#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace vorby {

/// Pixels in memory: RGBA bytes, not premultiplied, top row first.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  static Image Filled(int width, int height, Colour colour);
  /// Nothing when the bytes are no PNG, or a side is longer than `longestSide`.
  static std::optional<Image> FromPng(std::string_view bytes, int longestSide = 4096);
  std::string ToPng() const;
  Colour At(int x, int y) const;
  void Set(int x, int y, Colour colour);
};

/// Something that a sprite can show; cheap to copy. An SVG is rasterised when first drawn, at the size it is seen.
class Picture {
 public:
  struct Source;

  Picture() = default;
  /// A resource such as "stock/crocodile" or "art/ui/pause"; "" is no picture. A missing or broken one is logged as an
  /// error here, drawn or not.
  Picture(const char* resource);
  Picture(const std::string& resource);
  static Picture FromSvg(std::string svg);
  static Picture FromImage(Image image);
  /// A picture for a camera to draw into.
  static Picture RenderTarget(int width, int height);

  struct Swap {
    uint32_t from, to;  ///< 0xRRGGBB
  };
  /// The same picture with some of its colours exchanged.
  Picture Recoloured(const std::vector<Swap>& swaps) const;

  /// A copy of its pixels, for code to read: an SVG drawn with its longer side `longerSide` pixels (its own size when
  /// 0), a PNG decoded. Nothing for no picture, a camera's picture or one that cannot be drawn.
  std::optional<Image> Pixels(int longerSide = 0) const;
  /// Gives a picture made by `FromImage` new pixels, which every sprite that shows it and every collider traced from it
  /// take up. Any other picture is left as it is, and the call is logged as an error.
  void SetPixels(Image image);
  /// Changes whenever its pixels do; 0 for no picture.
  uint64_t revision() const;

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Picture&) const = default;
  /// The resource's name; empty for a picture made at run time.
  const std::string& name() const;
  /// Width over height.
  float aspect() const;
  const std::shared_ptr<Source>& source() const { return source_; }

 private:
  std::shared_ptr<Source> source_;
};

}  // namespace vorby
