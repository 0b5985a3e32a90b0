/*
 * Builds the place where the pet stands, in stage units. Background looks up the outfit's ids: a
 * background that is found gives an outdoor scene, otherwise the bedroom is drawn, and then the
 * companion and the toy go on their markers. Movement and physics are added to these two only in a
 * playable room. RoomWindow builds the same room without play, puts the pet in it and shrinks the
 * whole into a clipped frame.
 */
#include "pet/look/background.h"

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/layout.h"
#include "framework/kit/palette.h"
#include "framework/settings/music_mixer.h"
#include "pet/look/props.h"
#include "pet/look/zura_vorby.h"

namespace vorby::pet {
namespace {

using CosmeticStorage::FindCosmetic;

// To the left and right of the pet, whose own marker is at x 16. Their y lies below kFloorEdge, so
// they stand on the floor and not on its far edge.
constexpr Vec2 kCompanionMarker{8, 3.2}, kToyMarker{24.5, 3};
constexpr float kFloorEdge = 5;
constexpr Colour kWood = Hex(0xC9925C);

void Porthole(Ref<Node> room, Vec2 centre) {
  AddOval(room, centre, {6.8, 6.8}, kit::kPaper);
  const Ref<Panel> night = AddOval(room, centre, {5.8, 5.8}, kit::kSpaceDark);
  night->bottomColour = kit::kSpaceLight;
  // A square of 3.8 has a half diagonal of about 2.7, so a star in its very corner still lies
  // inside the pane, whose radius is 2.9.
  kit::Stars(night, 13, Rect::Around({}, {3.8, 3.8}))->SetLayer(night->layer());
  kit::Prop(night, "art/planets/ringed", {0.45, -1.45}, 2.2f, kit::Motion::Bob);
}

void Shelf(Ref<Node> room, Vec2 centre) {
  kit::Prop(room, "stock/books", centre + Vec2{-2.2, 0}, 2.2f);
  kit::Prop(room, "stock/abacus", centre + Vec2{0.2, 0}, 2);
  kit::Prop(room, "stock/cactus", centre + Vec2{2.4, 0}, 1.9f);
  AddPanel(room, centre, {7.6, 0.45}, kWood, 0.22f);
}

void Bunting(Ref<Node> room) {
  constexpr Colour kColours[] = {kit::kStop, kit::kAttention, kit::kGo, kit::kPaper};
  constexpr int kStars = 9;
  // They hang from a rail just under the top bar, so that no cord runs up through its pills on any screen.
  constexpr float kRail = 15.55f, kFirstX = 12, kPitch = 1.5f;
  // The stars' centres run from x 12 to 24, so the rail is centred on 18 and, at 13.5 long,
  // reaches half a pitch past the outer stars.
  AddPanel(room, {kFirstX + kPitch * (kStars - 1) / 2, kRail}, {kPitch * kStars, 0.16f}, kWood, 0.08f);
  for (int i = 0; i < kStars; ++i) {
    // Clear of the name and its hint at the left of the top row.
    const float x = kFirstX + kPitch * i, drop = 2.8f + 0.9f * std::sin(kPi * i / (kStars - 1)) + 0.4f * (i % 2);
    // The star hangs by drop from the top of the stage, and the cord is the part of that below the
    // rail. The end stars have the least drop, 2.8, so the rail must be less than that below the
    // stage's top or their cords would have no length.
    const float cord = kRail - (kStage.max.y - drop);
    AddPanel(room, {x, kRail - cord / 2}, {0.06, cord}, kWhite.WithAlpha(0.7f));
    const Ref<Sprite> star = AddSprite(room, "art/ui/star", {x, kStage.max.y - drop}, 0.9f);
    star->colour = kColours[i % std::size(kColours)];
    kit::KeepMoving(star, kit::Motion::Sway);
  }
}

void Bedroom(Ref<Node> room) {
  kit::Sky(room, Hex(0x8FCBF5), Hex(0xD9F0FF));
  // The stripes and the skirting run on past the stage, as the floor does, to the edges of the widest screen.
  constexpr float kStripePitch = 3;
  for (float x = 1 - 2 * kStripePitch; x < kFullestScreen.max.x; x += kStripePitch) {
    AddPanel(room, {x, kStageCentre.y}, {1.2, kFullestScreen.size().y}, kWhite.WithAlpha(0.16f));
  }
  Bunting(room);
  // Low enough to stay clear of the name and the hint under it in the room's top row.
  Porthole(room, {5.8, 10.1});
  Shelf(room, {27, 11});
  kit::PlankFloor(room, {{0, 0}, {kStage.max.x, kFloorEdge}}, Hex(0xE3B27C));
  // Covers y 4.95 to 5.65, a little over the floor's edge at 5, so no gap shows between them.
  AddPanel(room, {kStageCentre.x, kFloorEdge + 0.3f}, {kFullestScreen.size().x, 0.7}, kit::kPaper);
  kit::Prop(room, "stock/potted-plant", {2.2, 4}, 4, kit::Motion::Sway);
  kit::Prop(room, "stock/couch-and-lamp", {28.6, 3.9}, 6);
  // The rug spans x 9 to 23, between the companion's marker at 8 and the toy's at 24.5.
  AddOval(room, kPetMarker + Vec2{0, 0.2}, {14, 2.8}, Hex(0x8E6BE8));
  AddOval(room, kPetMarker + Vec2{0, 0.2}, {11.6, 2}, Hex(0xB79CFF));
}

void Moon(Ref<Node> room) {
  constexpr Colour kDust = Hex(0xCFC8EE);
  constexpr Vec2 kCraters[] = {{3.4, 3.3}, {10.6, 4}, {21.4, 3.9}, {29, 3.2}, {6.6, 1.3}, {25.4, 1.2}};
  kit::Sky(room, kit::kSpaceColours);
  kit::Stars(room, 80);
  kit::Prop(room, "art/planets/ringed", {6.4, 9.8}, 4.6f, kit::Motion::Bob);
  kit::Prop(room, "stock/globe-showing-europe-africa", {25, 10.6}, 3.6f, kit::Motion::Bob);
  kit::Prop(room, "stock/satellite", {29.6, 12.6}, 1.8f, kit::Motion::Sway);
  kit::Mountains(room, 8.6f, Hex(0x7C68C9), {.relief = 3.4f});
  kit::Hills(room, 6.2f, Hex(0xA497DE), {.relief = 1.2f, .shift = 9});
  kit::Prop(room, "stock/satellite-antenna", {29.2, 4.6}, 3.6f);
  kit::Ground(room, kFloorEdge, kDust);
  kit::Prop(room, "art/scenery/crystals", {2.6, 4.2}, 3.6f)->colour = Hex(0x7FE8F0);
  for (const Vec2 centre : kCraters) {
    AddOval(room, centre, {3, 0.9}, kDust.Lighter(0.5f));
    AddOval(room, centre, {2.4, 0.6}, Hex(0xA497DE));
  }
}

/// The pet's own moon, or else the place of the planet with that name.
void Outdoors(Ref<Node> room, std::string_view place) {
  if (place == "Moon") return Moon(room);
  kit::PlaceOn(room, place);
}

/// Stands a cosmetic's picture on a marker.
Ref<Sprite> Place(Ref<Node> room, Vec2 marker, const Cosmetic& item) {
  // The marker object keeps the standing point as its origin, and the sprite is offset from it by
  // the item's fit. Code that moves the sprite or its parent relies on this split.
  const Ref<Sprite> sprite =
      AddSprite(NewObject(room, "Marker", marker), item.sprite(), item.fit.centre, item.fit.height);
  sprite->SetName(item.id);
  return sprite;
}

}  // namespace

Ref<Object> Background(Ref<Node> parent, const CurrentCustomisation& outfit, bool playable) {
  const Ref<Object> room = NewObject(parent, "Background");
  if (const Cosmetic* place = FindCosmetic(outfit.backgroundId, CosmeticType::Background)) {
    Outdoors(NewObject(room, place->id), place->resource);
  } else {
    Bedroom(room);
  }
  if (const Cosmetic* companion = FindCosmetic(outfit.petId, CosmeticType::Pet)) {
    const Ref<Sprite> sprite = Place(room, kCompanionMarker, *companion);
    // Companion pictures look left, and the pet stands to the right of this marker.
    sprite->flipX = true;
    kit::KeepMoving(sprite, companion->Is("flies") ? kit::Motion::Bob : kit::Motion::Sway);
    // The wandering goes on the marker and the bobbing or swaying on the sprite, so neither
    // overwrites the other's position.
    if (playable) sprite->parent()->Add<ZuraRandomMove>();
  }
  if (const Cosmetic* toy = FindCosmetic(outfit.objectId, CosmeticType::Object)) {
    const Ref<Sprite> sprite = Place(room, kToyMarker, *toy);
    if (playable && toy->Is("ball")) MakeFootball(sprite);
    if (playable && toy->Is("dances")) MakeDancer(sprite);
  }
  return room;
}

Ref<Object> RoomWindow(Ref<Node> parent, Vec3 centre, Vec2 size, float shownHeight, const ZuraStats& pet) {
  constexpr float kLowestShown = 1.2f, kFrameWidth = 0.28f;
  const Ref<Object> window = NewObject(parent, "RoomWindow", centre);
  const Ref<Object> view = NewObject(window, "View");
  // Leaves out 0.21 on each side, less than the frame's 0.28, so the room ends underneath the
  // border.
  view->SetClip(Rect::Around({}, size - Vec2{kFrameWidth, kFrameWidth} * 1.5f));
  const Ref<Object> room = Background(view, pet.customisation, false);
  DressedPet(room, kPetMarker, kPetHeight, pet)->SetName("MenuVorby");
  // Fits the heights from kLowestShown to shownHeight into the window, so shownHeight must be
  // above 1.2. With a size.y of 5 and a shownHeight of 11.2 the scale is 0.5, and the shift below
  // brings stage height 6.2 to the window's centre. The width only decides how much shows at the
  // sides.
  const float scale = size.y / (shownHeight - kLowestShown);
  room->SetLocalScale(scale);
  room->SetLocalPosition(Vec2{kStageCentre.x, (shownHeight + kLowestShown) / 2} * -scale);
  kit::MoveToLayer(room, window->layer());

  const Ref<Panel> frame = AddPanel(window, {}, size, kClear, 0.6f);
  frame->borderWidth = kFrameWidth;
  frame->borderColour = kit::kAttention;
  return window;
}

void PlayRoomMusic(std::string_view musicId) {
  const Cosmetic* music = FindCosmetic(musicId, CosmeticType::Music);
  PlaySceneMusic(music ? music->resource : "Pet");
}

}  // namespace vorby::pet
