/*
 * Lists the goods for one slot and lets the pupil try on, buy, wear or take off each. A tab sets
 * `slot_` and rebuilds the grid. A tap on a box goes to `SelectCosmeticBox`, which dresses a copy
 * of the pet for the preview and lets `OfferWhatSuits` choose what the till offers. Apart from the
 * starting colours, the pet's record changes only through the till's action, and each of those
 * changes ends in `ShowChange`. `Assemble` must have run before the first tab is chosen, as the
 * list and the preview spot come from it.
 */
#include "pet/shop/cosmetic_shop.h"

#include <algorithm>

#include "framework/kit/buttons.h"
#include "pet/account.h"
#include "pet/lines.h"
#include "pet/look/background.h"
#include "pet/look/zura_vorby.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::pet {
namespace {

using TextManager::GetText;
using Type = CosmeticType;

// Stands among the item ids as a box name, so no cosmetic may have this id, or both boxes would be
// ringed.
constexpr char kRemoveBox[] = "RemoveBox";
constexpr Vec2 kBoxFoot{0, -1.1};

struct CollectionTrophy {
  int owned;
  const char* id;
};
// The order is free, because `BuyCosmetic` tests every row: a pupil with 50 cosmetics reaches T27,
// T31 and T32 in one pass.
constexpr CollectionTrophy kCollectionTrophies[] = {{25, "T27"}, {100, "T30"}, {50, "T31"}, {5, "T32"}};

// The pointers lead into the catalogue's own list and are kept by the boxes' tap actions, so that
// list must stay in place while the shop is open. Hidden goods are left out, except among the body
// colours.
std::vector<const Cosmetic*> Listed(Type type) {
  std::vector<const Cosmetic*> items;
  for (const Cosmetic& item : CosmeticStorage::All()) {
    if (item.type == type && (item.subject != Subject::Hidden || type == Type::VorbyColour)) items.push_back(&item);
  }
  // Goods of equal cost keep the order of the catalogue.
  std::stable_sort(items.begin(), items.end(), [](const Cosmetic* a, const Cosmetic* b) { return a->cost < b->cost; });
  return items;
}

const char* WhyNotOnSale(Subject subject) {
  switch (subject) {
    case Subject::Halloween:
      return "Come back at Halloween!";
    case Subject::Christmas:
      return "Come back in December!";
    case Subject::Easter:
      return "Come back in March or April!";
    case Subject::Valentine:
      return "Come back in February!";
    case Subject::Patrick:
      return "Come back on St Patrick's Day!";
    default:
      return "This one is a special reward.";
  }
}

// The types that earn the trophy for dressing the pet; eyes and body colours do not count.
bool IsClothing(Type type) {
  return type == Type::Hat || type == Type::Gloves || type == Type::Clothes || type == Type::Accessories;
}

/// A new pupil's record names no body colours, though their pet is seen in these two.
void GiveStartingColours() {
  ZuraStats& pet = PetStats();
  // Runs on each visit to a colour tab, so both steps check first: a colour is added once, and one
  // that the pupil has chosen is not overwritten.
  for (const Slot slot : {Slot{Type::VorbyColour}, Slot{Type::VorbyColour, true}}) {
    if (!pet.CheckIfOwned(slot.EmptyId())) pet.AddItem(slot.EmptyId());
    if (slot.In(pet.customisation).empty()) slot.In(pet.customisation) = slot.EmptyId();
  }
}

void DeactivateBox(Ref<GenericMenus> box, Subject subject) {
  AddSprite(box->face, "art/ui/lock", kBoxFoot, 0.75f)->colour = kit::kInk;
  box->DisableButton(AppText(WhyNotOnSale(subject)));
}

}  // namespace

