// Works out sums as they are written for children, for the solvers of the subjects' tests.
#pragma once

#include <numeric>
#include <string>
#include <vector>

namespace vorby::topics {

/// Knows + - − x × ÷ "of", brackets, ² ³ and %, thousands commas, fractions such as "3/4" and mixed numbers such as
/// "2 3/4". Throws at anything else.
double Evaluate(const std::string& sum);

/// The number for the one "?", "□" or "_" of an equation, or else the value of what stands before its "=". A missing
/// denominator is the nearest whole number.
double SolveEquation(const std::string& equation);

inline double Total(const std::vector<double>& numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0.0); }

}  // namespace vorby::topics
