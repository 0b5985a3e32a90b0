// Numbers as text and back. Nothing here looks at the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorby {

int RoundHalfEven(double value);
int RoundHalfAway(double value);
double RoundHalfEven(double value, int places);
double RoundHalfAway(double value, int places);

/// At most 7 significant digits, no trailing zeros and no exponent: 0.1f + 0.2f gives "0.3".
std::string FloatText(double value);
/// Exactly `places` decimals, halves rounded away from zero.
std::string FixedText(double value, int places);
/// "1,234,567".
std::string WithCommas(int64_t value);
/// The text with thousands commas in each whole number of five or more digits, as a teacher writes them: "12345 + 6"
/// gives "12,345 + 6". The digits after a decimal point, and numbers that already have commas, stay as they are.
/// A language that parts its thousands and its decimals with other marks names them: "12345,5" with " " and ","
/// gives "12 345,5".
std::string GroupedDigits(std::string_view text, std::string_view thousands = ",", std::string_view decimal = ".");
/// Minutes and seconds: 299 gives "4:59".
std::string TimeParse(int seconds);

/// Nothing unless the whole text, spaces around it aside, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

}  // namespace vorby
