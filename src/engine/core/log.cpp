/*
 * Prints lines that reach a threshold to stderr, and keeps distinct error lines until TakeErrors
 * hands them over and empties the list.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorby::log {
namespace {

/// A fault that repeats every frame must fill neither the memory nor the terminal.
constexpr size_t kMostErrorsKept = 100;

Level threshold = std::getenv("VORBY_DEBUG") ? Level::Debug : Level::Info;

// Built on first use, so that an error logged while other globals are still being set up finds a
// ready list.
std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}

}  // namespace

void SetLevel(Level level) { threshold = level; }

void Write(Level level, std::string line) {
  if (level == Level::Error) {
    // While its first copy is still kept, a repeat is not printed either.
    if (std::find(Errors().begin(), Errors().end(), line) != Errors().end()) return;
    if (Errors().size() == kMostErrorsKept) Errors().erase(Errors().begin());
    Errors().push_back(line);
  }
  constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
  if (level >= threshold) std::fprintf(stderr, "%s: %s\n", kNames[static_cast<int>(level)], line.c_str());
}

std::vector<std::string> TakeErrors() { return std::exchange(Errors(), {}); }

}  // namespace vorby::log
