#include "engine/render/atlas.h"

#include "engine/core/log.h"
#include "engine/render/geometry.h"
#include "engine/render/picture_source.h"

namespace vorby {
namespace {

using Format = Picture::Source::Format;

/// Not powers of two, for which the software renderer would compile the shader a second time.
constexpr int kUsualSide = 2040, kLongestSide = 4080;
/// Clearing the usual size would hold up the first frame, so it starts this low and is raised when it first fills.
constexpr int kFirstHeight = 680;
/// It never shrinks again, so a crowded scene adds only this much to a side at a time.
constexpr int kGrowth = 510;
/// Around each image: its edge repeated, so that tiles meet without a seam, then nothing, for a smooth turned edge.
constexpr int kPadding = 2;
constexpr int kBandRows = 48;
constexpr int kShelfStep = 8;
constexpr float kLargeShareOfAtlas = 0.1f;
/// Fuller than this with one frame's needs, it would have to be emptied too often.
constexpr float kComfortableShare = 0.9f;
constexpr int kMostIdlePixels = 1'500'000;
constexpr size_t kMostGlyphBitmaps = 2000;
constexpr float kMostSurfacesPerPicture = 3;

constexpr float kSmallestSide = 8;
/// Small pictures are drawn somewhat larger than they are seen, which keeps them sharp between pixels.
constexpr float kSpareShare = 0.4f, kMostSparePixels = 48;
/// Shrunk by more than this, a picture starts to sparkle.
constexpr float kMostShrinking = 2.2f;
constexpr float kFineStepsFrom = 512;
constexpr int kLongestSoftSide = 256;
constexpr float kMostMerged = 64;

/// Rounded up to one of a few sizes, so that a growing sprite is seldom drawn afresh.
int SteppedSide(float side) {
  const float stepsPerDoubling = side > kFineStepsFrom ? 4 : 2;
  return static_cast<int>(std::ceil(std::exp2(std::ceil(std::log2(side) * stepsPerDoubling) / stepsPerDoubling)));
}

void Premultiply(Image& image) {
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t* pixel = &image.pixels[i];
    if (pixel[3] == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * pixel[3] + 127) / 255);
  }
}

Image Blank(int width, int height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
}

/// A place outside the image gives the nearest pixel.
const uint8_t* NearestPixel(const Image& image, int x, int y) {
  return &image.pixels[(std::clamp(y, 0, image.height - 1) * image.width + std::clamp(x, 0, image.width - 1)) * 4];
}

/// Makes one pixel of each block of that many.
Image Shrunk(const Image& image, int across, int down) {
  Image shrunk = Blank((image.width + across - 1) / across, (image.height + down - 1) / down);
  uint8_t* channel = shrunk.pixels.data();
  const int count = across * down;
  for (int y = 0; y < image.height; y += down) {
    for (int x = 0; x < image.width; x += across) {
      int sums[4] = {};
      for (int i = 0; i < count; ++i) {
        const uint8_t* pixel = NearestPixel(image, x + i % across, y + i / across);
        for (int c = 0; c < 4; ++c) sums[c] += pixel[c];
      }
      for (const int sum : sums) *channel++ = static_cast<uint8_t>((sum + count / 2) / count);
    }
  }
  return shrunk;
}

/// Writes the image and its padding from that corner on, a band at a time: a padded copy of a whole backdrop would take
/// longer to allocate than to write.
void WritePadded(const Image& image, Texture& texture, int left, int top) {
  const int width = image.width + 2 * kPadding, height = image.height + 2 * kPadding;
  for (int firstRow = 0; firstRow < height; firstRow += kBandRows) {
    Image band = Blank(width, std::min(kBandRows, height - firstRow));
    for (int row = 0; row < band.height; ++row) {
      const int y = firstRow + row - kPadding;
      if (y < -1 || y > image.height) continue;
      uint8_t* next = &band.pixels[(row * width + kPadding - 1) * 4];
      next = std::copy_n(NearestPixel(image, -1, y), 4, next);
      next = std::copy_n(NearestPixel(image, 0, y), image.width * 4, next);
      std::copy_n(NearestPixel(image, image.width, y), 4, next);
    }
    texture.Write(left, top + firstRow, band);
  }
}

/// The power of two by which pixels can be merged along an axis that has `surplus` times as many as are seen.
int MergeFor(float surplus) {
  return static_cast<int>(std::exp2(std::floor(std::log2(std::clamp(surplus, 1.f, kMostMerged)))));
}

