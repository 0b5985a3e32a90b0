/*
 * Rounds numbers, writes them as text and reads them back. Rounding to places goes through decimal
 * text, by way of Shifted and ParseReal, so that halves are judged by the digits a reader would
 * see and not by the binary value. FixedText builds on that rounding, while FloatText cuts to
 * significant digits directly.
 */
#include "engine/core/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

#include "engine/core/strings.h"

namespace vorby {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
/// From here on a float has no decimals, and its shortest text may leave out whole digits.
constexpr double kFloatWholeLimit = 1e7;

// Infinity and NaN come out as letters, which ParseReal refuses, so they fall back to the value
// itself.
double ToSignificantDigits(double value, int digits) {
  return ParseReal(fmt::format("{:.{}e}", value, digits - 1)).value_or(value);
}

/// `value` times ten to the `places`, as it would be on paper: 1.005f is stored a little under 1.005, yet is a half.
double Shifted(double value, int places) {
  // A value that survives the trip through float is taken to be one, and its shortest text
  // replaces the binary tail.
  const bool isFloat = std::abs(value) < kFloatWholeLimit && static_cast<float>(value) == value;
  if (isFloat) value = ParseReal(fmt::format("{}", static_cast<float>(value))).value_or(value);
  // The product can carry noise of its own, such as 100.49999999999999 for 1.005 times 100;
  // fifteen digits turn it into 100.5.
  return ToSignificantDigits(value * std::pow(10.0, places), kDoubleDigits);
}

// Casting a double outside the range of int is undefined, so it is clamped first; NaN, which a
// clamp cannot order, becomes 0.
int Saturated(double whole) {
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

// Negative zero equals 0 but prints its sign: without this, -0.001 to two places would read
// "-0.00".
double WithoutNegativeZero(double value) { return value == 0 ? 0 : value; }

}  // namespace

int RoundHalfEven(double value) { return Saturated(std::nearbyint(value)); }

int RoundHalfAway(double value) { return Saturated(std::round(value)); }

double RoundHalfEven(double value, int places) {
  return WithoutNegativeZero(std::nearbyint(Shifted(value, places)) / std::pow(10.0, places));
}

double RoundHalfAway(double value, int places) {
  return WithoutNegativeZero(std::round(Shifted(value, places)) / std::pow(10.0, places));
}

std::string FloatText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  const double rounded = ToSignificantDigits(value, kFloatDigits);
  // Taken after rounding, since that may add a digit: 9.9999999 becomes 10, whose leading place is
  // 1 and not 0.
  const int leadingPlace = static_cast<int>(std::floor(std::log10(std::abs(rounded))));
  const int places = std::max(0, kFloatDigits - 1 - leadingPlace);
  std::string text = fmt::format("{:.{}f}", rounded, places);
  // Only decimals may lose their zeros; 12345678 is rounded to 12345680 with no decimals, and its
  // last zero must stay.
  if (places > 0) text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string FixedText(double value, int places) {
  // A negative `places` rounds whole digits and prints no decimals: 15 with -1 gives "20".
  return fmt::format("{:.{}f}", RoundHalfAway(value, places), std::max(places, 0));
}

std::string WithCommas(int64_t value) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so that earlier insertions don't shift later ones. Stopping at the first
  // digit keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, ",");
  return text;
}

std::string GroupedDigits(std::string_view text, std::string_view thousands, std::string_view decimal) {
  constexpr size_t kLeastGrouped = 5, kGroup = 3;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string grouped;
  for (size_t at = 0; at < text.size();) {
    if (!isDigit(text[at])) {
      grouped += text[at++];
      continue;
    }
    size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    const std::string_view run = text.substr(at, end - at), before = text.substr(0, at), after = text.substr(end);
    // A run after a decimal mark is a decimal's fraction, and one beside a thousands mark is grouped already.
    const bool plain = !before.ends_with(decimal) && !before.ends_with(thousands) && !after.starts_with(thousands);
    for (size_t i = 0; i < run.size(); ++i) {
      // A mark goes wherever a multiple of three digits remains: in 1234567, before the digits at
      // 1 and 4.
      if (plain && run.size() >= kLeastGrouped && i > 0 && (run.size() - i) % kGroup == 0) grouped += thousands;
      grouped += run[i];
    }
    at = end;
  }
  return grouped;
}

std::string TimeParse(int seconds) {
  // Widened first, because the lowest int has no positive counterpart. Minutes are not split into
  // hours: 3661 gives "61:01".
  const int64_t length = std::abs(static_cast<int64_t>(seconds));
  return fmt::format("{}{}:{:02}", seconds < 0 ? "-" : "", length / 60, length % 60);
}

std::optional<int> ParseInt(std::string_view text) {
  std::string digits = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so is refused; a number too
  // large for int is refused as well.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  const char* end = digits.data() + digits.size();
  int value = 0;
  const auto result = std::from_chars(digits.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view text) {
  const std::string digits = Trim(text);
  // Keeps out words such as "inf" and "nan", and hexadecimal.
  if (digits.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
  std::istringstream stream(digits);
  stream.imbue(std::locale::classic());
  double value = 0;
  // Reaching the end shows that nothing was left over; text like "1.5-" stops short of it.
  if (!(stream >> value) || !stream.eof()) return std::nullopt;
  return value;
}

}  // namespace vorby
