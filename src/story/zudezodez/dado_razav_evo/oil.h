// Dado Razav Evo's numbers: the customers' orders of olive oil in litres, what the grinder pours and what an order
// pays. Amounts are whole millilitres, in hundreds.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::dado_razav_evo {

/// The most a jug holds, in millilitres.
inline constexpr int kJugLimit = 9900;
/// A customer's patience at arrival, in seconds; an order pays it, whole, on top of `kOrderPoints`.
inline constexpr float kFullPatience = 50;
inline constexpr int kOrderPoints = 25;

enum class Kind { Plain, Sum, Difference };

/// "xx.yy litres", or the first amount more or less than the second: litres and tenths of a litre of each.
struct Request {
  Kind kind = Kind::Plain;
  int litres1 = 0, tenths1 = 0, litres2 = 0, tenths2 = 0;
  int target = 0;  ///< millilitres
};

/// A plain amount from 1.0 to 9.9 litres; a sum of two amounts of up to 4.8 litres each; or a difference of two with
/// no borrowing. Never an order of nothing.
Request DrawOrder(RandomSource& random);
/// The order's words: the table's sentence with its placeholders given their numbers, and each noun after them in
/// its form for that number in the pupil's language (`WithCountedForms`).
std::string OrderText(std::string sentence, const Request& order);
/// An amount of oil as the jug's label writes it in the pupil's language: "7,800ml", "7 800 мл" in Russian.
std::string Millilitres(int millilitres);

/// A jug after a pour of so many litres and hundreds of millilitres, kept within what it holds.
int Pour(int jug, int litres, int hundreds);
/// A dial's digit after a tap on its up or down arrow; 9 goes round to 0 and 0 to 9.
int DialUp(int digit);
int DialDown(int digit);
/// What an order handed back with the customer's patience at `bonus` pays.
int OrderPayment(float bonus);

}  // namespace vorby::zudezodez::dado_razav_evo
