// The halls of the sun temple, one for each stage of a game that is played inside it. Each is a room of its own: the
// sunlit entrance hall, the overgrown serpents' hall, the treasury deep inside, and the moon hall at the top, open to
// the night.
#pragma once

#include <initializer_list>

#include "engine/scene/node.h"

namespace vorby::rurore {

enum class Hall { Sun, Serpent, Treasury, Moon };

/// The hall's stone, from which a game shades its ledges, panels and frames.
Colour HallStone(Hall hall);
/// The colour of the hall's metal and paint: the trim of frames and signs in it.
Colour HallTrim(Hall hall);
/// The hall's floor picture.
const char* HallMosaic(Hall hall);

/// The wall over the whole screen and the light that falls on it: sunbeams, green shade under hanging vines, the
/// treasury's gold frieze and glow, or moonlight. Build it first; the play goes over it.
void HallWall(Ref<Node> parent, Hall hall);
/// What stands beside the play, foot at `foot`, `height` tall: a white column, a mossy broken one, a gold pillar,
/// or a tall window onto the night.
void HallPillar(Ref<Node> parent, Hall hall, Vec2 foot, float height);
/// Small things standing on the floor at those places, each about `height` tall, taking turns from the left: a
/// sunflower and a potted plant, a snake and a fern, a crown and a bag of coins, or a candle and an owl.
void HallFloorProps(Ref<Node> parent, Hall hall, std::initializer_list<Vec2> places, float height);
/// A stone ledge jutting from the wall, its top at `top`, for something to stand on.
void HallShelf(Ref<Node> parent, Hall hall, Vec2 top, float width);
/// Dresses the walls beside and above the stage, which wider screens show more of.
void DressHall(Ref<Node> parent, Hall hall);

}  // namespace vorby::rurore
