#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "pilot/pilot.h"

namespace vorby::command {

/// Loads the scene, starts its game and watches it for ten seconds. Times are the game's own processor time, without
/// the graphics driver's. The load includes the first frame, with no picture or glyph yet rasterised. The window is
/// of the options' size. `frame_ms` is what a frame in play costs: its logic and drawing the window as it is drawn.
/// Dragged, a finger presses on the left of the window and drags up and down without pause, as a child scrolls a list
/// there, a few pixels every frame; the scene is named with " dragged" after it.
Json Measure(const std::string& scene, const PilotOptions& options = {}, bool dragged = false);

/// Opens the scenes in turn, round and round, in one run of the game with a window of the options' size; each is
/// started and drawn. After each it reports the memory held. The first round fills what is kept for the whole run, so
/// it is later rounds that must be alike.
void MeasureChanges(const std::vector<std::string>& scenes, int changes, const PilotOptions& options,
                    const std::function<void(const Json&)>& report);

}  // namespace vorby::command
