/*
 * Turns the live renderers and cameras into finished frames, for the window, for a texture or just
 * for counting. Constructing a `Frame` makes the context's objects if needed, lists what is
 * visible and draws the cameras that have target pictures; `DrawStage` or `DrawCamera` then paints
 * the surface asked for. Painting gathers triangles in the shared batcher, and `DrawSurface`
 * decides whether they go to the driver. The public functions share one `Graphics`, which exists
 * from the first `Frame` until `ReleaseGraphics`.
 */
#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/picture_source.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

constexpr Colour kNothing{0, 0, 0, 0};

/// What lives in the OpenGL context.
struct Graphics {
  Batcher batcher;
  Atlas atlas;
  /// Kept for the next capture: the driver would not let go of it before then anyway.
  std::unique_ptr<Texture> captured;
};
/// Never freed at exit, when the context may be gone already.
Graphics* graphics = nullptr;
/// `TextureChanges()` when the window was last drawn.
uint64_t windowTextures = 0;
// These settings live outside `Graphics`, so they can be given before there is a context and are
// handed on again after a release.
DrawingSavings savings;
bool windowPictureKept = false, windowTopRowFirst = false;

const FrameHook kMakeRoom(Phase::SceneChange, [] {
  if (!graphics) return;
  graphics->atlas.MakeRoomForScene();
  graphics->batcher.LetGoOfLastScene();
});

// Rounds the edges, not the size, so that two areas sharing an edge at 10.4 both put it at 10,
// with neither gap nor overlap.
Rect WholePixels(Rect area) {
  return {{std::round(area.min.x), std::round(area.min.y)}, {std::round(area.max.x), std::round(area.max.y)}};
}

/// One frame's drawing: the live renderers, painted on to the window or into textures.
class Frame {
 public:
  enum class Work { Draw, OnlyPrepare };

  explicit Frame(Work work = Work::Draw) : work_(work) {
    GlWindow::EnsureContext();
    if (!graphics) {
      graphics = new Graphics;
      graphics->batcher.KeepWindowPicture(windowPictureKept);
      graphics->batcher.StoreWindowTopRowFirst(windowTopRowFirst);
    }
    graphics->batcher.SetSavings(savings);
    ForEachLive(Component::Kind::Renderer, [this](Component& component, const Appearance& appearance) {
      if (appearance.tint.a > 0) items_.push_back({static_cast<Renderer*>(&component), appearance});
    });
    // `items_` must be complete by now, as target cameras are painted at once, ahead of the stage
    // that may show their pictures. A camera whose picture has another format is passed over here
    // and drawn by `Capture` on request.
    for (const Ref<Camera>& camera : Cameras()) {
      if (!camera->target) {
        stageCameras_.push_back(camera);
      } else if (camera->target.source()->format == Picture::Source::Format::Target) {
        Texture& target = graphics->atlas.TargetOf(camera->target);
        DrawCamera(*camera, target);
        CountTextureChange(target.id());  // a picture that others may show
      }
    }
  }
  ~Frame() { graphics->atlas.Tidy(); }

  void DrawStage(unsigned framebuffer, int width, int height) {
    // The stage keeps its place and scale in the window; what lies beyond it is drawn too, out to the window's edges.
    View stage = View::OfStage(Letterbox(width, height));
    stage.area = {{}, {width, height}};
    const Rect shown = ShownArea(width, height);
    const Vec2 stagePixels = Letterbox(width, height).size();
    DrawSurface(framebuffer, width, height, static_cast<int>(stagePixels.x * stagePixels.y), kBlack, true, [&] {
      // The sky goes behind the cameras' views and the layers from `Hud` up go in front. Both
      // passes fill with `kClear`, so as not to cover what is there.
      PaintView(stage, kClear, 0, [](const Appearance& a) { return a.layer == Layer::Sky; });
      for (const Ref<Camera>& camera : stageCameras_) PaintViewport(*camera, stage, shown);
      PaintView(stage, kClear, 0, [](const Appearance& a) { return a.layer >= Layer::Hud; });
    });
  }

