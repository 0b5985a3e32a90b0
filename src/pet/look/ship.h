// The pet's ship, as the shop and the story map show it:  pet::DressedShip(map, {4, 9}, 2.5f);
#pragma once

#include "engine/scene/node.h"
#include "pet/catalogue.h"

namespace vorby::pet {

inline constexpr Colour kDefaultTrailColour = Hex(0xBCE8F2);

/// An object named "Ship", centred on a local position and not scaled, with the pet at the controls. It faces right and
/// its trail streams to the left; turn or mirror the object to steer it.
Ref<Object> DressedShip(Ref<Node> parent, Vec3 centre, float height, const ZuraStats& pet = PetStats());

/// A ship in one of the ship colours, or in its own for an unknown id.
Picture ShipPicture(const Cosmetic& ship, std::string_view shipColourId);
/// The colours that a trail passes through, from the ship outwards.
std::vector<Colour> TrailColours(std::string_view trailColourId);

}  // namespace vorby::pet
