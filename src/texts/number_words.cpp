#include "texts/number_words.h"

#include <array>

#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr std::array kOnes = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                              "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                              "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array kTens = {"zero",  "ten",   "twenty",  "thirty", "forty",
                              "fifty", "sixty", "seventy", "eighty", "ninety"};

struct Scale {
  uint64_t size;
  const char* word;
  const char* beforeRest;
};
constexpr Scale kScales[] = {
    {1'000'000'000'000'000, "quadrillion", " "},
    {1'000'000'000'000, "trillion", " "},
    {1'000'000'000, "billion", " "},
    {1'000'000, "million", " "},
    {1'000, "thousand", " "},
    {100, "hundred", " and "},
};

/// `wordFor` knows the numbers below twenty and the whole tens.
std::string BelowHundred(int number, const std::function<std::string(int)>& wordFor) {
  const int units = number % 10;
  if (number < std::ssize(kOnes) || units == 0) return wordFor(number);
  return wordFor(number - units) + "-" + wordFor(units);
}

std::string EnglishWord(int number) { return number < std::ssize(kOnes) ? kOnes[number] : kTens[number / 10]; }

std::string EnglishWords(uint64_t number) {
  for (const Scale& scale : kScales) {
    if (number < scale.size) continue;
    const std::string words = EnglishWords(number / scale.size) + " " + scale.word;
    const uint64_t rest = number % scale.size;
    return rest == 0 ? words : words + scale.beforeRest + EnglishWords(rest);
  }
  return BelowHundred(static_cast<int>(number), EnglishWord);
}

}  // namespace

std::string Ordinal(int place) {
  constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
  const int units = place % 10;
  const bool teen = place % 100 / 10 == 1;
  return std::to_string(place) + kEndings[teen || units < 0 || units > 3 ? 0 : units];
}

std::string Utilities::ToWords(int64_t number, std::string_view appendScale) {
  const std::string words = number < 0 ? "minus " + EnglishWords(-static_cast<uint64_t>(number)) : EnglishWords(number);
  return appendScale.empty() ? words : fmt::format("{} {}", words, appendScale);
}

std::string NumberWords::NumberToWords(int number, const TextReader& reader, int startPoint) {
  if (number == 0) return kOnes[0];
  if (number < 0) return "minus " + NumberToWords(-number, reader, startPoint);
  return BelowHundred(number, [&](int part) { return reader.GetText(0, startPoint + part); });
}

}  // namespace vorby
