#include "engine/render/atlas.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/geometry.h"
#include "engine/render/workers.h"

namespace vorby {
namespace {

using Format = Picture::Source::Format;

/// The shared texture. Its sides are no powers of two, for which the software renderer would compile the shader again.
constexpr int kUsualWidth = 2040, kLongestSide = 4080, kHeightStep = 340;
/// Fuller than this with one frame's needs, it would have to be emptied too often.
constexpr float kComfortableShare = 0.7f;
/// Pictures side by side leave gaps between them: room for this many times their pixels holds them.
constexpr float kPackingSlack = 1.15f;
/// Were it to fill in the middle of a scene's first frame, that frame's pictures would be rasterised twice.
constexpr float kMostShareKeptForScene = 0.4f;

// These are measured in surfaces, so that a large window takes no more draw calls than a small one.
constexpr int kLeastSurfacePixels = 1280 * 720;
/// The shared texture's usual room: a laptop's stage one and a half times over, whatever the window. Most scenes fill
/// half of that or less, on a wide phone too; a scene that needs more grows it.
constexpr int kUsualSharedPixels = kLeastSurfacePixels * 3 / 2;
/// Few larger pictures are in sight at once, so a texture and a draw call for each cost less than room for them all.
constexpr float kLargestSharedPicture = 0.08f;
/// Large pictures unused for a frame are kept up to this many surfaces' pixels, so that a scene changing its place, the
/// next stage, or the same scene opened again finds them drawn.
constexpr float kMostIdleSurfaces = 1.5f;
/// The pixels of small pictures kept while they are out of the shared texture.
constexpr float kMostDrawnSurfaces = 0.75f;
/// Both in bytes too, whatever the window's size: what is kept for later must leave room, within the memory that the
/// game may take, for the pictures that the next scene draws in its first frame.
constexpr size_t kMostIdleBytes = size_t{2} << 20, kMostDrawnBytes = size_t{1} << 20;
constexpr float kMostSurfacesPerPicture = 3;

/// Around each image: its edge repeated, so that tiles meet without a seam, then nothing, for a smooth turned edge.
constexpr int kPadding = 2;
static_assert(kPadding == 2, "the frame around an image is one row of nothing and one of its edge");

constexpr float kSmallestSide = 8;
/// Pictures are drawn a little larger than they are seen, which keeps them sharp between pixels. Every pixel more costs
/// its share of rasterising, which is most of a scene's load.
constexpr float kSpareShare = 0.05f, kMostSparePixels = 8;
/// Shrunk by more than this, a picture starts to sparkle.
constexpr float kMostShrinking = 2.2f;
/// Sizes an eighth of a doubling apart: fine enough that a picture is drawn at little more than its size, coarse
/// enough that one growing slowly is drawn afresh only every few frames.
constexpr float kStepsPerDoubling = 8;
constexpr int kLongestSoftSide = 256;
constexpr float kMostMerged = 64;

/// Rounded up to one of a few sizes, so that a growing sprite is seldom drawn afresh.
int SteppedSide(float side) {
  return static_cast<int>(std::ceil(std::exp2(std::ceil(std::log2(side) * kStepsPerDoubling) / kStepsPerDoubling)));
}

void Premultiply(PixelBlock& image) {
  for (uint8_t *pixel = image.bytes.get(), *end = pixel + image.byteCount(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    if (alpha == 0) {
      // Most of a picture is either solid or empty, and an empty pixel has no colour to weigh.
      pixel[0] = pixel[1] = pixel[2] = 0;
      continue;
    }
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * alpha + 127) / 255);
  }
}

Image Blank(int width, int height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
}

/// A place outside the image gives the nearest pixel.
const uint8_t* NearestPixel(const PixelBlock& image, int x, int y) {
  return image.bytes.get() + (std::clamp(y, 0, image.height - 1) * image.width + std::clamp(x, 0, image.width - 1)) * 4;
}

/// Makes one pixel of each block of that many.
PixelBlock Shrunk(const PixelBlock& image, int across, int down) {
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
  return PixelBlock::Holding(std::move(shrunk));
}

/// Writes the image and its padding from that corner on. The image goes to the texture as it lies in memory, and only
/// the thin frame around it is made here: a padded copy of a whole backdrop would take longer to make than to write.
void WritePadded(const PixelBlock& image, Texture& texture, int left, int top) {
  const int width = image.width + 2 * kPadding, height = image.height + 2 * kPadding;
  texture.Write(left + kPadding, top + kPadding, image.width, image.height, image.bytes.get());

  // Above and below: a row of nothing, then the edge row, repeated with its own corners.
  Image across = Blank(width, kPadding);
  for (const int y : {0, image.height - 1}) {
    uint8_t* next = &across.pixels[(width + kPadding - 1) * 4];
    next = std::copy_n(NearestPixel(image, -1, y), 4, next);
    next = std::copy_n(NearestPixel(image, 0, y), image.width * 4, next);
    std::copy_n(NearestPixel(image, image.width, y), 4, next);
    if (y == 0) {
      texture.Write(left, top, across);
    } else {
      // The same two rows upside down: the edge first, nothing last.
      std::rotate(across.pixels.begin(), across.pixels.begin() + width * 4, across.pixels.end());
      texture.Write(left, top + height - kPadding, across);
    }
  }

  // Beside it, the rows of the image itself: nothing, then the edge pixel.
  Image beside = Blank(kPadding, image.height);
  for (const int x : {0, image.width - 1}) {
    const int edgeColumn = x == 0 ? kPadding - 1 : 0;
    for (int y = 0; y < image.height; ++y) {
      std::copy_n(NearestPixel(image, x, y), 4, &beside.pixels[(y * kPadding + edgeColumn) * 4]);
      std::fill_n(&beside.pixels[(y * kPadding + (kPadding - 1 - edgeColumn)) * 4], 4, 0);
    }
    texture.Write(x == 0 ? left : left + kPadding + image.width, top + kPadding, beside);
  }
}

/// The power of two by which pixels can be merged along an axis that has `surplus` times as many as are seen.
int MergeFor(float surplus) {
  return static_cast<int>(std::exp2(std::floor(std::log2(std::clamp(surplus, 1.f, kMostMerged)))));
}

/// `side` is the longer side of an SVG. Empty when the picture is broken.
PixelBlock PixelsOf(const Picture::Source& source, int side) {
  if (source.format == Format::Svg) return RasteriseSvg(source, side).value_or(PixelBlock{});
  if (source.format == Format::Png) return PixelBlock::Holding(Image::FromPng(source.bytes).value_or(Image{}));
  return PixelBlock::Holding(source.image);
}

PixelBlock PixelsOf(const GlyphBitmap& bitmap) {
  Image image = Blank(bitmap.width, bitmap.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = bitmap.distances.at(i / 4);
  return PixelBlock::Holding(std::move(image));
}

float LongerOf(Vec2 size) { return std::max(size.x, size.y); }

/// Its pixels, premultiplied, with that many merged into one along each axis. Safe on any thread.
PixelBlock Finished(const Picture::Source& source, int side, int across, int down) {
  PixelBlock image = PixelsOf(source, side);
  if (image.byteCount() == 0) return image;
  Premultiply(image);
  return across * down > 1 ? Shrunk(image, across, down) : image;
}

}  // namespace

Atlas::Atlas() : longestSide_(std::min(kLongestSide, LongestTextureSide())) {}

void Atlas::Gather(int surfacePixels, const std::function<void()>& draw) {
  surfacePixels_ = surfacePixels;
  largestSurfacePixels_ = std::max({largestSurfacePixels_, surfacePixels, kLeastSurfacePixels});
  // A larger stage's pictures grow it only when they need to.
  if (Grow(kUsualSharedPixels)) Empty();
  DrawWithWhatItLacks(draw);
  for (bool emptied = false; full_; emptied = true) {
    const bool grown = (emptied || crowded_) && Grow(sharedPixels() + 1);
    spills_ = emptied && !grown;
    Empty();
    DrawWithWhatItLacks(draw);
    crowded_ = room_.filledShare() > kComfortableShare;
  }
  ready_.clear();
}

void Atlas::DrawWithWhatItLacks(const std::function<void()>& draw) {
  collecting_ = sceneStarting_;
  draw();
  collecting_ = false;
  if (lacking_.empty()) return;
  // Those unused so far make way for what is about to be drawn.
  size_t comingBytes = 0;
  float comingShared = 0;
  for (const auto& [version, source] : lacking_) {
    const Vec2 pixels = PixelsAcross(*source, version);
    comingBytes += static_cast<size_t>(pixels.x * pixels.y) * 4;
    if (IsShared(pixels)) comingShared += (pixels.x + 2 * kPadding) * (pixels.y + 2 * kPadding);
  }
  // In a scene's first frame all that it lacks is known before any of it is drawn. Where the small ones cannot fit in
  // the room left, the shared texture is made larger (let go of first, so that two are never held at once) or emptied
  // before any of them is drawn, so that none is drawn twice.
  const float held = room_.filledShare() * static_cast<float>(sharedPixels());
  if (sceneStarting_ && !spills_ && held + comingShared > static_cast<float>(sharedPixels())) {
    const int wanted = static_cast<int>((held + comingShared) * kPackingSlack);
    const auto [width, height] = SharedSizeFor(wanted);
    if (width * height > sharedPixels()) {
      shared_.reset();
      Grow(wanted);
    }
    full_ = true;
    lacking_.clear();
    return;
  }
  LetGoOfIdle(comingBytes);
  // The largest first, so that no core is left with one at the end while the others wait.
  std::vector<const decltype(lacking_)::value_type*> order;
  for (const auto& wanted : lacking_) order.push_back(&wanted);
  std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->first.side > b->first.side; });
  std::vector<PixelBlock> drawn(order.size());
  std::vector<std::function<void()>> jobs;
  for (size_t i = 0; i < order.size(); ++i) {
    jobs.push_back([wanted = order[i], &image = drawn[i]] {
      const Version& version = wanted->first;
      image = Finished(*wanted->second, version.side, version.across, version.down);
    });
  }
  // Each goes to its texture as soon as it is drawn, and its pixels are let go of, so that a scene's pictures are not
  // all held twice at once.
  RunTogether(jobs, [&](size_t i) {
    const auto& [version, source] = *order[i];
    ready_.emplace(version, std::move(drawn[i]));
    if (full_) return;
    Stored stored = StorePicture(*source, version);
    if (!full_) pictures_.emplace(version, std::move(stored));
  });
  lacking_.clear();
  // Full already, it is emptied and drawn again anyway.
  if (!full_) draw();
}

