#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/device_host.h"

namespace vorby::device::host {

std::string Clipboard() {
  char* held = SDL_GetClipboardText();
  std::string text = held ? held : "";
  SDL_free(held);
  return text;
}

void SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool HasScreenKeyboard() { return SDL_HasScreenKeyboardSupport(); }

void SetKeyboardShown(bool shown) {
  // With a real keyboard text input stays on throughout, since games read what is typed too.
  if (!HasScreenKeyboard()) return;
  if (shown) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

// A desktop window has no notch; its edges are all in sight.
int SafeInset(const char*) { return 0; }

void OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log::Warning("Could not open {}: {}", address, SDL_GetError());
}

}  // namespace vorby::device::host
