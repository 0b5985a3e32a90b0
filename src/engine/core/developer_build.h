// Whether this is a developer's build, which may answer keys that try a game out. What children get never does.
#pragma once

namespace vorby {

#ifdef VORBY_DEVELOPER_KEYS
inline constexpr bool kDeveloperKeys = true;
#else
inline constexpr bool kDeveloperKeys = false;
#endif

}  // namespace vorby