/// Premultiplied. `side` is the longer side of an SVG.
std::optional<Image> PixelsOf(const Picture::Source& source, int side) {
  std::optional<Image> image = source.format == Format::Svg   ? RasteriseSvg(source, side)
                               : source.format == Format::Png ? Image::FromPng(source.bytes)
                                                              : source.image;
  if (!image || image->pixels.empty()) return std::nullopt;
  Premultiply(*image);
  return image;
}

Image AsImage(const GlyphBitmap& bitmap) {
  Image image = Blank(bitmap.width, bitmap.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = bitmap.distances.at(i / 4);
  return image;
}

float LongerOf(Vec2 size) { return std::max(size.x, size.y); }

}  // namespace

Atlas::Atlas()
    : longestSide_(std::min(kLongestSide, LongestTextureSide())),
      shared_(std::make_unique<Texture>(kUsualSide, kFirstHeight)) {}

void Atlas::Gather(int surfacePixels, const std::function<void()>& draw) {
  surfacePixels_ = surfacePixels;
  draw();
  for (bool emptied = false; full_ || (emptied && shelvedHeight() > kComfortableShare * shared_->height());) {
    if ((emptied || shared_->height() < kUsualSide) && !Grow()) {
      if (!full_) return;
      spills_ = true;
      full_ = false;
      draw();
      return;
    }
    Empty();
    emptied = true;
    draw();
  }
}

void Atlas::Empty() {
  shelves_.clear();
  glyphs_.clear();
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.own; });
  if (glyphBitmaps_.size() > kMostGlyphBitmaps) glyphBitmaps_.clear();
  full_ = false;
}

bool Atlas::Grow() {
  int width = shared_->width(), height = shared_->height();
  int& shorter = width < height ? width : height;
  shorter = std::max(shorter + kGrowth, kUsualSide);
  if (std::max(width, height) > longestSide_) return false;
  // The driver holds the old texture until the next draw, so this is when memory is scarcest.
  std::erase_if(pictures_, [this](const auto& entry) { return entry.second.lastFrame < frame_; });
  shared_.reset();
  shared_ = std::make_unique<Texture>(width, height);
  return true;
}

std::optional<Vec2> Atlas::Reserve(int width, int height) {
  const auto fits = [&](const Shelf& shelf) {
    return shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep &&
           shelf.filled + width <= shared_->width();
  };
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), fits);
  if (shelf == shelves_.end()) {
    const Shelf added{shelvedHeight(), (height + kShelfStep - 1) / kShelfStep * kShelfStep, 0};
    if (added.y + added.height > shared_->height()) return std::nullopt;
    shelf = shelves_.insert(shelves_.end(), added);
  }
  shelf->filled += width;
  return Vec2{shelf->filled - width, shelf->y};
}

/// `extent` is the size of the picture within the image, which may have been rounded up to whole pixels.
Atlas::Stored Atlas::Store(const Image& image, Vec2 extent) {
  const int width = image.width + 2 * kPadding, height = image.height + 2 * kPadding;
  const int room = std::max(shared_->pixelCount(), kUsualSide * kUsualSide);
  const bool large = width * height > kLargeShareOfAtlas * room || std::max(width, height) > shared_->width();
  std::optional<Vec2> place = large ? std::nullopt : Reserve(width, height);
  Stored stored{.lastFrame = frame_};
  if (!place) {
    full_ = !large && !spills_;
    if (full_) return stored;
    stored.own = std::make_unique<Texture>(width, height);
    place = Vec2{};
  }
  Texture& texture = stored.own ? *stored.own : *shared_;
  WritePadded(image, texture, static_cast<int>(place->x), static_cast<int>(place->y));
  const Vec2 topLeft = *place + Vec2{kPadding, kPadding}, size{texture.width(), texture.height()};
  const Rect uv{Over(topLeft + Vec2{0, extent.y}, size), Over(topLeft + Vec2{extent.x, 0}, size)};
  stored.slot = Slot{texture.id(), uv, Over({kPadding - 0.5f, kPadding - 0.5f}, extent)};
  return stored;
}

int Atlas::LongestSideFor(const Picture::Source& source) const {
  if (source.soft) return kLongestSoftSide;
  const float mostPixels = kMostSurfacesPerPicture * surfacePixels_;
  const float side = LongerOf(source.size) * std::sqrt(mostPixels / (source.size.x * source.size.y));
  return static_cast<int>(std::min<float>(side, longestSide_ - 2 * kPadding - 1));
}

