// Which form of a noun follows a number, by the plural rules of each of the nine languages.
#pragma once

#include <string>
#include <string_view>

#include "texts/number_words.h"

namespace vorby {

/// The plural categories of the Unicode rules. English has only `One` and `Other`, Russian also `Few` and `Many`,
/// Arabic all six; Turkish and Vietnamese nouns take one form after every number.
enum class Plural { Zero, One, Two, Few, Many, Other };

/// The category of a whole `number` in `language` (its place in `kLanguages`): in Russian 21 is `One`, 23 `Few` and
/// 25 `Many`; in French 0 is `One`. A language out of range throws `std::out_of_range`.
Plural PluralOf(int language, int number);
/// The category of a decimal written with `decimals` places, as the rules read its visible places: in Russian 4.08
/// and 2.0 are `Other`, in French 1.5 is `One`, in English 1.0 is `Other`.
Plural PluralOf(int language, double number, int decimals);
/// The category of a number as it is written, "4.08" (a decimal) or "4,550" (a whole number with its commas).
Plural PluralOfWritten(int language, std::string_view written);

/// `text` with each choice of a noun's forms, "{one:литр|few:литра|many:литров|other:литра}", in the form that the
/// number written just before it takes in `language`. A category that the choice leaves out takes its "other" form.
/// A choice with no number before it takes "other" too.
std::string WithCountedForms(int language, std::string_view text);

/// "zero", "one", "two", "few", "many" or "other", as the rules name them.
std::string_view PluralName(Plural plural);
/// The category of such a name; `Other` for any other.
Plural PluralNamed(std::string_view name);

/// Where a text table holds a noun's forms. The singular and the plural are the rows that every language has. For a
/// language with more forms, `more` is the first of five paragraphs of its own forms, in the order of `Plural` without
/// `One`: zero, two, few, many, other. Their English cells are empty, and so is every cell of a language that lacks
/// that form: for such an empty text the plural stands. `gender`, where the number words agree with the noun, is a row
/// that reads "feminine" in the languages where the noun is feminine, and is empty in the others.
struct NounForms {
  int file = 0;
  int singular = 0;
  int plural = 0;
  int more = -1;
  int gender = -1;
};

/// The place of a category's row among a noun's further forms: zero 0, two 1, few 2, many 3 and other 4; `One` has
/// none, and is -1.
int PlaceAmongMore(Plural plural);

/// The noun that follows `number` in the pupil's language, from `table`: "1 minute", "21 минута", "23 минуты",
/// "25 минут", "11 دقيقة".
std::string CountedNoun(std::string_view table, int number, NounForms forms);
/// The same from the scene's own table.
std::string CountedNoun(int number, NounForms forms);

/// The number in words and the noun after it, as a sentence says them: "forty-seven minutes", "сорок семь минут",
/// "una hora", "vingt et une minutes"; in Arabic the noun comes before one, "دقيقة واحدة", and its dual stands alone
/// for two, "دقيقتان". In the `Lower` form both are in small letters; in the others the number has the capitals of
/// that form and the noun those of its table: "Forty-Five Pence".
std::string CountedInWords(std::string_view table, int number, NounForms forms, NumberForm form = NumberForm::Lower);
/// The same from the scene's own table.
std::string CountedInWords(int number, NounForms forms, NumberForm form = NumberForm::Lower);

}  // namespace vorby
