// The diagnostic log. An error fails whichever test is running, so log one only for what should never happen:
// a service that is down, or a pupil's wrong password, is a warning at most.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace vorby::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below this level are dropped. It starts as Info, or Debug when VORBY_DEBUG is set.
void SetLevel(Level level);
void Write(Level level, std::string line);
/// The errors logged since the last call.
std::vector<std::string> TakeErrors();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace vorby::log
