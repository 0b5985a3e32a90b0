// How the pupil's pet is, what it has collected, and the way into its room: the hub's pet page, which the home
// edition's menu shows too.
#pragma once

#include "engine/scene/node.h"

namespace vorby::hub {

/// Fills `view`, an object that uses stage positions, below the top bar. Its window and its "Visit" open the pet's
/// room. With `extra` it reaches that much further up and down (the hub's page on a taller screen).
void AddPetPanel(Ref<Node> view, float extra = 0);

}  // namespace vorby::hub
