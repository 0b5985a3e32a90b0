#include "pet/shop/cosmetic_shop.h"

#include <algorithm>

#include "framework/kit/buttons.h"
#include "pet/account.h"
#include "pet/lines.h"
#include "pet/look/background.h"
#include "pet/look/zura_vorby.h"
#include "service/zavad_save.h"
#include "texts/text_manager.h"

namespace vorby::pet {
namespace {

using TextManager::GetText;
using Type = CosmeticType;

constexpr char kRemoveBox[] = "RemoveBox";
constexpr Vec2 kBoxFoot{0, -1.1};

struct CollectionTrophy {
  int owned;
  const char* id;
};
constexpr CollectionTrophy kCollectionTrophies[] = {{25, "T27"}, {100, "T30"}, {50, "T31"}, {5, "T32"}};

std::vector<const Cosmetic*> Listed(Type type) {
  std::vector<const Cosmetic*> items;
  for (const Cosmetic& item : CosmeticStorage::All()) {
    if (item.type == type && (item.subject != Subject::Hidden || type == Type::VorbyColour)) items.push_back(&item);
  }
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

bool IsClothing(Type type) {
  return type == Type::Hat || type == Type::Gloves || type == Type::Clothes || type == Type::Accessories;
}

void GiveStartingColours() {
  for (const bool second : {false, true}) {
    const std::string id = Slot{Type::VorbyColour, second}.EmptyId();
    if (!PetStats().CheckIfOwned(id)) PetStats().AddItem(id);
  }
}

}  // namespace

void CosmeticShop::AddTabs(int page) {
  constexpr float kLeft = 0.5f, kWidth = 31, kRow = 14.4f;
  const std::vector<Shelf> shelves = ShelvesOn(page);
  const float pitch = kWidth / shelves.size();
  for (const Shelf& shelf : shelves) {
    const Vec2 place{kLeft + pitch * (tabs_.size() + 0.5f), kRow};
    const auto tab =
        tabs_.emplace_back(kit::Button(this, place, "", {.size = {pitch - 0.2f, 2.3}, .name = shelf.name}));
    AddSprite(tab->face, shelf.icon, {0, 0.35}, 1.15f);
    AddLabel(tab->face, shelf.name, {0, -0.6}, {.size = 5.6f});
    tab->OnTap(this, &CosmeticShop::ChangeCosmeticType, shelf.slot);
  }
}

void CosmeticShop::ChangeCosmeticType(Slot slot) {
  slot_ = slot;
  for (const auto& tab : tabs_) tab->SetColour(tab->name() == ShelfOf(slot).name ? kit::kAttention : kit::kPaper);
  if (slot.type == Type::VorbyColour) GiveStartingColours();
  SetupCosmeticBoxes(true);
  SelectCosmeticBox(nullptr);
}

void CosmeticShop::SetupCosmeticBoxes(bool toTop) {
  ClearBoxes(toTop);
  SetupRemoveBox();
  for (const Cosmetic* item : Listed(slot_.type)) SetupCosmeticBox(*item);
}

void CosmeticShop::SetupRemoveBox() {
  const Ref<GenericMenus> box = AddBox(kRemoveBox)->OnTap(this, &CosmeticShop::SelectCosmeticBox, nullptr);
  const Cosmetic* usual = slot_.type == Type::VorbyColour ? nullptr : CosmeticStorage::DefaultOf(slot_.type);
  if (usual) {
    AddIcon(box->face, *usual);
  } else {
    AddSprite(box->face, "art/ui/close", {0, 0.4}, 1.6f)->colour = kit::kSoftText;
  }
  AddLabel(box->face, usual ? "Usual" : "None", kBoxFoot, {.size = 6});
}

void CosmeticShop::SetupCosmeticBox(const Cosmetic& item) {
  const Ref<GenericMenus> box = AddBox(item.id)->OnTap(this, &CosmeticShop::SelectCosmeticBox, &item);
  AddIcon(box->face, item);
  if (IsWorn(item)) AddSprite(box->face, "art/ui/right-mark", {1.1, 1.1}, 1);
  if (PetStats().CheckIfOwned(item.id)) {
    AddLabel(box->face, "Yours", kBoxFoot, {.size = 6, .colour = kit::kGoText});
  } else if (!ZavadSave::save || IsOnSale(item.subject, DateTime::Now())) {
    AddPriceTag(box, item.cost);
  } else {
    AddSprite(box->face, "art/ui/lock", kBoxFoot, 0.75f)->colour = kit::kInk;
    box->DisableButton(WhyNotOnSale(item.subject));
  }
}

void CosmeticShop::SelectCosmeticBox(const Cosmetic* item) {
  Highlight(item ? item->id : kRemoveBox, item ? item->name : ShelfOf(slot_).name);
  ZuraStats tryingOn{.age = PetStats().age, .customisation = PetStats().customisation};
  if (item) slot_.In(tryingOn.customisation) = item->id;
  previewSpot_->DestroyChildren();
  AddPreview(previewSpot_, kPreviewSize, slot_.type, tryingOn);
  PlayRoomMusic(tryingOn.customisation.musicId);
  OfferWhatSuits(item);
}

void CosmeticShop::OfferWhatSuits(const Cosmetic* item) {
  const LifeState state = PetStats().state;
  Offer("");
  if (!MayWear(state, slot_.type)) {
    ShowMessage(GetText(line::kCantEquip + static_cast<int>(state)));
  } else if (!item) {
    ShowMessage("");
    Offer(GetText(line::kRemove), kit::kLilac, Call(this, &CosmeticShop::EquipCosmetic, item));
  } else if (IsWorn(*item)) {
    ShowMessage(GetText(line::kEquipped));
  } else if (PetStats().CheckIfOwned(item->id)) {
    ShowMessage(GetText(line::kOwned));
    Offer(GetText(line::kEquip), kit::kAttention, Call(this, &CosmeticShop::EquipCosmetic, item));
  } else {
    ShowPrice(item->cost);
    Offer(GetText(line::kBuy), kit::kGo, Call(this, &CosmeticShop::BuyCosmetic, item));
  }
}

void CosmeticShop::BuyCosmetic(const Cosmetic* item) {
  if (!Charge(item->cost)) return;
  PetStats().AddItem(item->id);
  for (const CollectionTrophy& trophy : kCollectionTrophies) {
    if (PetStats().GetAmountOfCosmetics() >= trophy.owned) UnlockTrophy(trophy.id);
  }
  SetupCosmeticBoxes(false);
  SelectCosmeticBox(item);
}

void CosmeticShop::EquipCosmetic(const Cosmetic* item) {
  slot_.In(PetStats().customisation) = item ? item->id : slot_.EmptyId();
  SetupCosmeticBoxes(false);
  SelectCosmeticBox(item);
  if (!item) return;
  if (IsClothing(item->type)) UnlockTrophy(trophy::kDressed);
  previewSpot_->children().back()->GetInChildren<ZuraVorby>()->Play(Act::Like);
}

}  // namespace vorby::pet