  void DrawCamera(const Camera& camera, Texture& texture) {
    const View view = View::Of(camera, {{}, {texture.width(), texture.height()}});
    DrawSurface(texture.framebuffer(), texture.width(), texture.height(), texture.pixelCount(), kNothing, false,
                [&] { PaintCamera(camera, view, texture.id()); });
  }

  FrameStats stats() const { return stats_; }

 private:
  // `depth` belongs to the view being painted: `PaintView` sets it anew, so one list serves
  // several cameras.
  struct Item {
    const Renderer* renderer;
    Appearance appearance;
    float depth = 0;
  };

  /// `likeTheWindow`: a picture of the stage, drawn with what moves where the window last showed it.
  void DrawSurface(unsigned framebuffer, int width, int height, int picturePixels, Colour background,
                   bool likeTheWindow, const std::function<void()>& paint) {
    // Clearing is part of the callback, so that should it run again, it starts without the
    // triangles of the run before.
    graphics->atlas.Gather(picturePixels, [&] {
      graphics->batcher.Clear(picturePixels);
      paint();
    });
    graphics->batcher.Count(stats_);
    if (work_ != Work::Draw) return;
    // Framebuffer 0 is the window. For others the function ends here, with `drawn` still true and
    // the pixel counts below still 0.
    if (framebuffer != 0) return graphics->batcher.Draw(framebuffer, width, height, background, likeTheWindow);
    // The window is drawn again only where its triangles changed, or show a texture that did.
    stats_.redrawnPixels = graphics->batcher.DrawWindow(
        width, height, background,
        [](unsigned texture, const Rect& uv) { return TextureChangedSince(texture, windowTextures, uv); });
    stats_.drawn = stats_.redrawnPixels > 0;
    stats_.layerPixels = graphics->batcher.layerPixelsDrawn();
    stats_.hiddenPixels = graphics->batcher.hiddenPixels();
    stats_.clearPixels = graphics->batcher.clearPixels();
    stats_.shiftedPixels = graphics->batcher.shiftedPixels();
    stats_.solidPixels = graphics->batcher.solidPixels();
    // Moved on only after drawing, because the callback above compares with the time before.
    windowTextures = TextureChanges();
  }

  void PaintViewport(const Camera& camera, const View& stage, Rect shown) {
    const auto inPixels = [&](Vec2 point) { return stage.projection.Point(point).xy(); };
    // The projection uses the exact viewport, while the area painted is rounded to whole pixels,
    // extended where the viewport reaches the edges and cut to the window. Rounding therefore does
    // not shift the picture, and a viewport out of sight is skipped.
    View view = View::Of(camera, {inPixels(camera.viewport.min), inPixels(camera.viewport.max)});
    const Rect reach = ReachingEdges(camera.viewport, shown);
    view.area = Intersection(WholePixels({inPixels(reach.min), inPixels(reach.max)}), stage.area);
    if (view.area.size().x > 0 && view.area.size().y > 0) PaintCamera(camera, view, 0);
  }

  void PaintCamera(const Camera& camera, const View& view, unsigned surface) {
    // `groups` has one bit for each group: 5, binary 101, shows groups 0 and 2.
    PaintView(view, camera.background, surface,
              [&](const Appearance& a) { return !IsFixedToStage(a.layer) && (camera.groups >> a.group & 1) != 0; });
  }

  void PaintView(const View& view, Colour background, unsigned surface,
                 const std::function<bool(const Appearance&)>& shows) {
    std::vector<Item*> shown;
    for (Item& item : items_) {
      if (!shows(item.appearance)) continue;
      item.depth = Dot(item.renderer->position(), view.forward);
      // A depth that is not a number would break the ordering that the sort relies on.
      if (std::isfinite(item.depth)) shown.push_back(&item);
    }
    // Stable, so that renderers with equal keys keep the order they were listed in.
    std::stable_sort(shown.begin(), shown.end(), [](const Item* a, const Item* b) {
      return FrontKey(a->appearance, a->depth) < FrontKey(b->appearance, b->depth);
    });

    Painter painter(graphics->batcher, graphics->atlas, view, surface);
    painter.FillView(background);
    for (const Item* item : shown) {
      // A renderer that throws is logged, and the rest of the view is still drawn.
      try {
        painter.Draw(*item->renderer, item->appearance);
      } catch (const std::exception& error) {
        log::Error("{}: drawing \"{}\": {}", CurrentScenePath(), item->renderer->path(), error.what());
      }
    }
  }

