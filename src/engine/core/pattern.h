// Regular expressions over UTF-8 text, in the Perl dialect: named groups, look-around and the rest.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby {

/// One place where a pattern matched.
struct PatternMatch {
  size_t begin = 0;  ///< in bytes
  size_t end = 0;
  /// The whole match, then each group. A group that took no part is empty.
  std::vector<std::string> groups;
  std::map<std::string, std::string, std::less<>> named;

  const std::string& text() const { return groups.front(); }
  /// Empty when there is no such group.
  std::string Group(std::string_view name) const;
};

/// A compiled expression, cheap to copy. One that is not valid logs an error and matches nothing.
class Pattern {
 public:
  enum Case { MatchCase, IgnoreCase };

  explicit Pattern(std::string_view expression, Case letterCase = MatchCase);
  /// An expression that matches exactly `text`.
  static std::string Escape(std::string_view text);

  /// Whether it matches anywhere in the text.
  bool Matches(std::string_view text) const { return Find(text).has_value(); }
  std::optional<PatternMatch> Find(std::string_view text) const;
  std::vector<PatternMatch> FindAll(std::string_view text) const;
  /// Replaces every match. In `with`, $1 and ${name} stand for groups and $$ for a dollar sign; any other $ is itself.
  std::string Replace(std::string_view text, std::string_view with) const;
  /// The pieces between the matches, empty ones too.
  std::vector<std::string> Split(std::string_view text) const;

 private:
  class Compiled;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace vorby
