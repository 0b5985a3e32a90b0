// The pieces that both hatchery scenes build: the egg, its hole, the clue's card and the help page of a multiple's
// multiples.
#pragma once

#include <functional>

#include "story/vevuzi/dudid_u_riri/controller.h"

namespace vorby::vevuzi::dudid_u_riri {

inline constexpr float kEggHeight = 2.7f;

/// The egg that the controller copies, with its hammer, its number on a tag `tagWidth` wide, and `dino`, the template
/// of what hatches from a right egg. With `crazed` it shows a crack between its first tap and its last.
Ref<Object> EggTemplate(Ref<LevelFourSettings_Vevuzi> game, float tagWidth, Ref<Object> dino, bool crazed = false);

/// A hole in the earth: its dark inside behind the egg, the window above it in which the egg shows, and the heap of
/// earth in front that hides the egg's foot.
EggSpot AddHole(Ref<Node> parent, Vec3 place);

/// The card of the clue, its top edge at `top`, and with `counting` a line under the clue that holds the count so far.
void AddClue(Ref<Node> parent, Ref<LevelFourSettings_Vevuzi> game, Vec3 top, std::string firstClue, bool counting);

/// A help picture: a card for each of ten multiples, with its number and its name, from paragraph `first` of the
/// scene's table on.
std::function<void(Ref<Node>)> MultiplesPicture(int first);

}  // namespace vorby::vevuzi::dudid_u_riri
