// Rocking Rocks' numbers: the carts' orders, the piles of rocks that can fill them, and how a load is judged.
// Kilograms and grams are counted apart, as the cart shows them: grams never carry into kilograms.
#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::rocking_rocks {

struct Weight {
  int kilograms = 0;
  int grams = 0;
  friend bool operator==(const Weight&, const Weight&) = default;
};

/// The rocks of a pile: light, medium and heavy ones of whole kilograms, and one of grams.
enum class Rock { Light, Medium, Heavy, Grams };
inline constexpr int kLightKilograms = 2, kMediumKilograms = 3, kHeavyKilograms = 5;
/// The balloons take off 2, 3 or 5 kilograms each.
inline constexpr std::array<int, 3> kBalloonKilograms{2, 3, 5};

/// Three kinds of order: 15 to 20 kg and 300 g, 21 to 25 kg and 500 g, 26 to 30 kg and 700 g.
inline constexpr int kOrderKinds = 3;
struct Order {
  int kind = 0;
  Weight target;
};
Order DrawOrder(RandomSource& random);

/// The nine rocks of a pile for that kind of order, in the order of their places from "one" to "nine".
std::array<Rock, 9> Pile(int kind);
/// What a rock of the pile weighs; the gram rock weighs the order's grams.
Weight WeightOf(Rock rock, int kind);

/// "12kg/17kg\n0g/300g".
std::string CartLabel(Weight load, Weight target);

/// What the arrow finds.
enum class Verdict { Exact, TooHeavy, NeedsKilograms, NeedsGrams, NeedsBoth, TooManyGrams };
Verdict Judge(Weight load, Weight target);

}  // namespace vorby::zudezodez::rocking_rocks
