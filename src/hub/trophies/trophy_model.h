// How trophies and medals look.
#pragma once

#include "engine/scene/node.h"
#include "service/records/progress.h"

namespace vorby::hub {

/// A cup of the trophy's metal that bears its picture, or a star when it has none. It is grey until it is won.
Ref<Object> AddTrophyModel(Ref<Node> parent, Vec2 centre, const ZavadTrophy& trophy, float height);

/// A medal on its ribbon, in the middle of `parent`.
void AddMedal(Ref<Node> parent, Trophy metal, float height);

}  // namespace vorby::hub
