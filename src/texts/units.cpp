#include "texts/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/plural.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

struct Spelling {
  std::string_view latin, russian, arabic;
};

/// The longer first, so that "km" is not read as a "k" before "m".
constexpr std::array<Spelling, 9> kUnits{{
    {"mm", "мм", "مم"},
    {"mi", "", "ميل"},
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

/// The number that `written` ends in, before a space if any, with the marks between its digits: "4,3" of "ровно 4,3 ".
std::string_view TrailingNumber(std::string_view written) {
  if (written.ends_with(' ')) written.remove_suffix(1);
  size_t start = written.size();
  while (start > 0) {
    const char c = written[start - 1];
    if (IsDigit(c) || c == '.' || c == ',') {
      --start;
    } else if (start > 1 && written.substr(start - 2, 2) == "\u00A0") {
      start -= 2;
    } else {
      break;
    }
  }
  return written.substr(start);
}

/// A unit as `language` writes it after `number`. Russian has no short form for miles and writes the word, in the form
/// that its number asks for ("1 миля", "2 мили", "5 миль", "4,3 мили"); Turkish and Vietnamese have their own.
std::string Spelled(int language, const Spelling& unit, std::string_view number) {
  if (unit.latin != "mi")
    return std::string(language == kRussian ? unit.russian : language == kArabic ? unit.arabic : unit.latin);
  switch (language) {
    case kRussian:
      switch (number.empty() ? Plural::Other : PluralOfWritten(language, PointedIn(language, number))) {
        case Plural::One:
          return "миля";
        case Plural::Many:
          return "миль";
        default:
          return "мили";
      }
    case kArabic:
      return std::string(unit.arabic);
    case kTurkish:
      return "mil";
    case kVietnamese:
      return "dặm";
    default:
      return std::string(unit.latin);
  }
}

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
  // The languages of Latin letters write the symbols as English does, and miles too where they are "mi".
  const bool milesOnly = language == kTurkish || language == kVietnamese;
  if (language != kRussian && language != kArabic && !milesOnly) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size();) {
    const bool afterNumber = i > 0 && (std::isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '?');
    const bool afterSpacedNumber =
        i > 1 && text[i - 1] == ' ' && (std::isdigit(static_cast<unsigned char>(text[i - 2])) || text[i - 2] == '?');
    const Spelling* found = nullptr;
    if (afterNumber || afterSpacedNumber) {
      for (const Spelling& unit : kUnits) {
        if (milesOnly && unit.latin != "mi") continue;
        const std::string_view rest = text.substr(i);
        if (!rest.starts_with(unit.latin)) continue;
        // A letter or a hyphen after it makes it part of a word: "mi-li-lít".
        const bool alone =
            rest.size() == unit.latin.size() || (!IsLetter(rest[unit.latin.size()]) && rest[unit.latin.size()] != '-');
        if (alone) {
          found = &unit;
          break;
        }
      }
    }
    if (!found) {
      out += text[i++];
      continue;
    }
    // Arabic sets its symbols apart from the number, as its print does: against it, a minus that stands before the
    // number (on its left, as the number reads from left to right) would join the symbol as a dash, and "-2kg" would
    // read as "2-كغ".
    if (language == kArabic && afterNumber) out += kNoBreakSpace;
    out += Spelled(language, *found, TrailingNumber(out));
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
  // Read after a number, and written without it or the space that parts them.
  std::string symbol = Units("0" + std::string(unit)).substr(1);
  if (symbol.starts_with(kNoBreakSpace)) symbol.erase(0, kNoBreakSpace.size());
  return symbol;
}

}  // namespace vorby
