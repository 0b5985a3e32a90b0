// What there is to feed and dress the pet with, from content/catalogues/pet/, and the rules about it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/dates.h"
#include "engine/render/picture.h"
#include "service/zura_stats.h"

namespace vorby::pet {

using LifeState = ZuraStats::LifeState;

struct Food {
  std::string id, name;
  int cost = 50;
  std::string picture;
  int baseHeal = 0;
  std::array<float, 6> modifiers{};  ///< by life stage

  /// The food points that it gives. A pet dislikes what gives less than `baseHeal`.
  int HealFor(LifeState state) const;
  /// The only food that an egg or a baby can be given or bought, and one that an older pet cannot be bought.
  bool isBabyDrink() const { return id == "f2"; }
};

namespace FoodStorage {

const std::vector<Food>& All();
/// Null for an unknown id.
const Food* FindFood(std::string_view id);

}  // namespace FoodStorage

enum class CosmeticType {
  Hat,
  Gloves,
  EyeColour,
  Clothes,
  Accessories,
  Music,
  Background,
  Pet,
  Object,
  Minigames,
  Ship,
  ShipColour,
  Trail,
  TrailColour,
  Decal,
  VorbyColour
};

/// A shop category, which decides when a cosmetic can be bought.
enum class Subject {
  All,
  Multiplication,
  Additions,
  Geometry,
  Fractions,
  Measurement,
  Spelling,
  Vocab,
  Grammar,
  NumberAndPlace,
  Statistics,
  Algebra,
  Halloween,
  Christmas,
  Easter,
  Exclusive,
  Hidden,
  Valentine,
  Patrick,
  RatioAndProportion
};

/// A row of cosmetics.tsv, whose columns docs/pet.md explains.
struct Cosmetic {
  /// Where its picture lies on the pet or in the room.
  struct Fit {
    Vec2 centre;
    float height = 0;
    float angle = 0;
  };

  std::string id, name;
  CosmeticType type = CosmeticType::Hat;
  Subject subject = Subject::All;
  int cost = 250;
  std::string picture;
  std::vector<Picture::Swap> recolour;
  Fit fit;
  std::vector<uint32_t> colours;  ///< 0xRRGGBB
  std::string resource;           ///< a tune or a place
  std::vector<std::string> traits;

  Picture sprite() const;
  std::vector<Colour> Colours() const;
  bool Is(std::string_view trait) const;
};

namespace CosmeticStorage {

const std::vector<Cosmetic>& All();
/// Null when no cosmetic of that type has the id.
const Cosmetic* FindCosmetic(std::string_view id, CosmeticType type);
/// The type's default in place of one that is not found; the type must have a default.
const Cosmetic& FindOrDefault(std::string_view id, CosmeticType type);
/// What stands in a slot from which the pupil has removed everything; null for most types.
const Cosmetic* DefaultOf(CosmeticType type);
int GetAmountOfType(std::string_view idPrefix);

}  // namespace CosmeticStorage

/// One of the places in an outfit. Only the body colours have two.
struct Slot {
  CosmeticType type = CosmeticType::Hat;
  bool secondColour = false;

  std::string& In(CurrentCustomisation& outfit) const;
  /// What it holds once its cosmetic has been taken off.
  std::string EmptyId() const;
  bool operator==(const Slot&) const = default;
};

bool MayWear(LifeState state, CosmeticType type);
/// Whether its clothes cover the head, so that no hat is seen.
bool IsHooded(const CurrentCustomisation& outfit);
bool IsOnSale(Subject subject, DateTime now);

/// Exchanges the two body colours in which the pet and the ships are drawn, and their shades.
std::vector<Picture::Swap> BodyColours(uint32_t first, uint32_t second);

}  // namespace vorby::pet
