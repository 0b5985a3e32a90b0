#pragma once

#include <cstdint>

struct SDL_Window;

namespace vorby {

/// A window whose OpenGL ES 3 context is the current one. Making it throws when the machine has no such thing.
class GlWindow {
 public:
  /// `flags` are SDL's window flags.
  GlWindow(const char* title, int width, int height, uint32_t flags);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  /// Unless there is a current context, makes one that needs no display and lasts as long as the program.
  static void EnsureContext();

  SDL_Window* handle() const { return window_; }

 private:
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace vorby
