#include "pet/shop/shelves.h"

#include <stdexcept>

#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"
#include "pet/look/background.h"
#include "pet/look/ship.h"
#include "pet/look/zura_vorby.h"

namespace vorby::pet {
namespace {

using Type = CosmeticType;

constexpr Shelf kShelves[] = {
    {{Type::Hat}, 1, "Hats", "stock/top-hat"},
    {{Type::Clothes}, 1, "Clothes", "stock/t-shirt"},
    {{Type::Gloves}, 1, "Gloves", "stock/gloves"},
    {{Type::Accessories}, 1, "Extras", "stock/glasses"},
    {{Type::EyeColour}, 1, "Eyes", "stock/eye"},
    {{Type::VorbyColour}, 1, "Colour 1", "stock/artist-palette"},
    {{Type::VorbyColour, true}, 1, "Colour 2", "stock/paintbrush"},
    {{Type::Background}, 2, "Places", "stock/framed-picture"},
    {{Type::Object}, 2, "Toys", "stock/teddy-bear"},
    {{Type::Pet}, 2, "Friends", "stock/cat"},
    {{Type::Minigames}, 2, "Games", "stock/game-die"},
    {{Type::Music}, 2, "Music", "stock/musical-notes"},
    {{Type::Ship}, 2, "Ships", "stock/rocket"},
    {{Type::ShipColour}, 2, "Ship paint", "stock/crayon"},
    {{Type::Trail}, 2, "Trails", "stock/dizzy"},
    {{Type::TrailColour}, 2, "Trail dye", "stock/rainbow"},
};

constexpr Vec2 kIconCentre{0, 0.4}, kIconSize{2.7, 2};

Ref<Sprite> FittedIcon(Ref<Node> parent, Picture picture) {
  const Ref<Sprite> icon = AddSprite(parent, picture, kIconCentre, kIconSize.y);
  icon->size = kIconSize;
  return icon;
}

/// Rings of the colours, the first outermost.
void Swatch(Ref<Node> parent, const std::vector<uint32_t>& colours) {
  AddOval(parent, kIconCentre, {2, 2}, kit::kLilac);
  for (size_t i = 0; i < colours.size(); ++i) {
    const float width = 1.8f * (colours.size() - i) / colours.size();
    AddOval(parent, kIconCentre, {width, width}, Hex(colours[i]));
  }
}

/// Clothes and extras mean little laid flat, so a small pet stands still in them.
void Mannequin(Ref<Node> parent, const Cosmetic& item) {
  ZuraStats wearer{.age = static_cast<int>(LifeState::Adult)};
  Slot{item.type}.In(wearer.customisation) = item.id;
  DressedPet(parent, kIconCentre - Vec2{0, kIconSize.y / 2}, kIconSize.y, wearer)->SetEnabled(false);
}

void TrailIcon(Ref<Node> parent, const Cosmetic& trail) {
  const std::vector<Colour> colours = TrailColours(PetStats().customisation.trailColourId);
  AddPanel(parent, kIconCentre, kIconSize, kit::kSpaceLight, 0.4f);
  AddSprite(parent, trail.sprite(), kIconCentre + Vec2{0.45, 0.1}, 1.3f)->colour = colours.front();
  AddSprite(parent, trail.sprite(), kIconCentre + Vec2{-0.7, -0.3}, 0.8f)->colour = colours.back();
}

void ShipPreview(Ref<Node> parent, Vec2 size, const ZuraStats& pet) {
  const Ref<Panel> space = AddPanel(parent, {}, size, kit::kSpaceDark, 0.6f);
  space->bottomColour = kit::kSpaceLight;
  space->borderWidth = 0.28f;
  space->borderColour = kit::kAttention;
  const Rect inside = Rect::Around({}, size - Vec2{0.6, 0.6});
  const Ref<Object> view = NewObject(space, "View");
  view->SetClip(inside);
  kit::Stars(view, 18, inside);
  kit::KeepMoving(DressedShip(view, {1.8, 0}, 4, pet), kit::Motion::Bob);
}

}  // namespace

std::vector<Shelf> ShelvesOn(int page) {
  std::vector<Shelf> shelves(std::begin(kShelves), std::end(kShelves));
  std::erase_if(shelves, [page](const Shelf& shelf) { return shelf.page != page; });
  return shelves;
}

const Shelf& ShelfOf(Slot slot) {
  for (const Shelf& shelf : kShelves) {
    if (shelf.slot == slot) return shelf;
  }
  throw std::out_of_range("the shop has no shelf for that type");
}

void AddIcon(Ref<Node> parent, const Cosmetic& item) {
  const CurrentCustomisation& outfit = PetStats().customisation;
  if (item.type == Type::Ship) {
    FittedIcon(parent, ShipPicture(item, outfit.shipColourId));
  } else if (item.type == Type::ShipColour) {
    FittedIcon(parent, ShipPicture(CosmeticStorage::FindOrDefault(outfit.shipId, Type::Ship), item.id));
  } else if (item.type == Type::Trail) {
    TrailIcon(parent, item);
  } else if (item.picture.empty()) {
    Swatch(parent, item.colours);
  } else {
    // Some things to wear are as white as the box.
    AddPanel(parent, kIconCentre, kIconSize + Vec2{0.2, 0.1}, kit::kCalm, 0.4f);
    if (item.type == Type::Clothes || item.type == Type::Accessories) return Mannequin(parent, item);
    FittedIcon(parent, item.sprite());
  }
}

void AddPreview(Ref<Node> parent, Vec2 size, CosmeticType type, const ZuraStats& pet) {
  constexpr float kCloseUp = 14.4f;
  if (type >= Type::Ship && type <= Type::TrailColour) return ShipPreview(parent, size, pet);
  RoomWindow(parent, {}, size, ShelfOf({type}).page == 1 ? kCloseUp : kStage.max.y, pet);
}

}  // namespace vorby::pet