void Atlas::Empty() {
  room_ = Skyline(shared_->width(), shared_->height());
  glyphs_.clear();
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.own; });
  full_ = false;
}

std::pair<int, int> Atlas::SharedSizeFor(int pixels) const {
  const int width = pixels > kUsualWidth * longestSide_ ? longestSide_ : kUsualWidth;
  const int steps = (pixels - 1) / (width * kHeightStep) + 1;
  return {width, std::min(steps * kHeightStep, longestSide_)};
}

bool Atlas::Grow(int pixels) {
  const auto [width, height] = SharedSizeFor(pixels);
  if (width * height <= sharedPixels()) return false;
  shared_.reset();
  shared_ = std::make_unique<Texture>(width, height);
  return true;
}

/// The pixels beyond which nothing of a picture can be sampled: what shows of it, two pixels wider on each side.
constexpr int kSampledBeyondShown = 2;

/// The rows and columns, counted from the top left, from the first to the last in which any pixel of the image shows;
/// nothing when none does. It looks inwards from each side only as far as the first pixel that shows, so a picture
/// that fills its image costs a few rows and columns.
struct Shown {
  int left, top, right, bottom;
};
std::optional<Shown> ShownOf(const PixelBlock& image) {
  const auto shows = [&](int x, int y) {
    return image.bytes.get()[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
  };
  const auto rowShows = [&](int y) {
    for (int x = 0; x < image.width; ++x) {
      if (shows(x, y)) return true;
    }
    return false;
  };
  Shown shown{0, 0, image.width - 1, image.height - 1};
  while (shown.top <= shown.bottom && !rowShows(shown.top)) ++shown.top;
  if (shown.top > shown.bottom) return std::nullopt;
  while (!rowShows(shown.bottom)) --shown.bottom;
  const auto columnShows = [&](int x) {
    for (int y = shown.top; y <= shown.bottom; ++y) {
      if (shows(x, y)) return true;
    }
    return false;
  };
  while (!columnShows(shown.left)) ++shown.left;
  while (!columnShows(shown.right)) --shown.right;
  return shown;
}

/// Where the image's pixels are not all empty, as shares of `extent` from its bottom left, two pixels wider on each
/// side, beyond which nothing can be sampled from them.
Rect ContentOf(const PixelBlock& image, Vec2 extent) {
  const std::optional<Shown> shown = ShownOf(image);
  if (!shown) return {};
  // Rows count down from the top, shares up from the bottom.
  const auto from = [&](int first, float size) {
    return first - kSampledBeyondShown <= 0 ? -Slot::kFar : (first - kSampledBeyondShown) / size;
  };
  const auto to = [&](int last, float size) {
    return last + 1 + kSampledBeyondShown >= size ? Slot::kFar : (last + 1 + kSampledBeyondShown) / size;
  };
  return {{from(shown->left, extent.x), 1 - to(shown->bottom, extent.y)},
          {to(shown->right, extent.x), 1 - from(shown->top, extent.y)}};
}

/// A large picture keeps, in a texture of its own, only the part of its image that can be sampled: a hill drawn in the
/// corner of a wide backdrop need not hold the sky beside it. What lies beyond is empty either way, and the texture's
/// empty frame, stretched, gives the same. Unless that leaves out this share of the image, it is kept whole.
constexpr float kLeastCroppedShare = 0.05f;

/// The part of the image to keep, from its top left; the whole where cropping would save little.
Shown KeptPartOf(const PixelBlock& image) {
  Shown kept{0, 0, image.width - 1, image.height - 1};
  const std::optional<Shown> shown = ShownOf(image);
  if (!shown) return kept;
  kept = {std::max(0, shown->left - kSampledBeyondShown), std::max(0, shown->top - kSampledBeyondShown),
          std::min(image.width - 1, shown->right + kSampledBeyondShown),
          std::min(image.height - 1, shown->bottom + kSampledBeyondShown)};
  const float keptPixels =
      static_cast<float>(kept.right - kept.left + 1) * static_cast<float>(kept.bottom - kept.top + 1);
  if (keptPixels > (1 - kLeastCroppedShare) * static_cast<float>(image.width) * static_cast<float>(image.height)) {
    return {0, 0, image.width - 1, image.height - 1};
  }
  return kept;
}

/// The part of the image alone: in the image's own memory, each row moved on to follow the last, where nothing else
/// holds that; otherwise a copy.
PixelBlock Cropped(PixelBlock image, const Shown& part) {
  const int width = part.right - part.left + 1, height = part.bottom - part.top + 1;
  const auto rowBytes = static_cast<size_t>(width) * 4;
  if (image.bytes.use_count() != 1) {
    Image kept = Blank(width, height);
    for (int y = 0; y < height; ++y) {
      std::copy_n(NearestPixel(image, part.left, part.top + y), rowBytes, &kept.pixels[y * rowBytes]);
    }
    return PixelBlock::Holding(std::move(kept));
  }
  for (int y = 0; y < height; ++y) {
    std::memmove(image.bytes.get() + y * rowBytes, NearestPixel(image, part.left, part.top + y), rowBytes);
  }
  image.width = width;
  image.height = height;
  return image;
}

/// Where the image's pixels are not all empty, in bands of a few rows, each as wide as what shows in it and in the rows
/// that a smoothed sample there can reach, two pixels wider on each side as `ContentOf` is; neighbours that are nearly
/// as wide are joined. Nothing where they would leave out little of the box round it all.
std::shared_ptr<const std::vector<Rect>> BandsOf(const PixelBlock& image, Vec2 extent, const Rect& content) {
  constexpr int kLeastRows = 16, kSpare = 2, kLeastSide = 32;
  /// Each band is another draw for the device, which keeps what it draws for a while, so a large picture, as a wide
  /// phone shows, has no more of them than a small one.
  constexpr int kMostBands = 12;
  constexpr float kMostKept = 0.8f;
  if (image.width < kLeastSide || image.height < kLeastSide) return nullptr;
  const int rows = std::max(kLeastRows, (image.height + kMostBands - 1) / kMostBands);
  /// Two bands are joined where that draws no more than this many more pixels.
  const int joiningSlack = 2 * rows * rows;
  struct Band {
    int top, bottom, left, right;  ///< rows down from the top, the last of each past the end
  };
  std::vector<Band> bands;
  for (int top = 0; top < image.height; top += rows) {
    const int bottom = std::min(top + rows, image.height);
    int left = image.width, right = 0;
    for (int y = std::max(top - kSpare, 0); y < std::min(bottom + kSpare, image.height); ++y) {
      const uint8_t* row = image.bytes.get() + static_cast<size_t>(y) * image.width * 4 + 3;
      for (int x = 0; x < left; ++x) {
        if (row[x * 4]) left = x;
      }
      for (int x = image.width - 1; x >= right; --x) {
        if (row[x * 4]) right = x + 1;
      }
    }
    if (left >= right) continue;
    const Band band{top, bottom, std::max(left - kSpare, 0), std::min(right + kSpare, image.width)};
    const auto area = [](const Band& b) { return (b.bottom - b.top) * (b.right - b.left); };
    if (!bands.empty() && bands.back().bottom == top) {
      const Band& last = bands.back();
      const Band joined{last.top, bottom, std::min(last.left, band.left), std::max(last.right, band.right)};
      if (area(joined) - area(last) - area(band) <= joiningSlack) {
        bands.back() = joined;
        continue;
      }
    }
    bands.push_back(band);
  }
  float kept = 0;
  for (const Band& band : bands) kept += static_cast<float>((band.bottom - band.top) * (band.right - band.left));
  const Vec2 box = Times(Intersection(content, kUnitSquare).size(), {image.width, image.height});
  if (bands.empty() || kept > kMostKept * box.x * box.y) return nullptr;
  // Rows count down from the top, shares up from the bottom; at the image's edges they are unbounded, as `content` is.
  const auto across = [&](int x) {
    return x <= 0 ? -Slot::kFar : x >= image.width ? Slot::kFar : static_cast<float>(x) / extent.x;
  };
  const auto up = [&](int y) {
    return y <= 0 ? Slot::kFar : y >= image.height ? -Slot::kFar : 1 - static_cast<float>(y) / extent.y;
  };
  auto shares = std::make_shared<std::vector<Rect>>();
  for (const Band& band : bands) {
    shares->push_back({{across(band.left), up(band.bottom)}, {across(band.right), up(band.top)}});
  }
  return shares;
}

/// Where every pixel is opaque, in bands of a few rows, as shares of `extent` from its bottom left: in each band, the
/// runs of columns wholly opaque in its rows and in the row beyond each of its edges, which a smoothed sample there
/// reads, less a pixel and a half at their ends inside the image, as `OpaqueOf` has it.
std::shared_ptr<const std::vector<Rect>> OpaqueBandsOf(const PixelBlock& image, Vec2 extent) {
  constexpr int kRows = 16, kLeastRun = 16, kLeastSide = 32;
  constexpr float kInset = 1.5f;
  if (image.width < kLeastSide || image.height < kLeastSide) return nullptr;
  auto shares = std::make_shared<std::vector<Rect>>();
  std::vector<uint8_t> opaque(static_cast<size_t>(image.width));
  for (int top = 0; top < image.height; top += kRows) {
    const int bottom = std::min(top + kRows, image.height);
    std::fill(opaque.begin(), opaque.end(), 1);
    // Beyond the image's edge, its padding repeats the edge.
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, image.height); ++y) {
      const uint8_t* alpha = image.bytes.get() + static_cast<size_t>(y) * image.width * 4 + 3;
      for (int x = 0; x < image.width; ++x) opaque[x] &= alpha[x * 4] == 255;
    }
    for (int x = 0; x < image.width;) {
      if (!opaque[x]) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < image.width && opaque[x]) ++x;
      const float left = from == 0 ? 0 : from + kInset, right = x == image.width ? x : x - kInset;
      if (right - left < kLeastRun) continue;
      shares->push_back({{left / extent.x, 1 - static_cast<float>(bottom) / extent.y},
                         {right / extent.x, 1 - static_cast<float>(top) / extent.y}});
    }
  }
  return shares->empty() ? nullptr : shares;
}

