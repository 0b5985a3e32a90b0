#pragma once

#include <string>

namespace vorby {

/// Ends the process, naming the work, when it has not been fed for a long while: a game that hangs cannot be
/// interrupted any other way. There is one at a time.
class Watchdog {
 public:
  explicit Watchdog(const std::string& work);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Feed() const;
};

}  // namespace vorby
