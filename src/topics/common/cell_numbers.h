// The numbers in the cells that describe a question's picture.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::topics {

/// With or without commas. It throws, with a complaint for the sheet's author, at any other text.
inline int WholeNumber(const std::string& cell) {
  const std::optional<int> number = ParseInt(Replace(cell, ",", ""));
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", cell));
  return *number;
}

}  // namespace vorby::topics
