// One level inside a host page, with no sign-in and no menus around it.
#pragma once

#include "framework/page/network_manager.h"

namespace vorby {

/// Opens the level for the rest of the run, with a `NetworkManager` on its camera. Every way out of it leads back to
/// its start page.
void EmbedLevel(std::string_view scene, HostPage page);

}  // namespace vorby
