// What a question's picture shows, as `pilot questions` writes it in brackets after the question, and the words of
// the game round it, in the pupil's language.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "texts/text_reader.h"
#include "texts/turkish_suffixes.h"

namespace vorby {

/// `english`, such as "[beaker filled to {}]", in the pupil's language from PictureFacts.tsv, its gaps filled in
/// order, and a Turkish suffix after a gap in harmony with what fills it. A description with no row stands in English.
template <typename... Values>
std::string PictureFacts(const std::string& english, const Values&... values) {
  return WithSuffixesHeard(TextReader::getLang(),
                           fmt::format(fmt::runtime(OwnText(english, "PictureFacts")), values...));
}

/// A paragraph of a game's text table in the pupil's language, on one line, as a question's frame: the words that the
/// game shows round the numbers.
inline std::string TableLine(std::string_view table, int paragraph, int file = 0) {
  std::string text = TableText(table, file, paragraph);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace vorby
