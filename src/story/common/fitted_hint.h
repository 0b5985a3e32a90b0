// A first-steps hint for a crowded stage.
#pragma once

#include "framework/kit/panels.h"
#include "framework/widgets/tooltips.h"

namespace vorby::story {

/// Like `kit::Hint`, with its words wrapped to keep it inside `area`.
inline Ref<Object> FittedHint(Ref<Node> parent, Rect area, std::string text) {
  constexpr Vec2 kRoomForIcons{3.7, 0.7};
  const Ref<Object> box = ToolTip(
      parent,
      {.text = std::move(text), .pos = area.centre(), .maxBoxSize = area.size() - kRoomForIcons, .useTTS = true});
  box->Add<kit::PopsUp>();
  return box;
}

/// For a game whose pieces can be anywhere on the stage: it lies over the counters, and leaves the bar's buttons free.
inline Ref<Object> TopBarHint(Ref<Node> parent, std::string text) {
  constexpr int kAboveTheTopBar = 10;
  const Ref<Object> box = FittedHint(parent, {{0.3, 15.6}, {25.6, 17.9}}, std::move(text));
  box->SetOrder(kAboveTheTopBar);
  return box;
}

}  // namespace vorby::story
