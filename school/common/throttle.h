// Slows down the guessing of passwords: for each account and each address, failures in a row earn a wait.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "school/common/dates.h"

namespace vorby::school {

/// Every member may be called from any thread.
class SignInThrottle {
 public:
  /// Seconds until `account` may try again from `address`; 0 when it may now.
  Time Wait(const std::string& account, const std::string& address, Time now);
  void Failed(const std::string& account, const std::string& address, Time now);
  /// Forgets the account's failures. The address keeps its own, since one address may try many accounts.
  void Succeeded(const std::string& account);

  struct Failures {
    int count = 0;
    Time last = 0;
    Time until = 0;  ///< No try before this.
  };

 private:
  /// After `free` failures in a row comes a wait, which each further failure doubles, up to a limit.
  static void Count(Failures& failures, int free, Time now);
  void Forget(Time now);

  std::mutex mutex_;
  std::map<std::string, Failures> accounts_;
  std::map<std::string, Failures> addresses_;
};

}  // namespace vorby::school
