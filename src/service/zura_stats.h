// The pet's lasting state: how it is, what it owns and what it wears.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorby {

class JsonFields;

/// An owned item. The first letter of its id gives its kind: 'f' food, 'T' a trophy, any other a cosmetic.
struct ZuraCollectable {
  std::string accessory_key;
  int quantity = 0;

  void Fields(JsonFields& f);
};

/// Reads `ZavadInfo::owned_items`. An empty or broken text gives no items.
std::vector<ZuraCollectable> ItemsFromJson(std::string_view text);

/// The id of the item in each slot; empty for none.
struct CurrentCustomisation {
  std::string hatId;
  std::string eyeColourId;
  std::string gloveId;
  std::string backgroundId;
  std::string clothesId;
  std::string accessoriesId;
  std::string musicId;
  std::string petId;
  std::string objectId;
  std::string minigameId = "mg1";
  std::string shipId;
  std::string shipColourId;
  std::string trailId;
  std::string trailColourId;
  std::string decalId;
  std::string leftColorId = "@1";
  std::string rightColorId = "@2";

  /// Slots that the text does not name keep their defaults, so a broken text gives the default outfit.
  static CurrentCustomisation FromJson(std::string_view text);
  /// One flat object, as `ZavadInfo::equipped_items` and the lobby need.
  std::string ToJson() const;
  void Fields(JsonFields& f);
};

/// A pet. The pupil's own is `PetStats()`; other players' pets are plain copies.
struct ZuraStats {
  enum class LifeState { Egg, Baby, Toddler, Child, Teenager, Adult };

  /// The stage that goes with an age in days: one stage a day, up to `Adult`.
  static LifeState StateForAge(int days);

  LifeState state = LifeState::Egg;
  int age = 0;         ///< days
  int happiness = 50;  ///< 0 to 100
  int food = 50;       ///< 0 (starving) to 100 (full)
  std::vector<ZuraCollectable> collectables;
  int coinsOwned = 9999;  ///< what the shops spend when there is no save object
  CurrentCustomisation customisation;

  /// A trophy is held only once; anything else is counted.
  void AddItem(std::string_view id);
  /// An entry that reaches 0 stays, and counts as owned, until `RemoveAllTrash`.
  void RemoveItem(std::string_view id);
  void RemoveAllTrash();
  /// Starts again as a full and happy baby that owns nothing but its coins. An open pet scene is loaded again.
  void RemoveEverything();

  bool CheckIfOwned(std::string_view id) const;
  /// The number of entries, whatever their quantities, whose ids begin with `prefix`.
  int GetAmountOfType(std::string_view prefix) const;
  int GetAmountOfCosmetics() const;

  bool CheckIfEquipped(std::string_view id) const;
  bool CheckLeftEquipped(std::string_view id) const { return customisation.leftColorId == id; }
  bool CheckRightEquipped(std::string_view id) const { return customisation.rightColorId == id; }
};

/// Whether the pet's own scene, "Zura", is the one on show.
bool InPetScene();

/// The pupil's pet. Its `collectables` are the one list of everything that the pupil owns.
ZuraStats& PetStats();

}  // namespace vorby
