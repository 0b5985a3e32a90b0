// Animals for a backdrop. They wander on game time and take no notice of the player.
#pragma once

#include "engine/render/sprite.h"

namespace vorby::kit {

/// An animal, drawn facing left, that grazes within `reach` units to either side of where it stands.
Ref<Sprite> Grazer(Ref<Node> parent, Picture picture, Vec3 feet, float height, float reach = 2);

/// Little fish that swim together from end to end of the area.
Ref<Object> Shoal(Ref<Node> parent, Rect area, Colour colour, int count = 5);

}  // namespace vorby::kit
