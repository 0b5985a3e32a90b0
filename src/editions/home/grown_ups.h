// The grown-ups' corner of the home menu, behind the parental gate: the agreement, the privacy notice and a way to
// say what the family thinks of the game.
#pragma once

#include "framework/widgets/parental_gate.h"

namespace vorby {

/// Its button, and its hidden page.
void GrownUpsCorner(Ref<Node> parent, Vec3 buttonPlace, Ref<ParentalGate> gate);

}  // namespace vorby
