// JSON values, and records that read and write themselves. A record lists its members once:
//     struct Score {
//       int level_id = 0;
//       std::vector<Answer> answers;
//       void Fields(JsonFields& f) {
//         f("level_id", level_id);
//         f("answers", answers);
//       }
//     };
//     std::optional<Score> score = FromJson<Score>(ToJson(Score{}));
// A member can be a bool, number, enum, string, record or `Json`, or a vector, optional or string-keyed map of those.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorby {

/// Any JSON value. Reading never fails: what is missing is null, and null gives the stated default.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  Json();
  Json(bool value);
  template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  Json(T value) : Json() {
    kind_ = Kind::Integer;
    integer_ = static_cast<int64_t>(value);
  }
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  static Json Array(std::vector<Json> items = {});
  /// `Json::Object({{"id", 7}, {"name", "Ada"}})`. Members keep their order.
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

  // Defined out of line, so that the many files that use JSON need not compile them.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Nothing when the text is not JSON.
  static std::optional<Json> Parse(std::string_view text);
  /// On one line, with no spaces.
  std::string Text() const;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  // Bools, numbers and strings convert to one another where that makes sense: "7" gives 7, and 1 gives true.
  bool AsBool(bool otherwise = false) const;
  int AsInt(int otherwise = 0) const;
  int64_t AsInt64(int64_t otherwise = 0) const;
  double AsReal(double otherwise = 0) const;
  std::string AsString(std::string_view otherwise = "") const;

  /// An array's items, or an object's values.
  const std::vector<Json>& items() const { return items_; }
  /// An object's keys, in the order of `items`.
  const std::vector<std::string>& keys() const { return keys_; }
  bool Has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  /// Adds or replaces a member; a value that is not an object becomes one.
  Json& Set(std::string_view key, Json value);
  /// Appends an item; a value that is not an array becomes one.
  Json& Add(Json item);

  bool operator==(const Json& other) const;

 private:
  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

template <class T>
Json ToJsonValue(const T& value);
/// Reads `json` into `value`. What is missing, null or of no use leaves `value`, or that member of it, as it was.
template <class T>
void ReadJson(const Json& json, T& value);

/// What a record's `Fields` is given: it either reads or writes each member that it is shown.
class JsonFields {
 public:
  JsonFields(const Json* source, Json* target) : source_(source), target_(target) {}

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (source_) {
      ReadJson((*source_)[name], member);
    } else {
      target_->Set(name, ToJsonValue(member));
    }
  }

 private:
  const Json* source_;
  Json* target_;
};

namespace detail {

template <class T>
concept JsonRecord = requires(T record, JsonFields fields) {
  record.Fields(fields);
};
template <class T>
concept JsonMap = std::is_same_v<T, std::map<std::string, typename T::mapped_type>>;
template <class T>
concept JsonList = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
T ReadNew(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value) {
  if constexpr (detail::JsonRecord<T>) {
    Json object = Json::Object();
    JsonFields fields(nullptr, &object);
    const_cast<T&>(value).Fields(fields);  // One list serves both directions; writing changes nothing.
    return object;
  } else if constexpr (detail::JsonMap<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(key, ToJsonValue(item));
    return object;
  } else if constexpr (detail::JsonList<T>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Add(ToJsonValue<typename T::value_type>(item));
    return array;
  } else if constexpr (detail::JsonOptional<T>) {
    return value ? ToJsonValue(*value) : Json();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else {
    return Json(value);
  }
}

template <class T>
void ReadJson(const Json& json, T& value) {
  if (json.isNull()) return;
  if constexpr (detail::JsonRecord<T>) {
    JsonFields fields(&json, nullptr);
    value.Fields(fields);
  } else if constexpr (detail::JsonMap<T>) {
    if (!json.isObject()) return;
    value.clear();
    for (size_t i = 0; i < json.keys().size(); ++i) ReadJson(json[i], value[json.keys()[i]]);
  } else if constexpr (detail::JsonList<T>) {
    if (!json.isArray()) return;
    value.clear();
    for (const Json& item : json.items()) value.push_back(detail::ReadNew<typename T::value_type>(item));
  } else if constexpr (detail::JsonOptional<T>) {
    value = detail::ReadNew<typename T::value_type>(json);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsReal(value));
  } else if constexpr (std::is_same_v<T, int>) {
    value = json.AsInt(value);
  } else {
    value = static_cast<T>(json.AsInt64(static_cast<int64_t>(value)));
  }
}

template <class T>
std::string ToJson(const T& value) {
  return ToJsonValue(value).Text();
}

/// Nothing when the text is not JSON, or not the object or array that `T` calls for.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json) return std::nullopt;
  if ((detail::JsonRecord<T> || detail::JsonMap<T>)&&!json->isObject()) return std::nullopt;
  if (detail::JsonList<T> && !json->isArray()) return std::nullopt;
  return detail::ReadNew<T>(*json);
}

}  // namespace vorby
