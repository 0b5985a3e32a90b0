// The page does the work: see src/web/site/build/device.js.
#include <emscripten/val.h>

#include "engine/platform/device_host.h"

namespace vorby::device::host {
namespace {

// Looked up anew on each call, so the page must have set the module's "device" before the first
// one.
emscripten::val Device() { return emscripten::val::module_property("device"); }

}  // namespace

std::string Clipboard() { return Device()["clipboard"].as<std::string>(); }

void SetClipboard(const std::string& text) { Device().call<void>("copy", text); }

bool HasScreenKeyboard() { return Device()["hasScreenKeyboard"].as<bool>(); }

void SetKeyboardShown(bool shown) { Device().call<void>("showKeyboard", shown); }

void OpenAddress(const std::string& address) { Device().call<void>("open", address); }

// Embind turns a std::string into a JavaScript string but does not accept a bare char pointer
// here.
int SafeInset(const char* side) { return Device().call<int>("safeInset", std::string(side)); }

}  // namespace vorby::device::host
