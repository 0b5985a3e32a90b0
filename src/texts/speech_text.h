// Rewrites the signs and abbreviations that a voice would say wrongly, by the rules of content/texts/speech.tsv.
#pragma once

#include <string>
#include <string_view>

namespace vorby {

/// `Literacy` is for spelling words, `Algebra` for algebra and geometry, and `Numeracy` for all other maths.
enum class TextType { Numeracy, Literacy, Algebra };

namespace AudioTextReplacerStatic {

/// Applies the rules of that type in order, each to the result of the last.
std::string ReplaceText(std::string_view input, TextType type);

}  // namespace AudioTextReplacerStatic

}  // namespace vorby
