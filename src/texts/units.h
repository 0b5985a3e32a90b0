// Units of measure as the child reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorby {

/// `text` with each unit of measure that follows a number or "?" (mm, cm, m, km, mi, g, kg, ml, l), with or without a
/// space between, written as `language` (its place in `kLanguages`) writes it: "3kg" is "3кг" in Russian and "3كغ"
/// in Arabic. Russian writes miles as a word in the form that its number takes ("4,3 мили", "5 миль"), Turkish
/// "mil" and Vietnamese "dặm"; otherwise the languages of Latin letters write the symbols as English does. A word
/// such as "min" stays.
std::string UnitsIn(int language, std::string_view text);

/// The same in the pupil's language.
std::string Units(std::string_view text);

/// A unit standing alone, as on a key or beside a display: "ml" is "мл" in Russian.
std::string UnitSymbol(std::string_view unit);

/// `text` with the decimal point and the thousands commas of each number in it written as `language` writes them:
/// "4,600.5" is "4.600,5" in Spanish, Turkish, Vietnamese and Portuguese, "4 600,5" (with a space that does not
/// break) in French and Russian, and stays so in English and Arabic. A point or comma that does not stand between
/// digits stays, and so does a comma that is not followed by just three digits, as in "(2,2)". A label's tags are
/// passed over: "2,63<u>0</u>,347" is "2.63<u>0</u>.347" in Spanish.
std::string NumberMarksIn(int language, std::string_view text);
/// The same in the pupil's language.
std::string NumberMarks(std::string_view text);
/// A whole number with the pupil's thousands mark: 12345 is "12,345", "12.345" in Spanish, "12 345" in French.
std::string WholeNumber(int64_t value);
/// A number that the pupil typed, with the pupil's decimal mark read as the point: "23,5" is "23.5" in French, as
/// the keypad's decimal key types the comma there. A typed number holds no thousands marks.
std::string TypedNumber(std::string_view typed);
/// A number written in `language`'s marks, as NumberMarksIn writes it, read back with a point and no thousands marks:
/// "4.600,5" in Spanish and "4 600,5" in French are "4600.5", and so is "4,600.5" in English.
std::string PointedIn(int language, std::string_view written);
/// The decimal mark alone in the pupil's language, as drawn between the pounds and the pence of a money display.
std::string DecimalMark();
/// The mark that parts the thousands in the pupil's language: "," in English, a space that does not break in French.
std::string ThousandsMark();

/// A point's coordinates as `language` writes them: with `gap` between them in English and Arabic, as a game writes
/// "(3,2)" or "(3, 2)", and with a semicolon where the decimal mark is a comma, so that "(3,2)" is never read as three
/// point two: "(3 ; 2)" in French, "(3; 2)" in Russian, Spanish and the others.
std::string CoordinatesIn(int language, std::string_view x, std::string_view y, std::string_view gap = ",");
/// The same in the pupil's language.
std::string Coordinates(std::string_view x, std::string_view y, std::string_view gap = ",");

/// `number`, a count of seconds written in figures, with its decimal mark and the symbol for seconds as `language`
/// writes them: "8.57s" in English, "8,57 с" in Russian, "8,57 sn" in Turkish, "8,57 giây" in Vietnamese, "8.57 ث" in
/// Arabic. English writes `english` straight after the number, so a table can keep its " sec".
std::string SecondsIn(int language, std::string_view number, std::string_view english = "s");
/// The same in the pupil's language.
std::string InSeconds(std::string_view number, std::string_view english = "s");

}  // namespace vorby
