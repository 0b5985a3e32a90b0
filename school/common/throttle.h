// Slows down the guessing of passwords without letting a guesser keep a pupil out. Failures are counted for each
// pupil, for each address and for each pupil at each address: the address that fails waits longer and longer, and
// the pupil's own devices, known by a cookie or by having signed in well from their address, go on getting in. A
// classmate at the pupil's own address shares that address's count, so there the password that last signed the pupil
// in is let through the count: the guesser's tries still wait, and are not even checked.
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
  /// The password tried, as `SignInThrottle::Known` makes it; empty when there is none to compare.
  std::string password;
};

/// Every member may be called from any thread. A try is begun, and then ends as a failure or a success: a try under
/// way counts as a failure until it ends, so that tries arriving together cannot all pass before any is counted.
class SignInThrottle {
 public:
  SignInThrottle();

  /// A password and the hash that it was checked against, as the throttle compares them: only this service, and only
  /// while it runs, can make it, and it changes with the pupil's password.
  std::string Known(std::string_view password_hash, std::string_view password) const;

  /// Seconds until the try may be made; 0 when it may, in which case it is now under way and must end. A trusted
  /// sender trying the password that last signed the pupil in from there passes the count of that place.
  Time Begin(const SignInTry& attempt, Time now);
  void Failed(const SignInTry& attempt, Time now);
  /// Keeps the password that signed the pupil in from that place. A device's failures are forgotten; an address's stay,
  /// since a guesser there shares them, and the address and the pupil keep their own.
  void Succeeded(const SignInTry& attempt, Time now);
  /// Ends a try that could not be checked, counting nothing.
  void Abandoned(const SignInTry& attempt);

  struct Failures {
    int count = 0;
    int under_way = 0;
    Time last = 0;
    Time until = 0;     ///< No try before this.
    std::string known;  ///< Of a pupil's place: the password that last signed them in from there, as `Known` makes it.
    Time known_at = 0;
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

  const std::string key_;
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