Atlas::Version Atlas::VersionFor(const Picture::Source& source, Vec2 pixelsSeen) const {
  const float natural = LongerOf(source.size);
  const Vec2 scale = Over(pixelsSeen, source.size);
  if (source.format != Format::Svg) {
    const int least = natural > longestSide_ - 2 * kPadding ? 2 * MergeFor(natural / (longestSide_ - 2 * kPadding)) : 1;
    return {source.key, std::max(MergeFor(1 / scale.x), least), std::max(MergeFor(1 / scale.y), least),
            static_cast<int>(natural)};
  }

  const int longest = LongestSideFor(source);
  const float seen = std::min<float>(natural * LongerOf(scale), longest);
  const float wanted = std::max(seen + std::min(seen * kSpareShare, kMostSparePixels), kSmallestSide);
  const int stepped = std::min(SteppedSide(wanted), longest);
  const float drawnScale = seen / natural;
  Version version{source.key, MergeFor(drawnScale / scale.x), MergeFor(drawnScale / scale.y),
                  std::min(static_cast<int>(wanted), stepped)};
  const auto nearest = pictures_.lower_bound(version);
  version.side = std::max(stepped, static_cast<int>(seen * kMostShrinking));
  if (nearest != pictures_.end() && !(version < nearest->first)) return nearest->first;
  version.side = stepped;
  return version;
}

Atlas::Stored Atlas::StorePicture(const Picture::Source& source, const Version& version) {
  std::optional<Image> image = PixelsOf(source, version.side);
  if (!image) {
    log::Error("The picture \"{}\" cannot be drawn", source.name);
    return {};
  }
  if (version.across * version.down > 1) image = Shrunk(*image, version.across, version.down);
  return Store(*image, Over(source.size * (version.side / LongerOf(source.size)), {version.across, version.down}));
}

std::optional<Slot> Atlas::PictureSlot(const Picture& picture, Vec2 pixelsSeen) {
  const Picture::Source& source = *picture.source();
  if (source.format == Format::Target) return Slot{TargetOf(picture).id(), kUnitSquare};
  const Version version = VersionFor(source, pixelsSeen);
  auto found = pictures_.find(version);
  if (found == pictures_.end()) {
    if (full_) return std::nullopt;
    Stored stored = StorePicture(source, version);
    if (full_) return std::nullopt;
    found = pictures_.emplace(version, std::move(stored)).first;
  }
  found->second.lastFrame = frame_;
  return found->second.slot;
}

std::optional<Slot> Atlas::GlyphSlot(uint64_t key, const std::function<GlyphBitmap()>& makeBitmap) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second.slot;
  if (full_) return std::nullopt;
  if (!glyphBitmaps_.contains(key)) glyphBitmaps_.emplace(key, makeBitmap());
  const GlyphBitmap& bitmap = glyphBitmaps_[key];
  Stored stored = bitmap.distances.empty() ? Stored{} : Store(AsImage(bitmap), {bitmap.width, bitmap.height});
  if (full_) return std::nullopt;
  return glyphs_.emplace(key, std::move(stored)).first->second.slot;
}

Texture& Atlas::TargetOf(const Picture& picture) {
  const std::shared_ptr<Picture::Source>& source = picture.source();
  Target& target = targets_[source->key];
  if (!target.texture) {
    const int width = std::min(static_cast<int>(source->size.x), longestSide_);
    const int height = std::min(static_cast<int>(source->size.y), longestSide_);
    target = {source, std::make_unique<Texture>(width, height)};
    target.texture->Write(0, 0, Blank(width, height));
  }
  return *target.texture;
}

void Atlas::Tidy() {
  std::vector<decltype(pictures_)::iterator> idle;
  for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
    if (entry->second.own && entry->second.lastFrame < frame_) idle.push_back(entry);
  }
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastFrame > b->second.lastFrame; });
  int idlePixels = 0;
  for (const auto entry : idle) {
    idlePixels += entry->second.own->pixelCount();
    if (idlePixels > kMostIdlePixels) pictures_.erase(entry);
  }
  std::erase_if(targets_, [](const auto& entry) { return entry.second.source.expired(); });
  spills_ = false;
  ++frame_;
}

}  // namespace vorby
