/*
 * Turns a text into a flat list of characters, each with its role and the full style in force
 * where it stood, and a list of the pictures it names. The reader takes one tag or one character
 * off the front at a time, and a tag that it cannot obey prints as ordinary characters. Style tags
 * come from a table of open and close functions; the reader remembers the style from before each
 * open tag, so that closing can bring one field back. For tagged text, a last pass over the
 * finished characters turns a typed x or hyphen into a maths sign.
 */
#include "engine/text/markup.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::text {
namespace {

constexpr char32_t kUnreadable = U'\uFFFD';
// Holds a picture's place among the characters, so that it gets a box and a style as a letter
// does.
constexpr char32_t kPictureCode = U'\uFFFC';
constexpr float kLargestSize = 20;

struct NamedColour {
  std::string_view name;
  uint32_t rgb;
};
/// Deep enough to read on paper, apart from white and yellow, which are for dark panels.
constexpr NamedColour kNamedColours[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xD62839},    {"green", 0x12804F},
    {"blue", 0x1F62D0},  {"yellow", 0xFFD23F}, {"orange", 0xE06A00}, {"purple", 0x7B3FD4},
    {"pink", 0xD6338A},  {"brown", 0x8A5230},  {"grey", 0x6E6B85},
};

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
  // A byte that is not valid UTF-8 is dropped alone and shows as one `kUnreadable`, so the
  // callers' loops still move on. The text must not be empty.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? code : kUnreadable;
}

