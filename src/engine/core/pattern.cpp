/*
 * Wraps the PCRE2 library. Compiled holds the expression and runs one search at a time, copying
 * what it finds into a PatternMatch that no longer needs the text. FindAll repeats that search
 * along the text, and Replace and Split are built on its list. Replace also uses a Pattern of its
 * own to find the $ references in the replacement.
 */
#include "engine/core/pattern.h"

// Must come before the header, which uses it to choose the functions for 8-bit text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace vorby {
namespace {

// Classes such as \w follow Unicode, and bytes that are not valid UTF-8 fail to match instead of
// making the whole search an error.
constexpr uint32_t kUnicodeOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;

/// The library wants a real address even for an empty text.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

/// `text` with each of the `matches` replaced by what `replacement` makes of it.
template <class Replacement>
std::string Substitute(std::string_view text, const std::vector<PatternMatch>& matches, Replacement replacement) {
  // The matches must be in order and must not overlap, as FindAll gives them, since each gap is
  // measured from the end of the last match.
  std::string result;
  size_t copied = 0;
  for (const PatternMatch& match : matches) {
    result += text.substr(copied, match.begin - copied);
    result += replacement(match);
    copied = match.end;
  }
  return result.append(text.substr(copied));
}

/// What a $ reference in a replacement stands for.
std::string Resolve(const PatternMatch& reference, const PatternMatch& match) {
  if (reference.text() == "$$") return "$";
  // At most one of the two groups took part and the other is empty, so joining them gives
  // whichever was written.
  const std::string name = reference.Group("number") + reference.Group("name");
  if (match.named.contains(name)) return match.Group(name);
  const std::optional<int> number = ParseInt(name);
  // A number may also come in braces: "${1}2" is group 1 and then a 2, while "$12" asks for group
  // 12. A reference to a group that doesn't exist stays as written.
  return number && static_cast<size_t>(*number) < match.groups.size() ? match.groups[*number] : reference.text();
}

}  // namespace

/// Owns the library's form of the expression.
class Pattern::Compiled {
 public:
  Compiled(std::string_view expression, uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_.reset(pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr));
    if (!code_) log::Error("The pattern '{}' is not valid at byte {}", expression, offset);
  }

  std::optional<PatternMatch> Find(std::string_view text, size_t from, uint32_t options) const {
    if (!code_) return std::nullopt;
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
    // The whole text is passed with an offset, not cut at `from`, so that look-behind and anchors
    // still see what comes before. Negative results cover both no match and a failed search.
    if (pcre2_match(code_.get(), Units(text), text.size(), from, options, data.get(), nullptr) < 0) return std::nullopt;
    const PCRE2_SIZE* edges = pcre2_get_ovector_pointer(data.get());
    PatternMatch match{.begin = edges[0], .end = edges[1]};
    for (uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
      const size_t begin = edges[2 * group];
      // The offsets lie in pairs, start and end, with the whole match as pair 0. A group that took
      // no part has no usable offsets.
      match.groups.emplace_back(begin == PCRE2_UNSET ? "" : text.substr(begin, edges[2 * group + 1] - begin));
    }
    NameGroups(match);
    return match;
  }

 private:
  void NameGroups(PatternMatch& match) const {
    uint32_t count = 0;
    uint32_t entrySize = 0;
    PCRE2_SPTR entry = nullptr;
    pcre2_pattern_info(code_.get(), PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code_.get(), PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code_.get(), PCRE2_INFO_NAMETABLE, &entry);
    // An entry is the group's number in two bytes, then its name. Groups may share a name: the one that matched counts.
    for (; count > 0; --count, entry += entrySize) {
      std::string& value = match.named[reinterpret_cast<const char*>(entry + 2)];
      // The high byte comes first: bytes 1 and 4 mean group 260. A value already filled by an
      // earlier group of that name is kept.
      if (value.empty()) value = match.groups[entry[0] << 8 | entry[1]];
    }
  }

  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code_{nullptr, pcre2_code_free};
};

std::string PatternMatch::Group(std::string_view name) const {
  const auto found = named.find(name);
  return found == named.end() ? "" : found->second;
}

// PCRE2_DUPNAMES lets alternatives share a group name, which NameGroups then settles. Copies of a
// Pattern share one compiled expression.
Pattern::Pattern(std::string_view expression, Case letterCase)
    : compiled_(std::make_shared<Compiled>(
          expression, kUnicodeOptions | PCRE2_DUPNAMES | (letterCase == IgnoreCase ? PCRE2_CASELESS : 0))) {}

std::string Pattern::Escape(std::string_view text) {
  static const Pattern kSpecial(R"([\\^$.|?*+()\[\]{}-])");
  // Puts a backslash before the whole match, $0, so "a.b" becomes "a\.b".
  return kSpecial.Replace(text, "\\$0");
}

std::optional<PatternMatch> Pattern::Find(std::string_view text) const { return compiled_->Find(text, 0, 0); }

std::vector<PatternMatch> Pattern::FindAll(std::string_view text) const {
  std::vector<PatternMatch> matches;
  for (std::optional<PatternMatch> match = Find(text); match;) {
    matches.push_back(*match);
    // After an empty match the search starts at the same place but may not be empty there, or it
    // would never move on. For x* in "ax" this finds nothing at 0, then "x" from 1 to 2, then
    // nothing at 2.
    match = compiled_->Find(text, match->end, match->begin == match->end ? PCRE2_NOTEMPTY_ATSTART : 0);
  }
  return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view with) const {
  static const Pattern kReference(R"(\$(?:\$|(?<number>[0-9]+)|\{(?<name>\w+)\}))");
  // The references are found once and used for each match. Text that a group brings in is not
  // searched again, so a "$1" inside it stays as it is.
  const std::vector<PatternMatch> references = kReference.FindAll(with);
  return Substitute(text, FindAll(text), [&](const PatternMatch& match) {
    return Substitute(with, references, [&](const PatternMatch& reference) { return Resolve(reference, match); });
  });
}

// There is one more piece than there are matches: "a,b," split at commas gives "a", "b" and an
// empty piece, and a text without a match comes back whole.
std::vector<std::string> Pattern::Split(std::string_view text) const {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (const PatternMatch& match : FindAll(text)) {
    pieces.emplace_back(text.substr(from, match.begin - from));
    from = match.end;
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace vorby
