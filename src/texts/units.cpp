#include "texts/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

struct Spelling {
  std::string_view latin, russian, arabic;
};

/// The longer first, so that "km" is not read as a "k" before "m".
constexpr std::array<Spelling, 9> kUnits{{
    {"mm", "мм", "مم"},
    {"mi", "ми", "ميل"},
    {"cm", "см", "سم"},
    {"km", "км", "كم"},
    {"kg", "кг", "كغ"},
    {"ml", "мл", "مل"},
    {"m", "м", "م"},
    {"g", "г", "غ"},
    {"l", "л", "ل"},
}};

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// How each language writes a decimal and its seconds, in the order of `kLanguages`.
struct NumberStyle {
  std::string_view decimalMark, thousandsMark, second;
};
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::array<NumberStyle, kLanguageCount> kNumberStyles{{
    {".", ",", "s"},
    {",", ".", "s"},
    {",", ".", "s"},
    {",", ".", "sn"},
    {".", ",", "ث"},
    {",", kNoBreakSpace, "s"},
    {",", kNoBreakSpace, "с"},
    {",", ".", "giây"},
    {",", ".", "s"},
}};

const NumberStyle& StyleOf(int language) { return kNumberStyles.at(static_cast<size_t>(language)); }

}  // namespace

std::string UnitsIn(int language, std::string_view text) {
  if (language != kRussian && language != kArabic) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size();) {
    const bool afterNumber = i > 0 && (std::isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '?');
    const bool afterSpacedNumber =
        i > 1 && text[i - 1] == ' ' && (std::isdigit(static_cast<unsigned char>(text[i - 2])) || text[i - 2] == '?');
    const Spelling* found = nullptr;
    if (afterNumber || afterSpacedNumber) {
      for (const Spelling& unit : kUnits) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(unit.latin) && (rest.size() == unit.latin.size() || !IsLetter(rest[unit.latin.size()]))) {
          found = &unit;
          break;
        }
      }
    }
    if (!found) {
      out += text[i++];
      continue;
    }
    out += language == kRussian ? found->russian : found->arabic;
    i += found->latin.size();
  }
  return out;
}

std::string Units(std::string_view text) { return UnitsIn(TextReader::getLang(), text); }

std::string NumberMarksIn(int language, std::string_view text) {
  const NumberStyle& style = StyleOf(language);
  // A label's tags ("<u>", "<frac=3/4>") stand between a number's characters without parting them, and keep their
  // own points: each character's place among those that are read.
  std::vector<size_t> read;
  std::vector<bool> inTag(text.size(), false);
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text.find('>', i);
    const bool opensTag = text[i] == '<' && i + 1 < text.size() && (IsLetter(text[i + 1]) || text[i + 1] == '/') &&
                          close != std::string_view::npos &&
                          text.substr(i, close - i).find('<', 1) == std::string_view::npos;
    if (opensTag) {
      std::fill(inTag.begin() + static_cast<std::ptrdiff_t>(i), inTag.begin() + static_cast<std::ptrdiff_t>(close) + 1,
                true);
      i = close;
      continue;
    }
    read.push_back(i);
  }
  const auto digitAt = [&](size_t place) { return place < read.size() && IsDigit(text[read[place]]); };
  std::string out;
  out.reserve(text.size() * 2);
  size_t place = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (inTag[i]) {
      out += text[i];
      continue;
    }
    const bool betweenDigits = place > 0 && digitAt(place - 1) && digitAt(place + 1);
    if (betweenDigits && text[i] == '.') {
      out += style.decimalMark;
    } else if (betweenDigits && text[i] == ',' && digitAt(place + 3) && !digitAt(place + 4)) {
      out += style.thousandsMark;
    } else {
      out += text[i];
    }
    ++place;
  }
  return out;
}

std::string NumberMarks(std::string_view text) { return NumberMarksIn(TextReader::getLang(), text); }

std::string WholeNumber(int64_t value) { return NumberMarks(WithCommas(value)); }

std::string TypedNumber(std::string_view typed) {
  std::string pointed(typed);
  if (StyleOf(TextReader::getLang()).decimalMark == ",") std::replace(pointed.begin(), pointed.end(), ',', '.');
  return pointed;
}

std::string PointedIn(int language, std::string_view written) {
  const NumberStyle& style = StyleOf(language);
  std::string pointed = Replace(written, style.thousandsMark, "");
  if (style.decimalMark == ",") std::replace(pointed.begin(), pointed.end(), ',', '.');
  return pointed;
}

std::string ThousandsMark() { return std::string(StyleOf(TextReader::getLang()).thousandsMark); }

std::string DecimalMark() { return std::string(StyleOf(TextReader::getLang()).decimalMark); }

std::string CoordinatesIn(int language, std::string_view x, std::string_view y, std::string_view gap) {
  const std::string_view between = StyleOf(language).decimalMark != "," ? gap : language == kFrench ? "\u00A0; " : "; ";
  return "(" + std::string(x) + std::string(between) + std::string(y) + ")";
}

std::string Coordinates(std::string_view x, std::string_view y, std::string_view gap) {
  return CoordinatesIn(TextReader::getLang(), x, y, gap);
}

std::string SecondsIn(int language, std::string_view number, std::string_view english) {
  if (language == kEnglish) return std::string(number) + std::string(english);
  return NumberMarksIn(language, number) + " " + std::string(StyleOf(language).second);
}

std::string InSeconds(std::string_view number, std::string_view english) {
  return SecondsIn(TextReader::getLang(), number, english);
}

std::string UnitSymbol(std::string_view unit) {
  // Read after a number, and written without it.
  return Units("0" + std::string(unit)).substr(1);
}

}  // namespace vorby
