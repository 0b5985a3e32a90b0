/*
 * Finds an answer expression by its exact text in a fixed table that pairs it with a function of
 * the row's two values. Nothing is parsed, so a new expression needs its own entry.
 */
#include "topics/measurement/expressions.h"

namespace vorby::topics::measurement {
namespace {

// The table holds plain function pointers, which cannot carry a factor along, so the factor is a
// template argument.
template <int kFactor>
double Times(double a, double) {
  return a * kFactor;
}

// With a factor of 12, the values 3 and 4 give 40.
template <int kFactor>
double TimesAndAdd(double a, double b) {
  return a * kFactor + b;
}

// The lambdas must capture nothing, or they would not convert to function pointers. The two
// divisions also set multipleOf: with 60, the first value is one of 60 to 600 and the answer a
// whole number from 1 to 10.
constexpr Expression kExpressions[] = {
    {"ImageValue", Times<1>},
    {"ImageValue*0.5", [](double a, double) { return a * 0.5; }},
    {"ImageValue*0.62", [](double a, double) { return a * 0.62; }},
    {"ImageValue*2", Times<2>},
    {"ImageValue*7", Times<7>},
    {"ImageValue*12", Times<12>},
    {"ImageValue*60", Times<60>},
    {"ImageValue*100", Times<100>},
    {"ImageValue*1000", Times<1000>},
    {"ImageValue/60", [](double a, double) { return a / 60; }, 60},
    {"ImageValue/100", [](double a, double) { return a / 100; }, 100},
    {"ImageValue+ImageValue2", TimesAndAdd<1>},
    {"ImageValue*7+ImageValue2", TimesAndAdd<7>},
    {"ImageValue*12+ImageValue2", TimesAndAdd<12>},
    {"ImageValue*60+ImageValue2", TimesAndAdd<60>},
    {"ImageValue*100+ImageValue2", TimesAndAdd<100>},
    {"ImageValue*1000+ImageValue2", TimesAndAdd<1000>},
    {"ImageValue*2+ImageValue2*2", [](double a, double b) { return 2 * a + 2 * b; }},
    {"ImageValue*ImageValue2", [](double a, double b) { return a * b; }},
    {"ImageValue*ImageValue2*ImageValue2", [](double a, double b) { return a * b * b; }},
};

}  // namespace

// The result points into the static table, so it stays valid and is not the caller's to free.
const Expression* FindExpression(std::string_view text) {
  for (const Expression& expression : kExpressions) {
    if (expression.text == text) return &expression;
  }
  return nullptr;
}

}  // namespace vorby::topics::measurement
