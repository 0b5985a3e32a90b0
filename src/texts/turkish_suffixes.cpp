#include "texts/turkish_suffixes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/number_words.h"

namespace vorby {
namespace {

constexpr std::array<std::string_view, 8> kVowels = {"a", "ı", "o", "u", "e", "i", "ö", "ü"};
constexpr std::array<std::string_view, 4> kFrontVowels = {"e", "i", "ö", "ü"};
constexpr std::array<std::string_view, 4> kRoundVowels = {"o", "u", "ö", "ü"};
constexpr std::array<std::string_view, 8> kVoiceless = {"ç", "f", "h", "k", "p", "s", "ş", "t"};

template <size_t N>
bool IsOneOf(std::string_view letter, const std::array<std::string_view, N>& letters) {
  return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

/// What a suffix hears of the word before it.
struct Ending {
  std::string_view lastVowel = "e";
  bool vowel = false;      ///< the word ends in a vowel
  bool voiceless = false;  ///< or in one of ç, f, h, k, p, s, ş, t
};

/// The suffixes that Turkish puts after a number, each written as its sounds change: D is d, or t after a voiceless
/// consonant; A is e or a, and I one of i, ı, u, ü, by the vowel before; a letter in round brackets comes only after a
/// vowel, and one in square brackets only after a consonant. Where two are written alike ("i" is both "the number" and
/// "its"), the first is taken.
constexpr std::string_view kSuffixes[] = {
    "DA",      // at: 13:00'te
    "DAn",     // from: 5'ten
    "DAki",    // the one at: 100'deki
    "(y)A",    // to: 20'ye
    "(y)I",    // the number itself: 1:45'i
    "(n)In",   // of: 12'nin
    "DIr",     // it is: 80'dir
    "lIk",     // worth: 10'luk
    "lI",      // of so many: 3'lü
    "lAr",     // the ones of: 1990'lar
    "(ş)Ar",   // so many each: 2'şer
    "(s)InI",  // so many of them: 8'ini
    "(s)I",    // its: %50'si
    "[I]ncI",  // the so-manieth: 3'üncü
    "(y)lA",   // with: 5'le
};

std::string Realised(std::string_view suffix, Ending ending) {
  std::string written;
  bool skipping = false;
  for (const std::string& letter : Characters(suffix)) {
    if (letter == "(" || letter == "[") {
      skipping = (letter == "(") != ending.vowel;
    } else if (letter == ")" || letter == "]") {
      skipping = false;
    } else if (skipping) {
      continue;
    } else if (letter == "D") {
      written += written.empty() && ending.voiceless ? "t" : "d";
    } else if (letter == "A" || letter == "I") {
      const bool front = IsOneOf(ending.lastVowel, kFrontVowels), round = IsOneOf(ending.lastVowel, kRoundVowels);
      ending.lastVowel = letter == "A" ? (front ? "e" : "a") : front ? (round ? "ü" : "i") : (round ? "u" : "ı");
      written += ending.lastVowel;
    } else {
      written += letter;
    }
  }
  return written;
}

/// Which of `kSuffixes` is written so after some number.
std::optional<std::string_view> SuffixWritten(std::string_view written) {
  for (const std::string_view suffix : kSuffixes) {
    for (const std::string_view vowel : kVowels) {
      for (const Ending ending :
           {Ending{vowel, true, false}, Ending{vowel, false, false}, Ending{vowel, false, true}}) {
        if (Realised(suffix, ending) == written) return suffix;
      }
    }
  }
  return std::nullopt;
}

Ending EndingOf(std::string_view said) {
  Ending ending;
  std::string last;
  for (const std::string& letter : Characters(said)) {
    if (letter == " ") continue;
    last = letter;
    if (IsOneOf(last, kVowels)) ending.lastVowel = *std::find(kVowels.begin(), kVowels.end(), last);
  }
  ending.vowel = IsOneOf(last, kVowels);
  ending.voiceless = IsOneOf(last, kVoiceless);
  return ending;
}

constexpr long long kMillion = 1'000'000;

std::string Words(long long number) {
  if (number < kMillion) return NumberInWords(kTurkish, static_cast<int>(number), NumberForm::Lower);
  const long long rest = number % kMillion;
  return Words(number / kMillion) + " milyon" + (rest ? " " + Words(rest) : "");
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 12 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long Number(std::string_view digits) { return std::stoll(std::string(digits)); }

/// "05" is "sıfır beş".
std::string DigitsSaid(std::string_view digits) {
  std::string said;
  while (digits.size() > 1 && digits.front() == '0') {
    said += "sıfır ";
    digits.remove_prefix(1);
  }
  return said + Words(Number(digits));
}

/// Whether the figures after a mark are groups of three, so that it marks thousands: "1.000", "10.000.000", and "1,000"
/// as a table writes it before its marks are made the pupil's. A decimal of three places after a whole number is said
/// with the same last word as those thousands ("2,125" ends in "beş" either way) unless its places are noughts, which a
/// decimal leaves out.
bool InThousands(std::string_view part, char mark) {
  const std::vector<std::string> groups = Split(part, std::string(1, mark));
  return std::all_of(groups.begin(), groups.end(), [](const std::string& group) { return group.size() == 3; });
}

}  // namespace

std::string TurkishSaid(std::string_view figures) {
  if (figures.starts_with("<frac=") && figures.ends_with(">")) figures = figures.substr(6, figures.size() - 7);
  const size_t mark = figures.find_first_of("/:,.");
  if (mark == std::string_view::npos) return AllDigits(figures) ? Words(Number(figures)) : "";
  const std::string_view whole = figures.substr(0, mark), part = figures.substr(mark + 1);
  if (figures[mark] != '/' && figures[mark] != ':' && whole != "0" && InThousands(part, figures[mark]))
    return TurkishSaid(std::string(whole) + Replace(std::string(part), std::string(1, figures[mark]), ""));
  if (!AllDigits(whole) || !AllDigits(part)) return "";
  switch (figures[mark]) {
    case '/':  // "dörtte üç"
      return Words(Number(part)) + TurkishSuffix(Words(Number(part)), "de") + " " + Words(Number(whole));
    case ':':  // "on üç", "bir kırk beş"
      return Number(part) == 0 ? Words(Number(whole)) : Words(Number(whole)) + " " + DigitsSaid(part);
    default:  // "sıfır virgül altmış"
      return Words(Number(whole)) + " virgül " + DigitsSaid(part);
  }
}

std::string TurkishSuffix(std::string_view said, std::string_view suffix) {
  const std::optional<std::string_view> kind = SuffixWritten(suffix);
  if (!kind || said.empty()) return std::string(suffix);
  return Realised(*kind, EndingOf(said));
}

std::string WithTurkishSuffixes(std::string_view text) {
  static const Pattern kSuffixed(R"((?<figures><frac=\d+/\d+>|\d+(?:[.,:/]\d+)*)(?<mark>['’])(?<suffix>[a-zçğıöşü]+))");
  std::string mended;
  size_t from = 0;
  for (const PatternMatch& match : kSuffixed.FindAll(text)) {
    const std::string figures = match.Group("figures");
    mended.append(text.substr(from, match.begin - from)).append(figures).append(match.Group("mark"));
    mended += TurkishSuffix(TurkishSaid(figures), match.Group("suffix"));
    from = match.end;
  }
  return mended.append(text.substr(from));
}

std::string WithSuffixesHeard(int language, std::string_view text) {
  return language == kTurkish ? WithTurkishSuffixes(text) : std::string(text);
}

}  // namespace vorby
