/*
 * Makes two arrow buttons that report a step of -1 or 1, and hides one that has nowhere to lead;
 * the current page is the caller's to keep.
 */
#include "framework/kit/page_arrows.h"

#include "framework/kit/buttons.h"

namespace vorby::kit {

void PageArrows::ShowFor(int page, int pageCount) const {
  previous->SetActive(page > 0);
  next->SetActive(page + 1 < pageCount);
}

PageArrows AddPageArrows(Ref<Node> parent, Vec2 centre, float reach, const std::function<void(int pages)>& turn,
                         float size) {
  const auto arrow = [&](const char* name, const char* side, int pages) {
    const Ref<GenericMenus> button = IconButton(parent, centre + Vec2{reach * pages, 0}, name, side, kAttention, size);
    button->hotkey = side;
    // Keeps its own copy of turn, as the caller's may be gone by the time of a tap.
    return button->OnTap([turn, pages] { turn(pages); });
  };
  return {arrow("Previous", "left", -1), arrow("Next", "right", 1)};
}

}  // namespace vorby::kit
