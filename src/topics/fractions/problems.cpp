/*
 * Draws a fraction, decimal or percentage problem of a given kind, then makes its answer options
 * and its spoken words. A table pairs each topic key with a rule, and a kind is simply a place in
 * that table, so its order must stay that of the sheet. DrawProblem runs the rule on the caller's
 * Asking, whose random source and keys carry over between questions. OptionsFor and Spoken need
 * only the finished Problem, plus a random source for the options.
 */
#include "topics/fractions/problems.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/fractions/rules.h"

namespace vorby::topics::fractions {
namespace {

constexpr size_t kOptions = 4;

struct Kind {
  std::string_view key;
  Problem (*rule)(Draw&);
};

/// In the order of the sheet's rows.
constexpr Kind kKindTable[kKinds] = {
    {"addingfractionssamedenominator", AddLikeFractions},
    {"subtractingfractionssamedenominator", SubtractLikeFractions},
    {"addingfractionsdifferentdenominator", AddRelatedFractions},
    {"subtractingfractionsdifferentdenominator", SubtractRelatedFractions},
    {"addinginttofractions", AddFractionToWhole},
    {"subtractingfractionsfromints", SubtractFractionFromWhole},
    {"equivfractions", EquivalentFraction},
    {"multfrac1", [](Draw& draw) { return MultiplyFractions(draw, UnitFractions::Both); }},
    {"multfrac2", [](Draw& draw) { return MultiplyFractions(draw, UnitFractions::First); }},
    {"multfrac3", [](Draw& draw) { return MultiplyFractions(draw, UnitFractions::Neither); }},
    {"divfrac1", [](Draw& draw) { return DivideFractions(draw, UnitFractions::Both); }},
    {"divfrac2", [](Draw& draw) { return DivideFractions(draw, UnitFractions::First); }},
    {"divfrac3", [](Draw& draw) { return DivideFractions(draw, UnitFractions::Neither); }},
    {"multintbyfraction", MultiplyWholeByFraction},
    {"divintbyfraction", DivideWholeByFraction},
    {"convfractodec", FractionToDecimal},
    {"convfractoperc", FractionToPercentage},
    {"convdectofrac", DecimalToFraction},
    {"convdectoperc", DecimalToPercentage},
    {"convperctofrac", PercentageToFraction},
    {"convperctodec", PercentageToDecimal},
    {"decto1dp", RoundToOnePlace},
    {"decto2dp", RoundToTwoPlaces},
    {"addingdecimals", AddDecimals},
    {"subtractingdecimals", SubtractDecimals},
    {"multidecimals", MultiplyDecimals},
    {"divintbydec", DivideByDecimal},
    {"percentage", PercentageOfAmount},
    {"addmixfract", AddToMixedNumber},
    {"submixfract", SubtractFromMixedNumber},
};

/// A missing numerator or denominator stands alone on its button.
std::string LabelFor(const Problem& problem, const std::string& digits) {
  // With form "3 #/4" the digits "1" stay "1", while "#%" turns "50" into "50%". ValueOf needs
  // this, as a label with a slash is not one plain number.
  return problem.FindsPartOfAFraction() ? digits : Filled(problem.form, {digits});
}

double ValueOf(const std::string& label) { return ParseReal(Replace(label, "%", "")).value(); }

}  // namespace

// The digits follow "0.", so 30 drops its zero and gives "3", while 5 gains one and gives "05".
std::string HundredthsDigits(int hundredths) {
  if (hundredths % 10 == 0) return std::to_string(hundredths / 10);
  return (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

// An answer of 12 gets misses from 7 to 16. An answer of 2 gets -3 to 6, and OptionsFor drops
// those below zero.
Problem Asked(std::string text, int answer, std::string form) {
  constexpr int kReach = 5;
  return {.text = std::move(text),
          .answer = answer,
          .form = std::move(form),
          .digits = std::to_string(answer),
          .lowestMiss = answer - kReach,
          .highestMiss = answer + kReach - 1};
}

std::optional<int> KindOfKey(const std::string& key) {
  for (int kind = 0; kind < kKinds; ++kind) {
    if (kKindTable[kind].key == key) return kind;
  }
  return std::nullopt;
}

// The kind indexes the table unchecked, so it must lie from 0 to kKinds - 1.
Problem DrawProblem(int kind, Host host, Asking& asking) {
  // In practice a number does not come twice running even when the topic changes.
  if (host == Host::Practice) asking.previousKey = asking.key;
  Draw draw{host, asking};
  return kKindTable[kind].rule(draw);
}

std::vector<NumberOption> OptionsFor(const Problem& problem, RandomSource& random) {
  std::vector<NumberOption> options{{problem.answer, LabelFor(problem, problem.digits)}};
  std::set<double> values{ValueOf(options.front().label)};
  // A form with no whole, "0.#", holds tenths or hundredths: a miss of a whole or more has no place in it.
  const int whole = problem.hundredths || problem.digits.size() > 1 ? 100 : 10;
  const auto add = [&](int miss) {
    const int shown = miss * problem.scale;
    // In tenths a miss of 10 would be written "0.10", which reads as 0.1.
    if (problem.form.starts_with("0.") && (shown <= 0 || shown >= whole)) return;
    const std::string label = LabelFor(problem, problem.hundredths ? HundredthsDigits(shown) : std::to_string(shown));
    // Options are told apart by value, so a miss that equals an earlier one adds nothing.
    if (values.insert(ValueOf(label)).second) options.push_back({miss, label});
  };
  std::vector<int> misses(problem.highestMiss - problem.lowestMiss + 1);
  std::iota(misses.begin(), misses.end(), problem.lowestMiss);
  // A round answer among near misses would be the one round number, so the round ones beside it are misses too.
  const int shown = problem.answer * problem.scale, tens = 10 / std::gcd(problem.scale, 10);
  const bool round = shown != 0 && shown % 10 == 0;
  // A step of tens keeps the shown number round. At scale 1 an answer of 40 gains 20, 30 and 50;
  // at scale 10 an answer of 5 gains 3, 4 and 6, shown as 30, 40 and 60.
  for (const int step : {-2, -1, 1}) {
    if (round && problem.answer + step * tens > 0) misses.push_back(problem.answer + step * tens);
  }
  if (!problem.slips.empty() || round) {
    // A copy is scaled, so misses stays in units of the answer for the last loop. The results are
    // divided back because add applies the scale itself.
    std::vector<int> chosen = problem.slips.empty() ? misses : problem.slips;
    for (int& each : chosen) each *= problem.scale;
    for (const int miss : ChosenSlips(shown, chosen, kOptions - 1, random)) add(miss / problem.scale);
  }
  // Zero may stay. Misses already used can still be listed, but add refuses them.
  std::erase_if(misses, [&](int miss) { return miss == problem.answer || miss < 0; });
  while (options.size() < kOptions && !misses.empty()) add(random.Take(misses));
  return options;
}

std::string Spoken(const Problem& problem) {
  static const Pattern kBlank(R"(\?(?=/)|(?<=/)\?)");
  static constexpr std::pair<const char*, const char*> kWords[] = {
      {"/", " over "}, {"|", " and "}, {" ?", "?"}, {"1dp", "1 decimal place"}, {"2dp", "2 decimal places"}};
  // The blank must be named while the slash beside it is still there. "2|1/2 + 3/4 = 3|?/4"
  // becomes "2 and 1 over 2 + 3 over 4 = 3 and blank over 4".
  std::string words = kBlank.Replace(problem.text, "blank");
  for (const auto& [sign, word] : kWords) words = Replace(words, sign, word);
  return AudioTextReplacerStatic::ReplaceText(words, TextType::Numeracy);
}

}  // namespace vorby::topics::fractions
