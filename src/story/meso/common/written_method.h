// The maths of a calculation that is set out in columns and filled in row by row.
#pragma once

#include <vector>

namespace vorby::meso {

/// Places are counted from the right: 0 is the ones, 1 the tens.
constexpr int PlaceValue(int place) { return place == 0 ? 1 : 10 * PlaceValue(place - 1); }
constexpr int DigitAt(int number, int place) { return number / PlaceValue(place) % 10; }

/// One row of digit boxes, which opens once the row before it is right.
struct WrittenStep {
  enum class Kind {
    Carry,         ///< what each column hands to the next
    Part,          ///< one place of the top number, multiplied
    WithoutCarry,  ///< the product less the carry
    Sum,           ///< the two rows above, added
    Answer
  };
  Kind kind = Kind::Answer;
  int value = 0;  ///< what the boxes must spell, each in its place
  int lowestPlace = 0, highestPlace = 0;
};

struct WrittenCalculation {
  int top = 0, by = 0;
  bool divides = false;
  std::vector<WrittenStep> steps;
};

/// The carries, then the product.
WrittenCalculation CompactMethod(int top, int by);
/// For a top number of two digits: its ones multiplied, its tens multiplied, and their sum.
WrittenCalculation ExpandedMethod(int top, int by);
/// For a top number of two digits: the carry, the product without it, and their sum.
WrittenCalculation ShortMethod(int top, int by);
/// One digit times another.
WrittenCalculation TableFact(int top, int by);
/// A division whose quotient has one digit.
WrittenCalculation DivisionFact(int quotient, int by);

}  // namespace vorby::meso
