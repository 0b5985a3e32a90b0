/*
 * Moves pictures between PNG or SVG bytes and rows of four-byte RGBA pixels. Decoding wraps the
 * bytes in an SDL stream, lets SDL_image load a surface, and brings that to one pixel format, in a
 * block that keeps the surface alive. An `Image` owns its pixels instead, so a PNG is copied out
 * of its block, while a rasterised SVG is handed on as the block itself. Encoding runs the other
 * way, through a stream that appends to a string.
 */
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "engine/render/picture_source.h"

namespace vorby {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Reading(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Offers writing and closing only, and `bytes` must stay where it is until the stream is closed.
Stream AppendingTo(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return {stream, SDL_RWclose};
}

/// Takes over the surface.
std::optional<PixelBlock> TakePixels(SDL_Surface* loaded) {
  Surface surface(loaded, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion makes a second surface, and `reset` then frees the first; if it fails, the
    // null surface ends as no pixels below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  // Rows of four-byte pixels are never padded.
  const std::shared_ptr<SDL_Surface> owner = std::move(surface);
  // The pointer to the pixels shares ownership of the surface, which is freed when the last copy
  // of the block goes.
  return PixelBlock{owner->w, owner->h, {owner, static_cast<uint8_t*>(owner->pixels)}};
}

// In an image 10 wide, the pixel at (2, 1) starts at byte (10 + 2) * 4 = 48.
size_t PlaceOf(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) throw std::out_of_range("a pixel outside its image");
  return (static_cast<size_t>(y) * image.width + x) * kChannels;
}

}  // namespace

PixelBlock PixelBlock::Holding(Image image) {
  const auto owner = std::make_shared<Image>(std::move(image));
  return {owner->width, owner->height, {owner, owner->pixels.data()}};
}

Image PixelBlock::ToImage() const { return {width, height, {bytes.get(), bytes.get() + byteCount()}}; }

Image Image::Filled(int width, int height, Colour colour) {
  // A negative side counts as 0, which leaves no pixels.
  Image image{std::max(width, 0), std::max(height, 0)};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * kChannels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Set(x, y, colour);
  }
  return image;
}

Colour Image::At(int x, int y) const {
  const uint8_t* pixel = &pixels[PlaceOf(*this, x, y)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Image::Set(int x, int y, Colour colour) {
  uint8_t* pixel = &pixels[PlaceOf(*this, x, y)];
  for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
    *pixel++ = static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
  }
}

std::optional<Vec2> PngSize(std::string_view bytes) {
  // The length is given because the text holds zero bytes, at which it would otherwise end.
  constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  uint32_t sides[2];
  // Finding the end mark past the two sides also proves that all eight of their bytes are there to
  // copy.
  if (!bytes.starts_with(kStart) || bytes.find("IEND", kStart.size() + sizeof sides) == bytes.npos) return std::nullopt;
  std::memcpy(sides, bytes.data() + kStart.size(), sizeof sides);
  return Vec2{SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

std::optional<Image> Image::FromPng(std::string_view bytes, int longestSide) {
  const std::optional<Vec2> size = PngSize(bytes);
  // Checked before decoding, so that a small file claiming vast sides costs no memory for them.
  if (!size || std::max(size->x, size->y) > static_cast<float>(longestSide)) return std::nullopt;
  const std::optional<PixelBlock> pixels = TakePixels(IMG_LoadPNG_RW(Reading(bytes).get()));
  return pixels ? std::optional(pixels->ToImage()) : std::nullopt;
}

std::string Image::ToPng() const {
  std::string bytes;
  if (pixels.empty()) return bytes;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                           kChannels * 8, width * kChannels, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // The 0 leaves closing to the `Stream`, which would otherwise close it a second time.
  if (!surface || IMG_SavePNG_RW(surface.get(), AppendingTo(bytes).get(), 0) != 0) {
    throw std::runtime_error(std::string("cannot make a PNG: ") + SDL_GetError());
  }
  return bytes;
}

namespace {

std::atomic<uint64_t> svgsRasterised = 0;

}  // namespace

uint64_t SvgsRasterised() { return svgsRasterised; }

std::optional<PixelBlock> RasteriseSvg(const Picture::Source& source, int longerSide) {
  // Counts attempts, so one that fails to load counts too.
  ++svgsRasterised;
  const bool wide = source.size.x > source.size.y;
  // SDL_image works out the side given as 0 from the picture's proportions: 200 by 100 with a
  // longer side of 50 becomes 50 by 25.
  return TakePixels(IMG_LoadSizedSVG_RW(Reading(source.bytes).get(), wide ? longerSide : 0, wide ? 0 : longerSide));
}

}  // namespace vorby
