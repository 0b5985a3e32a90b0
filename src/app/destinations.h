// The scenes and objects of later layers that the start-up screens lead to.
#pragma once

namespace vorby::app {

inline constexpr char kHub[] = "App/Hub";
inline constexpr char kAppMenu[] = "App/Menu";
inline constexpr char kHomeMenu[] = "HomeApp/Levels/HomeMenu";
inline constexpr char kHomeAdventureMenu[] = "HomeApp/Levels/HomeAdventureMenu";

/// The object that marks the home edition. The Loading scene sends it "StageLoaded" (std::string) for each scene.
inline constexpr char kHomeSettings[] = "HomeAppSettings";

}  // namespace vorby::app
