/*
 * Runs the pet's needs wherever the pupil is in the game. LoadSave fills the shared PetStats from
 * the pupil's record and takes off what was lost while away; then Update watches for starving and
 * birthdays, and HungerHappy takes off a point at intervals. OnlineSave copies the pet back into
 * the record before it is uploaded. `saving_` is null until LoadSave, so HasLivePet must be tested
 * before the checks that use it.
 */
#include "service/zura_background_process.h"

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "service/internals.h"
#include "service/zavad_save.h"

namespace vorby {

Ref<ZuraBackgroundProcess> ZuraBackgroundProcess::tamabg;

namespace {

using LifeState = ZuraStats::LifeState;

const ResetEachRun kReset([] { ZuraBackgroundProcess::tamabg = nullptr; });

constexpr char kFirstShip[] = "s1";
constexpr char kFirstTrail[] = "t1";

// Seconds that it takes to lose one point.
constexpr float kDecayAway = 2600;
// Ten minutes in the pet's scene cost five points; elsewhere they cost one or two.
constexpr float kDecayInPetScene = 120;
constexpr float kFastestDecayElsewhere = 300;
constexpr float kSlowestDecayElsewhere = 500;

/// A baby grows hungry but never sad.
void Decay(ZuraStats& pet, int points) {
  if (pet.state >= LifeState::Baby) pet.food = std::max(0, pet.food - points);
  if (pet.state >= LifeState::Toddler) pet.happiness = std::max(0, pet.happiness - points);
}

/// Tenths of a microsecond since 1601 began, which is how the starving time is stored.
int64_t FileTime(DateTime utc) {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  // One day after the start gives 86,400 times 10,000,000, or 864,000,000,000, which needs the
  // 64-bit type.
  return utc.SecondsSince(DateTime(1601, 1, 1)) * kTicksPerSecond;
}

void AddTrophiesToCollectables(const ZavadSave& save) {
  for (const ZavadTrophy& trophy : save.trophies) {
    if (trophy.unlocked) PetStats().AddItem(trophy.id);
  }
}

}  // namespace

// The stats are shared and not a member, so a new object clears what an earlier one left.
ZuraBackgroundProcess::ZuraBackgroundProcess() { PetStats() = {}; }

void ZuraBackgroundProcess::Start() { StartRoutine(HungerHappy()); }

void ZuraBackgroundProcess::Update() {
  if (!HasLivePet()) return;
  CheckHunger();
  CheckTime();
}

bool ZuraBackgroundProcess::HasLivePet() const { return saving_ && PetStats().state != LifeState::Egg; }

void ZuraBackgroundProcess::LoadSave(ZavadSave& save) {
  saving_ = &save;
  const ZavadInfo& record = save.pInfo;
  ZuraStats& pet = PetStats() = {.state = ZuraStats::StateForAge(record.age),
                                 .age = std::max(0, record.age),
                                 .collectables = ItemsFromJson(record.owned_items),
                                 .coinsOwned = record.coins,
                                 .customisation = CurrentCustomisation::FromJson(record.equipped_items)};
  if (pet.customisation.shipId.empty()) pet.customisation.shipId = kFirstShip;
  if (pet.customisation.trailId.starts_with("tr")) pet.customisation.trailId = kFirstTrail;
  pet.RemoveAllTrash();
  // Depends on the state assigned above. The saved values go in before UpdateValuesAway, which
  // subtracts from them.
  if (HasLivePet()) {
    pet.happiness = record.happiness;
    pet.food = record.hunger;
    UpdateValuesAway();
    CheckTime();
  }
  // Loads the scene again so that it starts with this pupil's pet.
  if (InPetScene()) LoadScene(CurrentScenePath());
}

void ZuraBackgroundProcess::OnlineSave(ZavadSave& save) {
  ZuraStats& pet = PetStats();
  if (pet.customisation.shipId.empty()) pet.customisation.shipId = kFirstShip;
  // Must come before `owned_items` is written below, or newly won trophies would be missing from
  // it.
  AddTrophiesToCollectables(save);
  save.pInfo.age = pet.age;
  save.pInfo.happiness = pet.happiness;
  save.pInfo.hunger = pet.food;
  save.pInfo.equipped_items = pet.customisation.ToJson();
  save.pInfo.owned_items = ToJson(pet.collectables);
}

void ZuraBackgroundProcess::KeepOnDevice() {
  if (saving_) KeepUnsavedState(*saving_);
}

void ZuraBackgroundProcess::UpdateValuesAway() {
  const DateTime now = DateTime::Now();
  const int64_t away = now.SecondsSince(DateTime::Parse(saving_->pInfo.last_save).value_or(now));
  // 3,900 seconds are 1.5 points and cost 2, while 1,300 are 0.5 and cost none, as halves go to
  // the even number. A date that cannot be read, or one in the future, costs nothing.
  Decay(PetStats(), std::max(0, RoundHalfEven(static_cast<float>(away) / kDecayAway)));
}

void ZuraBackgroundProcess::IncreaseAge() {
  ++PetStats().age;
  if (saving_) saving_->pInfo.state_changed = DateTime::Now().Format();
}

/// The pet never changes before the pupil's eyes: in its own scene a birthday waits until they leave.
void ZuraBackgroundProcess::CheckTime() {
  const std::optional<DateTime> lastAged = DateTime::Parse(saving_->pInfo.state_changed);
  // The date then moves to now, so five days away bring one birthday and not five.
  if (lastAged && lastAged->AddDays(1) <= DateTime::Now() && !InPetScene()) IncreaseAge();
}

void ZuraBackgroundProcess::CheckHunger() {
  const std::string key = saving_->loginUsername + "HungerStart";
  const bool starving = PetStats().food <= 0;
  // The key exists just while the pet starves. Returning when the two agree keeps the first moment
  // of starving and avoids a write on every update.
  if (starving == prefs::Has(key)) return;
  if (starving) {
    prefs::SetString(key, Json::Object({{"value", FileTime(DateTime::UtcNow())}}).Text());
  } else {
    prefs::Remove(key);
  }
}

Routine ZuraBackgroundProcess::HungerHappy() {
  while (true) {
    // The length is chosen when the wait begins, so changing scene takes effect only from the next
    // point.
    co_await Seconds(InPetScene() ? kDecayInPetScene : Decor().Real(kFastestDecayElsewhere, kSlowestDecayElsewhere));
    Decay(PetStats(), 1);
  }
}

}  // namespace vorby
