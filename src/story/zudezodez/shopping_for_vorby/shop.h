// Shopping for Vorby's numbers, in whole pence: the shelf of priced ingredients, the recipes of Vorby's four pieces of
// equipment, whether the cheapest or the dearest copies were chosen, how close an offer is, and the coins of change.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "texts/plural.h"

namespace vorby::zudezodez::shopping_for_vorby {

/// The ingredients, by their place in the shop's kinds.
enum class Kind { Wool, Thread, Wood, Chain, Gem };
inline constexpr int kKinds = 5;
/// Vorby's equipment, in the order that he makes it.
enum class Item { Tunic, BodyArmour, Helmet, Belt };
inline constexpr int kItems = 4;

struct Product {
  Kind kind;
  int pence;
  friend bool operator==(const Product&, const Product&) = default;
};

/// Fourteen ingredients, every kind at least twice, no two at the same price. Below 400 points prices are whole
/// pounds from £1 to £4 (with pence from 100 points); from 400 points up to £8.98.
inline constexpr int kShelfSize = 14;
std::vector<Product> DrawShelf(RandomSource& random, int score);

/// What each item is made of, in the order of the bench's three places.
inline constexpr int kBenchSize = 3;
struct Recipe {
  Item item;
  std::array<Kind, kBenchSize> kinds;
};
extern const std::array<Recipe, kItems> kRecipes;
/// The recipe that the bench holds, if it is one.
std::optional<Item> RecipeOn(const std::array<std::optional<Product>, kBenchSize>& bench);

enum class Rule { Cheapest, Dearest };
/// Whether every ingredient on the bench is the cheapest (or dearest) of its kind, beside those left on the shelf.
bool RightChoice(const std::vector<Product>& shelf, const std::array<std::optional<Product>, kBenchSize>& bench,
                 Rule rule);

/// An offer of the cost up to £5 more is the best; up to £10 more is accepted; anything else is refused.
enum class Offer { Best, Near, Refused };
Offer JudgeOffer(int offered, int cost);
/// The money bags: £5 to £30, so that every cost can be met within £5.
inline constexpr std::array<int, 6> kBags{500, 1000, 1500, 2000, 2500, 3000};

/// The coins of change, smallest first. Three handfuls of one of each can pay any change up to £10.
inline constexpr std::array<int, 8> kCoins{1, 2, 5, 10, 20, 50, 100, 200};
inline constexpr int kHandfuls = 3;
/// "£12.37" with the decimal mark of the pupil's language; "£15" for whole pounds when `short`.
std::string Pounds(int pence, bool shortForm = false);
/// "1p", "50p", "£1", "£2".
std::string CoinLabel(int pence);

/// The words of the level's table that amounts are written in, in the pupil's language.
struct MoneyWords {
  std::array<std::string, 100> numbers;  ///< "Zero" to "Ninety-Nine"
  std::string table = "Zudezodez/Shopping";
};
/// Where the table holds the words for a pound and a penny after a number.
inline constexpr NounForms kPoundForms{.singular = 141, .plural = 139, .more = 267, .gender = 277};
inline constexpr NounForms kPenceForms{.singular = 266, .plural = 140, .more = 272};
/// "Three Pounds", `separator`, "Forty-Five Pence": whole pounds and pence, a zero part written out, each noun in the
/// form that follows its number.
std::string PriceInWords(int pence, const MoneyWords& words, std::string_view separator = " ");
/// A price read aloud in the pupil's language, a zero part left out: "three pounds forty-five pence", "one pound",
/// "fifty pence", "три фунта сорок пять пенсов".
std::string SpokenPrice(int pence, const MoneyWords& words);
/// The offers made in words, in pounds: up to thirty, so that the dearest cost has a right word.
inline constexpr std::array<int, 6> kWordOffers{5, 10, 15, 20, 25, 30};
/// The pounds that a word offer names, whatever its capitals; 0 for a word that names none of them.
int PoundsNamed(std::string_view word, const MoneyWords& words);

}  // namespace vorby::zudezodez::shopping_for_vorby
