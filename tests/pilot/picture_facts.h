// What a question's picture shows, as `pilot questions` writes it in brackets after the question, in the pupil's
// language.
#pragma once

#include <fmt/format.h>

#include <string>

#include "texts/text_reader.h"

namespace vorby {

/// `english`, such as "[beaker filled to {}]", in the pupil's language from PictureFacts.tsv, its gaps filled in
/// order. A description with no row stands in English.
template <typename... Values>
std::string PictureFacts(const std::string& english, const Values&... values) {
  return fmt::format(fmt::runtime(OwnText(english, "PictureFacts")), values...);
}

}  // namespace vorby
