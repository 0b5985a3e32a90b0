/*
 * Makes up a question and its answers from the score. KindFor picks the kind; NewPair supplies
 * numbers for factor and simplifying questions, while common denominators start from two random
 * fractions. Wrong answers lie near the right one or copy a plausible slip. Answer 0 is the right
 * one for each kind, and the controller relies on that when it marks the correct Vezling. Several
 * loops draw again until a value fits, so their ranges must leave enough different values, or they
 * would not end.
 */
#include "story/vodovadi/vezling_invasion/questions.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::vodovadi::vezling_invasion {
namespace {

/// The numbers from which a pair is made: its first half at 0 points, all of it from 700.
constexpr int kFactors[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// WrongPairs returns at least this many, so NewQuestion has enough for a right answer and 8 wrong
// ones.
constexpr int kWrongPairs = 8;
/// How many draws in a row may repeat an answer before wrong answers may lie further from the right one.
constexpr int kDrawsBeforeWidening = 20;

float Share(int score, float of) { return std::clamp(static_cast<float>(score) / of, 0.f, 1.f); }

/// From 1 to 100, as a wrong answer near a small number is written.
int Near(int value, int reach, RandomSource& random) {
  // For 3 with a reach of 0 the draw runs from -2 to 7; -2 is folded to 2, and 0 is raised to 1.
  // The right value itself can come out, and Distinct drops it.
  return std::clamp(std::abs(value + random.Between(-5 - reach, 4 + reach)), 1, 100);
}

/// `count` different answers, the first as given and the others from `wrong`, which is asked again while it repeats
/// one; the further it may reach, the more often it has repeated.
template <class T, class Draw>
std::vector<T> Distinct(T right, int count, Draw wrong) {
  std::vector<T> answers{right};
  for (int repeats = 0; std::ssize(answers) < count;) {
    // The reach grows by 1 after each 20 repeats, counted over the whole list. Without that, a
    // factor of 3 could give just 1 to 7, and asking for eight answers would loop for ever.
    const T next = wrong(repeats / kDrawsBeforeWidening);
    if (std::find(answers.begin(), answers.end(), next) == answers.end()) {
      answers.push_back(next);
    } else {
      ++repeats;
    }
  }
  return answers;
}

bool Holds(const std::vector<FractionPair>& pool, const FractionPair& pair) {
  return std::find(pool.begin(), pool.end(), pair) != pool.end();
}

}  // namespace

Kind KindFor(int score, RandomSource& random) {
  const int draw = random.Between(0, 99);
  const float t = Share(score, 1000);
  // At 0 points every draw is below 100, so only factors are asked. At 500 the bounds are 55 and
  // 75, giving 55%, 20% and 25%; from 1,000 they are 10 and 50, giving 10%, 40% and 50%.
  if (static_cast<float>(draw) < 100 - 90 * t) return Kind::HighestFactor;
  if (static_cast<float>(draw) < 100 - 50 * t) return Kind::Simplify;
  return Kind::CommonDenominator;
}

NumberPair NewPair(int score, RandomSource& random) {
  // The casts cut off fractions: at 350 points 7 + 3.5 becomes the first 10 factors. The upper end
  // of `Range` is left out, so at 0 points the larger number is 3 times one of 2 to 8, and from
  // 500 it is 3 to 6 times a factor.
  const int factors = static_cast<int>(7 + 7 * Share(score, 700));
  const int mostMultiple = static_cast<int>(4 + 3 * Share(score, 500));
  for (;;) {
    NumberPair pair;
    pair.larger = random.Range(3, mostMultiple) * kFactors[random.Range(0, factors)];
    // The smaller number must stay below the larger, because a simplifying question writes them as
    // a fraction below one whole.
    do {
      pair.smaller = random.Between(1, 4) * kFactors[random.Range(0, factors)];
    } while (pair.smaller >= pair.larger);
    // The true common factor may differ from both factors drawn: 3 * 4 = 12 and 4 * 2 = 8 share 4.
    // A pair such as 24 and 10, which share just 2, is drawn again.
    pair.factor = std::gcd(pair.larger, pair.smaller);
    if (pair.factor >= 3 && pair.factor <= 12) {
      log::Debug("HCF of {} & {} is : {}", pair.larger, pair.smaller, pair.factor);
      return pair;
    }
  }
}

std::vector<int> FactorAnswers(int factor, int count, RandomSource& random) {
  return Distinct(factor, count, [&](int reach) { return Near(factor, reach, random); });
}

std::vector<Fraction> SimplifyAnswers(const NumberPair& pair, int count, RandomSource& random) {
  // Dividing both by their highest common factor gives lowest terms: 8 and 12 with factor 4 become
  // 2/3.
  const Fraction right{pair.smaller / pair.factor, pair.larger / pair.factor};
  return Distinct(right, count, [&](int reach) {
    const int top = Near(right.top, reach, random);
    return Fraction{top, Near(right.bottom, reach, random)};
  });
}

FractionPair OverLowestDenominator(Fraction first, Fraction second) {
  // 1/4 and 5/6 meet at 12 and become 3/12 and 10/12. The divisions are exact, as the bottom is a
  // multiple of both denominators.
  const int bottom = std::lcm(first.bottom, second.bottom);
  return {{first.top * bottom / first.bottom, bottom}, {second.top * bottom / second.bottom, bottom}};
}

std::vector<FractionPair> WrongPairs(Fraction first, Fraction second, int score, RandomSource& random) {
  const FractionPair right = OverLowestDenominator(first, second);
  const int bottom = right.first.bottom;
  // None below 800 points, then 1, 2 from 1,000 and 3 from 1,200.
  const int guesses = static_cast<int>(std::clamp(static_cast<float>(score) / 200 - 3, 0.f, 3.f));
  std::vector<FractionPair> pool;
  // Guessed numerators over the right denominator; a guess that happens to be right is drawn again.
  const auto guess = [&] {
    FractionPair pair;
    do {
      pair = {{random.Between(1, bottom - 1), bottom}, {random.Between(1, bottom - 1), bottom}};
    } while (Holds(pool, pair) || pair == right);
    pool.push_back(pair);
  };
  while (std::ssize(pool) < guesses) guess();
  // Both numerators over a multiple of the first denominator, as if the second had the first's.
  const int sameAsRight = bottom / first.bottom;
  // For 1/2 and 2/3 the multiplier 3 would give the right denominator 6, so 1 and 2 are left. In
  // general `second.bottom - 1` multipliers remain, which is why the target goes no higher: beyond
  // it the loop could run out of new pairs.
  for (int added = 0; std::ssize(pool) < std::min(second.bottom - 1, 4);) {
    int times;
    do {
      times = random.Between(1, second.bottom);
    } while (times == sameAsRight);
    const FractionPair pair{{first.top * times, first.bottom * times}, {second.top * times, first.bottom * times}};
    if (Holds(pool, pair) || pair == right) continue;
    pool.push_back(pair);
    if (++added < guesses) guess();
  }
  // Over an even denominator, the first fraction turned upside down and the second right.
  while (std::ssize(pool) < kWrongPairs) {
    const int denominator = 2 * random.Between(5, 20);
    // With 2/5, 3/4 and a denominator of 20 this gives 50/20 and 15/20. The first fraction is
    // below one whole, so turned over it is above one, and the pair cannot equal the right answer.
    const FractionPair pair{
        {RoundHalfEven(static_cast<double>(denominator) * first.bottom / first.top), denominator},
        {RoundHalfEven(static_cast<double>(second.top) * denominator / second.bottom), denominator}};
    if (!Holds(pool, pair)) pool.push_back(pair);
  }
  return pool;
}

Question NewQuestion(int score, int drones, RandomSource& random) {
  drones = std::clamp(drones, 1, kMostDrones);
  Question question;
  question.kind = KindFor(score, random);
  if (question.kind == Kind::HighestFactor) {
    question.pair = NewPair(score, random);
    for (const int answer : FactorAnswers(question.pair.factor, drones, random)) {
      question.answers.push_back(std::to_string(answer));
    }
  } else if (question.kind == Kind::Simplify) {
    question.pair = NewPair(score, random);
    for (const Fraction& answer : SimplifyAnswers(question.pair, drones, random)) {
      question.answers.push_back(Shown(answer));
    }
  } else {
    question.first.bottom = random.Between(2, 5);
    do {
      // Different denominators, both at least 2, leave something to work out and give the
      // numerators below a range that is not empty. A numerator of 0 must not occur, since
      // WrongPairs divides by the first one.
      question.second.bottom = random.Between(2, 10);
    } while (question.second.bottom == question.first.bottom);
    question.first.top = random.Between(1, question.first.bottom - 1);
    question.second.top = random.Between(1, question.second.bottom - 1);
    const FractionPair right = OverLowestDenominator(question.first, question.second);
    log::Debug("common denominator answer: {}", Shown(right));
    question.answers.push_back(Shown(right));
    std::vector<FractionPair> pool = WrongPairs(question.first, question.second, score, random);
    while (std::ssize(question.answers) < drones) question.answers.push_back(Shown(random.Take(pool)));
  }
  return question;
}

std::string Shown(Fraction fraction) { return fmt::format("<frac={}/{}>", fraction.top, fraction.bottom); }

std::string Shown(const FractionPair& pair) { return Shown(pair.first) + " & " + Shown(pair.second); }

std::string QuestionText(const Question& question, const std::string& wording) {
  const bool numbers = question.kind != Kind::CommonDenominator;
  const std::string first = question.kind == Kind::HighestFactor ? std::to_string(question.pair.smaller)
                            : question.kind == Kind::Simplify
                                ? Shown(Fraction{question.pair.smaller, question.pair.larger})
                                : Shown(question.first);
  // When simplifying, "{0}" is already the whole fraction and "{1}" the larger number by itself.
  const std::string second = numbers ? std::to_string(question.pair.larger) : Shown(question.second);
  return Replace(Replace(wording, "{0}", first), "{1}", second);
}

}  // namespace vorby::vodovadi::vezling_invasion
