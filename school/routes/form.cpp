/*
 * Turns the query and body of a request into named fields, then checks each field when a handler
 * asks for it. Form::Of fills the fields, and the typed getters all start from Bytes, which gives
 * raw bytes and treats a missing field as empty. A form that cannot be split up is refused as a
 * whole, whereas a bad value is refused by the name of its field. JSON bodies bypass the fields:
 * handlers pass them to ParseSentJson and must check the type of what comes back.
 */
#include "school/routes/form.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "school/common/dates.h"
#include "school/common/text.h"

namespace vorby::school {
namespace {

constexpr int kDeepestJson = 8;
constexpr int kHexadecimal = 16;

Refusal MalformedForm() { return Refusal(Status::kMalformed, "The form is malformed."); }

std::string Unescape(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char *next = text.data(), *end = next + text.size(); next != end; ++next) {
    if (*next != '%') {
      plain += *next == '+' ? ' ' : *next;
      continue;
    }
    unsigned char byte = 0;
    // Three characters must be left, the percent sign and two digits, and both digits must be used
    // up: "%41" gives "A", while "%4" and "%4G" are refused. A decoded byte is not looked at
    // again, so "%2B" stays a plus and does not become a space.
    if (end - next < 3 || std::from_chars(next + 1, next + 3, byte, kHexadecimal).ptr != next + 3) {
      throw MalformedForm();
    }
    plain += static_cast<char>(byte);
    next += 2;
  }
  return plain;
}

/// The value of `name` in a header line such as `form-data; name="image"`.
std::string_view HeaderAttribute(std::string_view line, std::string_view name) {
  for (std::string_view attribute : Split(line, ";")) {
    while (attribute.starts_with(' ')) attribute.remove_prefix(1);
    const std::size_t equals = attribute.find('=');
    if (equals == attribute.npos || attribute.substr(0, equals) != name) continue;
    const std::string_view value = attribute.substr(equals + 1);
    // For `"image"` the closing quote is at 6, so five characters are taken from 1. If there is no
    // closing quote, the rest of the attribute is taken.
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : value;
  }
  throw MalformedForm();
}

/// Text that is not UTF-8 could be stored, but never sent back as JSON.
bool IsUtf8(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; })) return true;
  try {
    // Dumping a string throws a type_error if it is not valid UTF-8. The result has at least its
    // two quotes, so it is never empty.
    return !Json(text).dump().empty();
  } catch (const Json::type_error&) {
    return false;
  }
}

/// Digits, with a point and more digits or not, as the game writes a number: no sign, space, exponent or hexadecimal.
bool IsPlainDecimal(std::string_view text) {
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t point = text.find('.');
  // "12" and "12.5" pass. ".5" and "5." fail on an empty part, and "1.2.3" fails because the
  // second part, "2.3", has a point in it.
  return digits(text.substr(0, point)) && (point == text.npos || digits(text.substr(point + 1)));
}

}  // namespace

std::string_view HeaderOf(const Request& request, std::string_view name) {
  for (const auto& [sent_name, value] : request.headers) {
    if (EqualIgnoringCase(sent_name, name)) return value;
  }
  return {};
}

Json ParseSentJson(std::string_view text) {
  const auto limit_depth = [](int depth, Json::parse_event_t, Json&) {
    // The depth is the number of arrays and objects around a value, so a number inside eight of
    // them passes and one inside nine does not. It has to throw, as returning false would only
    // drop that value and let the rest through.
    if (depth > kDeepestJson) throw std::length_error("Nested too deeply.");
    return true;
  };
  try {
    return Json::parse(text, limit_depth, /*allow_exceptions=*/false);
  } catch (const std::length_error&) {
    // The same value that a malformed text gives, so callers have one kind of failure to handle.
    // It is neither an object nor an array.
    return Json::value_t::discarded;
  }
}

Form Form::Of(const Request& request) {
  Form form;
  const std::size_t query = request.target.find('?');
  // The query is read before the body, so a body field replaces a query field of the same name.
  if (query != request.target.npos) form.ReadUrlEncoded(std::string_view(request.target).substr(query + 1));
  const std::string_view content_type = HeaderOf(request, "Content-Type");
  if (content_type.starts_with("multipart/form-data")) {
    form.ReadMultipart(request.body, content_type);
  } else if (!content_type.starts_with("application/json")) {
    form.ReadUrlEncoded(request.body);
  }
  return form;
}

