// Turkish joins a suffix to a number written in figures with an apostrophe, and the suffix takes its vowel and its
// first consonant from the number as it is said: "13:00'te" (on üç), "9:00'da" (dokuz), "1:45'i" (bir kırk beş),
// "1.000'e" (bin), "<frac=3/4>'ü" (dörtte üç).
#pragma once

#include <string>
#include <string_view>

namespace vorby {

/// How Turkish says a number, a time of day, a decimal or a fraction written in figures, as far as the suffix after it
/// hears: "13:00" is "on üç", "1:45" "bir kırk beş", "0,60" "sıfır virgül altmış", "3/4" "dörtte üç", "1.000" "bin".
/// Empty for what is none of them.
std::string TurkishSaid(std::string_view figures);

/// `suffix` as it follows `said`: the suffix that it was written as, whatever number it was written for, in harmony
/// with the last vowel and letter of `said`. ("on üç", "de") is "te", ("bir kırk beş", "yi") "i", ("bin", "ya") "e".
/// What is not a suffix that Turkish puts after a number stays as it is.
std::string TurkishSuffix(std::string_view said, std::string_view suffix);

/// The text with the suffix after each number, time or fraction in figures ("{}:{:02}'yi" once it is filled in) in
/// harmony with how that is said.
std::string WithTurkishSuffixes(std::string_view text);
/// The same for a text in `language` (its place in `kLanguages`) whose gaps have been filled: a Turkish text is mended,
/// any other is returned as it is.
std::string WithSuffixesHeard(int language, std::string_view text);

}  // namespace vorby
