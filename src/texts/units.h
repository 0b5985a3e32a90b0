// Units of measure as the child reads them.
#pragma once

#include <string>
#include <string_view>

namespace vorby {

/// `text` with each unit of measure that follows a number or "?" (mm, cm, m, km, g, kg, ml, l), with or without a
/// space between, written as `language` (its place in `kLanguages`) writes it: "3kg" is "3кг" in Russian and "3كغ"
/// in Arabic. The other languages write them in Latin letters, as English does; words such as "min" or "mi." stay.
std::string UnitsIn(int language, std::string_view text);

/// The same in the pupil's language.
std::string Units(std::string_view text);

/// A unit standing alone, as on a key or beside a display: "ml" is "мл" in Russian.
std::string UnitSymbol(std::string_view unit);

}  // namespace vorby
