// How the written-method games name and colour the places of a number.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "texts/text_reader.h"

namespace vorby::meso {

/// Ones, tens, hundreds and thousands. A number fits the boxes of its own colour.
inline constexpr Colour kPlaceColours[] = {Hex(0xFFD23F), Hex(0x8FD3FF), Hex(0xFFA8C8), Hex(0xC9B2FF)};

inline constexpr char kWrittenMethodTable[] = "Meso/WrittenMethod";

/// "1's", "10's" and so on.
inline std::string PlaceName(int place) { return TableText(kWrittenMethodTable, 0, place); }

}  // namespace vorby::meso
