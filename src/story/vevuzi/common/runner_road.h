// The road of Vevuzi's runners, whose runner stays on the left while the cave or the volcano slides past:
//
//     RunnerRoad road{.length = 18, .height = 9};
//     Ref<Object> plain = road.Segment("Cave");
//     ...
//     Ref<RandomRoadGenerator> generator = road.Lay(scene, {withIce, withIceAbove}, plain);
#pragma once

#include <string>
#include <vector>

#include "story/common/road.h"

namespace vorby::vevuzi {

/// A trigger that only things moving into it meet; a finger passes through it.
void Sensor(Ref<Node> node, Vec2 size, Vec2 centre = {});

struct RunnerRoad {
  float length = 18;  ///< of a segment, in units
  float height = 9;   ///< at which the markers meet
  /// Where the newest segment begins; the road reaches beyond the widest screen from there.
  float endMarker = 38;
  float grinderX = -24;

  /// An empty segment template with its `Road`, its end and its start marker, to which a game adds what it carries.
  Ref<Object> Segment(std::string name) const;
  /// "TerrainGenerator", which picks among `segments` and never the same twice running, with two `plain` segments up
  /// to the runner and the first two of `segments` after him, and the grinder far behind. Each segment asks for the
  /// next as its start passes `endMarker`.
  Ref<RandomRoadGenerator> Lay(Scene& scene, std::vector<Ref<Object>> segments, Ref<Object> plain) const;
};

}  // namespace vorby::vevuzi
