// How a test works out a question of Vevuzi's place-value sheet from its words, as a child would.
#pragma once

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace vorby::vevuzi {

/// A number as the sheet writes it, with commas, a minus or a point, or as the screen shows it, with a minus sign.
inline double SheetNumber(const std::string& text) { return std::stod(Replace(Replace(text, ",", ""), "−", "-")); }

/// Works out a question of the place-value sheet from its words, with a minus sign or a hyphen.
inline double SolveSheetQuestion(const std::string& shown) {
  const std::string question = Replace(shown, "−", "-");
  const std::vector<std::string> places{
      "ones", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands", "millions"};
  const std::string number = R"((-?[\d,]+(?:\.\d+)?))";
  std::smatch m;
  const auto is = [&](const std::string& pattern) { return std::regex_search(question, m, std::regex(pattern)); };
  if (is("What is " + number + " more than " + number)) return SheetNumber(m[2]) + SheetNumber(m[1]);
  if (is("What is " + number + " less than " + number)) return SheetNumber(m[2]) - SheetNumber(m[1]);
  if (is("next number\\?\\s" + number + "; " + number + "; " + number + "; " + number)) {
    return SheetNumber(m[4]) + SheetNumber(m[2]) - SheetNumber(m[1]);
  }
  if (is("Which digit is in the ([a-z ]+) place of " + number)) {
    const std::string digits = Replace(m[2].str(), ",", "");
    const size_t place = std::find(places.begin(), places.end(), m[1].str()) - places.begin();
    return digits.at(digits.size() - 1 - place) - '0';
  }
  if (is("Round " + number + " to the nearest " + number)) {
    const double value = SheetNumber(m[1]), nearest = SheetNumber(m[2]);
    return std::copysign(std::floor(std::abs(value) / nearest + 0.5), value) * nearest;
  }
  if (is("It is " + number + " °C. It gets " + number + " degrees (colder|warmer)")) {
    return SheetNumber(m[1]) + (m[3] == "colder" ? -1 : 1) * SheetNumber(m[2]);
  }
  if (is(number + " \\+ _ \\+ " + number + " = " + number))
    return SheetNumber(m[3]) - SheetNumber(m[1]) - SheetNumber(m[2]);
  if (is(number + " ÷ " + number + " =")) return SheetNumber(m[1]) / SheetNumber(m[2]);
  throw std::runtime_error("no working for " + question);
}

}  // namespace vorby::vevuzi
