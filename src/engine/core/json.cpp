/*
 * Holds a JSON value as a kind and plain members, and uses the nlohmann library just to parse and
 * to write. `Parse` goes through `FromLibrary` and `Text` through `ToLibrary`, each of which walks
 * the tree recursively. In an object, `keys_` and `items_` run in parallel, so a key's position is
 * also its value's. Lookups and conversions fall back to null or the caller's default.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby {
namespace {

using Library = nlohmann::ordered_json;

/// Values are copied and destroyed recursively, so a reply nested without end must not get in.
constexpr int kDeepestNesting = 100;
/// A little under the largest 64-bit integer.
constexpr double kInt64Limit = 9e18;

// One shared null that lookups can return by reference. Looking inside it gives null again, so a
// chain such as `json["a"]["b"]` works when "a" is missing.
const Json& Null() {
  static const Json kNull;
  return kNull;
}

Json FromLibrary(const Library& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return value.get<double>();
  // Must come before the next line, where a number this large would not fit the signed type. As a
  // real it keeps its size but may lose its last digits.
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return value.get<double>();
  if (value.is_number()) return value.get<int64_t>();
  Json json;
  if (value.is_array()) {
    // Set before the loop, so that an empty array does not stay null.
    json = Json::Array();
    for (const Library& item : value) json.Add(FromLibrary(item));
  } else if (value.is_object()) {
    json = Json::Object();
    for (const auto& member : value.items()) json.Set(member.key(), FromLibrary(member.value()));
  }
  return json;
}

Library ToLibrary(const Json& json) {
  switch (json.kind()) {
    case Json::Kind::Null:
      break;
    case Json::Kind::Bool:
      return json.AsBool();
    case Json::Kind::Integer:
      return json.AsInt64();
    case Json::Kind::Real:
      return json.AsReal();
    case Json::Kind::String:
      return json.AsString();
    case Json::Kind::Array: {
      Library array = Library::array();
      for (const Json& item : json.items()) array.push_back(ToLibrary(item));
      return array;
    }
    case Json::Kind::Object: {
      Library object = Library::object();
      for (size_t i = 0; i < json.keys().size(); ++i) object[json.keys()[i]] = ToLibrary(json[i]);
      return object;
    }
  }
  // Reached for null, which breaks out of the switch.
  return nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// A bool is kept as 0 or 1 in `integer_`, where `AsReal` reads it just like an integer.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseReal(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
// Without this overload a string literal would turn into a bool, a conversion that C++ prefers to
// building a string. The pointer must not be null.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : kind_(Kind::String), string_(std::move(text)) {}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind_ = Kind::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  object.kind_ = Kind::Object;
  // For a repeated key the last value wins, in the place of the first.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  bool tooDeep = false;
  const auto keep = [&](int depth, Library::parse_event_t, Library&) {
    // The flag is needed because refusing a nested value drops only that value, and the rest could
    // still pass as a whole reply.
    tooDeep = tooDeep || depth > kDeepestNesting;
    return !tooDeep;
  };
  const Library value = Library::parse(text, keep, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return FromLibrary(value);
}

// Bytes that are not valid UTF-8 are written as the replacement character; by default the library
// would throw.
std::string Json::Text() const { return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace); }

// Compares the written form, so the order of an object's members counts, and the integer 1 differs
// from the real 1.0.
bool Json::operator==(const Json& other) const { return Text() == other.Text(); }

bool Json::AsBool(bool otherwise) const {
  if (EqualIgnoringCase(string_, "true")) return true;
  if (EqualIgnoringCase(string_, "false")) return false;
  // Other strings are read as numbers: "0" is false, "7" is true and "yes" gives `otherwise`.
  return AsReal(otherwise) != 0;
}

int Json::AsInt(int otherwise) const {
  const int64_t value = AsInt64(otherwise);
  // A number too large for an int gives `otherwise` and is not cut down to fit.
  return value < INT_MIN || value > INT_MAX ? otherwise : static_cast<int>(value);
}

int64_t Json::AsInt64(int64_t otherwise) const {
  if (kind_ == Kind::Integer) return integer_;
  // NAN fails the comparison below, so one test covers both what is no number and what is too
  // large to cast. A fraction is cut off: "7.9" gives 7.
  const double value = AsReal(NAN);
  return std::abs(value) < kInt64Limit ? static_cast<int64_t>(value) : otherwise;
}

double Json::AsReal(double otherwise) const {
  if (kind_ == Kind::Bool || kind_ == Kind::Integer) return static_cast<double>(integer_);
  if (kind_ == Kind::String) return ParseReal(string_).value_or(otherwise);
  return kind_ == Kind::Real ? real_ : otherwise;
}

std::string Json::AsString(std::string_view otherwise) const {
  if (kind_ == Kind::String) return string_;
  // Bools and numbers give their JSON text, such as "true" or "7".
  return isNull() || isArray() || isObject() ? std::string(otherwise) : Text();
}

bool Json::Has(std::string_view key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  // An array has no keys, so looking up a name in it gives null.
  return found == keys_.end() ? Null() : items_[found - keys_.begin()];
}

// In an object this is the value of the member at that position, which `ToLibrary` and `ReadJson`
// use to walk it beside `keys`.
const Json& Json::operator[](size_t index) const { return index < items_.size() ? items_[index] : Null(); }

Json& Json::Set(std::string_view key, Json value) {
  // Starting afresh drops an array's old items, which have no keys and would put `keys_` and
  // `items_` out of step.
  if (!isObject()) *this = Object();
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  if (found != keys_.end()) {
    items_[found - keys_.begin()] = std::move(value);
  } else {
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
  }
  return *this;
}

Json& Json::Add(Json item) {
  // Whatever the value held before, an object's members included, is dropped here.
  if (!isArray()) *this = Array();
  items_.push_back(std::move(item));
  return *this;
}

}  // namespace vorby