void CosmeticShop::AddTabs(int page) {
  constexpr float kLeft = 0.5f, kWidth = 31, kRow = 14.4f;
  const std::vector<Shelf> shelves = ShelvesOn(page);
  const float pitch = kWidth / shelves.size();
  for (const Shelf& shelf : shelves) {
    // The tabs made so far give the next one its place. With the seven shelves of page 1 the pitch
    // is 31 / 7 = 4.43, so the first tab is centred at 0.5 + 2.21 = 2.71. A second call would go
    // on to the right of the first row.
    const Vec2 place{kLeft + pitch * (tabs_.size() + 0.5f), kRow};
    // The tab bears the shelf's name, by which `ChangeCosmeticType` finds the one to colour.
    const auto tab =
        tabs_.emplace_back(kit::Button(this, place, "", {.size = {pitch - 0.2f, 2.3}, .name = shelf.name}));
    AddSprite(tab->face, shelf.icon, {0, 0.35}, 1.15f);
    AddLabel(tab->face, AppText(shelf.name), {0, -0.6}, {.size = 5.6f});
    tab->OnTap(this, &CosmeticShop::ChangeCosmeticType, shelf.slot);
  }
}

void CosmeticShop::ChangeCosmeticType(Slot slot) {
  // Set before anything else, since the boxes, the ticks and the till all read it.
  slot_ = slot;
  for (const auto& tab : tabs_) tab->SetColour(tab->name() == ShelfOf(slot).name ? kit::kAttention : kit::kPaper);
  // Must come before the boxes are built, which show what is owned and worn.
  if (slot.type == Type::VorbyColour) GiveStartingColours();
  SetupCosmeticShop(true);
  SelectCosmeticBox(nullptr);
}

void CosmeticShop::SetupCosmeticShop(bool toTop) {
  const std::vector<const Cosmetic*> items = Listed(slot_.type);
  // The extra one is the remove box. The total must match the boxes added next, as the number of
  // columns is worked out from it.
  ClearBoxes(1 + std::ssize(items), toTop);
  SetupRemoveBox();
  for (const Cosmetic* item : items) SetupCosmeticBox(*item);
}

void CosmeticShop::SetupRemoveBox() {
  const Ref<GenericMenus> box = AddBox(kRemoveBox)->OnTap(this, &CosmeticShop::SelectCosmeticBox, nullptr);
  AddRemoveIcon(box->face, slot_.type);
  AddLabel(box->face, AppText(ShelfOf(slot_).bare), kBoxFoot, {.size = 6});
}

void CosmeticShop::SetupCosmeticBox(const Cosmetic& item) {
  const Ref<GenericMenus> box = AddBox(item.id)->OnTap(this, &CosmeticShop::SelectCosmeticBox, &item);
  AddIcon(box->face, item);
  if (IsWorn(item)) AddSprite(box->face, "art/ui/right-mark", {1.1, 1.1}, 1);
  // Ownership is tested before the season, so a Christmas hat that the pupil has bought still says
  // "Yours" in June. Without a save the date is not looked at and everything has its price.
  if (PetStats().CheckIfOwned(item.id)) {
    AddLabel(box->face, AppText("Yours"), kBoxFoot, {.size = 6, .colour = kit::kGoText});
  } else if (!ZavadSave::save || IsOnSale(item.subject, DateTime::Now())) {
    AddPriceTag(box, item.cost);
  } else {
    DeactivateBox(box, item.subject);
  }
}

void CosmeticShop::SelectCosmeticBox(const Cosmetic* item) {
  Highlight(item ? item->id : kRemoveBox, item ? item->name : ShelfOf(slot_).name);
  // A copy with only the age and the outfit, so trying on leaves the record alone. For the remove
  // box nothing is changed in it, and the preview shows the pet as it is dressed now.
  ZuraStats tryingOn{.age = PetStats().age, .customisation = PetStats().customisation};
  CurrentCustomisation& outfit = tryingOn.customisation;
  if (item) slot_.In(outfit) = item->id;
  // A hat that is only being tried on must be seen, so a costume with a hood comes off for it.
  if (item && item->type == Type::Hat && !IsWorn(*item) && IsHooded(outfit)) outfit.clothesId.clear();
  previewSpot_->DestroyChildren();
  AddPreview(previewSpot_, kPreviewSize, slot_.type, tryingOn);
  // A tune is heard as soon as its box is chosen; choosing anything on another shelf brings back
  // the tune in the record.
  PlayRoomMusic(outfit.musicId);
  OfferWhatSuits(item);
}

