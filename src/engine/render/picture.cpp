/*
 * Turns resource names, SVG text and raw pixels into `Source` objects that `Picture` handles
 * share. A named picture goes through the `Library`, so that repeated requests find one source;
 * one made at run time is not entered there. Encoded sources are keyed by a hash of their bytes,
 * pixel and target sources by a counter, and `revision` reports that key. Recolouring builds a new
 * source, while `SetPixels` changes the source in place, so that every handle on it sees the
 * change.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "engine/render/picture_source.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

using Source = Picture::Source;
using Format = Source::Format;

constexpr std::string_view kSoftMark = R"(data-soft="true")";

struct Library {
  // By lower-cased name; a name that failed to load keeps a null entry.
  std::map<std::string, std::shared_ptr<Source>> loaded;
  std::set<std::string> reported;
};

/// A picture that nothing holds once its scene has gone is let go, bytes and all, so that what is kept does not grow
/// with every scene visited. The next scene that names it reads it again, and it keeps its key, so whatever was drawn
/// of it is still found. What stays, stays shared.
const FrameHook kLetGoOfUnheld(Phase::SceneChange, [] {
  // A count of one means that only the library holds the source. The null entries of failed names
  // count zero and stay.
  std::erase_if(RunWide<Library>().loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
});

/// FNV-1a, because the standard hash has only 32 bits in a browser.
uint64_t KeyOf(std::string_view bytes) {
  uint64_t key = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) key = (key ^ byte) * 0x100000001b3;
  return key;
}

/// The numbers in an attribute of a tag; none when it is missing or a percentage.
std::vector<float> NumbersIn(const std::string& tag, const std::string& attribute) {
  std::vector<float> numbers;
  size_t start = tag.find(attribute + "=");
  // A match must follow white space, so that `width` is not taken from inside `stroke-width`.
  while (start != tag.npos && !std::isspace(static_cast<unsigned char>(tag[start - 1]))) {
    start = tag.find(attribute + "=", start + 1);
  }
  if (start == tag.npos) return numbers;
  const char* next = tag.c_str() + start + attribute.size() + 1;
  // `next` rests on the quote or separator before each number. For a view box of `0 0 32 18` it
  // visits the opening quote, three spaces and the closing quote, where the next parse finds no
  // number and ends the loop. `100%` breaks before it is stored, while `100px` gives 100.
  for (char* end = nullptr; *next != '\0'; next = end) {
    const float number = std::strtof(next + 1, &end);
    if (end == next + 1 || *end == '%') break;
    numbers.push_back(number);
  }
  return numbers;
}

std::optional<Vec2> SvgSize(const std::string& svg) {
  const size_t start = svg.find("<svg");
  // Text without the closing tag counts as cut short and gets no size.
  if (start == svg.npos || svg.rfind("</svg>") == svg.npos) return std::nullopt;
  const std::string tag = svg.substr(start, svg.find('>', start) - start);
  const std::vector<float> width = NumbersIn(tag, "width"), height = NumbersIn(tag, "height");
  if (!width.empty() && !height.empty()) return Vec2{width[0], height[0]};
  // A width or height in percent yields no numbers, so the last two of the view box serve as the
  // size.
  const std::vector<float> box = NumbersIn(tag, "viewBox");
  if (box.size() == 4) return Vec2{box[2], box[3]};
  return std::nullopt;
}

/// Null when the bytes are no picture with a size.
std::shared_ptr<Source> Encoded(Format format, std::string bytes) {
  const std::optional<Vec2> size = format == Format::Svg ? SvgSize(bytes) : PngSize(bytes);
  // The test is negated so that a NaN side, which `strtof` can yield, is refused too.
  if (!size || !(size->x > 0 && size->y > 0)) return nullptr;
  const uint64_t key = KeyOf(bytes);
  const bool soft = format == Format::Svg && Contains(bytes, kSoftMark);
  return std::make_shared<Source>(
      Source{.format = format, .key = key, .size = *size, .bytes = std::move(bytes), .soft = soft});
}

/// Keys of pictures made at run time, which look like no other.
uint64_t NewKey() {
  // Counting starts at 1, because a revision of 0 stands for no picture.
  static uint64_t lastKey = 0;
  return ++lastKey;
}

std::shared_ptr<Source> Unshared(Format format, Vec2 size, Image image) {
  return std::make_shared<Source>(Source{.format = format, .key = NewKey(), .size = size, .image = std::move(image)});
}

std::shared_ptr<Source> Load(const std::string& resource) {
  // An SVG wins over a PNG of the same name; when it is broken, the PNG is not tried.
  if (auto svg = resources::Read(resource, ".svg")) return Encoded(Format::Svg, std::move(*svg));
  if (auto png = resources::Read(resource, ".png")) return Encoded(Format::Png, std::move(*png));
  return nullptr;
}

uint32_t Swapped(uint32_t rgb, const std::vector<Picture::Swap>& swaps) {
  // The first match wins and its result is not looked up again, so red to blue and blue to red in
  // one list exchange the two.
  for (const Picture::Swap& swap : swaps) {
    if (swap.from == rgb) return swap.to;
  }
  return rgb;
}

/// Exchanges colours written as #RRGGBB or #RGB.
std::string SwapColours(std::string svg, const std::vector<Picture::Swap>& swaps) {
  for (size_t hash = svg.find('#'); hash != svg.npos; hash = svg.find('#', hash + 1)) {
    const size_t length = svg.find_first_not_of("0123456789abcdefABCDEF", hash + 1) - hash - 1;
    // Eight digits or none are left alone. A run that reaches the end of the text fails here too,
    // as subtracting from `npos` leaves a huge length.
    if (length != 3 && length != 6) continue;
    std::string digits = svg.substr(hash + 1, length);
    if (length == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    const auto rgb = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    // With a swap from 0xFF8800 to 0x0000FF, `#f80` is widened to ff8800 and becomes `#0000ff`;
    // colours without a swap keep their spelling.
    if (const uint32_t to = Swapped(rgb, swaps); to != rgb) svg.replace(hash + 1, length, fmt::format("{:06x}", to));
  }
  return svg;
}

Image SwapColours(Image image, const std::vector<Picture::Swap>& swaps) {
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t* pixel = &image.pixels[i];
    // Only an exact match is exchanged, and the fourth byte, alpha, stays as it is.
    const uint32_t rgb = Swapped(pixel[0] << 16 | pixel[1] << 8 | pixel[2], swaps);
    for (const int shift : {16, 8, 0}) *pixel++ = static_cast<uint8_t>(rgb >> shift);
  }
  return image;
}

}  // namespace

Picture::Picture(const char* resource) : Picture(std::string(resource ? resource : "")) {}

Picture::Picture(const std::string& resource) {
  if (resource.empty()) return;
  Library& library = RunWide<Library>();
  // A reference into the map, so that loading fills the entry itself. A failed name stays null and
  // is read again at each request, but is logged once for each spelling.
  std::shared_ptr<Source>& known = library.loaded[Lower(resource)];
  if (!known) {
    known = Load(resource);
    if (known) {
      known->name = resource;
    } else if (library.reported.insert(resource).second) {
      log::Error("The picture \"{}\" is {}", resource, resources::Exists(resource) ? "broken" : "missing");
    }
  }
  source_ = known;
}

Picture Picture::FromSvg(std::string svg) {
  Picture picture;
  picture.source_ = Encoded(Format::Svg, std::move(svg));
  if (!picture) log::Error("A picture made at run time is not an SVG with a size");
  return picture;
}

Picture Picture::FromImage(Image image) {
  Picture picture;
  const Vec2 size{image.width, image.height};
  if (!image.pixels.empty()) picture.source_ = Unshared(Format::Pixels, size, std::move(image));
  return picture;
}

Picture Picture::RenderTarget(int width, int height) {
  Picture picture;
  // Sides of at least 1 keep `aspect` from dividing by zero.
  picture.source_ = Unshared(Format::Target, {std::max(width, 1), std::max(height, 1)}, {});
  return picture;
}

Picture Picture::Recoloured(const std::vector<Swap>& swaps) const {
  if (!source_ || source_->format == Format::Target) return *this;
  Picture picture;
  if (source_->format == Format::Svg) {
    // Rewriting the text keeps it an SVG, still sharp at any size; a PNG comes back as plain
    // pixels instead.
    picture = FromSvg(SwapColours(source_->bytes, swaps));
  } else {
    const bool encoded = source_->format == Format::Png;
    picture =
        FromImage(SwapColours(encoded ? Image::FromPng(source_->bytes).value_or(Image{}) : source_->image, swaps));
  }
  if (picture) picture.source_->name = name();
  return picture;
}

std::optional<Image> Picture::Pixels(int longerSide) const {
  if (!source_) return std::nullopt;
  switch (source_->format) {
    case Format::Pixels:
      return source_->image;
    case Format::Png:
      return Image::FromPng(source_->bytes);
    case Format::Svg: {
      // Without a wanted side, its own longer side is rounded up: 32.5 by 18 is drawn 33 pixels
      // wide.
      const int side =
          longerSide > 0 ? longerSide : static_cast<int>(std::ceil(std::max(source_->size.x, source_->size.y)));
      std::optional<PixelBlock> block = RasteriseSvg(*source_, side);
      if (block && block->byteCount() > 0) return block->ToImage();
      return std::nullopt;
    }
    case Format::Target:
      return std::nullopt;
  }
  return std::nullopt;
}

void Picture::SetPixels(Image image) {
  if (!source_ || source_->format != Format::Pixels || image.pixels.empty()) {
    return log::Error("Only a picture made from pixels can be given new pixels, and only some");
  }
  source_->size = {image.width, image.height};
  source_->image = std::move(image);
  // The fresh key is what shows, through `revision`, that the pixels have changed.
  source_->key = NewKey();
}

uint64_t Picture::revision() const { return source_ ? source_->key : 0; }

const std::string& Picture::name() const {
  static const std::string kNone;
  return source_ ? source_->name : kNone;
}

float Picture::aspect() const { return source_ ? source_->size.x / source_->size.y : 1; }

}  // namespace vorby
