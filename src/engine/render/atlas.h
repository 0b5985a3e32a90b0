#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/picture_source.h"
#include "engine/render/skyline.h"
#include "engine/render/texture.h"

namespace vorby {

/// Where a picture or a glyph lies in a texture.
struct Slot {
  unsigned texture = 0;
  Rect uv;  ///< its bottom left and top right
  /// How far beyond each side, as a share of its size, it has faded to nothing.
  Vec2 fringe;
  /// Where anything of it shows, as shares of its size from its bottom left: beyond this it is empty, and drawing it
  /// there would change no pixel. Unbounded on the sides that it reaches.
  Rect content = kEverywhere;
  /// Where every pixel of it is opaque, as shares of its size from its bottom left, far enough inside that sampling
  /// there reads no other pixel: drawn there in an opaque colour, it hides whatever lies behind. Empty for none.
  Rect opaque;
  /// For a picture that is mostly empty beside what shows, the rectangles that hold all that shows of it, one above
  /// another and not overlapping, in the same shares: drawn in these alone, it changes the same pixels. None where it
  /// would not save much.
  std::shared_ptr<const std::vector<Rect>> bands;
  /// Where every pixel of it is opaque, as `opaque` is, in bands of a few rows: a picture that is not a rectangle, as a
  /// hill is, hides more behind it than its largest opaque rectangle. None for a small one.
  std::shared_ptr<const std::vector<Rect>> opaqueBands;

  static constexpr float kFar = 1e9f;
  static constexpr Rect kEverywhere{{-kFar, -kFar}, {kFar, kFar}};
};

/// Keeps glyphs and pictures, at the sizes at which they are seen, in one shared texture, so that a scene takes few
/// draw calls. Large pictures have textures of their own, which go when they have not been used lately. A picture drawn
/// at a size is kept for the next scenes too, within a bound: what has gone longest unused goes first.
class Atlas {
 public:
  Atlas();

  /// Calls `draw`, which asks for slots, until they all fit together: between tries the shared texture is emptied,
  /// and grown if need be. The slots stay valid until the next call. `surfacePixels`: those over which pictures are
  /// drawn at their own scale, which for the window is its stage's, not the bands beyond it.
  void Gather(int surfacePixels, const std::function<void()>& draw);

  /// Nothing when there is nothing to draw.
  std::optional<Slot> PictureSlot(const Picture& picture, Vec2 pixelsSeen);
  std::optional<Slot> GlyphSlot(uint64_t key, const std::function<GlyphBitmap()>& makeBitmap);
  /// The texture of a `Picture::RenderTarget`.
  Texture& TargetOf(const Picture& picture);

  /// Makes room in the shared texture for the next scene's pictures.
  void MakeRoomForScene();
  /// Frees what has fallen out of use; for the end of a frame.
  void Tidy();

  /// The bytes of pixels that it holds, for measuring.
  struct Held {
    size_t shared = 0;  ///< the shared texture
    size_t own = 0;     ///< the textures of large pictures
    size_t kept = 0;    ///< small pictures' pixels kept outside the shared texture
  };
  Held held() const;

 private:
  /// One of the sizes at which a picture is kept.
  struct Version {
    uint64_t key;
    int across, down;  ///< the pixels merged into one along each axis: a squashed picture would sparkle without
    int side;          ///< the longer one, before merging
    bool operator<(const Version& other) const {
      return std::tie(key, across, down, side) < std::tie(other.key, other.across, other.down, other.side);
    }
  };
  struct Stored {
    std::optional<Slot> slot;
    std::unique_ptr<Texture> own;
    int64_t lastFrame = 0;
  };
  /// The pixels of a small picture, kept while the shared texture is emptied, so that it need not be drawn again.
  struct Drawn {
    PixelBlock image;
    int64_t lastFrame = 0;
  };
  struct Target {
    std::weak_ptr<Picture::Source> source;
    std::unique_ptr<Texture> texture;
  };

  /// One that is kept already, if it is near enough.
  Version VersionFor(const Picture::Source& source, Vec2 pixelsSeen) const;
  /// Calls `draw`. In a scene's first frame, which the child waits for, that is to learn which pictures it lacks: those
  /// are drawn side by side, and `draw` is called again. Later a few at a time are not worth the second pass.
  void DrawWithWhatItLacks(const std::function<void()>& draw);
  Stored StorePicture(const Picture::Source& source, const Version& version);
  PixelBlock Draw(const Picture::Source& source, const Version& version);
  /// Keeps the pixels of one that goes to the shared texture, and lets go of the longest unused beyond the bound.
  void Keep(const Version& version, const PixelBlock& image);
  bool IsShared(int width, int height) const;
  bool IsShared(Vec2 pixels) const;
  /// The pixels that a version of an SVG is drawn with, along each axis.
  static Vec2 PixelsAcross(const Picture::Source& source, const Version& version);
  /// A large picture's image is cropped in place where it is its only holder.
  Stored Store(PixelBlock image, Vec2 extent);
  void Empty();
  /// Lets go of large pictures unused since frame `since` (by default this one), the longest unused first, beyond what
  /// the bound leaves beside `comingBytes` more.
  void LetGoOfIdle(size_t comingBytes, std::optional<int64_t> since = std::nullopt);
  int sharedPixels() const { return shared_ ? shared_->pixelCount() : 0; }
  /// The width and height of a shared texture with room for that many pixels.
  std::pair<int, int> SharedSizeFor(int pixels) const;
  /// Makes the shared texture anew with room for that many pixels. False when it cannot be any larger than it is.
  bool Grow(int pixels);
  int LongestSideFor(const Picture::Source& source) const;

  int longestSide_;
  std::unique_ptr<Texture> shared_;
  Skyline room_;
  bool full_ = false;
  bool crowded_ = false;  ///< one frame needed most of it, so it grows when it next fills
  bool spills_ = false;   ///< what does not fit gets a texture of its own
  int surfacePixels_ = 0, largestSurfacePixels_ = 0;
  int64_t frame_ = 0;
  std::map<Version, Stored> pictures_;
  std::map<Version, Drawn> drawn_;
  /// While `collecting_`, the pictures that a frame lacks, then their pixels, until the frame has taken them.
  bool collecting_ = false;
  bool sceneStarting_ = true;
  std::map<Version, std::shared_ptr<Picture::Source>> lacking_;
  std::map<Version, PixelBlock> ready_;
  size_t drawnBytes_ = 0;
  std::unordered_map<uint64_t, Stored> glyphs_;
  std::map<uint64_t, Target> targets_;
};

}  // namespace vorby
