/*
 * Answers the game's requests to the machine. What it asks is noted in state kept for the run, and
 * is passed to the host only when the run uses devices; without them the notes stand in for the
 * machine.
 */
#include "engine/platform/device.h"

#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/platform/device_host.h"
#include "engine/runtime.h"

namespace vorby::device {
namespace {

/// What the game has asked of the device in this run.
struct Asked {
  std::string clipboard;
  std::string address;
  bool keyboardShown = false;
};

void SetKeyboardShown(bool shown) {
  RunWide<Asked>().keyboardShown = shown;
  if (CurrentRun().devices) host::SetKeyboardShown(shown);
}

}  // namespace

std::string Clipboard() { return CurrentRun().devices ? host::Clipboard() : RunWide<Asked>().clipboard; }

void SetClipboard(std::string_view text) {
  RunWide<Asked>().clipboard = text;
  if (CurrentRun().devices) host::SetClipboard(std::string(text));
}

bool HasScreenKeyboard() { return CurrentRun().devices && host::HasScreenKeyboard(); }

void ShowKeyboard() { SetKeyboardShown(true); }

void HideKeyboard() { SetKeyboardShown(false); }

// Tells what the game last asked for; a keyboard that the player closes still counts as shown.
bool KeyboardShown() { return RunWide<Asked>().keyboardShown; }

void OpenAddress(std::string_view address) {
  static const Pattern kOpenable("^(https?://|mailto:)", Pattern::IgnoreCase);
  if (!kOpenable.Matches(address)) {
    log::Warning("Refused to open '{}'", address);
    return;
  }
  RunWide<Asked>().address = address;
  if (CurrentRun().devices) host::OpenAddress(std::string(address));
}

std::string LastOpenedAddress() { return RunWide<Asked>().address; }

std::string Version() { return VORBY_VERSION; }

}  // namespace vorby::device
