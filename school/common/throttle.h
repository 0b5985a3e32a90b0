// Slows down the guessing of passwords without letting a guesser keep a pupil out. Failures are counted for each
// pupil, for each address and for each pupil at each address: the address that fails waits longer and longer, and
// the pupil's own devices, known by a cookie or by having signed in well from their address, go on getting in. A
// classmate at the pupil's own address shares what that address has failed; a device that keeps its cookie is counted
// on its own, so his guesses never hold it back. A client that keeps no cookie there is told from him by nothing but
// the password, and a password let through the count would be a guess checked at once: so it waits as he does.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "school/common/dates.h"

namespace vorby::school {

/// How far a sign-in's sender is known to be the pupil's own.
enum class Trust {
  kNone,
  kAddress,  ///< It has signed in well as this pupil from this address before.
  kDevice,   ///< It showed a cookie that the service set when this pupil signed in well on it.
};

/// One try to sign in. `account` is one key for each pupil, however the name was spelt.
struct SignInTry {
  std::string account;
  std::string address;
  std::string device;  ///< The digest of the device's cookie, when it showed one that it was given for this pupil.
  Trust trust = Trust::kNone;
};

/// Every member may be called from any thread. A try is begun, and then ends as a failure or a success: a try under
/// way counts as a failure until it ends, so that tries arriving together cannot all pass before any is counted.
class SignInThrottle {
 public:
  /// Seconds until the try may be made; 0 when it may, in which case it is now under way and must end.
  Time Begin(const SignInTry& attempt, Time now);
  void Failed(const SignInTry& attempt, Time now);
  /// Forgets the failures of the pupil at that place; the address and the pupil keep their own.
  void Succeeded(const SignInTry& attempt);
  /// Ends a try that could not be checked, counting nothing.
  void Abandoned(const SignInTry& attempt);

  struct Failures {
    int count = 0;
    int under_way = 0;
    Time last = 0;
    Time until = 0;  ///< No try before this.
  };
  /// How many failures of one count go free, and how long each further one then makes its sender wait.
  struct Rule {
    int free;
    Time first_wait;
    Time longest_wait;
    /// Whether tries beyond the free ones go one at a time. An address does not: a class behind one signs in at once.
    bool one_at_a_time = true;
  };

 private:
  /// The counts that a try from this sender meets, with their rules: a trusted sender passes the wider ones.
  template <typename Visit>
  void ForEachCount(const SignInTry& attempt, Visit visit);
  void Forget(Time now);

  std::mutex mutex_;
  std::map<std::string, Failures> accounts_;
  std::map<std::string, Failures> addresses_;
  std::map<std::pair<std::string, std::string>, Failures> pairs_;
};

/// A rate kept for each of many keys, such as the bytes that a pupil may store: each key may take `most` at once, and
/// gets it back evenly over each `period`. Every member may be called from any thread.
class Allowance {
 public:
  Allowance(double most, Time period) : most_(most), period_(period) {}

  /// Takes `amount` from the key's allowance and gives 0, or gives the seconds until it could, taking nothing.
  Time Take(const std::string& key, double amount, Time now);

 private:
  struct Left {
    double amount;
    Time at;
  };

  const double most_;
  const Time period_;
  std::mutex mutex_;
  std::unordered_map<std::string, Left> left_;
};

}  // namespace vorby::school
