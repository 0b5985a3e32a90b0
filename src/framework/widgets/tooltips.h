// Floating boxes of text: tutorial steps, warnings, and the reason why a button is grey.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorby {

class Panel;

struct TextBoxInfo {
  /// Each kind has its own edge colour and icon.
  enum class Presets { ToolTip = 1, Error, Tutorial, Question };

  std::string text;
  Vec3 pos;  ///< of its middle, local to the parent
  Presets presetColours = Presets::Tutorial;
  float maxFontSize = 7;
  Vec2 maxBoxSize{12, 5};
  bool useTTS = false;  ///< whether it has a listen button
  bool keepOnStage = true;
  /// With a number, the box grows wider, and then the words smaller, until they take no more lines than that.
  int mostLines = 0;
};

/// A box just big enough for its text.
Ref<Object> ToolTip(Ref<Node> parent, const TextBoxInfo& info);

/// Lays the words of a box that `ToolTip` made out anew in a column `width` wide, the box's edges, icon and buttons
/// coming in or going out with them. Words that would take more than `mostLines` lines or be cut off are left as
/// they were, and it says false.
bool RewrapToolTip(Ref<Panel> box, float width, int mostLines);
/// Writes the words of a box that `ToolTip` made at `fontSize`, the box's edges, icon and buttons coming in or going
/// out with them.
void ResizeToolTipWords(Ref<Panel> box, float fontSize);
/// The smallest words that a child reads in a box of advice.
inline constexpr float kLeastReadableTip = 5.5f;

/// The name of the tooltip that `SpawnToolTip` shows.
inline constexpr char kTapToolTipName[] = "TapToolTip";

/// Shows a tooltip by the pointer, in place of the last, until the first tap after its first second.
void SpawnToolTip(std::string text, TextBoxInfo::Presets preset = TextBoxInfo::Presets::ToolTip);
void RemoveToolTip();

}  // namespace vorby
