#include "texts/number_words.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr int kLargest = 999'999;

/// How a number is written: the gender of the noun that follows, if one does.
struct Joins {
  std::optional<Gender> noun;
  bool feminine() const { return noun == Gender::Feminine; }
};

/// Each speller writes a number from 0 to 999,999 in small letters.
using Speller = std::string (*)(int number, Joins joins);

/// `word` with `ending` in place of the `old` that it ends with, if it does.
std::string WithEnding(std::string word, std::string_view old, std::string_view ending) {
  if (!word.ends_with(old)) return word;
  return word.substr(0, word.size() - old.size()) + std::string(ending);
}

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

/// `shortOne`: "un" for "uno", before "mil" or a masculine noun; `feminine`: "una", before a feminine noun.
std::string SpanishBelowHundred(int n, bool shortOne, bool feminine) {
  const int units = n % 10;
  if (units == 1 && n != 11) {
    const char* one = feminine ? "una" : shortOne ? "un" : "uno";
    if (n == 1) return one;
    if (n == 21) return feminine ? "veintiuna" : shortOne ? "veintiún" : "veintiuno";
    return Joined(kSpanishTens[n / 10], " y ", one);
  }
  if (n < 30) return kSpanishOnes[n];
  return Joined(kSpanishTens[n / 10], " y ", units == 0 ? "" : kSpanishOnes[units]);
}

/// `feminine`: "doscientas", "una", before a feminine noun.
std::string SpanishBelowThousand(int n, bool shortOne, bool feminine) {
  if (n == 100) return "cien";
  const std::string hundreds = feminine ? WithEnding(kSpanishHundreds[n / 100], "os", "as") : kSpanishHundreds[n / 100];
  return Joined(hundreds, " ", n % 100 ? SpanishBelowHundred(n % 100, shortOne, feminine) : "");
}

/// The count of thousands is written as before "mil", whatever follows: "veintiún mil horas", "doscientos mil".
std::string Spanish(int n, Joins joins) {
  if (n == 0) return kSpanishOnes[0];
  const int thousands = n / 1000, rest = n % 1000;
  const std::string high = thousands == 0   ? ""
                           : thousands == 1 ? "mil"
                                            : SpanishBelowThousand(thousands, true, false) + " mil";
  return Joined(high, " ", rest ? SpanishBelowThousand(rest, joins.noun == Gender::Masculine, joins.feminine()) : "");
}

// Turkish: "yüz" and "bin" need no "bir" before them.

constexpr std::array<const char*, 10> kTurkishOnes = {"sıfır", "bir",  "iki",  "üç",    "dört",
                                                      "beş",   "altı", "yedi", "sekiz", "dokuz"};
constexpr std::array<const char*, 10> kTurkishTens = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                                      "elli", "altmış", "yetmiş", "seksen", "doksan"};

std::string TurkishBelowHundred(int n) {
  if (n < 10) return kTurkishOnes[n];
  return Joined(kTurkishTens[n / 10], " ", n % 10 ? kTurkishOnes[n % 10] : "");
}

std::string TurkishBelowThousand(int n) {
  const int hundreds = n / 100;
  const std::string high = hundreds == 0 ? "" : hundreds == 1 ? "yüz" : fmt::format("{} yüz", kTurkishOnes[hundreds]);
  return Joined(high, " ", n % 100 ? TurkishBelowHundred(n % 100) : "");
}

/// Each word stands apart, as Turkish spelling writes them: "on beş", "yirmi bir".
std::string Turkish(int n, Joins /*joins*/) {
  if (n == 0) return kTurkishOnes[0];
  const int thousands = n / 1000;
  const std::string high = thousands == 0 ? "" : thousands == 1 ? "bin" : TurkishBelowThousand(thousands) + " bin";
  return Joined(high, " ", n % 1000 ? TurkishBelowThousand(n % 1000) : "");
}

// Arabic, in the masculine counting form: the units before the tens, every later part joined by "و".

constexpr std::array<const char*, 11> kArabicOnes = {"صفر", "واحد", "اثنان",  "ثلاثة", "أربعة", "خمسة",
                                                     "ستة", "سبعة", "ثمانية", "تسعة",  "عشرة"};
