#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorby::command {

/// The command line is wrong, and the usage should be shown.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What follows a command's name.
class Arguments {
 public:
  /// Accepts the options that `usage` names; those that it shows with a value, as in "[--seed N]", take one.
  Arguments(const std::vector<std::string>& given, std::string_view usage);

  /// Whatever is no option, in order.
  const std::vector<std::string>& words() const { return words_; }
  bool Has(const std::string& option) const { return options_.count(option) > 0; }
  std::string Text(const std::string& option, const std::string& otherwise = "") const;
  int Number(const std::string& option, int otherwise, int least = 1) const;

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
};

}  // namespace vorby::command