void CosmeticShop::OfferWhatSuits(const Cosmetic* item) {
  const LifeState state = PetStats().state;
  // Tested first, so a pet at the wrong stage is offered neither buying nor removing for this
  // slot.
  if (!MayWear(state, slot_.type)) {
    // The reasons are found by adding the state's number to `kCantEquip`, so those lines must
    // follow the order of `LifeState`.
    OfferNothing("stock/seedling", GetText(line::kCantEquip + static_cast<int>(state)));
  } else if (!item) {
    // `Offer` leaves the price line as it is, so each branch that offers something sets the line
    // first.
    ShowMessage("");
    Offer(GetText(line::kRemove), kit::kLilac, Call(this, &CosmeticShop::RemoveCosmetic));
  } else if (IsWorn(*item)) {
    OfferNothing("art/ui/right-mark", GetText(line::kEquipped));
  } else if (PetStats().CheckIfOwned(item->id)) {
    ShowMessage(GetText(line::kOwned));
    Offer(GetText(line::kEquip), kit::kAttention, Call(this, &CosmeticShop::EquipCosmetic, item));
  } else {
    ShowPrice(item->cost);
    Offer(GetText(line::kBuy), kit::kGo, Call(this, &CosmeticShop::BuyCosmetic, item));
  }
}

void CosmeticShop::BuyCosmetic(const Cosmetic* item) {
  // `Charge` has already told the pupil when the coins do not suffice, so nothing more is done
  // here.
  if (!Charge(item->cost)) return;
  PetStats().AddItem(item->id);
  for (const CollectionTrophy& trophy : kCollectionTrophies) {
    // Counted after the item is added, so the 25th cosmetic itself brings its trophy.
    if (PetStats().GetAmountOfCosmetics() >= trophy.owned) UnlockTrophy(trophy.id);
  }
  // The item is now owned but not worn, so the till goes on to offer wearing it.
  ShowChange(item);
}

void CosmeticShop::EquipCosmetic(const Cosmetic* item) {
  // Replaces what was in the slot; the old item stays owned.
  slot_.In(PetStats().customisation) = item->id;
  if (IsClothing(item->type)) UnlockTrophy(trophy::kDressed);
  ShowChange(item);
  // `ShowChange` has just built a new preview, and its last child is searched for the model. There
  // may be none: a friend is shown as a picture only.
  if (const auto model = previewSpot_->children().back()->GetInChildren<ZuraVorby>()) model->Play(Act::Like);
}

void CosmeticShop::RemoveCosmetic() {
  // For a body colour this is the starting colour, not an empty slot.
  slot_.In(PetStats().customisation) = slot_.EmptyId();
  ShowChange(nullptr);
}

void CosmeticShop::ShowChange(const Cosmetic* selected) {
  KeepOnDevice();
  // The boxes are made anew before one is selected, because the ring is put on a box of the new
  // grid.
  SetupCosmeticShop(false);
  SelectCosmeticBox(selected);
}

bool CosmeticShop::IsWorn(const Cosmetic& item) const {
  const ZuraStats& pet = PetStats();
  if (item.type != Type::VorbyColour) return pet.CheckIfEquipped(item.id);
  // Both colour shelves list the same items, so a colour worn as the first is not ticked on the
  // shelf of the second.
  return slot_.secondColour ? pet.CheckRightEquipped(item.id) : pet.CheckLeftEquipped(item.id);
}

}  // namespace vorby::pet
