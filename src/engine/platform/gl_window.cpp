#include "engine/platform/gl_window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

namespace vorby {
namespace {

/// Pictures of all sizes come and go. Left to itself the C library would keep their memory, in ever more pieces.
/// It does keep a little, because rasterising a picture in fresh pages takes twice as long.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 512 * 1024, kSpareBytes = 4 * kLargeBlockBytes;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

/// The software renderer's threads, beside the game's own, unless its own setting says otherwise. Left to itself it
/// starts one for every core, and a frame then costs a fifth more processor time than with two, which already draw it
/// in time.
constexpr const char* kRasteriserThreads = "2";

}  // namespace

GlWindow::GlWindow(const char* title, int width, int height, uint32_t flags) {
  ReturnLargeBlocksWhenFreed();
  SDL_setenv("LP_NUM_THREADS", kRasteriserThreads, /*overwrite=*/0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string cause = SDL_GetError();
    Close();
    throw std::runtime_error(cause);
  }
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::EnsureContext() {
  if (SDL_GL_GetCurrentContext()) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing reads this window's events, so a signal must end the program as it usually does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Many such programs run at once, and the software renderer would start a thread for every core in each.
  SDL_setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
  [[maybe_unused]] static const GlWindow* const kUnseen = new GlWindow("", 1, 1, SDL_WINDOW_HIDDEN);
}

}  // namespace vorby
