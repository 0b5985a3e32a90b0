#include "pilot/watchdog.h"

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace vorby {
namespace {

/// Of real time, and generous, because the machine may be busy with other things.
constexpr unsigned kPatienceSeconds = 45;

/// Made beforehand, because a signal handler must not allocate.
std::string lastWords;

void Bark(int) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, lastWords.data(), lastWords.size());
  _exit(EXIT_FAILURE);
}

}  // namespace

Watchdog::Watchdog(const std::string& work) {
  lastWords = fmt::format("error: {} hangs: no progress in {} s\n", work, kPatienceSeconds);
  std::signal(SIGALRM, Bark);
  Feed();
}

Watchdog::~Watchdog() { alarm(0); }

void Watchdog::Feed() const { alarm(kPatienceSeconds); }

}  // namespace vorby
