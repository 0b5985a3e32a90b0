// What the phonics games and the phonics learn game share: the haunted house's pictures and rooms, and the theory
// pages.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/places.h"

namespace vorby::story {

inline constexpr char kGhostPicture[] = "art/phobia/ghost";
inline constexpr char kWindowPicture[] = "art/phobia/window";
inline constexpr char kBookcasePicture[] = "art/phobia/bookcase";
inline constexpr char kPortraitPicture[] = "art/phobia/portrait";
inline constexpr char kSconcePicture[] = "art/phobia/sconce";
inline constexpr char kSpiderPicture[] = "art/phobia/spider";
inline constexpr char kCobwebPicture[] = "art/phobia/cobweb";
inline constexpr char kCauldronPicture[] = "art/phobia/cauldron";
inline constexpr char kCrosshairPicture[] = "art/gallery/reticle";

/// Striped wallpaper and wooden panels over a plank floor, as wide as the stage, so that rooms side by side join up;
/// a room that stands alone gives `kFullestScreen` as its span, to reach every screen's edges.
void PaperedRoom(Ref<Node> room, Colour wall, float floor, Rect span = kStage);
/// A prop in a flickering pool of light; it hands back the flicker.
Ref<kit::SceneryMotion> Lamp(Ref<Node> parent, Picture picture, Vec2 foot, float height,
                             Colour light = kit::kPhobiaColours.accent);

/// How to listen for the sounds in a word.
std::vector<kit::HelpPage> PhonicsTheory();

}  // namespace vorby::story
