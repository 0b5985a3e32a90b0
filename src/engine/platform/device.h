// Small services of the machine that the game runs on. A run without devices only pretends, so tests can look.
#pragma once

#include <string>
#include <string_view>

namespace vorby::device {

std::string Clipboard();
void SetClipboard(std::string_view text);

/// Whether it has an on-screen keyboard of its own.
bool HasScreenKeyboard();
/// Brings up the on-screen keyboard where there is one. What is typed on it arrives as any other typing does.
void ShowKeyboard();
void HideKeyboard();
/// Whether it has been asked for.
bool KeyboardShown();

/// Opens an http, https or mailto address in the user's own program for it. Any other address is refused.
void OpenAddress(std::string_view address);
/// The last address opened in this run.
std::string LastOpenedAddress();

/// The game's version, such as "1.0.0".
std::string Version();

}  // namespace vorby::device
