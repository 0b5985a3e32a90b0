/*
 * Builds a level counter and a word button from the kit's pieces.
 */
#include "story/heim/common/props.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby::heim {

Ref<Label> AddLevelCounter(Ref<Node> parent) {
  return kit::Counter(parent, {22, 16.75}, 6, "stock/crown", "", "Level");
}

Ref<GenericMenus> AddSayWordButton(Ref<Node> parent, Vec2 place) {
  const auto button = kit::Button(
      parent, place, "", {.size = {1.7, 1.7}, .colour = kit::kSpaceLight, .icon = "stock/ear", .name = "SayWord"});
  // Cleared before the button is handed over, so that what the caller attaches afterwards stays.
  button->clicked.clear();
  return button;
}

}  // namespace vorby::heim
