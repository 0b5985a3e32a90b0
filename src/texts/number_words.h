// Numbers in words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorby {

class TextReader;

/// "1st", "12th", "23rd".
std::string Ordinal(int place);

namespace Utilities {

/// In English: 305 is "three hundred and five". `appendScale` follows after a space.
std::string ToWords(int64_t number, std::string_view appendScale = "");

}  // namespace Utilities

namespace NumberWords {

/// From -99 to 99, in the pupil's language: paragraph `startPoint` + n of the reader's file 0 is the word for n.
std::string NumberToWords(int number, const TextReader& reader, int startPoint);

}  // namespace NumberWords

}  // namespace vorby
