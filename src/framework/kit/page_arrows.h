// The two arrows that turn pages. The left and right keys press them too.
#pragma once

#include <functional>

#include "framework/widgets/generic_menus.h"

namespace vorby::kit {

struct PageArrows {
  Ref<GenericMenus> previous, next;
  /// Shows only those that lead to a page. Pages count from 0.
  void ShowFor(int page, int pageCount) const;
};

/// Buttons named "Previous" and "Next", `reach` units to either side of `centre`. They call `turn` with -1 or 1.
PageArrows AddPageArrows(Ref<Node> parent, Vec2 centre, float reach, const std::function<void(int pages)>& turn,
                         float size = 1.7f);

}  // namespace vorby::kit