constexpr std::array<const char*, 10> kArabicTens = {"",      "",     "عشرون", "ثلاثون", "أربعون",
                                                     "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};
constexpr std::array<const char*, 10> kArabicHundreds = {"",       "مئة",   "مئتان",  "ثلاثمئة", "أربعمئة",
                                                         "خمسمئة", "ستمئة", "سبعمئة", "ثمانمئة", "تسعمئة"};
constexpr std::string_view kArabicAnd = " و";

/// Before a feminine noun three to ten lose their final ة, as the rule of opposite gender has it: ثلاث دقائق.
std::string ArabicUnit(int n, bool feminine, bool inCompound) {
  if (!feminine) return kArabicOnes[n];
  if (n == 1) return inCompound ? "إحدى" : "واحدة";
  if (n == 2) return inCompound ? "اثنتا" : "اثنتان";
  return WithEnding(kArabicOnes[n], "ة", "");
}

std::string ArabicBelowHundred(int n, bool feminine) {
  if (n <= 10) return ArabicUnit(n, feminine, false);
  const char* ten = feminine ? "عشرة" : "عشر";
  if (n == 11) return feminine ? "إحدى عشرة" : "أحد عشر";
  if (n == 12) return feminine ? "اثنتا عشرة" : "اثنا عشر";
  if (n < 20) return fmt::format("{} {}", ArabicUnit(n % 10, feminine, false), ten);
  const int units = n % 10;
  const std::string unit = units == 0               ? ""
                           : units <= 2 && feminine ? (units == 1 ? "إحدى" : "اثنتان")
                                                    : ArabicUnit(units, feminine, false);
  return Joined(unit, kArabicAnd, kArabicTens[n / 10]);
}

std::string ArabicBelowThousand(int n, bool feminine = false) {
  return Joined(kArabicHundreds[n / 100], kArabicAnd, n % 100 ? ArabicBelowHundred(n % 100, feminine) : "");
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

std::string Arabic(int n, Joins joins) {
  if (n == 0) return kArabicOnes[0];
  return Joined(n >= 1000 ? ArabicThousands(n / 1000) : "", kArabicAnd,
                n % 1000 ? ArabicBelowThousand(n % 1000, joins.feminine()) : "");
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

/// Before a feminine noun the last "un" is "une": "vingt et une minutes".
std::string French(int n, Joins joins) {
  if (n == 0) return kFrenchOnes[0];
  const int thousands = n / 1000;
  const std::string high = thousands == 0   ? ""
                           : thousands == 1 ? "mille"
                                            : FrenchBelowThousand(thousands, false) + " mille";
  const std::string words = Joined(high, " ", n % 1000 ? FrenchBelowThousand(n % 1000, true) : "");
  return joins.feminine() ? WithEnding(words, "un", "une") : words;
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

std::string Russian(int n, Joins joins) {
  if (n == 0) return kRussianOnes[0];
  return Joined(n >= 1000 ? RussianThousands(n / 1000) : "", " ", RussianBelowThousand(n % 1000, joins.feminine()));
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

/// Before a feminine noun one, two and the hundreds agree with it: "uma", "duas", "duzentas", "duas mil".
std::string PortugueseUnit(int n, bool feminine) {
  if (feminine && (n == 1 || n == 2)) return n == 1 ? "uma" : "duas";
  return kPortugueseOnes[n];
}

std::string PortugueseBelowHundred(int n, bool feminine) {
  if (n < 20) return n < 10 ? PortugueseUnit(n, feminine) : kPortugueseOnes[n];
  return Joined(kPortugueseTens[n / 10], " e ", n % 10 ? PortugueseUnit(n % 10, feminine) : "");
}

std::string PortugueseBelowThousand(int n, bool feminine) {
  if (n == 100) return "cem";
  const std::string hundreds =
      feminine ? WithEnding(kPortugueseHundreds[n / 100], "os", "as") : kPortugueseHundreds[n / 100];
  return Joined(hundreds, " e ", n % 100 ? PortugueseBelowHundred(n % 100, feminine) : "");
}

std::string Portuguese(int n, Joins joins) {
  if (n == 0) return kPortugueseOnes[0];
  const int thousands = n / 1000, rest = n % 1000;
  const bool feminine = joins.feminine();
  const std::string high = thousands == 0   ? ""
                           : thousands == 1 ? "mil"
                                            : PortugueseBelowThousand(thousands, feminine) + " mil";
  // "Mil e cinco", "mil e trezentos", but "mil trezentos e cinco".
  const bool withE = rest < 100 || rest % 100 == 0;
  return Joined(high, withE ? " e " : " ", rest ? PortugueseBelowThousand(rest, feminine) : "");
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

/// The words of `number` in `form`, agreeing with the gender of a noun after them where one follows.
std::string Spelt(int language, int number, NumberForm form, std::optional<Gender> noun) {
  if (language < 0 || language >= kLanguageCount) throw std::out_of_range(fmt::format("no language {}", language));
  if (number < -kLargest || number > kLargest)
    throw std::out_of_range(fmt::format("{} is too large for words", number));
  const LanguageNumbers& numbers = kNumbers[language];
  const Joins joins{.noun = noun};
  std::string words = numbers.spell(number < 0 ? -number : number, joins);
  if (number < 0) words = fmt::format("{} {}", numbers.minus, words);
  if (form == NumberForm::Lower) return words;
  return form == NumberForm::Word && numbers.capitalEveryWord ? EveryWordCapital(words, language)
                                                              : CapitalOf(words, language);
}

}  // namespace

std::string NumberInWords(int language, int number, NumberForm form) { return Spelt(language, number, form, {}); }

std::string CountInWords(int language, int number, Gender gender, NumberForm form) {
  if (number < 0) throw std::out_of_range(fmt::format("{} cannot count a noun", number));
  return Spelt(language, number, form, gender);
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
