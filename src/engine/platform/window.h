#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/gl_window.h"
#include "engine/runtime.h"

namespace vorby {

/// The window in which a child plays: it shows a run, letterboxed, and reports the mouse, fingers and keys to it.
/// Making one throws when the machine has no display or no OpenGL ES 3.
class Window {
 public:
  Window();
  ~Window();

  /// What a call of `Frame` did to the window.
  enum class Shown {
    NothingDue,  ///< no logic frame was due yet, or the window cannot be seen
    Unchanged,   ///< the frames that were due left the window as it was, or it stands still, so it was not drawn
    Drawn,
  };

  /// Reports what has happened, plays the logic frames that are due and draws. It never sleeps, so that a browser can
  /// call it for each frame of its display, or from a timer while the screen stands still.
  Shown Frame(Runtime& runtime);
  /// Calls `Frame` until the run has finished.
  void Run(Runtime& runtime);

 private:
  int TakeDueFrames();
  /// Where the window can be shown so, shows only what changed in each frame.
  void CopyChangedPartsOnly(std::string_view driver);
  /// Shows what the last frame drew.
  void Present();
  /// Whole milliseconds until the next logic frame is due, at least one.
  uint32_t MillisecondsToNextFrame() const;

  GlWindow window_;
  /// Copies a part of the window's picture on to the screen, where that is how it is shown anyway; else it is swapped.
  void (*copyPart_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  uint64_t lastTick_ = 0;
  double owedFrames_ = 0;
  /// The drawing size when the safe insets were last asked for.
  int shownWidth_ = 0, shownHeight_ = 0;
  /// Frames still to be drawn whole and swapped after the window took a new size: its picture takes that size only
  /// at a swap, and a part copied from a picture of the old size would lie outside it.
  int framesToSwap_ = 0;
};

}  // namespace vorby
