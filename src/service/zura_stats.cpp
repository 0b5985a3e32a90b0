/*
 * Keeps a pet's belongings as a flat list of entries looked up by id, and answers the questions
 * that shops and screens ask about them. The counting and ownership checks look at whether an
 * entry exists, not at its quantity. JSON text that cannot be read falls back to default values
 * instead of failing.
 */
#include "service/zura_stats.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene.h"

namespace vorby {
namespace {

constexpr char kFood = 'f';
constexpr char kTrophy = 'T';
constexpr int kFull = 100;

// The test keeps a view of the id, not a copy, so it must be used while the caller's text is still
// alive.
auto HasId(std::string_view id) {
  return [id](const ZuraCollectable& item) { return item.accessory_key == id; };
}

}  // namespace

std::vector<ZuraCollectable> ItemsFromJson(std::string_view text) {
  std::vector<ZuraCollectable> items;
  ReadJson(Json::Parse(text).value_or(Json()), items);
  // An entry without an id names no item, yet it would count as a cosmetic, since it begins with
  // neither kind letter.
  std::erase_if(items, HasId(""));
  return items;
}

CurrentCustomisation CurrentCustomisation::FromJson(std::string_view text) {
  return vorby::FromJson<CurrentCustomisation>(text).value_or(CurrentCustomisation());
}

std::string CurrentCustomisation::ToJson() const { return vorby::ToJson(*this); }

ZuraStats::LifeState ZuraStats::StateForAge(int days) {
  // The clamp holds any number of days within the named stages: 3 gives `Child`, 9 gives `Adult`
  // and -1 gives `Egg`.
  return std::clamp(static_cast<LifeState>(days), LifeState::Egg, LifeState::Adult);
}

void ZuraStats::AddItem(std::string_view id) {
  const auto item = std::find_if(collectables.begin(), collectables.end(), HasId(id));
  if (item == collectables.end()) {
    collectables.push_back({std::string(id), 1});
  } else if (!id.starts_with(kTrophy)) {
    ++item->quantity;
  }
}

void ZuraStats::RemoveItem(std::string_view id) {
  const auto item = std::find_if(collectables.begin(), collectables.end(), HasId(id));
  if (item != collectables.end()) --item->quantity;
}

void ZuraStats::RemoveAllTrash() {
  std::erase_if(collectables, [](const ZuraCollectable& item) { return item.quantity == 0; });
}

// Fields not named here return to their defaults, so the age is 0 and the outfit is the default
// one. The coins are read before the assignment overwrites them.
void ZuraStats::RemoveEverything() {
  *this = {.state = LifeState::Baby, .happiness = kFull, .food = kFull, .coinsOwned = coinsOwned};
  if (InPetScene()) LoadScene(CurrentScenePath());
}

bool ZuraStats::CheckIfOwned(std::string_view id) const {
  return std::any_of(collectables.begin(), collectables.end(), HasId(id));
}

int ZuraStats::GetAmountOfType(std::string_view prefix) const {
  const auto matches = [&](const ZuraCollectable& item) { return item.accessory_key.starts_with(prefix); };
  return static_cast<int>(std::count_if(collectables.begin(), collectables.end(), matches));
}

int ZuraStats::GetAmountOfCosmetics() const {
  const auto isCosmetic = [](const ZuraCollectable& item) {
    return !item.accessory_key.starts_with(kFood) && !item.accessory_key.starts_with(kTrophy);
  };
  return static_cast<int>(std::count_if(collectables.begin(), collectables.end(), isCosmetic));
}

bool ZuraStats::CheckIfEquipped(std::string_view id) const {
  const CurrentCustomisation& worn = customisation;
  // An empty slot holds an empty id, so without the check below an empty `id` would match it.
  const std::string_view slots[] = {worn.hatId,     worn.eyeColourId,   worn.gloveId,     worn.backgroundId,
                                    worn.clothesId, worn.accessoriesId, worn.musicId,     worn.petId,
                                    worn.objectId,  worn.minigameId,    worn.shipId,      worn.shipColourId,
                                    worn.trailId,   worn.trailColourId, worn.leftColorId, worn.rightColorId};
  return !id.empty() && std::find(std::begin(slots), std::end(slots), id) != std::end(slots);
}

// The slash keeps a scene whose name merely ends in "Zura" from matching.
bool InPetScene() { return CurrentScenePath() == "Zura" || CurrentScenePath().ends_with("/Zura"); }

ZuraStats& PetStats() { return RunWide<ZuraStats>(); }

}  // namespace vorby
