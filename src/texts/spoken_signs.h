// A sum as a voice in the pupil's language reads it, where the speech rules of content/texts/speech.tsv are English.
#pragma once

#include <string>
#include <string_view>

namespace vorby {

/// `text`, which is in the pupil's language or only numbers and signs, with the signs of a sum in that language's
/// words and a number's thousands run together, so that the synthesiser reads each number whole: "5 763 + 2 = ?" is
/// "5763 плюс 2 равно сколько" in Russian.
std::string SpokenSigns(std::string_view text);

}  // namespace vorby