/// The largest rectangle of wholly opaque pixels, as shares of `extent` from its bottom left, found in blocks of a few
/// pixels, less a pixel and a half on the sides that lie inside the image, which a smoothed sample there would blend
/// with the pixels beyond; at the image's own edge, its padding repeats it. Empty where that would hide too little to
/// be worth knowing.
Rect OpaqueOf(const PixelBlock& image, Vec2 extent) {
  constexpr int kBlock = 8, kLeastSide = 32;
  constexpr float kInset = 1.5f;
  if (image.width < kLeastSide || image.height < kLeastSide) return {};
  const int columns = (image.width + kBlock - 1) / kBlock, rows = (image.height + kBlock - 1) / kBlock;
  const auto opaqueBlock = [&](int column, int row) {
    const int right = std::min(image.width, (column + 1) * kBlock), bottom = std::min(image.height, (row + 1) * kBlock);
    for (int y = row * kBlock; y < bottom; ++y) {
      const uint8_t* pixel = image.bytes.get() + (static_cast<size_t>(y) * image.width + column * kBlock) * 4 + 3;
      for (int x = column * kBlock; x < right; ++x, pixel += 4) {
        if (*pixel != 255) return false;
      }
    }
    return true;
  };
  // Row by row, how many opaque blocks stand in an unbroken column down to it, and the largest rectangle whose foot
  // lies on that row.
  std::vector<int> heights(static_cast<size_t>(columns) + 1, 0), open;
  struct Found {
    int area = 0, left = 0, right = 0, top = 0, bottom = 0;
  } best;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      heights[column] = opaqueBlock(column, row) ? heights[column] + 1 : 0;
    }
    open.clear();
    for (int column = 0; column <= columns; ++column) {
      while (!open.empty() && heights[open.back()] >= heights[column]) {
        const int height = heights[open.back()];
        open.pop_back();
        const int left = open.empty() ? 0 : open.back() + 1;
        if (height * (column - left) > best.area)
          best = {height * (column - left), left, column, row + 1 - height, row + 1};
      }
      open.push_back(column);
    }
  }
  const auto edge = [&](int block, int imageEdge, float inwards) {
    const int pixel = std::min(block * kBlock, imageEdge);
    return static_cast<float>(pixel) + (pixel == 0 || pixel == imageEdge ? 0 : inwards * kInset);
  };
  const float left = edge(best.left, image.width, 1), right = edge(best.right, image.width, -1);
  const float top = edge(best.top, image.height, 1), bottom = edge(best.bottom, image.height, -1);
  if (right - left < kLeastSide || bottom - top < kLeastSide) return {};
  // Rows count down from the top, shares up from the bottom.
  return {{left / extent.x, 1 - bottom / extent.y}, {right / extent.x, 1 - top / extent.y}};
}