  Work work_;
  std::vector<Item> items_;
  std::vector<Ref<Camera>> stageCameras_;
  FrameStats stats_;
};

// Needs `graphics`, so callers construct their `Frame` first. The texture is reused while the size
// stays the same; the reference lasts until a capture of another size or `ReleaseCapture`.
Texture& CaptureTexture(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > LongestTextureSide()) {
    throw std::out_of_range(fmt::format("a picture cannot be {} by {} pixels", width, height));
  }
  std::unique_ptr<Texture>& texture = graphics->captured;
  if (!texture || texture->width() != width || texture->height() != height) {
    texture = std::make_unique<Texture>(width, height);
  }
  return *texture;
}

}  // namespace

Rect Letterbox(int width, int height) {
  // The smaller scale makes the whole stage fit. Were the stage 1600 by 900, a window of 1000 by
  // 1000 would scale it by 0.625 to 1000 by 563, with its corner at (0, 218).
  const Vec2 window{width, height}, scales = Over(window, kStage.size());
  const Vec2 size = WholePixels({{}, kStage.size() * std::min(scales.x, scales.y)}).max;
  const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
  return {corner, corner + size};
}

FrameStats RenderFrame(int width, int height) {
  Frame frame;
  frame.DrawStage(0, width, height);
  return frame.stats();
}

FrameStats PrepareFrame(int width, int height) {
  Frame frame(Frame::Work::OnlyPrepare);
  frame.DrawStage(0, width, height);
  return frame.stats();
}

Image CaptureFrame(int width, int height, FrameStats* stats) {
  Frame frame;
  Texture& texture = CaptureTexture(width, height);
  frame.DrawStage(texture.framebuffer(), width, height);
  if (stats) *stats = frame.stats();
  return texture.Read();
}

// Draws into the shared capture texture, not into the camera's own picture.
Image Camera::Capture(int width, int height) const {
  Frame frame;
  Texture& texture = CaptureTexture(width, height);
  frame.DrawCamera(*this, texture);
  return texture.Read();
}

Image Camera::Capture() const {
  // The picture is needed here just for its size.
  if (!target) throw std::logic_error(fmt::format("the camera \"{}\" has no picture to draw into", path()));
  const Vec2 size = target.source()->size;
  return Capture(static_cast<int>(size.x), static_cast<int>(size.y));
}

void SetDrawingSavings(DrawingSavings given) { savings = given; }

void RedrawWindow() {
  if (graphics) graphics->batcher.ForgetWindow();
}

void KeepWindowPicture(bool kept) {
  windowPictureKept = kept;
  if (graphics) graphics->batcher.KeepWindowPicture(kept);
}

void StoreWindowTopRowFirst(bool stored) {
  windowTopRowFirst = stored;
  if (graphics) graphics->batcher.StoreWindowTopRowFirst(stored);
}

std::vector<Rect> WindowChanges() { return graphics ? graphics->batcher.windowChanges() : std::vector<Rect>{}; }

Image ReadWindow() { return graphics ? graphics->batcher.ReadWindow() : Image{}; }

FrameStats RenderFrameAndWait(int width, int height, bool asTheWindow) {
  Frame frame;
  frame.DrawStage(asTheWindow ? 0 : CaptureTexture(width, height).framebuffer(), width, height);
  // Blocks until the driver is done, so that time measured around this call includes its work.
  glFinish();
  return frame.stats();
}

void ForgetStillLayers() {
  if (graphics) graphics->batcher.ForgetStillLayers();
}

void ReleaseCapture() {
  if (graphics) graphics->captured.reset();
}

PicturesHeld HeldForPictures() {
  if (!graphics) return {};
  const Atlas::Held held = graphics->atlas.held();
  return {held.shared, held.own, held.kept, graphics->batcher.heldBytes()};
}

// The pointer is cleared before the objects go, and a second call does nothing. The next `Frame`
// builds them afresh.
void ReleaseGraphics() { delete std::exchange(graphics, nullptr); }

}  // namespace vorby
