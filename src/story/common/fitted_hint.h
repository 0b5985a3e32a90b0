// A first-steps hint for a crowded stage.
#pragma once

#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/tooltips.h"

namespace vorby::story {

/// Like `kit::Hint`, with its words wrapped to fit `area` where it starts; a narrow strip can ask for smaller words,
/// and a narrow column for more lines.
inline Ref<Object> FittedHint(Ref<Node> parent, Rect area, std::string text, float mostFontSize = 7,
                              int mostLines = 2) {
  constexpr Vec2 kRoomForIcons{3.7, 0.7};
  const Ref<Object> box = ToolTip(parent, {.text = std::move(text),
                                           .pos = area.centre(),
                                           .maxFontSize = mostFontSize,
                                           .maxBoxSize = area.size() - kRoomForIcons,
                                           .useTTS = true,
                                           .mostLines = mostLines});
  box->Add<kit::PopsUp>();
  box->Add<KeepsClear>();
  return box;
}

}  // namespace vorby::story
