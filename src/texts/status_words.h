#pragma once

#include <string>

namespace vorby {

/// The status words of the story menu's table, which has them in every language.
enum class StatusWord { Loading, Complete, Saving };

/// `word` in the pupil's language; `english` for a pupil who reads English, whose words are the app's own.
std::string StatusText(StatusWord word, std::string english);

}  // namespace vorby
