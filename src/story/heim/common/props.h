// Small pieces that several of Heim's games put on their stage.
#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::heim {

inline constexpr char kAxe[] = "art/heim/axe", kBarrel[] = "art/heim/barrel";
/// The dark oak of the boards on which a hall keeps its tallies, with white words.
inline constexpr Colour kTallyBoard = Hex(0x6E4326);

/// A counter named "Level", to the right of the top bar's clock.
Ref<Label> AddLevelCounter(Ref<Node> parent);
/// The ear, named "SayWord". It makes no click of its own, which would drown the word.
Ref<GenericMenus> AddSayWordButton(Ref<Node> parent, Vec2 place);

}  // namespace vorby::heim