/// `extent` is the size of the picture within the image, which may have been rounded up to whole pixels.
Atlas::Stored Atlas::Store(PixelBlock image, Vec2 extent) {
  const int width = image.width + 2 * kPadding, height = image.height + 2 * kPadding;
  const bool large = !IsShared(image.width, image.height);
  std::optional<Vec2> place = large ? std::nullopt : room_.Reserve(width, height);
  Stored stored{.lastFrame = frame_};
  const Rect content = ContentOf(image, extent);
  // Where the image's top left lies in the texture.
  Vec2 topLeft;
  if (place) {
    WritePadded(image, *shared_, static_cast<int>(place->x), static_cast<int>(place->y));
    topLeft = *place + Vec2{kPadding, kPadding};
  } else {
    full_ = !large && !spills_;
    if (full_) return stored;
    const Shown part = KeptPartOf(image);
    const bool whole =
        part.left == 0 && part.top == 0 && part.right == image.width - 1 && part.bottom == image.height - 1;
    if (!whole) image = Cropped(std::move(image), part);
    stored.own = std::make_unique<Texture>(image.width + 2 * kPadding, image.height + 2 * kPadding);
    WritePadded(image, *stored.own, 0, 0);
    topLeft = Vec2{kPadding, kPadding} - Vec2{static_cast<float>(part.left), static_cast<float>(part.top)};
  }
  const Texture& texture = stored.own ? *stored.own : *shared_;
  const Vec2 size{texture.width(), texture.height()};
  const Rect uv{Over(topLeft + Vec2{0, extent.y}, size), Over(topLeft + Vec2{extent.x, 0}, size)};
  stored.slot = Slot{texture.id(), uv, Over({kPadding - 0.5f, kPadding - 0.5f}, extent), content};
  return stored;
}

