// The pupil's ship on a planet map.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorby::maps {

/// The ship and trail that the pupil has chosen for the pet, upright and centred on its object.
Ref<Object> SetupShip(Ref<Node> parent, Vec3 position, float height);

/// The facing of a ship that flies from `two` towards `one`: 0 is up, 90 left and 270 right.
float GetAngle(Vec2 one, Vec2 two);

/// An S from one stop of a map to the next, which leaves and arrives level.
std::vector<Vec2> PathBetween(Vec2 from, Vec2 to);
/// Draws a path as dots that far apart.
void AddDots(Ref<Node> parent, const std::vector<Vec2>& path, Colour colour, float size, float spacing);

/// Turns the ship towards the first path, flies each path in the same time whatever its length, and turns it upright;
/// with animations off it is at the end at once.
/// The points are local to the ship's parent.
Routine Fly(Ref<Object> ship, std::vector<std::vector<Vec2>> paths);

/// Whether a ship is on its way between stops on some map just now, so that what a tap on the map does next is not
/// yet settled.
bool ShipInFlight();

}  // namespace vorby::maps
