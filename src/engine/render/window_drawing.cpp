// The drawing of the window: `DrawWindow` walks a frame through the other parts (matching, damage, still layers, what
// is hidden), then draws the damaged parts of the frame's own picture, the canvas, copying in the still layers'
// pictures where their runs lie and drawing the other pieces, and copies what changed of the canvas into the window.
// It runs last in a frame, after the painter has gathered every piece.
#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/batcher.h"
#include "engine/render/compositing.h"

namespace vorby {
using namespace compositing;
namespace {

/// The software renderer keeps what each draw sorts into its tiles until the frame is flushed, and the window is drawn
/// in many parts, a few draws each, several of them over the same tiles: flushed this often, it holds a few megabytes
/// less at its peak, and a frame of a wide phone's scrolling scenery costs a tenth less than flushed every 64 draws.
constexpr int kDrawsPerFlush = 8;
/// A box's middle is drawn by the flat colours' program where it takes at least this many pixels: below that, another
/// draw call costs more than it saves.
constexpr float kLeastFlatMiddle = 48 * 48;
/// A frame that follows one that changed nothing, and changes less than this share of the window, starts no still
/// layer: a clock that ticks once a second on a screen left alone draws its digits, not a picture of the window that
/// its next tick would hardly use.
constexpr float kMostSeldomChange = 0.1f;

}  // namespace

int Batcher::DrawWindow(int width, int height, Colour background, const TextureChanged& textureChanged) {
  const Rect whole{{}, {static_cast<float>(width), static_cast<float>(height)}};
  ++frame_;
  layerPixelsDrawn_ = 0;
  if (windowKnown_ && window_.width == width && window_.height == height) SnapMoves(false);
  MeasurePieces();
  if (const std::optional<Colour> sky = TakeSky(whole)) background = *sky;
  const bool everything = !windowKnown_ || window_.width != width || window_.height != height ||
                          !(window_.background == background) || !canvas_;
  const std::vector<bool> unmatched = MatchPieces(textureChanged);
  if (everything) {
    for (StillLayer& layer : layers_) layer.drawn = false;
  }
  std::vector<Rect> areas = everything ? std::vector<Rect>{whole} : Damage(width, height, unmatched);
  windowChanges_.clear();
  if (areas.empty()) {
    // Nothing is drawn, and the window's last frame stays what this one is compared with; it is this one's twin.
    return 0;
  }
  if (!canvas_ || canvas_->width() != width || canvas_->height() != height) {
    canvas_ = WindowPicture(width, height);
    areas = {whole};
  }
  window_.width = width;
  window_.height = height;
  flippedHeight_ = topRowFirst_ ? height : 0;
  float changed = 0;
  for (const Rect& area : areas) changed += AreaOf(area);
  const bool seldom = frame_ - lastChangedFrame_ > 1 && changed < kMostSeldomChange * AreaOf(whole);
  lastChangedFrame_ = frame_;
  KeepStillLayers(whole, seldom);
  FindShown(whole);
  hiddenPixels_ = clearPixels_ = shiftedPixels_ = solidPixels_ = 0;
  UploadTriangles();
  UseSurface(width, height);
  glEnable(GL_SCISSOR_TEST);

  DrawStillLayers(width, height, background);
  ClearDamage(areas, width, height, background);
  CopyLayersOverBackground(areas);
  DrawPieces(areas);
  CopyIntoWindow(areas, width, height);
  KeepAsLastFrame(background);
  float pixels = 0;
  for (const Rect& area : areas) pixels += area.size().x * area.size().y;
  return static_cast<int>(pixels);
}

void Batcher::ClearDamage(const std::vector<Rect>& areas, int width, int height, Colour background) {
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
  glViewport(0, 0, width, height);
  glClearColor(background.r, background.g, background.b, background.a);
  for (const Rect& area : areas) {
    // Where opaque pieces cover every pixel, what they draw is all that shows.
    if (coverageFound_ && Empty(coverage_.Trim(area))) continue;
    Scissor(area);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

void Batcher::CopyIntoWindow(const std::vector<Rect>& areas, int width, int height) {
  // The window gets the whole of it, unless its picture keeps what it was given last: what it showed before a swap is
  // not kept. A canvas stored top row first is turned the right way up, as the window's picture is stored.
  const Rect whole{{}, {static_cast<float>(width), static_cast<float>(height)}};
  flippedHeight_ = 0;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (windowPictureKept_) {
    for (const Rect& area : areas) windowChanges_.push_back(Intersection(Outwards(area), whole));
  } else {
    windowChanges_.push_back(whole);
  }
  for (const Rect& area : windowChanges_) {
    const auto x0 = static_cast<int>(area.min.x), y0 = static_cast<int>(area.min.y);
    const auto x1 = static_cast<int>(area.max.x), y1 = static_cast<int>(area.max.y);
    const int from0 = topRowFirst_ ? height - y0 : y0, from1 = topRowFirst_ ? height - y1 : y1;
    glBlitFramebuffer(x0, from0, x1, from1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glEnable(GL_SCISSOR_TEST);
}

void Batcher::KeepAsLastFrame(Colour background) {
  // Kept by swapping: what is gathered next starts from emptied lists anyway.
  window_.vertices.swap(vertices_);
  window_.indices.swap(indices_);
  window_.pieces.swap(pieces_);
  window_.background = background;
  windowKnown_ = true;
  if (std::exchange(lastSceneHeld_, false)) {
    LetGo(vertices_);
    LetGo(indices_);
    LetGo(pieces_);
  }
}

void Batcher::CopyLayersOverBackground(const std::vector<Rect>& areas) {
  // The pixels that drawing a rectangle over these would touch, and those that a scissor round it would keep.
  const auto touched = [](const Rect& part) {
    return Rect{{std::ceil(part.min.x - 0.5f), std::ceil(part.min.y - 0.5f)},
                {std::ceil(part.max.x - 0.5f), std::ceil(part.max.y - 0.5f)}};
  };
  // A scissored copy would be drawn, not copied.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, canvas_->framebuffer());
  for (const StillLayer& layer : layers_) {
    if (!layer.overBackground) continue;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.picture->framebuffer());
    for (const Rect& area : areas) {
      const Rect shows = Intersection(layer.shown, area);
      if (Empty(shows)) continue;
      const Rect kept = Scissored(shows);
      for (const Rect& part : layer.copies) {
        const Rect pixels = Intersection(touched(part), kept);
        if (Empty(pixels)) continue;
        const auto x0 = static_cast<int>(pixels.min.x), y0 = static_cast<int>(pixels.min.y);
        const auto x1 = static_cast<int>(pixels.max.x), y1 = static_cast<int>(pixels.max.y);
        const auto dx = static_cast<int>(layer.offset.x), dy = static_cast<int>(layer.offset.y);
        Blit(x0, y0, x1, y1, dx, dy);
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
  glEnable(GL_SCISSOR_TEST);
}

void Batcher::CopySolid(const StillLayer& layer, const Rect& kept) {
  bool copying = false;
  for (const Rect& solid : layer.solid) {
    const Rect pixels = Intersection(solid, kept);
    if (Empty(pixels)) continue;
    if (!copying) {
      // A scissored copy would be drawn, not copied.
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.picture->framebuffer());
      copying = true;
    }
    solidPixels_ += static_cast<int>(AreaOf(pixels));
    Blit(static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y), static_cast<int>(pixels.max.x),
         static_cast<int>(pixels.max.y), static_cast<int>(layer.offset.x), static_cast<int>(layer.offset.y));
  }
  if (!copying) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->framebuffer());
  glEnable(GL_SCISSOR_TEST);
}

void Batcher::DrawPieces(const std::vector<Rect>& areas) {
  for (const Rect& area : areas) DrawRange(0, pieces_.size(), area, true);
}

void Batcher::DrawPart(const Piece& piece, const Rect& area, const Rect& shows) {
  Apply(piece.needs);
  Scissor(Intersection(Intersection(piece.needs.scissor, area), shows));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(piece.firstIndex * sizeof(uint32_t)));
  if (++drawsSinceFlush_ >= kDrawsPerFlush) {
    glFlush();
    drawsSinceFlush_ = 0;
  }
}

void Batcher::CountHidden(const Rect& pixels, const Rect& shows, const Rect& area) {
  hiddenPixels_ += static_cast<int>(AreaOf(Intersection(pixels, area)) - AreaOf(Intersection(shows, area)));
}

void Batcher::DrawRange(size_t from, size_t to, const Rect& area, bool layers, bool holes) {
  // Neighbours that can be drawn together are, within the box round what they show.
  std::optional<Piece> run;
  Rect runShows;
  const auto drawRun = [&] {
    if (run) DrawPart(*run, area, runShows);
    run.reset();
  };
  for (size_t i = from; i < to; ++i) {
    if (layers && layerAt_[i] >= 0) {
      drawRun();
      const StillLayer& layer = layers_[layerAt_[i]];
      DrawLayer(layer, area);
      i = layer.to - 1;
      continue;
    }
    const Piece& piece = pieces_[i];
    if (piece.indexCount == 0 || (!holes && inHole_[i])) continue;
    CountHidden(pixels_[i], shown_[i], area);
    const Rect shows = Intersection(shown_[i], area);
    if (Empty(shows)) continue;
    if (const Rect middle = Intersection(piece.middle, shows);
        AreaOf(middle) >= kLeastFlatMiddle || piece.bandCount > 0) {
      drawRun();
      DrawInParts(piece, area, shows, middle);
      continue;
    }
    if (run && run->firstIndex + run->indexCount == piece.firstIndex && CanShare(run->needs, piece.needs)) {
      run->indexCount += piece.indexCount;
      if (piece.needs.texture != 0) run->needs.texture = piece.needs.texture;
      if (piece.needs.maskTexture != 0) run->needs.maskTexture = piece.needs.maskTexture;
      runShows = Union(runShows, shown_[i]);
      continue;
    }
    drawRun();
    run = piece;
    runShows = shown_[i];
  }
  drawRun();
}

void Batcher::DrawInParts(const Piece& piece, const Rect& area, const Rect& shows, const Rect& middle) {
  // A large box is drawn by the flat colours' program inside its border, where it is only its colour, and by the
  // shapes' program around that.
  if (AreaOf(middle) >= kLeastFlatMiddle) {
    std::vector<Rect> around;
    AddOutside(around, shows, middle);
    for (const Rect& part : around) DrawPart(piece, area, part);
    Piece flat = piece;
    flat.needs.shading = Shading::PlainFlat;
    DrawPart(flat, area, middle);
    return;
  }
  // A picture that shows only in bands is drawn in each of them.
  clearPixels_ += static_cast<int>(AreaOf(shows));
  for (uint32_t band = piece.firstBand; band < piece.firstBand + piece.bandCount; ++band) {
    const Rect part = Intersection(shows, bands_[band]);
    if (Empty(part)) continue;
    DrawPart(piece, area, part);
    clearPixels_ -= static_cast<int>(AreaOf(part));
  }
}

void Batcher::DrawLayer(const StillLayer& layer, const Rect& area) {
  CountHidden(layer.area, layer.shown, area);
  if (const Rect shows = Intersection(layer.shown, area); !Empty(shows)) {
    if (!(layer.offset == Vec2{})) shiftedPixels_ += static_cast<int>(AreaOf(shows));
    if (!layer.overBackground) {
      CopySolid(layer, Scissored(shows));
      DrawPart({0, 0, layer.firstIndex, layer.indexCount, {layer.picture->id(), 0, area, Shading::Copy}}, area,
               layer.shown);
    }
  }
  // What the picture lacks is drawn from the run's pieces, holes and all; a patch reaches as far as its hole does.
  for (const Rect& fresh : layer.fresh) {
    if (const Rect part = Intersection(Intersection(fresh, layer.shown), area); !Empty(part)) {
      DrawRange(layer.from, layer.to, part, false);
    }
  }
  for (const Rect& patch : layer.patches) {
    if (const Rect part = Intersection(patch, area); !Empty(part)) DrawRange(layer.from, layer.to, part, false);
  }
  // The other holes are drawn over the copy.
  for (const size_t hole : layer.holes) {
    const Rect over = Intersection(Outwards(pixels_[hole]), area);
    if (layer.fresh.empty() && layer.patches.empty()) {
      DrawRange(hole, hole + 1, over, false);
      continue;
    }
    std::vector<Rect> drawn = layer.fresh;
    drawn.insert(drawn.end(), layer.patches.begin(), layer.patches.end());
    for (const Rect& part : Without(over, drawn)) DrawRange(hole, hole + 1, part, false);
  }
}

}  // namespace vorby
