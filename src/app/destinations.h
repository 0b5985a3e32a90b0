// The scenes of later layers that the start-up screens lead to.
#pragma once

namespace vorby::app {

inline constexpr char kHub[] = "App/Hub";
inline constexpr char kAppMenu[] = "App/Menu";

}  // namespace vorby::app
