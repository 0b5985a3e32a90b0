#include "texts/spoken_signs.h"

#include <utility>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby {
namespace {

constexpr char kTable[] = "SpokenSigns";
enum Word { kPlus, kMinus, kTimes, kDividedBy, kEquals, kWhat, kOver };

}  // namespace

std::string SpokenSigns(std::string_view text) {
  // The marks that part thousands: a synthesiser reads "5 763" as two numbers, and "5.763" may read as a decimal
  // where the point is the language's thousands mark.
  static const Pattern kThousands("(?<=\\d)(?:\u00A0|\u202F)(?=\\d{3}(?!\\d))"),
      kPointThousands(R"((?<=\d)\.(?=\d{3}(?!\d)))");
  // Each sign where it stands for an operation, not a hyphen, a letter or the end of a sentence, with its word.
  // A question mark is a blank only beside a sign: elsewhere it ends a question, with a space before it in French.
  static const std::pair<Pattern, Word> kSigns[] = {
      {Pattern(R"(_+|□|(?<=[=+−×÷*/<>-])\s*\?|\?(?=\s*[=+−×÷*/<>-]))"), kWhat},
      {Pattern(R"(\s*\+\s*)"), kPlus},
      {Pattern(R"((?<=\d|\s)\s*[−-]\s*(?=\d|\s|\?|□))"), kMinus},
      {Pattern(R"((?<=\d|\s)\s*[×*]\s*(?=\d|\s)|(?<=\d)\s*x\s*(?=\d))"), kTimes},
      {Pattern(R"(\s*÷\s*)"), kDividedBy},
      {Pattern(R"(\s*=\s*)"), kEquals},
      {Pattern(R"((?<=\d|\s)/(?=\d|\s))"), kOver},
  };
  static const Pattern kSpaces(R"(\s{2,})");
  std::string spoken = kThousands.Replace(text, "");
  if (ThousandsMark() == ".") spoken = kPointThousands.Replace(spoken, "");
  for (const auto& [sign, word] : kSigns) spoken = sign.Replace(spoken, " " + TableText(kTable, 0, word) + " ");
  return Trim(kSpaces.Replace(spoken, " "));
}

}  // namespace vorby
