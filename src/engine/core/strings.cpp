/*
 * Cuts, searches, recases and base 64 codes UTF-8 text. Work that goes by character runs through
 * `TakeCharacter`, which shortens the caller's view by one character, so a loop over it ends when
 * the view is empty. Searching compares plain bytes instead, which is enough because valid UTF-8
 * never matches from the middle of a character. Nothing is kept between calls.
 */
#include "engine/core/strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>

namespace vorby {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerDigit = 6;
constexpr int kBitsPerByte = 8;
constexpr uint32_t kDigitMask = (1 << kBitsPerDigit) - 1;
constexpr size_t kDigitsPerGroup = 4;
constexpr int32_t kNotUnicode = -1;

/// A byte that is not UTF-8 counts as a character of its own, so damaged text passes through unharmed.
struct Character {
  int32_t code;
  std::string_view bytes;
};

/// Removes the first character of a text that is not empty.
Character TakeCharacter(std::string_view& text) {
  int32_t code = kNotUnicode;
  // A negative length reports a malformed sequence. One byte is then taken as `kNotUnicode`, so
  // that the view still gets shorter and callers' loops end.
  const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &code);
  const Character character{length > 0 ? code : kNotUnicode, text.substr(0, length > 0 ? length : 1)};
  // `bytes` still points into the caller's buffer, so a `Character` must not outlive it.
  text.remove_prefix(character.bytes.size());
  return character;
}

std::string_view WithoutFirst(std::string_view text, int count) {
  for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
  return text;
}

bool IsSpace(int32_t code) {
  // Tab to carriage return are control characters to Unicode, not space separators, so the
  // category test below would miss them.
  if (code >= '\t' && code <= '\r') return true;
  return code != kNotUnicode && utf8proc_category(code) == UTF8PROC_CATEGORY_ZS;
}

std::string MapCharacters(std::string_view text, int32_t (*map)(int32_t)) {
  std::string result;
  while (!text.empty()) {
    const Character character = TakeCharacter(text);
    if (character.code == kNotUnicode) {
      result += character.bytes;
      continue;
    }
    uint8_t encoded[4];
    // The mapped character may take more or fewer bytes than the original, hence a new string
    // rather than a change in place.
    const auto length = utf8proc_encode_char(map(character.code), encoded);
    result.append(encoded, encoded + length);
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at 0 for ever without shortening the text, so the whole text
  // becomes the one field.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    fields.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

std::string Trim(std::string_view text) {
  // Starting with `begin` past `end` marks that nothing but space was seen: two spaces leave 2 and
  // 0, giving an empty string. " a b " ends with 1 and 4, giving "a b".
  size_t begin = text.size();
  size_t end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t at = text.size() - rest.size();
    if (IsSpace(TakeCharacter(rest).code)) continue;
    begin = std::min(begin, at);
    end = text.size() - rest.size();
  }
  return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  // What was put in is not searched again: replacing "aa" by "b" in "aaa" splits it into "" and
  // "a", giving "ba".
  return Join(Split(text, what), with);
}

std::string ReplaceFirst(std::string_view text, std::string_view what, std::string_view with) {
  std::string result(text);
  const size_t at = result.find(what);
  // An empty `what` is found at 0, and without the check `with` would be inserted at the front.
  if (!what.empty() && at != std::string::npos) result.replace(at, what.size(), with);
  return result;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Lower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::string Upper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) characters.emplace_back(TakeCharacter(text).bytes);
  return characters;
}

std::string Substring(std::string_view text, int first, int count) {
  text = WithoutFirst(text, first);
  // The inner call measures the bytes beyond the wanted characters. For "héllo" from 1, count 2,
  // the tail is "lo", so 2 bytes go and "él" stays.
  if (count >= 0) text.remove_suffix(WithoutFirst(text, count).size());
  return std::string(text);
}

// Empty text passes a count of -1, which asks for the rest and is still empty.
std::string WithoutLastCharacter(std::string_view text) { return Substring(text, 0, CharacterCount(text) - 1); }

std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    // Old bits are never cleared; `held` says how many low ones still matter, and the mask hides
    // the others.
    bits = bits << kBitsPerByte | byte;
    held += kBitsPerByte;
    while (held >= kBitsPerDigit) {
      held -= kBitsPerDigit;
      text += kBase64Digits[bits >> held & kDigitMask];
    }
  }
  // Left-over bits are filled up with zeros on the right: "M" is 01001101, giving 010011 (T), then
  // 01 widened to 010000 (Q), and padding makes "TQ==".
  if (held > 0) text += kBase64Digits[bits << (kBitsPerDigit - held) & kDigitMask];
  while (text.size() % kDigitsPerGroup != 0) text += '=';
  return text;
}

std::string FromBase64(std::string_view text) {
  text = text.substr(0, text.find_last_not_of('=') + 1);
  // A single digit over carries six bits, too few for a byte. Two or three over are accepted, so
  // padding may be left out.
  if (text.size() % kDigitsPerGroup == 1) return {};
  std::string bytes;
  uint32_t bits = 0;
  int held = 0;
  for (const char digit : text) {
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return {};
    bits = bits << kBitsPerDigit | static_cast<uint32_t>(value);
    held += kBitsPerDigit;
    if (held < kBitsPerByte) continue;
    held -= kBitsPerByte;
    bytes += static_cast<char>(bits >> held);
  }
  return bytes;
}

}  // namespace vorby
