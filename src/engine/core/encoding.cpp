/*
 * Picks the source encoding by the byte-order mark and converts what follows with SDL. Bytes
 * without a mark are returned unchanged.
 */
#include "engine/core/encoding.h"

#include <SDL.h>

#include <memory>

namespace vorby {
namespace {

struct Encoding {
  std::string_view mark;
  const char* name;
};
constexpr Encoding kMarkedEncodings[] = {{"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};

}  // namespace

std::string DecodeText(std::string_view bytes) {
  for (const Encoding& encoding : kMarkedEncodings) {
    if (!bytes.starts_with(encoding.mark)) continue;
    // Two zero bytes make one UTF-16 terminator, so the converted text ends in a zero for
    // `text.get()` to be read up to.
    const std::string ended = std::string(bytes.substr(encoding.mark.size())) + std::string(2, '\0');
    const std::unique_ptr<char, void (*)(void*)> text(
        SDL_iconv_string("UTF-8", encoding.name, ended.data(), ended.size()), SDL_free);
    // A failed conversion gives an empty text.
    return text ? text.get() : "";
  }
  return std::string(bytes);
}

}  // namespace vorby
