// Drawing whole frames: for the window's loop and the pilot.
#pragma once

#include "engine/render/picture.h"

namespace vorby {

struct FrameStats {
  int drawCalls = 0;
  int vertices = 0;
  /// False when the window would have been drawn as it is already, so nothing was.
  bool drawn = true;
  /// Of the window, those drawn anew.
  int redrawnPixels = 0;
  /// Of the pictures that keep what stays still, those drawn anew.
  int layerPixels = 0;
  /// Of the pieces drawn anew in the window, the pixels left out where something opaque in front hides them.
  int hiddenPixels = 0;
  /// Of the pictures drawn anew in the window, the pixels left out beside the bands where they show.
  int clearPixels = 0;
  /// Of the still layers copied in, the pixels of those whose pieces moved since their pictures were drawn.
  int shiftedPixels = 0;
  /// Of the still layers copied in, the pixels copied as they are where their pictures are opaque.
  int solidPixels = 0;
};

/// What drawing the window saves. Each draws the same pixels as doing without it, which tests show by turning it off.
struct DrawingSavings {
  bool leaveOutHidden = true;  ///< what opaque pieces in front of it hide is not drawn
  bool shapesProgram = true;   ///< boxes and glyphs take a program without the greying, masks and dissolving
  bool flatMiddles = true;     ///< inside its border and rounded corners, a box is drawn by the flat colours' program
  /// what opaque pieces in front hide together, block by block, is not drawn either, though none of them hides it alone
  bool coverageGrid = true;
  bool pictureBands = true;  ///< a picture that is mostly clear is drawn only in the bands of rows where it shows
  /// a still layer whose pieces move as one keeps its picture, copied in shifted, and only what comes into view is
  /// drawn anew
  bool movingLayers = true;
  /// where a still layer's picture is opaque, it is copied in as whole pixels instead of being drawn over what lies
  /// under it
  bool solidCopies = true;
};
void SetDrawingSavings(DrawingSavings savings);

/// Draws the stage, letterboxed, into the current OpenGL context's window of that many pixels: anew only where it
/// differs from what the window shows, so that a still screen costs no drawing, and one where little moves little.
FrameStats RenderFrame(int width, int height);
/// The next `RenderFrame` draws the whole window, as when it was covered and is shown again.
void RedrawWindow();
/// Tells `RenderFrame` that the window's own picture keeps what was drawn into it, as where the window is shown by
/// copying the parts of it that changed, not swapped.
void KeepWindowPicture(bool kept);
/// Tells `RenderFrame` that the window's own picture is stored top row first and blue first, as the software
/// renderer stores it, so that what is drawn for it is stored so too, where the device can, and copied in as memory.
void StoreWindowTopRowFirst(bool stored);
/// Where the last `RenderFrame` changed the window's picture, in pixels from its bottom left: all of it unless it is
/// kept.
std::vector<Rect> WindowChanges();
/// What `RenderFrame` has drawn, read back: for tests.
Image ReadWindow();
/// For measuring, waits until the graphics driver has finished drawing a frame: the whole of it, off screen, or with
/// `asTheWindow` only what changed since the last, as `RenderFrame` does.
FrameStats RenderFrameAndWait(int width, int height, bool asTheWindow = false);

/// Frees the pictures that keep what stays still in the window: before another scene replaces this one, so that the
/// two scenes' pictures are never held at once.
void ForgetStillLayers();

/// Frees the picture of the window's size that whole frames are drawn into off screen, which play never holds: for
/// measuring the memory that play takes.
void ReleaseCapture();

/// Draws the same off screen and reads it back. With no context yet it makes one that needs no display.
Image CaptureFrame(int width, int height, FrameStats* stats = nullptr);

/// Does the game's own share of drawing a frame (text is set, pictures are rasterised, triangles are gathered) and
/// leaves out the graphics driver's: for measuring.
FrameStats PrepareFrame(int width, int height);

/// The bytes of pixels that drawing keeps for pictures: for measuring.
struct PicturesHeld {
  size_t shared = 0;  ///< the texture that small pictures and glyphs share
  size_t own = 0;     ///< the textures of large pictures
  size_t kept = 0;    ///< small pictures' pixels, kept to fill the shared texture again
  size_t window = 0;  ///< what the window shows, and the parts of it that stay still, kept to be copied in
};
PicturesHeld HeldForPictures();

/// Frees all that drawing keeps in the OpenGL context: before that context goes, or when it has been lost.
void ReleaseGraphics();

/// The pixels that the stage takes in a window of that size.
Rect Letterbox(int width, int height);

}  // namespace vorby
