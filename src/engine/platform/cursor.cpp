/*
 * Shows an image as the mouse pointer by wrapping its pixels in a temporary SDL surface and making
 * a cursor from it, which replaces and frees the one before.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

#include "engine/runtime.h"

namespace vorby::device {
namespace {

constexpr int kBytesPerPixel = 4;

/// Null gives the usual one.
void Use(SDL_Cursor* cursor) {
  SDL_Cursor* const previous = SDL_GetCursor();
  // Switch before freeing: SDL falls back to its default cursor when the current one is freed.
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
  SDL_FreeCursor(previous);  // It leaves the usual one alone.
}

}  // namespace

void SetCursor(const Image& image, int hotSpotX, int hotSpotY) {
  if (!CurrentRun().devices) return;
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height,
                                         kBytesPerPixel * 8, image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  Use(SDL_CreateColorCursor(surface, hotSpotX, hotSpotY));
  SDL_FreeSurface(surface);
}

void UseUsualCursor() {
  if (CurrentRun().devices) Use(nullptr);
}

}  // namespace vorby::device
