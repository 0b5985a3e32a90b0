// What device.h needs of the desktop or the browser. Called only in a run that uses the machine's devices.
#pragma once

#include <string>

namespace vorby::device::host {

std::string Clipboard();
void SetClipboard(const std::string& text);
bool HasScreenKeyboard();
void SetKeyboardShown(bool shown);
void OpenAddress(const std::string& address);
/// In pixels of the window's drawing: what a notch or rounded corners cover.
int SafeInset(const char* side);

}  // namespace vorby::device::host
