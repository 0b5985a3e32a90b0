/*
 * Reads a status word from its table by its place in `StatusWord`, so the enum's order must match
 * the table's.
 */
#include "texts/status_words.h"

#include "texts/text_reader.h"

namespace vorby {

std::string StatusText(StatusWord word, std::string english) {
  constexpr int kStatusWords = 4;
  if (TextReader::getLang() == kEnglish) return english;
  std::string own = TableText("AppMenuText", kStatusWords, static_cast<int>(word));
  return own.empty() ? english : own;
}

}  // namespace vorby
