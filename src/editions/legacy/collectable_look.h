// How an avatar or a ship skin is drawn: an avatar by its picture, a ship by its model in its hull's colour.
#pragma once

#include "editions/legacy/records.h"
#include "engine/render/picture.h"

namespace vorby::legacy {

Picture LookOf(const Collectable& collectable);

}  // namespace vorby::legacy
