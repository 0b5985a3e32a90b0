// The maths of Vezling Invasion: the highest common factor of two numbers, a fraction simplified by it, and two
// fractions written over their lowest common denominator, each with the wrong answers that the other Vezlings carry.
// Harder kinds come in, and the numbers grow, as the score rises.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::vezling_invasion {

/// The most Vezlings that can carry different answers at once: a factor of 3 has only seven near neighbours.
inline constexpr int kMostDrones = 7;

enum class Kind { HighestFactor, Simplify, CommonDenominator };
/// At 0 points every question asks for a highest common factor; from 1,000 a tenth do, four tenths simplify and half
/// ask for a common denominator.
Kind KindFor(int score, RandomSource& random);

struct Fraction {
  int top = 1, bottom = 2;
  bool operator==(const Fraction&) const = default;
};
struct FractionPair {
  Fraction first, second;
  bool operator==(const FractionPair&) const = default;
};

/// Two numbers whose highest common factor is from 3 to 12; `smaller` is below `larger`.
struct NumberPair {
  int larger = 6, smaller = 3, factor = 3;
};
NumberPair NewPair(int score, RandomSource& random);

/// `count` different whole numbers near the factor, the factor first.
std::vector<int> FactorAnswers(int factor, int count, RandomSource& random);
/// `count` different fractions near smaller / larger in lowest terms, that one first.
std::vector<Fraction> SimplifyAnswers(const NumberPair& pair, int count, RandomSource& random);

/// Both fractions over the lowest common multiple of their denominators.
FractionPair OverLowestDenominator(Fraction first, Fraction second);
/// Eight different wrong pairs, none of them the right one: the first fraction right over another denominator with
/// the second wrong, pairs with the numerators mixed up, and from 800 points pairs over the right denominator with
/// other numerators.
std::vector<FractionPair> WrongPairs(Fraction first, Fraction second, int score, RandomSource& random);

/// What stands above the field, and what the Vezlings carry, as written on their signs: the first is right.
struct Question {
  Kind kind = Kind::HighestFactor;
  NumberPair pair;         ///< of a highest common factor or a fraction to simplify
  Fraction first, second;  ///< to write over a common denominator
  std::vector<std::string> answers;
};
/// A question with answers for `drones` Vezlings, at most `kMostDrones`.
Question NewQuestion(int score, int drones, RandomSource& random);

/// "<frac=3/4>", and two of them joined by "&".
std::string Shown(Fraction fraction);
std::string Shown(const FractionPair& pair);
/// The question above the formation, one sentence: the question's own `wording` from the table with "{0}" and "{1}"
/// for its two numbers or fractions, "What is the highest common factor of 6 and 12?".
std::string QuestionText(const Question& question, const std::string& wording);

/// The paragraphs of the level's text table.
enum Text {
  kTitle,
  kGoal,
  kDriving,
  kFiring,
  kAnswering,
  kGoo,
  kFactorTitle,
  kFactorText,
  kSimplifyTitle,
  kSimplifyText,
  kDenominatorTitle,
  kDenominatorText,
  kFactorQuestion,
  kSimplifyQuestion,
  kDenominatorQuestion,
  kDriveHint,
  kFireHint,
  kAnswerHint
};

}  // namespace vorby::vodovadi::vezling_invasion
