// Works out the questions of Radazoz's games from their text, as a child would.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "topics/common/arithmetic.h"

namespace vorby::radazoz {

/// The answer, written as the games write their answers: hundredths as decimals, such as 0.5, and thousands with
/// commas, such as 12,500.
inline std::string AnswerTo(std::string text) {
  // A card keeps a number with the word after it by a space that does not break; it reads as any other space.
  text = Replace(text, "\u00A0", " ");
  double answer = 0;
  int whole = 0, part = 0;
  long step = 0, start = 0;
  char direction[8] = {};
  if (std::sscanf(text.c_str(), "Complete this number bond: %d and ? make %d.", &part, &whole) == 2) {
    answer = whole - part;
  } else if (std::sscanf(Replace(text, ",", "").c_str(), "Start at %ld and count %7s %ld", &start, direction, &step) ==
             3) {
    answer = std::string(direction) == "back" ? start - step : start + step;
  } else {
    text = Trim(Replace(Replace(ReplaceFirst(text, "How much is ", ""), "_", "?"), "?", "□"));
    // "How much is 3 + 4?" asks for what comes before its question mark.
    if (text.ends_with("□") && !Contains(text, "=")) text = Trim(text.substr(0, text.size() - std::string("□").size()));
    answer = topics::SolveEquation(Contains(text, "=") ? text : text + " =");
  }
  if (std::abs(answer - std::round(answer)) > 1e-6) return FloatText(answer);
  return WithCommas(static_cast<long>(std::round(answer)));
}

}  // namespace vorby::radazoz