void Form::ReadUrlEncoded(std::string_view text) {
  for (std::string_view pair : Split(text, "&")) {
    const std::size_t equals = pair.find('=');
    // The pair is cut before it is unescaped, so an escaped "&" or "=" stays in the value. Only
    // the first "=" counts: "a=b=c" gives `a` the value "b=c". A pair without one is ignored.
    if (equals != pair.npos) fields_[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
  }
}

void Form::ReadMultipart(std::string_view body, std::string_view content_type) {
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  // The first boundary has no line break before it; adding one lets the same separator find them
  // all. As the separator includes the line break, a part's content ends exactly where the sent
  // bytes do.
  const std::string whole = fmt::format("\r\n{}", body);
  const auto parts = Split(whole, fmt::format("\r\n--{}", HeaderAttribute(content_type, "boundary")));
  // The closing boundary is followed by "--", so a body that was cut short, or never has the
  // boundary, is refused. The loop then skips what precedes the first boundary and what follows
  // the last.
  if (!parts.back().starts_with("--")) throw MalformedForm();
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
    const std::size_t head_end = parts[i].find(kBlankLine);
    if (head_end == parts[i].npos) throw MalformedForm();
    for (std::string_view line : Split(parts[i].substr(0, head_end), "\r\n")) {
      if (!EqualIgnoringCase(line.substr(0, line.find(':')), "Content-Disposition")) continue;
      fields_[std::string(HeaderAttribute(line, "name"))] = parts[i].substr(head_end + kBlankLine.size());
    }
  }
}

std::size_t Form::CountBeginningWith(std::string_view prefix) const {
  return std::count_if(fields_.begin(), fields_.end(),
                       [&](const auto& field) { return field.first.starts_with(prefix); });
}

std::vector<std::string> Form::NamesBeginningWith(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& field : fields_) {
    if (field.first.starts_with(prefix)) names.push_back(field.first);
  }
  return names;
}

// The view points into this form and must not outlive it. An empty result does not tell a missing
// field from an empty one; Has does.
std::string_view Form::Bytes(const std::string& name) const {
  const auto found = fields_.find(name);
  return found == fields_.end() ? std::string_view("") : found->second;
}

std::string Form::Text(const std::string& name, std::size_t most_bytes) const {
  const std::string_view text = Bytes(name);
  if (text.size() > most_bytes || !IsUtf8(text)) throw BadField(name);
  return std::string(text);
}

std::string Form::RequiredText(const std::string& name) const {
  if (Bytes(name).empty()) throw BadField(name);
  return Text(name);
}

std::string Form::JsonText(const std::string& name, Json::value_t type) const {
  const std::string_view text = Bytes(name);
  // Empty text passes, so a caller that needs the field must check for that itself, as SavePet
  // does. What is returned is the text as sent, not written out anew.
  if (!text.empty() && ParseSentJson(text).type() != type) throw BadField(name);
  return std::string(text);
}

int Form::Integer(const std::string& name, Range range) const {
  const std::optional<int> value = ParseInteger(Bytes(name));
  if (!value || *value < range.least || *value > range.most) throw BadField(name);
  return *value;
}

std::optional<int> Form::OptionalInteger(const std::string& name, Range range) const {
  // Only a missing or empty field gives no value; one that is present but bad still throws.
  return Bytes(name).empty() ? std::nullopt : std::optional(Integer(name, range));
}

double Form::Seconds(const std::string& name, bool required) const {
  const std::string text = Text(name);
  // An optional time may be missing or "NaN", and both count as 0. One that was sent empty is
  // still refused by the next check.
  if (!required && (text == "NaN" || !Has(name))) return 0;
  // This has to come before strtod, which would also take "1e5", "inf" or "0x10", and would stop
  // quietly at the first character it cannot use.
  if (!IsPlainDecimal(text)) throw BadField(name);
  const double seconds = std::strtod(text.c_str(), nullptr);
  if (!limit::kSeconds.Holds(seconds)) throw BadField(name);
  return seconds;
}

std::string Form::Date(const std::string& name, Time now) const {
  std::string text = Text(name);
  // An empty date is allowed and returned as it is. Any other must lie between the earliest date
  // and a margin after `now`, both ends included, and is returned as sent.
  if (text.empty()) return text;
  const std::optional<Time> date = ParseLocalDateText(text);
  if (!date || *date < limit::kEarliestDate || *date > now + limit::kLatestAhead) throw BadField(name);
  return text;
}

}  // namespace vorby::school
