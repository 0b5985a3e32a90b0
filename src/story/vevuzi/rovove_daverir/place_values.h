// The place-value rules of Rovove Daverir: the babies' four-digit numbers and the teacher's requests.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::rovove_daverir {

/// The places that a request can name, from the right.
enum class Place { Ones, Tens, Hundreds, Thousands };
inline constexpr int kPlaces = 4;

/// A baby's number: four digits, from 1,000 to 9,999, and none of the numbers `taken` by the babies in the pen.
int NewDinoNumber(const std::vector<int>& taken, RandomSource& random);
/// The digit of `number` in that place.
int DigitIn(int number, Place place);

/// "Catch the dinosaur that has a digit with a value of `digit` `place`".
struct Request {
  int digit = 0;
  Place place = Place::Ones;
};

/// A request made from one of the babies in the pen, so that at least that one answers it. A thousands digit is
/// never 0.
Request DrawRequest(const std::vector<int>& numbers, RandomSource& random);
/// Whether a baby's number answers the request: any baby whose digit in that place is the digit.
bool Answers(int number, const Request& request);

}  // namespace vorby::vevuzi::rovove_daverir
