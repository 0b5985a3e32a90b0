// Drawing whole frames: for the window's loop and the pilot.
#pragma once

#include "engine/render/picture.h"

namespace vorby {

struct FrameStats {
  int drawCalls = 0;
  int vertices = 0;
  /// False when the window would have been drawn as it is already, so it was not.
  bool drawn = true;
};

/// Draws the stage, letterboxed, into the current OpenGL context's window of that many pixels, unless the window
/// shows that already: a still screen costs no drawing.
FrameStats RenderFrame(int width, int height);
/// The next `RenderFrame` draws whatever it repeats, as when the window was covered and is shown again.
void RedrawWindow();
/// Draws a frame as the window would be drawn, whatever it repeats, off screen, and waits until the graphics driver
/// has finished: for measuring.
FrameStats RenderFrameAndWait(int width, int height);

/// Draws the same off screen and reads it back. With no context yet it makes one that needs no display.
Image CaptureFrame(int width, int height, FrameStats* stats = nullptr);

/// Does the game's own share of drawing a frame (text is set, pictures are rasterised, triangles are gathered) and
/// leaves out the graphics driver's: for measuring.
FrameStats PrepareFrame(int width, int height);

/// Frees all that drawing keeps in the OpenGL context: before that context goes, or when it has been lost.
void ReleaseGraphics();

/// The pixels that the stage takes in a window of that size.
Rect Letterbox(int width, int height);

}  // namespace vorby
