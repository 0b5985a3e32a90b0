/*
 * Grants what a typed code stands for and shows whether it was right. `ReturnPromo` reads the
 * sheet at each submit and keeps the rows with that code, so one code can grant several things.
 * `Submit` sends trophies to `UnlockTrophy` and the rest to `AddItem`, then has the `ZuraAI` show
 * the changed cosmetics.
 */
#include "pet/room/reward_codes.h"

#include "engine/audio/audio.h"
#include "pet/account.h"
#include "pet/lines.h"
#include "pet/room/zura_ai.h"
#include "texts/sheet.h"
#include "texts/text_manager.h"

namespace vorby::pet {
namespace {

constexpr float kResultSeconds = 2;

constexpr CosmeticType kGrantedTypes[] = {CosmeticType::Hat,       CosmeticType::Clothes,   CosmeticType::Accessories,
                                          CosmeticType::Gloves,    CosmeticType::Pet,       CosmeticType::Object,
                                          CosmeticType::Minigames, CosmeticType::Background};

struct Promo {
  std::string code, id;
  int amount = 0;  ///< of a food
  bool trophy = false;
};

std::vector<Promo> ReturnPromo(std::string_view code) {
  std::vector<Promo> promos = LoadSheet("catalogues/pet/reward_codes", [](const SheetRow& row) {
    return Promo{row.Text(0), row.Text(1), row.IntOr(2, 0), row.Flag(3)};
  });
  // The match is exact, capitals and spaces included.
  std::erase_if(promos, [code](const Promo& promo) { return promo.code != code; });
  return promos;
}

/// A cosmetic is put on at once.
void AddItem(const Promo& promo) {
  ZuraStats& pet = PetStats();
  if (FoodStorage::FindFood(promo.id)) {
    // A food is added one portion at a time, so an amount of 0 grants none.
    for (int i = 0; i < promo.amount; ++i) pet.AddItem(promo.id);
  }
  for (const CosmeticType type : kGrantedTypes) {
    if (!CosmeticStorage::FindCosmetic(promo.id, type)) continue;
    // A cosmetic already owned is not added twice, but the next line still puts it on.
    if (!pet.CheckIfOwned(promo.id)) pet.AddItem(promo.id);
    Slot{type}.In(pet.customisation) = promo.id;
  }
}

}  // namespace

void PromoCodesBox::Submit() {
  const std::vector<Promo> promos = ReturnPromo(inputField_->text());
  const bool found = !promos.empty();
  for (const Promo& promo : promos) {
    if (promo.trophy) {
      UnlockTrophy(promo.id);
    } else {
      AddItem(promo);
    }
  }
  if (found) ai->SetupCosmetics();
  KeepOnDevice();
  PlayOneShot(found ? "audio/effects/unlock" : "audio/effects/wrong");
  ShowResult(TextManager::GetText(found ? line::kCodeRight : line::kCodeWrong), found);
  // Drops the `HideDisplay` left from an earlier code. Without this, a code sent 1.5 seconds after
  // another would lose its result after half a second.
  CancelCalls();
  After(kResultSeconds, Call(this, &PromoCodesBox::HideDisplay));
}

}  // namespace vorby::pet
