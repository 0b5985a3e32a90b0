// Numbers in words, in each of the nine languages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorby {

class TextReader;

/// "1st", "12th", "23rd".
std::string Ordinal(int place);

/// How a number's words are written. The forms follow what the text tables hold, which differs by language:
///
/// | form | English | Russian | Turkish | French, Spanish, Portuguese, Vietnamese, Arabic |
/// | --- | --- | --- | --- | --- |
/// | `Word` | "Twenty-One" | "Двадцать Один" | "On bir", "Yirmi bir" | the first letter a capital: "Vingt et un" |
/// | `Label` | "Twenty-one" | "Двадцать один" | "On bir", "Yirmi bir" | as `Word` |
/// | `Lower` | "twenty-one" | "двадцать один" | "on bir", "yirmi bir" | all in small letters: "vingt et un" |
///
/// `Word` is how a run of number words is written, `Label` what follows "21 = " in a list of numbers, and `Lower` the
/// words inside a sentence. Arabic has no capitals, so its three forms
/// are the same.
enum class NumberForm { Word, Label, Lower };

/// The words of `number`, from -999,999 to 999,999, in `language` (its place in `kLanguages`). Above 99 the parts
/// are written as they are read aloud: "two hundred and forty", "doscientos cuarenta", "deux cent quarante". A
/// language or number out of range throws `std::out_of_range`.
std::string NumberInWords(int language, int number, NumberForm form = NumberForm::Word);

/// The gender of a noun that a number counts, where a language's number words agree with it.
enum class Gender { Masculine, Feminine };

/// The words of a number from 0 to 999,999 that stands before a noun of that gender: Spanish "un minuto", "una
/// hora", "veintiún días", "doscientas semanas"; Portuguese "duas horas"; French "vingt et une minutes"; Russian
/// "двадцать одна минута"; in Arabic three to ten before a feminine noun lose their ة, "ثلاث دقائق". English,
/// Turkish and Vietnamese write them as `NumberInWords` does.
std::string CountInWords(int language, int number, Gender gender, NumberForm form = NumberForm::Lower);

/// The text of a row in a text table's list of numbers: `layout` with "#" replaced by the digits of `number` and "$"
/// by its words, such as "# = $" for "21 = Twenty-one" or "#\n$" for "16\nSixteen".
std::string NumberInLayout(int language, int number, NumberForm form, std::string_view layout);

namespace Utilities {

/// In English: 305 is "three hundred and five". `appendScale` follows after a space.
std::string ToWords(int64_t number, std::string_view appendScale = "");

}  // namespace Utilities

namespace NumberWords {

/// In the pupil's language. From -99 to 99, paragraph `startPoint` + n of the reader's file 0 is the word for n, read
/// whole; larger numbers are written by `NumberInWords`.
std::string NumberToWords(int number, const TextReader& reader, int startPoint);

}  // namespace NumberWords

}  // namespace vorby
