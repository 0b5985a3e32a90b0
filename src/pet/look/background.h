// Where the pet lives: its bedroom, or a background that the pupil has bought, with its companion and its toy.
#pragma once

#include "engine/scene/node.h"
#include "service/zura_stats.h"

namespace vorby::pet {

/// Where the pet stands in any background, and how tall it is there once grown.
inline constexpr Vec2 kPetMarker{16, 3};
inline constexpr float kPetHeight = 9.2f;

/// Fills the stage. The toy can be played with only when `playable`.
Ref<Object> Background(Ref<Node> parent, const CurrentCustomisation& outfit, bool playable);

/// A framed view of the pet at home, which shows the room up to the height `shownHeight`.
Ref<Object> RoomWindow(Ref<Node> parent, Vec3 centre, Vec2 size, float shownHeight, const ZuraStats& pet = PetStats());

/// Plays the room's music: the bought tune with that id, or else the pet's own.
void PlayRoomMusic(std::string_view musicId);

}  // namespace vorby::pet