/// "#" and exactly that many hexadecimal digits.
std::optional<uint32_t> ParseHex(std::string_view text, size_t digits) {
  if (text.size() != digits + 1 || text.front() != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means that some character was no hexadecimal digit. The callers ask
  // for eight digits at most, which fit in 32 bits.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return value;
}

std::optional<Colour> ParseColour(std::string_view text) {
  if (const auto rgb = ParseHex(text, 6)) return Hex(*rgb);
  // For "#FF000080" the shift leaves FF0000, and 128 / 255 makes an alpha of about 0.5.
  if (const auto rgba = ParseHex(text, 8)) return Hex(*rgba >> 8, (*rgba & 255) / 255.f);
  for (const NamedColour& named : kNamedColours) {
    if (EqualIgnoringCase(named.name, text)) return Hex(named.rgb);
  }
  return std::nullopt;
}

/// "150%", a font size, or a step such as "+2", as a multiple of `fontSize`.
std::optional<float> ParseSize(std::string_view text, float fontSize) {
  const bool percent = text.ends_with('%');
  const bool step = text.starts_with('+') || text.starts_with('-');
  if (percent) text.remove_suffix(1);
  // The plus is dropped, but a minus stays to make the figure negative.
  if (text.starts_with('+')) text.remove_prefix(1);
  const std::optional<double> figure = ParseReal(text);
  if (!figure) return std::nullopt;
  // At font size 8, "150%" and "12" both give 1.5, "+2" gives 1.25 and "-2" gives 0.75. A "-8"
  // gives 0, which the next line refuses.
  const float size = *figure / (percent ? 100 : fontSize) + (step ? 1 : 0);
  if (size > 0 && size <= kLargestSize) return size;
  return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// A tag that changes one field of the style until it is closed.
struct StyleTag {
  std::string_view name;
  /// False when the value is not one that the tag takes.
  bool (*open)(Style& style, std::string_view value, float fontSize);
  // Gets the whole earlier style but puts back one field, so tags may close out of order: when
  // bold closes before an italic that was opened inside it, the italic stays.
  void (*close)(Style& style, const Style& before);
};

// Writes the field even when it refuses the value, as in "b=1". `Reader::Open` passes a copy and
// drops it then.
template <auto Field, auto Value>
bool Switch(Style& style, std::string_view value, float) {
  style.*Field = Value;
  return value.empty();
}

template <auto Field>
void Restore(Style& style, const Style& before) {
  style.*Field = before.*Field;
}

bool OpenColour(Style& style, std::string_view value, float) {
  style.colour = ParseColour(value);
  return style.colour.has_value();
}

bool OpenAlpha(Style& style, std::string_view value, float) {
  const std::optional<uint32_t> alpha = ParseHex(value, 2);
  if (alpha) style.alpha = *alpha / 255.f;
  return alpha.has_value();
}

// The new size replaces the one around it and is not multiplied by it, so 50% inside 150% is half
// the label's font size.
bool OpenSize(Style& style, std::string_view value, float fontSize) {
  const std::optional<float> size = ParseSize(value, fontSize);
  if (size) style.size = *size;
  return size.has_value();
}

constexpr StyleTag kStyleTags[] = {
    {"b", Switch<&Style::bold, true>, Restore<&Style::bold>},
    {"i", Switch<&Style::italic, true>, Restore<&Style::italic>},
    {"u", Switch<&Style::underlined, true>, Restore<&Style::underlined>},
    {"s", Switch<&Style::struck, true>, Restore<&Style::struck>},
    {"sup", Switch<&Style::script, 1>, Restore<&Style::script>},
    {"sub", Switch<&Style::script, -1>, Restore<&Style::script>},
    {"color", OpenColour, Restore<&Style::colour>},
    {"alpha", OpenAlpha, Restore<&Style::alpha>},
    {"size", OpenSize, Restore<&Style::size>},
};

const StyleTag* FindStyleTag(std::string_view name) {
  for (const StyleTag& tag : kStyleTags) {
    if (tag.name == name) return &tag;
  }
  return nullptr;
}

/// Walks through a text, keeping the style that its tags have set so far.
class Reader {
 public:
  Reader(bool bold, float fontSize) : style_{.bold = bold}, fontSize_(fontSize) {}

  void ReadTagged(std::string_view text) {
    while (!text.empty()) {
      // A refused tag leaves the text as it was, so its bracket is appended as a character and
      // reading goes on behind it.
      if (!TakeTag(text)) Append(TakeCharacter(text), Role::Text);
    }
  }

  void ReadAs(Role role, std::string_view text) {
    while (!text.empty()) Append(TakeCharacter(text), role);
  }

  StyledText TakeResult() { return std::move(result_); }

 private:
  struct OpenTag {
    const StyleTag* tag;
    Style before;
  };

  void Append(char32_t code, Role role) { result_.characters.push_back({code, role, style_}); }

  bool TakeTag(std::string_view& text) {
    if (text.front() != '<') return false;
    // Meeting another opening bracket first means that this one opens no tag. In "2 < 3" followed
    // by a bold tag, the first bracket prints and the tag still works.
    const size_t end = text.find_first_of("<>", 1);
    // `Obey` is asked last because it acts at once, and it must change nothing when it returns
    // false.
    if (end == std::string_view::npos || text[end] != '>' || !Obey(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Obey(std::string_view tag) {
    if (tag.starts_with('/')) return Close(Lower(tag.substr(1)));
    const size_t equals = tag.find('=');
    const std::string name = Lower(tag.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
    if (name == "frac") return AppendFraction(value);
    if (name == "sprite") return AppendPicture(value);
    if (name != "br") return Open(name, value);
    Append(U'\n', Role::Text);
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    const StyleTag* tag = FindStyleTag(name);
    Style changed = style_;
    if (!tag || !tag->open(changed, value, fontSize_)) return false;
    // The list gets the style from before the tag, while the changed copy comes into force.
    open_.push_back({tag, std::exchange(style_, changed)});
    return true;
  }

  bool Close(std::string_view name) {
    const StyleTag* tag = FindStyleTag(name);
    const auto last =
        std::find_if(open_.rbegin(), open_.rend(), [tag](const OpenTag& open) { return open.tag == tag; });
    if (last != open_.rend()) {
      tag->close(style_, last->before);
      open_.erase(std::next(last).base());
    }
    // A known closing tag with nothing to close is still swallowed, while an unknown one prints.
    return tag != nullptr;
  }

  bool AppendPicture(std::string_view resource) {
    if (resource.empty()) return false;
    // The character and the resource are added together, which keeps the nth picture with the nth
    // place.
    Append(kPictureCode, Role::Picture);
    result_.pictures.emplace_back(resource);
    return true;
  }

  bool AppendFraction(std::string_view fraction) {
    const size_t bar = fraction.find('/');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == fraction.size()) return false;
    // Without the gap, a 2 followed by the fraction 3/4 would read "23/4".
    if (FollowsNumber()) Append(U' ', Role::FractionGap);
    ReadAs(Role::Numerator, fraction.substr(0, bar));
    Append(U'/', Role::FractionBar);
    ReadAs(Role::Denominator, fraction.substr(bar + 1));
    return true;
  }

  bool FollowsNumber() const {
    if (result_.characters.empty()) return false;
    const char32_t last = result_.characters.back().code;
    return last >= U'0' && last <= U'9';
  }

  StyledText result_;
  Style style_;
  std::vector<OpenTag> open_;
  float fontSize_;
};

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool InFraction(const Character& character) {
  return character.role == Role::Numerator || character.role == Role::FractionBar ||
         character.role == Role::Denominator;
}

/// What a number, or the gap for one, can end with.
bool EndsNumber(const Character& character) {
  constexpr std::u32string_view kEnds = U")?□_²³%°";
  return IsDigit(character.code) || InFraction(character) || kEnds.find(character.code) != std::u32string_view::npos;
}

/// What a number, or the gap for one, can start with.
bool StartsNumber(const Character& character) {
  // The typed hyphen is here as well as the minus, since in "3 x -2" the x is judged before the
  // hyphen behind it is rewritten.
  constexpr std::u32string_view kStarts = U"(?□_£$€−-";
  return IsDigit(character.code) || InFraction(character) || character.role == Role::FractionGap ||
         kStarts.find(character.code) != std::u32string_view::npos;
}

}  // namespace

void WriteMathsSigns(std::vector<Character>& characters) {
  const auto at = [&](size_t i) -> const Character* { return i < characters.size() ? &characters[i] : nullptr; };
  const auto is = [&](size_t i, char32_t code) { return at(i) && at(i)->code == code; };
  for (size_t i = 0; i < characters.size(); ++i) {
    Character& sign = characters[i];
    if (sign.role != Role::Text || (sign.code != U'x' && sign.code != U'-')) continue;
    // "12 x 3", "? - 4", "(2 + 3) x 4": a sign with a space either side, between two numbers.
    const bool between = i >= 2 && is(i - 1, U' ') && is(i + 1, U' ') && at(i + 2) && EndsNumber(characters[i - 2]) &&
                         StartsNumber(characters[i + 2]);
    // "-18°", "at -3", "(-2)": a hyphen against the number that it makes negative.
    const bool before = sign.code == U'-' && at(i + 1) &&
                        (IsDigit(characters[i + 1].code) || characters[i + 1].role == Role::Numerator) &&
                        (i == 0 || is(i - 1, U' ') || is(i - 1, U'\n') || is(i - 1, U'(') || is(i - 1, U','));
    // One code replaces another, so indices hold. "5-3" and "3x4" stay as typed, as does the
    // hyphen inside a word.
    if (between || before) sign.code = sign.code == U'x' ? U'×' : U'−';
  }
}

std::string StyledText::Plain() const {
  std::string plain;
  for (const Character& character : characters) {
    if (character.role == Role::Picture) continue;
    utf8proc_uint8_t bytes[4];
    plain.append(bytes, bytes + utf8proc_encode_char(character.code, bytes));
  }
  return plain;
}

StyledText ReadMarkup(std::string_view text, bool bold, float fontSize) {
  Reader reader(bold, fontSize);
  reader.ReadTagged(text);
  StyledText result = reader.TakeResult();
  // Runs after reading, when the tags are gone, so a bold x between two numbers is still
  // recognised.
  WriteMathsSigns(result.characters);
  return result;
}

// Writes no maths signs either, so an x or a hyphen stays as typed. The font size of 1 has no
// effect, since it matters to size tags alone.
StyledText ReadLiterally(std::string_view text, bool bold) {
  Reader reader(bold, 1);
  reader.ReadAs(Role::Text, text);
  return reader.TakeResult();
}

}  // namespace vorby::text
