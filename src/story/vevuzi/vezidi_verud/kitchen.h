// The rules of Vezidi Verud's kitchen: the oven's rounding questions and how a customer judges a plate.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::vezidi_verud {

enum class FoodType { Chicken, Fish, Meat, Corn, Onion, Eggplant };
inline constexpr int kFoodTypes = 6;

/// The oven's question: a number, the unit it is rounded to, and the answer.
struct OvenQuestion {
  int number = 0, unit = 10, answer = 0;
};

/// The next unit of the cycle 10, 100, 1,000, 10,000, 100,000 after `unit` that is no larger than `number`; a unit
/// outside the cycle steps to 10.
int NextUnit(int unit, int number);
/// To the nearest `unit`, halves away from zero: 45 to the nearest 10 is 50.
int RoundToNearest(int number, int unit);
/// A number from 11 up to one below the score band's limit (500, 9,999, 99,999, 999,999), rounded to the unit that
/// follows `lastUnit`; never a number that is a multiple of its unit already.
OvenQuestion NewOvenQuestion(int score, int lastUnit, RandomSource& random);

/// The question as the oven's sign reads it: `wording` with "{0}" for the number, written large, and "{1}" for the
/// unit, "Round 289 to the nearest 100.".
std::string Asked(const OvenQuestion& question, const std::string& wording);
/// The answer that takes the question's place once it is typed, as large as the number was.
std::string ShownAnswer(const OvenQuestion& question);

/// One dish up to a score of 400, two above it; either may be any food.
std::vector<FoodType> NewOrder(int score, RandomSource& random);

/// A place on the plate: empty, or a food, cooked or not.
struct PlateFood {
  std::optional<FoodType> food;
  bool cooked = false;
};
/// One dish: the plate's first place holds it cooked. Two dishes: the two places hold both, cooked, in either order.
bool Pleases(const std::vector<FoodType>& order, const std::array<PlateFood, 2>& plate);

}  // namespace vorby::vevuzi::vezidi_verud
