// What the phonics games and the phonics learn game share: the haunted house's pictures, and the theory pages.
#pragma once

#include <vector>

#include "framework/kit/minigame.h"

namespace vorby::story {

inline constexpr char kGhostPicture[] = "art/phobia/ghost";
inline constexpr char kWindowPicture[] = "art/phobia/window";
inline constexpr char kBookcasePicture[] = "art/phobia/bookcase";
inline constexpr char kCauldronPicture[] = "art/phobia/cauldron";
inline constexpr char kCrosshairPicture[] = "art/gallery/reticle";

/// How to listen for the sounds in a word.
std::vector<kit::HelpPage> PhonicsTheory();

}  // namespace vorby::story