bool Atlas::IsShared(int width, int height) const {
  width += 2 * kPadding;
  height += 2 * kPadding;
  return width * height <= kLargestSharedPicture * largestSurfacePixels_ && width <= shared_->width() &&
         height <= shared_->height();
}

int Atlas::LongestSideFor(const Picture::Source& source) const {
  if (source.soft) return kLongestSoftSide;
  const float mostPixels = kMostSurfacesPerPicture * surfacePixels_;
  const float side = LongerOf(source.size) * std::sqrt(mostPixels / (source.size.x * source.size.y));
  return static_cast<int>(std::min<float>(side, longestSide_ - 2 * kPadding - 1));
}

Vec2 Atlas::PixelsAcross(const Picture::Source& source, const Version& version) {
  const Vec2 size = source.size * (version.side / LongerOf(source.size));
  return {std::ceil(size.x / version.across), std::ceil(size.y / version.down)};
}

bool Atlas::IsShared(Vec2 pixels) const { return IsShared(static_cast<int>(pixels.x), static_cast<int>(pixels.y)); }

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
  // One a little larger serves, drawn already or about to be.
  Version version{source.key, MergeFor(drawnScale / scale.x), MergeFor(drawnScale / scale.y),
                  std::min(static_cast<int>(wanted), stepped)};
  Version largest = version;
  largest.side = std::max(stepped, static_cast<int>(seen * kMostShrinking));
  const auto nearest = [&](const auto& versions) {
    const auto found = versions.lower_bound(version);
    return found != versions.end() && !(largest < found->first) ? found : versions.end();
  };
  version.side = stepped;
  // But not one in a texture of its own where the size seen would join the shared texture: that would cost a draw
  // call, and how a frame is drawn would hang on what earlier scenes left behind.
  const bool shared = IsShared(PixelsAcross(source, version));
  if (const auto kept = nearest(pictures_); kept != pictures_.end() && (!kept->second.own || !shared)) {
    return kept->first;
  }
  if (const auto coming = nearest(lacking_);
      collecting_ && coming != lacking_.end() && (!shared || IsShared(PixelsAcross(source, coming->first)))) {
    return coming->first;
  }
  return version;
}

