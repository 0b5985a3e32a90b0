// What a request sent: its query, and its body when that is a form.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "school/common/limits.h"
#include "school/routes/reply.h"

namespace vorby::school {

/// A header's value, whatever the case of its name; empty when it is absent.
std::string_view HeaderOf(const Request& request, std::string_view name);

/// Reads JSON from outside. Gives a discarded value when it is not JSON or is nested beyond reason.
Json ParseSentJson(std::string_view text);

/// Named fields. Every reader throws a Refusal (400) when its field is not what it asks for.
class Form {
 public:
  static constexpr std::size_t kShortTextBytes = 256;

  /// Decodes the query and a URL-encoded or multipart body.
  static Form Of(const Request& request);

  bool Has(const std::string& name) const { return fields_.contains(name); }
  std::size_t CountBeginningWith(std::string_view prefix) const;
  /// In the order of their names.
  std::vector<std::string> NamesBeginningWith(std::string_view prefix) const;

  /// Any bytes; empty when absent.
  std::string_view Bytes(const std::string& name) const;
  /// UTF-8 text; empty when absent.
  std::string Text(const std::string& name, std::size_t most_bytes = kShortTextBytes) const;
  std::string RequiredText(const std::string& name) const;
  /// The text of a JSON value of that type; empty when absent.
  std::string JsonText(const std::string& name, Json::value_t type) const;

  int Integer(const std::string& name, Range range = {}) const;
  /// Nothing when absent or empty.
  std::optional<int> OptionalInteger(const std::string& name, Range range = {}) const;
  /// A duration of kSeconds, in plain decimal such as "12.5". A field that is not `required` is a mean time, which
  /// for no answers arrives as "NaN" or not at all, and counts as 0; an empty one is refused.
  double Seconds(const std::string& name, bool required) const;
  /// A date in the game's pattern, from 2020 to the day after `now`; empty when absent.
  std::string Date(const std::string& name, Time now) const;

 private:
  void ReadUrlEncoded(std::string_view text);
  void ReadMultipart(std::string_view body, std::string_view content_type);

  std::map<std::string, std::string> fields_;
};

}  // namespace vorby::school
