/*
 * Sorts a command's words into plain words and options, with the usage text as the only list of
 * what is allowed, so rewording the usage changes what is accepted.
 */
#include "pilot/command/arguments.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::command {

Arguments::Arguments(const std::vector<std::string>& given, std::string_view usage) {
  for (auto word = given.begin(); word != given.end(); ++word) {
    if (!word->starts_with("--")) {
      words_.push_back(*word);
    } else if (Contains(usage, "[" + *word + " ")) {
      const std::string& option = *word;
      // The next word is taken as the value even if it starts with "--".
      if (++word == given.end()) throw UsageError(option + " needs a value");
      options_[option] = *word;
    } else if (Contains(usage, *word + "]") || Contains(usage, "|" + *word + " ")) {
      // A flag is stored with an empty value, so `Has` finds it.
      options_[*word] = "";
    } else {
      throw UsageError("there is no option " + *word);
    }
  }
}

std::string Arguments::Text(const std::string& option, const std::string& otherwise) const {
  return Has(option) ? options_.at(option) : otherwise;
}

// `otherwise` is returned unchecked, even below `least`.
int Arguments::Number(const std::string& option, int otherwise, int least) const {
  if (!Has(option)) return otherwise;
  const std::optional<int> number = ParseInt(Text(option));
  if (!number || *number < least) throw UsageError(fmt::format("{} takes a whole number from {} up", option, least));
  return *number;
}

}  // namespace vorby::command