PixelBlock Atlas::Draw(const Picture::Source& source, const Version& version) {
  if (const auto kept = drawn_.find(version); kept != drawn_.end()) return kept->second.image;
  auto ready = ready_.extract(version);
  PixelBlock image = ready ? std::move(ready.mapped()) : Finished(source, version.side, version.across, version.down);
  if (image.byteCount() != 0 && IsShared(image.width, image.height)) Keep(version, image);
  return image;
}

void Atlas::Keep(const Version& version, const PixelBlock& image) {
  drawn_[version] = {image, frame_};
  drawnBytes_ += image.byteCount();
  const auto lastUse = [this](const auto& entry) {
    const auto stored = pictures_.find(entry.first);
    return std::max(entry.second.lastFrame, stored == pictures_.end() ? 0 : stored->second.lastFrame);
  };
  const size_t mostBytes =
      std::min(static_cast<size_t>(kMostDrawnSurfaces * largestSurfacePixels_) * 4, kMostDrawnBytes);
  while (drawnBytes_ > mostBytes) {
    const auto oldest = std::min_element(drawn_.begin(), drawn_.end(),
                                         [&](const auto& a, const auto& b) { return lastUse(a) < lastUse(b); });
    drawnBytes_ -= oldest->second.image.byteCount();
    drawn_.erase(oldest);
  }
}

