#include "texts/number_words.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr int kLargest = 999'999;

/// How the parts of a number below a hundred are joined where a language has a choice: only Turkish has.
struct Joins {
  bool teens = false;  ///< "onbir" for "on bir"
  bool tens = false;   ///< "yirmibir" for "yirmi bir"
};

/// Each speller writes a number from 0 to 999,999 in small letters.
using Speller = std::string (*)(int number, Joins joins);

/// `high` and `low` joined by `between`, or whichever of them is not empty.
std::string Joined(std::string high, std::string_view between, std::string low) {
  if (high.empty()) return low;
  if (low.empty()) return high;
  return high + std::string(between) + low;
}

// English, as British schools read numbers: "three hundred and five", "two thousand and six".

constexpr std::array<const char*, 20> kEnglishOnes = {
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kEnglishTens = {"",      "ten",   "twenty",  "thirty", "forty",
                                                      "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string EnglishBelowHundred(int n) {
  if (n < 20) return kEnglishOnes[n];
  return Joined(kEnglishTens[n / 10], "-", n % 10 ? kEnglishOnes[n % 10] : "");
}

std::string EnglishBelowThousand(int n) {
  const std::string hundreds = n >= 100 ? fmt::format("{} hundred", kEnglishOnes[n / 100]) : "";
  return Joined(hundreds, " and ", n % 100 ? EnglishBelowHundred(n % 100) : "");
}

std::string English(int n, Joins) {
  if (n == 0) return kEnglishOnes[0];
  const int rest = n % 1000;
  const std::string thousands = n >= 1000 ? EnglishBelowThousand(n / 1000) + " thousand" : "";
  return Joined(thousands, rest < 100 ? " and " : " ", rest ? EnglishBelowThousand(rest) : "");
}

// Spanish, for both Spanish columns. "Un" and "veintiún" stand before "mil".

constexpr std::array<const char*, 30> kSpanishOnes = {
    "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",      "seis",      "siete",
    "ocho",         "nueve",       "diez",       "once",        "doce",       "trece",      "catorce",   "quince",
    "dieciséis",    "diecisiete",  "dieciocho",  "diecinueve",  "veinte",     "veintiuno",  "veintidós", "veintitrés",
    "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
constexpr std::array<const char*, 10> kSpanishTens = {"",          "",        "",        "treinta", "cuarenta",
                                                      "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr std::array<const char*, 10> kSpanishHundreds = {
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

std::string SpanishBelowHundred(int n, bool beforeThousand) {
  const int units = n % 10;
  if (beforeThousand && n == 1) return "un";
  if (beforeThousand && n == 21) return "veintiún";
  if (n < 30) return kSpanishOnes[n];
  return Joined(kSpanishTens[n / 10], " y ",
                units == 0                     ? ""
                : beforeThousand && units == 1 ? "un"
                                               : kSpanishOnes[units]);
}

std::string SpanishBelowThousand(int n, bool beforeThousand) {
  if (n == 100) return "cien";
  return Joined(kSpanishHundreds[n / 100], " ", n % 100 ? SpanishBelowHundred(n % 100, beforeThousand) : "");
}

std::string Spanish(int n, Joins) {
  if (n == 0) return kSpanishOnes[0];
  const int thousands = n / 1000, rest = n % 1000;
  const std::string high = thousands == 0   ? ""
                           : thousands == 1 ? "mil"
                                            : SpanishBelowThousand(thousands, true) + " mil";
  return Joined(high, " ", rest ? SpanishBelowThousand(rest, false) : "");
}

// Turkish: "yüz" and "bin" need no "bir" before them.

constexpr std::array<const char*, 10> kTurkishOnes = {"sıfır", "bir",  "iki",  "üç",    "dört",
                                                      "beş",   "altı", "yedi", "sekiz", "dokuz"};
constexpr std::array<const char*, 10> kTurkishTens = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                                      "elli", "altmış", "yetmiş", "seksen", "doksan"};

std::string TurkishBelowHundred(int n, Joins joins) {
  if (n < 10) return kTurkishOnes[n];
  const bool joined = n < 20 ? joins.teens : joins.tens;
  return Joined(kTurkishTens[n / 10], joined ? "" : " ", n % 10 ? kTurkishOnes[n % 10] : "");
}

std::string TurkishBelowThousand(int n, Joins joins) {
  const int hundreds = n / 100;
  const std::string high = hundreds == 0 ? "" : hundreds == 1 ? "yüz" : fmt::format("{} yüz", kTurkishOnes[hundreds]);
  return Joined(high, " ", n % 100 ? TurkishBelowHundred(n % 100, joins) : "");
}

/// The joined forms are only for runs of words below a hundred: larger numbers are written in separate words.
std::string Turkish(int n, Joins joins) {
  if (n == 0) return kTurkishOnes[0];
  if (n >= 100) joins = {};
  const int thousands = n / 1000;
  const std::string high = thousands == 0   ? ""
                           : thousands == 1 ? "bin"
                                            : TurkishBelowThousand(thousands, joins) + " bin";
  return Joined(high, " ", n % 1000 ? TurkishBelowThousand(n % 1000, joins) : "");
}

// Arabic, in the masculine counting form: the units before the tens, every later part joined by "و".

constexpr std::array<const char*, 11> kArabicOnes = {"صفر", "واحد", "اثنان",  "ثلاثة", "أربعة", "خمسة",
                                                     "ستة", "سبعة", "ثمانية", "تسعة",  "عشرة"};
constexpr std::array<const char*, 10> kArabicTens = {"",      "",     "عشرون", "ثلاثون", "أربعون",
                                                     "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};
constexpr std::array<const char*, 10> kArabicHundreds = {"",       "مئة",   "مئتان",  "ثلاثمئة", "أربعمئة",
                                                         "خمسمئة", "ستمئة", "سبعمئة", "ثمانمئة", "تسعمئة"};
constexpr std::string_view kArabicAnd = " و";

std::string ArabicBelowHundred(int n) {
  if (n <= 10) return kArabicOnes[n];
  if (n == 11) return "أحد عشر";
  if (n == 12) return "اثنا عشر";
  if (n < 20) return fmt::format("{} عشر", kArabicOnes[n % 10]);
  return Joined(n % 10 ? kArabicOnes[n % 10] : "", kArabicAnd, kArabicTens[n / 10]);
}

std::string ArabicBelowThousand(int n) {
  return Joined(kArabicHundreds[n / 100], kArabicAnd, n % 100 ? ArabicBelowHundred(n % 100) : "");
}

/// A thousand, two thousand, three to ten thousands, and from eleven on the singular in the accusative.
std::string ArabicThousands(int count) {
  if (count == 1) return "ألف";
  if (count == 2) return "ألفان";
  if (count == 200) return "مئتا ألف";
  const int lastTwo = count % 100;
  const char* word = lastTwo >= 3 && lastTwo <= 10 ? "آلاف" : lastTwo >= 11 ? "ألفا" : "ألف";
  return fmt::format("{} {}", ArabicBelowThousand(count), word);
}

std::string Arabic(int n, Joins) {
  if (n == 0) return kArabicOnes[0];
  return Joined(n >= 1000 ? ArabicThousands(n / 1000) : "", kArabicAnd, n % 1000 ? ArabicBelowThousand(n % 1000) : "");
}

// French, in the traditional spelling: hyphens below a hundred, "et" before "un" and "onze".

constexpr std::array<const char*, 20> kFrenchOnes = {
    "zéro", "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
    "dix",  "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
constexpr std::array<const char*, 7> kFrenchTens = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

/// `last`: nothing follows, so eighty takes its "s".
std::string FrenchBelowHundred(int n, bool last) {
  if (n < 20) return kFrenchOnes[n];
  const int tens = n / 10, units = n % 10;
  if (tens == 7 || tens == 9) {
    const std::string base = tens == 7 ? "soixante" : "quatre-vingt";
    return base + (n == 71 ? " et " : "-") + kFrenchOnes[10 + units];
  }
  if (tens == 8)
    return units == 0 ? (last ? "quatre-vingts" : "quatre-vingt") : fmt::format("quatre-vingt-{}", kFrenchOnes[units]);
  if (units == 0) return kFrenchTens[tens];
  return fmt::format("{}{}{}", kFrenchTens[tens], units == 1 ? " et " : "-", kFrenchOnes[units]);
}

std::string FrenchBelowThousand(int n, bool last) {
  const int hundreds = n / 100, rest = n % 100;
  std::string high;
  if (hundreds == 1) high = "cent";
  if (hundreds > 1) high = fmt::format("{} cent{}", kFrenchOnes[hundreds], rest == 0 && last ? "s" : "");
  return Joined(high, " ", rest ? FrenchBelowHundred(rest, last) : "");
}

std::string French(int n, Joins) {
  if (n == 0) return kFrenchOnes[0];
  const int thousands = n / 1000;
  const std::string high = thousands == 0   ? ""
                           : thousands == 1 ? "mille"
                                            : FrenchBelowThousand(thousands, false) + " mille";
  return Joined(high, " ", n % 1000 ? FrenchBelowThousand(n % 1000, true) : "");
}

// Russian. Thousands are feminine: "одна тысяча", "две тысячи", "пять тысяч".

constexpr std::array<const char*, 20> kRussianOnes = {
    "ноль",         "один",       "два",         "три",        "четыре",       "пять",        "шесть",
    "семь",         "восемь",     "девять",      "десять",     "одиннадцать",  "двенадцать",  "тринадцать",
    "четырнадцать", "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
constexpr std::array<const char*, 10> kRussianTens = {
    "", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
constexpr std::array<const char*, 10> kRussianHundreds = {"",        "сто",      "двести",  "триста",    "четыреста",
                                                          "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

std::string RussianBelowThousand(int n, bool feminine) {
  const int rest = n % 100, units = n % 10;
  std::string low;
  if (rest >= 20) {
    low = Joined(kRussianTens[rest / 10], " ", units ? kRussianOnes[units] : "");
  } else if (rest > 0) {
    low = kRussianOnes[rest];
  }
  if (feminine && rest != 11 && rest != 12 && (units == 1 || units == 2)) {
    low = low.substr(0, low.size() - std::string_view(kRussianOnes[units]).size()) + (units == 1 ? "одна" : "две");
  }
  return Joined(kRussianHundreds[n / 100], " ", low);
}

std::string RussianThousands(int count) {
  if (count == 1) return "тысяча";
  const int lastTwo = count % 100, units = count % 10;
  const char* word = lastTwo >= 11 && lastTwo <= 14 ? "тысяч"
                     : units == 1                   ? "тысяча"
                     : units >= 2 && units <= 4     ? "тысячи"
                                                    : "тысяч";
  return fmt::format("{} {}", RussianBelowThousand(count, true), word);
}

std::string Russian(int n, Joins) {
  if (n == 0) return kRussianOnes[0];
  return Joined(n >= 1000 ? RussianThousands(n / 1000) : "", " ", RussianBelowThousand(n % 1000, false));
}

// Vietnamese, as read in the north: "linh" for a missing ten, "nghìn" for thousand, "mốt" and "lăm" after a ten.

constexpr std::array<const char*, 10> kVietnameseOnes = {"không", "một", "hai", "ba",  "bốn",
                                                         "năm",   "sáu", "bảy", "tám", "chín"};

std::string VietnameseBelowHundred(int n) {
  if (n < 10) return kVietnameseOnes[n];
  const int units = n % 10;
  const std::string tens = n < 20 ? "mười" : fmt::format("{} mươi", kVietnameseOnes[n / 10]);
  if (units == 0) return tens;
  const char* unit = units == 5 ? "lăm" : units == 1 && n > 20 ? "mốt" : kVietnameseOnes[units];
  return fmt::format("{} {}", tens, unit);
}

/// `spoken`: a higher part comes before, so every place is read out, "không trăm" included.
std::string VietnameseBelowThousand(int n, bool afterThousands) {
  const int hundreds = n / 100, rest = n % 100;
  const bool readHundreds = hundreds > 0 || afterThousands;
  const std::string high = readHundreds ? fmt::format("{} trăm", kVietnameseOnes[hundreds]) : "";
  if (rest == 0) return high;
  if (readHundreds && rest < 10) return fmt::format("{} linh {}", high, kVietnameseOnes[rest]);
  return Joined(high, " ", VietnameseBelowHundred(rest));
}

std::string Vietnamese(int n, Joins) {
  if (n < 1000) return n == 0 ? kVietnameseOnes[0] : VietnameseBelowThousand(n, false);
  const std::string high = VietnameseBelowThousand(n / 1000, false) + " nghìn";
  return Joined(high, " ", n % 1000 ? VietnameseBelowThousand(n % 1000, true) : "");
}

// Portuguese, spelt as in Brazil: "e" between every part below a thousand.

constexpr std::array<const char*, 20> kPortugueseOnes = {
    "zero", "um",   "dois", "três",  "quatro",  "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez",  "onze", "doze", "treze", "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array<const char*, 10> kPortugueseTens = {"",          "",         "vinte",   "trinta",  "quarenta",
                                                         "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array<const char*, 10> kPortugueseHundreds = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

std::string PortugueseBelowHundred(int n) {
  if (n < 20) return kPortugueseOnes[n];
  return Joined(kPortugueseTens[n / 10], " e ", n % 10 ? kPortugueseOnes[n % 10] : "");
}

std::string PortugueseBelowThousand(int n) {
  if (n == 100) return "cem";
  return Joined(kPortugueseHundreds[n / 100], " e ", n % 100 ? PortugueseBelowHundred(n % 100) : "");
}

std::string Portuguese(int n, Joins) {
  if (n == 0) return kPortugueseOnes[0];
  const int thousands = n / 1000, rest = n % 1000;
  const std::string high = thousands == 0 ? "" : thousands == 1 ? "mil" : PortugueseBelowThousand(thousands) + " mil";
  // "Mil e cinco", "mil e trezentos", but "mil trezentos e cinco".
  const bool withE = rest < 100 || rest % 100 == 0;
  return Joined(high, withE ? " e " : " ", rest ? PortugueseBelowThousand(rest) : "");
}

struct LanguageNumbers {
  Speller spell;
  const char* minus;
  /// In the `Word` form every word has a capital, not only the first.
  bool capitalEveryWord = false;
};

/// In the order of `kLanguages`.
constexpr std::array<LanguageNumbers, kLanguageCount> kNumbers{{
    {English, "minus", true},
    {Spanish, "menos"},
    {Spanish, "menos"},
    {Turkish, "eksi"},
    {Arabic, "سالب"},
    {French, "moins"},
    {Russian, "минус", true},
    {Vietnamese, "âm"},
    {Portuguese, "menos"},
}};

/// Turkish has a dotted capital I.
std::string CapitalOf(std::string_view word, int language) {
  if (language == kTurkish && word.starts_with('i')) return "İ" + std::string(word.substr(1));
  return Upper(Substring(word, 0, 1)) + Substring(word, 1);
}

/// Every word after a space or a hyphen starts with a capital, but for the "and" between hundreds and tens.
std::string EveryWordCapital(std::string_view words, int language) {
  std::string result;
  for (const std::string& spaced : Split(words, " ")) {
    std::vector<std::string> hyphened = Split(spaced, "-");
    for (std::string& word : hyphened) {
      if (word != "and") word = CapitalOf(word, language);
    }
    result = Joined(result, " ", Join(hyphened, "-"));
  }
  return result;
}

}  // namespace

std::string NumberInWords(int language, int number, NumberForm form) {
  if (language < 0 || language >= kLanguageCount) throw std::out_of_range(fmt::format("no language {}", language));
  if (number < -kLargest || number > kLargest)
    throw std::out_of_range(fmt::format("{} is too large for words", number));
  const LanguageNumbers& numbers = kNumbers[language];
  const Joins joins{.teens = form != NumberForm::Lower, .tens = form == NumberForm::Word};
  std::string words = numbers.spell(number < 0 ? -number : number, joins);
  if (number < 0) words = fmt::format("{} {}", numbers.minus, words);
  if (form == NumberForm::Lower) return words;
  return form == NumberForm::Word && numbers.capitalEveryWord ? EveryWordCapital(words, language)
                                                              : CapitalOf(words, language);
}

std::string NumberInLayout(int language, int number, NumberForm form, std::string_view layout) {
  return Replace(Replace(layout, "#", std::to_string(number)), "$", NumberInWords(language, number, form));
}

std::string Ordinal(int place) {
  constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
  const int units = place % 10;
  const bool teen = place % 100 / 10 == 1;
  return std::to_string(place) + kEndings[teen || units < 0 || units > 3 ? 0 : units];
}

namespace {

struct Scale {
  uint64_t size;
  const char* word;
};
constexpr Scale kScales[] = {
    {1'000'000'000'000'000, "quadrillion"},
    {1'000'000'000'000, "trillion"},
    {1'000'000'000, "billion"},
    {1'000'000, "million"},
};

std::string EnglishWords(uint64_t number) {
  for (const Scale& scale : kScales) {
    if (number < scale.size) continue;
    const std::string words = EnglishWords(number / scale.size) + " " + scale.word;
    const uint64_t rest = number % scale.size;
    return rest == 0 ? words : words + " " + EnglishWords(rest);
  }
  return English(static_cast<int>(number), {});
}

}  // namespace

std::string Utilities::ToWords(int64_t number, std::string_view appendScale) {
  const std::string words = number < 0 ? "minus " + EnglishWords(-static_cast<uint64_t>(number)) : EnglishWords(number);
  return appendScale.empty() ? words : fmt::format("{} {}", words, appendScale);
}

std::string NumberWords::NumberToWords(int number, const TextReader& reader, int startPoint) {
  constexpr int kLastInTables = 99;
  const int language = TextReader::getLang();
  const int size = number < 0 ? -number : number;
  if (size > kLastInTables) return NumberInWords(language, number);
  const std::string words = reader.GetText(0, startPoint + size);
  return number < 0 ? fmt::format("{} {}", kNumbers[language].minus, words) : words;
}

}  // namespace vorby
