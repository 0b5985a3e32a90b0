// The halls of the sun temple, one for each stage of a game that is played inside it.
#pragma once

#include "engine/scene/node.h"

namespace vorby::rurore {

/// Each hall has its own picture laid in the floor, and its own things that grow, gleam or hang on the walls.
enum class Hall { Sun, Serpent, Treasury, Moon };

/// The hall's floor picture.
const char* HallMosaic(Hall hall);
/// Dresses the walls beside and above the stage, which wider screens show more of: columns, ferns, jars and crystals,
/// or moonlit windows and bats.
void DressHall(Ref<Node> parent, Hall hall);

}  // namespace vorby::rurore