Atlas::Stored Atlas::StorePicture(const Picture::Source& source, const Version& version) {
  PixelBlock image = Draw(source, version);
  if (image.byteCount() == 0) {
    log::Error("The picture \"{}\" cannot be drawn", source.name);
    return {};
  }
  const Vec2 extent = Over(source.size * (version.side / LongerOf(source.size)), {version.across, version.down});
  // What shows of it is read from the whole image, before its texture may take only a part of it.
  const Rect opaque = OpaqueOf(image, extent);
  auto bands = BandsOf(image, extent, ContentOf(image, extent));
  auto opaqueBands = OpaqueBandsOf(image, extent);
  Stored stored = Store(std::move(image), extent);
  if (stored.slot) {
    stored.slot->opaque = opaque;
    stored.slot->bands = std::move(bands);
    stored.slot->opaqueBands = std::move(opaqueBands);
  }
  return stored;
}

std::optional<Slot> Atlas::PictureSlot(const Picture& picture, Vec2 pixelsSeen) {
  const Picture::Source& source = *picture.source();
  if (source.format == Format::Target) return Slot{TargetOf(picture).id(), kUnitSquare};
  const Version version = VersionFor(source, pixelsSeen);
  auto found = pictures_.find(version);
  if (found == pictures_.end()) {
    if (full_) return std::nullopt;
    if (collecting_ && source.format == Format::Svg && !drawn_.contains(version) && !ready_.contains(version)) {
      lacking_.emplace(version, picture.source());
      return std::nullopt;
    }
    // A large picture wanted mid-scene (what a start page hid, say) takes the place of those unused in the last frame
    // too, before it is drawn, so that the last scene's and this one's are not all held at once. Those of the last
    // frame stay: this frame may be about to draw them.
    if (const Vec2 pixels = PixelsAcross(source, version); !IsShared(pixels)) {
      LetGoOfIdle(static_cast<size_t>(pixels.x * pixels.y) * 4, frame_ - 1);
    }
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
  const GlyphBitmap bitmap = makeBitmap();
  Stored stored = bitmap.distances.empty() ? Stored{} : Store(PixelsOf(bitmap), {bitmap.width, bitmap.height});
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

void Atlas::MakeRoomForScene() {
  sceneStarting_ = true;
  // What crowded it was the last scene's: the next makes room by letting go of those pictures before it grows it.
  crowded_ = false;
  if (!shared_) return;
  // A scene that needed more room made the texture larger; the next starts again at the usual size, and grows it only
  // if it too needs to.
  const auto [width, height] = SharedSizeFor(kUsualSharedPixels);
  if (sharedPixels() > width * height) {
    shared_.reset();
    Grow(kUsualSharedPixels);
    Empty();
  } else if (room_.filledShare() > kMostShareKeptForScene) {
    Empty();
  }
}

Atlas::Held Atlas::held() const {
  Held held{.shared = static_cast<size_t>(sharedPixels()) * 4, .kept = drawnBytes_};
  for (const auto& [version, stored] : pictures_) {
    if (stored.own) held.own += static_cast<size_t>(stored.own->pixelCount()) * 4;
  }
  return held;
}

void Atlas::LetGoOfIdle(size_t comingBytes, std::optional<int64_t> since) {
  std::vector<decltype(pictures_)::iterator> idle;
  for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
    if (entry->second.own && entry->second.lastFrame < since.value_or(frame_)) idle.push_back(entry);
  }
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastFrame > b->second.lastFrame; });
  const size_t mostBytes = std::min(static_cast<size_t>(kMostIdleSurfaces * largestSurfacePixels_) * 4, kMostIdleBytes);
  size_t bytes = comingBytes;
  for (const auto entry : idle) {
    bytes += static_cast<size_t>(entry->second.own->pixelCount()) * 4;
    if (bytes > mostBytes) pictures_.erase(entry);
  }
}

void Atlas::Tidy() {
  LetGoOfIdle(0);
  std::erase_if(targets_, [](const auto& entry) { return entry.second.source.expired(); });
  spills_ = false;
  sceneStarting_ = false;
  ++frame_;
}

}  // namespace vorby
