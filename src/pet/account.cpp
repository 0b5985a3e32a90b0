/*
 * Gives the pet's code its coins, trophies, nickname and saving, from the save object when there
 * is one and otherwise from the pet's own stats or a stand-by answer. It also remembers which
 * scene opened the pet's room, so that the way out can lead back there.
 */
#include "pet/account.h"

#include "engine/core/run_state.h"
#include "engine/scene/scene.h"
#include "framework/edition.h"
#include "framework/scene_change.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"

namespace vorby::pet {

int GetCoins() { return ZavadSave::save ? ZavadSave::save->coins : PetStats().coinsOwned; }

bool Pay(int cost) {
  if (ZavadSave::save) return ZavadSave::save->ChangeCoins(-cost);
  // Without a save, a price equal to the coins owned can still be paid, leaving 0.
  if (GetCoins() < cost) return false;
  PetStats().coinsOwned -= cost;
  return true;
}

void UnlockTrophy(std::string_view id) {
  if (ZavadSave::save) ZavadSave::save->UnlockTrophy(id);
}

namespace {
/// The scene that opened the pet's room last, in this run.
struct RoomOpener {
  std::string scene;
};
}  // namespace

void OpenRoom() {
  RunWide<RoomOpener>().scene = CurrentScenePath();
  GoTo(kPetScene);
}

std::string RoomExit() {
  const std::string& opener = RunWide<RoomOpener>().scene;
  // The pet's own scene is ruled out as an exit because it would lead straight back into the room.
  return opener.empty() || opener == kPetScene ? CurrentEdition().HubScene() : opener;
}

void DoSave() {
  if (!CurrentEdition().KeepOnDevice() && ZavadSave::save) ZavadSave::save->DoSave();
}

void KeepOnDevice() {
  if (!CurrentEdition().KeepOnDevice() && ZuraBackgroundProcess::tamabg) ZuraBackgroundProcess::tamabg->KeepOnDevice();
}

std::string Nickname() {
  if (!ZavadSave::save) return "Testing Vadoriraru";
  const std::string& nickname = ZavadSave::save->pInfo.nickname;
  return nickname.empty() ? kDefaultNickname : nickname;
}

bool NeedsCare() {
  constexpr int kLow = 39;
  const ZuraStats& pet = PetStats();
  // Food of 39 or less counts at any age, but low happiness only above age 1.
  return pet.food <= kLow || (pet.happiness <= kLow && pet.age > 1);
}

}  // namespace vorby::pet
