#pragma once

#include "hub/menu/main_menus.h"

namespace vorby::menu {

/// Fills the menu's first page: the pupil's rating, and a tile for each page and game that the app has.
void BuildHomePage(Ref<Node> page, Ref<ZavadMainMenus> menu);

}  // namespace vorby::menu
