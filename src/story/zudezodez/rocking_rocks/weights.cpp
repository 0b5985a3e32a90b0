/*
 * Draws a cart's order, gives the pile that goes with it and compares a load with its target. One
 * table row for each kind of order ties these together: the kind that DrawOrder returns has to be
 * the one passed to Pile and WeightOf, because the gram rock takes its weight from that row.
 */
#include "story/zudezodez/rocking_rocks/weights.h"
#include "texts/units.h"

#include <fmt/format.h>

namespace vorby::zudezodez::rocking_rocks {
namespace {

struct OrderKind {
  int lightest, heaviest;  ///< kilograms
  int grams;
  std::array<Rock, 9> pile;
};

using enum Rock;
// The piles hold 22, 28 and 32 kg, each more than its heaviest order.
constexpr std::array<OrderKind, kOrderKinds> kKinds{{
    {15, 20, 300, {Light, Light, Light, Light, Medium, Medium, Medium, Heavy, Grams}},
    {21, 25, 500, {Heavy, Heavy, Light, Medium, Medium, Light, Medium, Heavy, Grams}},
    {26, 30, 700, {Heavy, Heavy, Heavy, Medium, Medium, Medium, Medium, Heavy, Grams}},
}};

}  // namespace

Order DrawOrder(RandomSource& random) {
  const int kind = random.Between(0, kOrderKinds - 1);
  const OrderKind& order = kKinds.at(kind);
  return {kind, {random.Between(order.lightest, order.heaviest), order.grams}};
}

std::array<Rock, 9> Pile(int kind) { return kKinds.at(kind).pile; }

Weight WeightOf(Rock rock, int kind) {
  switch (rock) {
    case Light:
      return {kLightKilograms, 0};
    case Medium:
      return {kMediumKilograms, 0};
    case Heavy:
      return {kHeavyKilograms, 0};
    case Grams:
      break;
  }
  return {0, kKinds.at(kind).grams};
}

std::string CartLabel(Weight load, Weight target) {
  // An empty cart shows only what it wants.
  if (load == Weight{}) return Units(fmt::format("{}kg\n{}g", target.kilograms, target.grams));
  return Units(fmt::format("{}kg/{}kg\n{}g/{}g", load.kilograms, target.kilograms, load.grams, target.grams));
}

// Excess kilograms outrank the grams: 18 kg 0 g against 17 kg 300 g is TooHeavy. Too many grams is
// what remains at the end, even if kilograms are short too.
Verdict Judge(Weight load, Weight target) {
  if (load == target) return Verdict::Exact;
  if (load.kilograms > target.kilograms) return Verdict::TooHeavy;
  const bool kilogramsShort = load.kilograms < target.kilograms, gramsShort = load.grams < target.grams;
  if (kilogramsShort && gramsShort) return Verdict::NeedsBoth;
  if (kilogramsShort && load.grams == target.grams) return Verdict::NeedsKilograms;
  if (gramsShort) return Verdict::NeedsGrams;
  return Verdict::TooManyGrams;
}

}  // namespace vorby::zudezodez::rocking_rocks
