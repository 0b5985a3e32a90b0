// One function for each kind of question. Games reach them through problems.h.
#pragma once

#include "topics/fractions/problems.h"

namespace vorby::topics::fractions {

inline constexpr char kCompleteTheEquation[] = "Select the correct number to complete the equation";

/// Where a rule gets its numbers. Ranges include both ends.
struct Draw {
  Host host;
  Asking& asking;

  bool practice() const { return host == Host::Practice; }
  int Any(int low, int high) { return asking.random.Between(low, high); }
  /// The one number of a question that differs from that of the question before.
  int Fresh(int low, int high) { return asking.FreshBetween(low, high); }
  int Numerator(int denominator) { return Any(1, denominator - 1); }
};

/// A problem whose wrong options lie close round its answer.
Problem Asked(std::string text, int answer, std::string form = "#");

/// The digits of a number of hundredths after "0.", as short as its value: 60 is 0.6, 5 is 0.05.
std::string HundredthsDigits(int hundredths);

// fraction_rules.cpp

/// Which of two fractions must have the numerator 1.
enum class UnitFractions { Both, First, Neither };

Problem AddLikeFractions(Draw& draw);
Problem SubtractLikeFractions(Draw& draw);
Problem AddRelatedFractions(Draw& draw);
Problem SubtractRelatedFractions(Draw& draw);
Problem AddFractionToWhole(Draw& draw);
Problem SubtractFractionFromWhole(Draw& draw);
Problem EquivalentFraction(Draw& draw);
Problem MultiplyFractions(Draw& draw, UnitFractions units);
Problem DivideFractions(Draw& draw, UnitFractions units);
Problem MultiplyWholeByFraction(Draw& draw);
Problem DivideWholeByFraction(Draw& draw);
Problem AddToMixedNumber(Draw& draw);
Problem SubtractFromMixedNumber(Draw& draw);

// decimal_rules.cpp

Problem FractionToDecimal(Draw& draw);
Problem FractionToPercentage(Draw& draw);
Problem DecimalToFraction(Draw& draw);
Problem DecimalToPercentage(Draw& draw);
Problem PercentageToFraction(Draw& draw);
Problem PercentageToDecimal(Draw& draw);
Problem RoundToOnePlace(Draw& draw);
Problem RoundToTwoPlaces(Draw& draw);
Problem AddDecimals(Draw& draw);
Problem SubtractDecimals(Draw& draw);
Problem MultiplyDecimals(Draw& draw);
Problem DivideByDecimal(Draw& draw);
Problem PercentageOfAmount(Draw& draw);

}  // namespace vorby::topics::fractions
