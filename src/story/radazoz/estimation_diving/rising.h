// What rises through the sea of a dive, and the box of advice along its foot.
#pragma once

#include "engine/render/sprite.h"
#include "framework/minigame/tutorial.h"

namespace vorby::radazoz::estimation_diving {

/// Whether something rising over `riser`, on the stage, has come up to the box of advice that `tutorial` shows. The
/// bubbles and the sea's creatures come up from below the foot of the sea, where the box lies, so it gives way to
/// the first of them rather than lie over what the child steers for or away from.
inline bool RisesIntoTheHint(Ref<GennericTutorial> tutorial, Rect riser) {
  constexpr float kGiveWay = 0.4f;
  if (!tutorial) return false;
  for (const Ref<Panel>& box : tutorial->object()->GetAllInChildren<Panel>()) {
    if (!box->live() || box->name() != "TextBox") continue;
    const Rect hint = Rect::Around(box->position().xy(), box->size);
    if (riser.max.x > hint.min.x && riser.min.x < hint.max.x && riser.max.y > hint.min.y - kGiveWay &&
        riser.min.y < hint.max.y)
      return true;
  }
  return false;
}

/// Takes away the box of advice that `tutorial` shows, leaving its pointing hands to show what to do.
inline void GiveWay(Ref<GennericTutorial> tutorial) {
  if (!tutorial) return;
  for (const Ref<Panel>& box : tutorial->object()->GetAllInChildren<Panel>()) {
    if (box->live() && box->name() == "TextBox") box->object()->SetActive(false);
  }
}

}  // namespace vorby::radazoz::estimation_diving
