#include "engine/text/number_runs.h"

#include <utf8proc.h>

#include <string_view>

namespace vorby::text {
namespace {

constexpr std::u32string_view kCurrencies = U"£$€";
constexpr std::u32string_view kSigns = U"-+\u2212±";
/// What may stand between two figures of one number: "2,150,786", "0.7", "7:00", "2:3", "3/4", "12 500".
constexpr std::u32string_view kSeparators = U".,:/'\u00A0\u202F\u066B\u066C";
constexpr std::u32string_view kUnits = U"%°²³′″";
constexpr std::u32string_view kPlaceholders = U"□_?";
constexpr std::u32string_view kOperators = U"+-\u2212±×÷/=≠<>≤≥≈–:~";
/// What separates the two numbers of a pair in brackets: "(−2, 1)".
constexpr std::u32string_view kPairSeparators = U",\u060C;";
constexpr std::u32string_view kSpaces = U" \u00A0\u202F";

/// What has been seen of a sum so far: a run with neither a figure nor a sign between two terms is only words.
struct Seen {
  bool figure = false;
  int joins = 0;
};

class Scanner {
 public:
  explicit Scanner(const std::vector<Character>& characters) : characters_(characters) {}

  std::vector<bool> Mark() const {
    std::vector<bool> marks(characters_.size());
    for (size_t at = 0; at < characters_.size();) {
      Seen seen;
      // A sign straight after a figure is a hyphen or the sign of a sum, not the start of a number.
      const size_t end = at > 0 && IsFigure(at - 1) ? at : Sum(at, seen, false);
      if (end > at && (seen.figure || seen.joins > 0)) {
        for (size_t i = at; i < end; ++i) marks[i] = true;
        at = end;
      } else {
        ++at;
      }
    }
    return marks;
  }

 private:
  bool IsText(size_t at) const { return at < characters_.size() && characters_[at].role == Role::Text; }
  bool Is(size_t at, std::u32string_view set) const {
    return IsText(at) && set.find(characters_[at].code) != std::u32string_view::npos;
  }

  bool IsFigure(size_t at) const {
    if (at >= characters_.size()) return false;
    const Character& character = characters_[at];
    if (character.role != Role::Text) return character.role != Role::Picture;
    const char32_t code = character.code;
    return (code >= U'0' && code <= U'9') || (code >= U'\u0660' && code <= U'\u0669') ||
           (code >= U'\u06F0' && code <= U'\u06F9');
  }

  bool IsLetter(size_t at) const {
    if (!IsText(at)) return false;
    const utf8proc_category_t category = utf8proc_category(characters_[at].code);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
  }

  /// A letter that stands for a number: "x", and the "n" of "2n", but not a letter of a word.
  bool IsVariable(size_t at) const {
    if (!IsText(at)) return false;
    const char32_t code = characters_[at].code;
    const bool latin = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    return latin && !(at > 0 && IsLetter(at - 1)) && !IsLetter(at + 1);
  }

  /// A number with its sign, currency and unit, a gap for one, a letter for one or a sum in brackets. Returns where it
  /// ends, which is `at` when there is none.
  size_t Term(size_t at, Seen& seen) const {
    size_t i = at;
    if (Is(i, kCurrencies)) ++i;
    if (Is(i, kSigns)) ++i;
    if (Is(i, kCurrencies)) ++i;
    if (IsFigure(i)) {
      seen.figure = true;
      while (IsFigure(i) || (Is(i, kSeparators) && IsFigure(i - 1) && IsFigure(i + 1))) ++i;
      if (IsVariable(i)) ++i;
    } else if (Is(i, kPlaceholders)) {
      while (Is(i, kPlaceholders)) ++i;
    } else if (IsVariable(i)) {
      ++i;
    } else if (Is(i, U"(")) {
      const size_t end = Sum(i + 1, seen, true);
      if (end == i + 1 || !Is(end, U")")) return at;
      i = end + 1;
    } else {
      return at;
    }
    while (Is(i, kUnits)) ++i;
    // "−5°C", and "−5 °C" as some write it.
    const size_t degree = Is(i, kSpaces) && Is(i + 1, U"°") ? i + 1 : i - 1;
    if (Is(degree, U"°") && Is(degree + 1, U"CF") && !IsLetter(degree + 2)) i = degree + 2;
    return i;
  }

  /// A sign between two terms, with a space either side or none: " + ", " = ", "–", and ", " in brackets.
  size_t Joiner(size_t at, bool inBrackets) const {
    size_t i = at;
    const bool spaced = Is(i, kSpaces);
    if (spaced) ++i;
    const bool pair = inBrackets && !spaced && Is(i, kPairSeparators);
    if (!pair && !Is(i, kOperators)) return at;
    const bool spacedAfter = Is(++i, kSpaces);
    if (!pair && spacedAfter != spaced) return at;
    return spacedAfter ? i + 1 : i;
  }

  size_t Sum(size_t at, Seen& seen, bool inBrackets) const {
    size_t end = Term(at, seen);
    if (end == at) return at;
    for (;;) {
      const size_t joined = Joiner(end, inBrackets);
      Seen more = seen;
      const size_t next = joined == end ? end : Term(joined, more);
      if (next == joined) return end;
      seen = more;
      ++seen.joins;
      end = next;
    }
  }

  const std::vector<Character>& characters_;
};

}  // namespace

std::vector<bool> NumberRuns(const std::vector<Character>& characters) { return Scanner(characters).Mark(); }

}  // namespace vorby::text
