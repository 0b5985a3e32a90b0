/*
 * Holds the table of shelves and draws the goods, both small in their boxes and large in the
 * preview. The table settles the tabs, their order and page, and how closely a preview shows the
 * pet. Icons take the worn ship, paint and dye from `PetStats()`, while previews draw the record
 * they are given, which may hold an outfit that is only being tried on.
 */
#include "pet/shop/shelves.h"

#include <stdexcept>

#include "framework/kit/backdrops.h"
#include "framework/kit/panels.h"
#include "pet/look/background.h"
#include "pet/look/ship.h"
#include "pet/look/zura_vorby.h"

namespace vorby::pet {
namespace {

using Type = CosmeticType;

// Tabs appear in this order. The last word names the remove box, and rows without one keep the
// default of `Shelf`. A type needs a row here before the shop can show it, as `ShelfOf` throws
// without one.
constexpr Shelf kShelves[] = {
    {{Type::Hat}, 1, "Hats", "stock/top-hat"},
    {{Type::Clothes}, 1, "Clothes", "stock/t-shirt"},
    {{Type::Gloves}, 1, "Gloves", "stock/gloves"},
    {{Type::Accessories}, 1, "Extras", "stock/glasses"},
    {{Type::EyeColour}, 1, "Eyes", "stock/eye", "Usual"},
    {{Type::VorbyColour}, 1, "Colour 1", "stock/artist-palette", "Usual"},
    {{Type::VorbyColour, true}, 1, "Colour 2", "stock/paintbrush", "Usual"},
    {{Type::Background}, 2, "Places", "stock/framed-picture", "Bedroom"},
    {{Type::Object}, 2, "Toys", "stock/teddy-bear"},
    {{Type::Pet}, 2, "Friends", "stock/cat"},
    {{Type::Minigames}, 2, "Games", "stock/game-die", "Usual"},
    {{Type::Music}, 2, "Music", "stock/musical-notes", "Usual"},
    {{Type::Ship}, 2, "Ships", "stock/rocket", "Usual"},
    {{Type::ShipColour}, 2, "Ship paint", "stock/crayon", "Usual"},
    {{Type::Trail}, 2, "Trails", "stock/comet", "Usual"},
    {{Type::TrailColour}, 2, "Trail dye", "stock/rainbow", "Usual"},
};

// Set above the middle, which leaves the foot of the box free for the price or a word.
constexpr Vec2 kIconCentre{0, 0.4}, kIconSize{2.7, 2};

/// Some goods are as white as their box.
void Backing(Ref<Node> parent, Colour colour) {
  AddPanel(parent, kIconCentre, kIconSize + Vec2{0.2, 0.1}, colour, 0.4f);
}

Ref<Sprite> FittedIcon(Ref<Node> parent, Picture picture) {
  const Ref<Sprite> icon = AddSprite(parent, picture, kIconCentre, kIconSize.y);
  // Widens the icon's box to 2.7 by 2, as `AddSprite` was given only the one measure.
  icon->size = kIconSize;
  return icon;
}

/// Rings of the colours, the first outermost.
void Swatch(Ref<Node> parent, const std::vector<Colour>& colours) {
  // Slightly wider than the largest ring, so a rim shows around any colour.
  AddOval(parent, kIconCentre, {2, 2}, kit::kLilac);
  for (size_t i = 0; i < colours.size(); ++i) {
    // Three colours get the widths 1.8, 1.2 and 0.6. The widest is drawn first, so each later one
    // leaves a ring of it in sight.
    const float width = 1.8f * (colours.size() - i) / colours.size();
    AddOval(parent, kIconCentre, {width, width}, colours[i]);
  }
}

/// Clothes and extras mean little laid flat, so a small pet stands still in them.
void Mannequin(Ref<Node> parent, const Cosmetic& item) {
  // An adult with nothing else on, so that the item is seen by itself whatever the pupil's own pet
  // wears.
  ZuraStats wearer{.age = static_cast<int>(LifeState::Adult)};
  Slot{item.type}.In(wearer.customisation) = item.id;
  DressedPet(parent, kIconCentre - Vec2{0, kIconSize.y / 2}, kIconSize.y, wearer)->SetEnabled(false);
}

void ShipIcon(Ref<Node> parent, Picture ship) {
  Backing(parent, kit::kSpaceDark);
  FittedIcon(parent, ship)->Move({0, 0.25});
}

void TrailIcon(Ref<Node> parent, const Cosmetic& trail) {
  // Drawn in the dye worn now: the large sprite takes the first colour and the small one the last,
  // which are the same if the dye has one colour.
  const std::vector<Colour> colours = TrailColours(PetStats().customisation.trailColourId);
  Backing(parent, kit::kSpaceDark);
  AddSprite(parent, trail.sprite(), kIconCentre + Vec2{0.45, 0.1}, 1.3f)->colour = colours.front();
  AddSprite(parent, trail.sprite(), kIconCentre + Vec2{-0.7, -0.3}, 0.8f)->colour = colours.back();
}

void SetupShipPreview(Ref<Node> parent, Vec2 size, const ZuraStats& pet) {
  const Ref<Panel> space = AddPanel(parent, {}, size, kit::kSpaceDark, 0.6f);
  space->bottomColour = kit::kSpaceLight;
  space->borderWidth = 0.28f;
  space->borderColour = kit::kAttention;
  // Smaller by 0.3 on each side, just more than the border's 0.28, so the stars and the ship are
  // cut off before they reach it.
  const Rect inside = Rect::Around({}, size - Vec2{0.6, 0.6});
  const Ref<Object> view = NewObject(space, "View");
  view->SetClip(inside);
  kit::Stars(view, 18, inside);
  kit::KeepMoving(DressedShip(view, {1.8, 0}, 4, pet), kit::Motion::Bob);
}

void SetupPetPreview(Ref<Node> parent, Vec2 size, const ZuraStats& pet) {
  // Null when no friend is found for the id; paw prints then take its place.
  const Cosmetic* companion = CosmeticStorage::FindCosmetic(pet.customisation.petId, Type::Pet);
  ShowCase(parent, size, companion ? companion->sprite() : "stock/paw-prints");
}

/// The shelves that dress the pet show it close up; the others show its whole room.
void SetupVorbyPreview(Ref<Node> parent, Vec2 size, Type type, const ZuraStats& pet) {
  constexpr float kCloseUp = 14.4f;
  // The table is asked by type alone, which finds the first body colour for both; that is enough,
  // since the two are on the same page.
  RoomWindow(parent, {}, size, ShelfOf({type}).page == 1 ? kCloseUp : kStage.max.y, pet);
}

}  // namespace

std::vector<Shelf> ShelvesOn(int page) {
  // A copy, so that the table itself stays whole. A page with no shelves gives an empty list.
  std::vector<Shelf> shelves(std::begin(kShelves), std::end(kShelves));
  std::erase_if(shelves, [page](const Shelf& shelf) { return shelf.page != page; });
  return shelves;
}

const Shelf& ShelfOf(Slot slot) {
  for (const Shelf& shelf : kShelves) {
    // The whole slot is compared, which tells the two body colours apart. The reference stays
    // good, as the table lasts as long as the program.
    if (shelf.slot == slot) return shelf;
  }
  throw std::out_of_range("the shop has no shelf for that type");
}

void AddIcon(Ref<Node> parent, const Cosmetic& item) {
  const CurrentCustomisation& outfit = PetStats().customisation;
  // Ships, paints and trails are drawn together with what is worn, so they are picked out before
  // the test for a picture.
  if (item.type == Type::Ship) {
    ShipIcon(parent, ShipPicture(item, outfit.shipColourId));
  } else if (item.type == Type::ShipColour) {
    // A paint is shown on the ship the pupil has, or on the default one if none is found.
    ShipIcon(parent, ShipPicture(CosmeticStorage::FindOrDefault(outfit.shipId, Type::Ship), item.id));
  } else if (item.type == Type::Trail) {
    TrailIcon(parent, item);
  } else if (item.picture.empty()) {
    // Goods without a picture are shown by their colours.
    Swatch(parent, item.Colours());
  } else {
    Backing(parent, kit::kCalm);
    if (item.type == Type::Clothes || item.type == Type::Accessories) return Mannequin(parent, item);
    FittedIcon(parent, item.sprite());
  }
}

void AddRemoveIcon(Ref<Node> parent, CosmeticType type) {
  // The undyed trail is a plain colour, not an item of the catalogue that `AddIcon` could draw.
  if (type == Type::TrailColour) return Swatch(parent, {kDefaultTrailColour});
  // The usual body colours have boxes of their own.
  const Cosmetic* usual = type == Type::VorbyColour ? nullptr : CosmeticStorage::DefaultOf(type);
  // Where a type has a default, emptying the slot brings that back, so the box shows it; the
  // others get a cross.
  if (usual) return AddIcon(parent, *usual);
  AddSprite(parent, "art/ui/close", kIconCentre, 1.6f)->colour = kit::kSoftText;
}

void AddPreview(Ref<Node> parent, Vec2 size, CosmeticType type, const ZuraStats& pet) {
  // Relies on the order of `CosmeticType`: a type put between `Ship` and `TrailColour` would get
  // the ship's preview too.
  if (type >= Type::Ship && type <= Type::TrailColour) return SetupShipPreview(parent, size, pet);
  if (type == Type::Pet) return SetupPetPreview(parent, size, pet);
  SetupVorbyPreview(parent, size, type, pet);
}

void ShowCase(Ref<Node> parent, Vec2 size, Picture picture) {
  // Card, oval and picture are added from back to front.
  kit::Card(parent, {}, size, kit::kCalm);
  AddOval(parent, {0, -2}, {7.4, 1.9}, kWhite);
  kit::Prop(parent, std::move(picture), {0, -2.3}, 4.8f, kit::Motion::Sway);
}

}  // namespace vorby::pet
