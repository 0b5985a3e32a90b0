// Opens an app's menu for a pupil of a chosen level.
#pragma once

#include <functional>
#include <string>

#include "pilot/pilot.h"
#include "service/records/app.h"

namespace vorby::menu {

inline constexpr char kMenu[] = "App/Menu";
inline constexpr char kGemGenerator[] = "Levels/Meso/GemGenerator/Stage1";

void OpenMenu(Pilot& pilot, int app, int abilityLevel, const std::function<void()>& choose = {});
/// Taps the app's tile on the hub's games page, and then its play button.
void EnterFromHub(Pilot& pilot, const ZavadApp& app);
/// From the app's menu and back to it, with every answer right.
void WinRatingGame(Pilot& pilot);
/// Taps, and waits for the transition or the pop-up that follows.
void Go(Pilot& pilot, std::string_view button);
bool IsOpen(std::string_view button);
/// Replaces the rows of a table of content/catalogues/menus/.
void UseCatalogue(const std::string& table, const std::string& rows);

}  // namespace vorby::menu
