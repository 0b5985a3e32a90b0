#include "school/common/throttle.h"

#include <algorithm>

namespace vorby::school {
namespace {

/// A child mistypes a few times; a guesser needs thousands of tries.
constexpr int kFreeAccountFailures = 5;
/// A class may share one address, and its children each mistype now and then.
constexpr int kFreeAddressFailures = 30;
constexpr Time kFirstWait = 1;
constexpr Time kLongestWait = 15 * kMinute;
/// Failures this old are forgotten, so that the memory of them stays bounded.
constexpr Time kMemory = kHour;
constexpr std::size_t kMostRemembered = 100'000;

Time Remaining(const std::map<std::string, SignInThrottle::Failures>& all, const std::string& key, Time now) {
  const auto found = all.find(key);
  return found == all.end() ? 0 : std::max<Time>(0, found->second.until - now);
}

}  // namespace

Time SignInThrottle::Wait(const std::string& account, const std::string& address, Time now) {
  const std::lock_guard lock(mutex_);
  return std::max(Remaining(accounts_, account, now), Remaining(addresses_, address, now));
}

void SignInThrottle::Count(Failures& failures, int free, Time now) {
  failures.count = failures.last + kMemory <= now ? 1 : failures.count + 1;
  failures.last = now;
  const int beyond = failures.count - free;
  if (beyond < 0) return;
  failures.until = now + (beyond >= 20 ? kLongestWait : std::min(kLongestWait, kFirstWait << beyond));
}

void SignInThrottle::Failed(const std::string& account, const std::string& address, Time now) {
  const std::lock_guard lock(mutex_);
  if (accounts_.size() + addresses_.size() > kMostRemembered) Forget(now);
  Count(accounts_[account], kFreeAccountFailures, now);
  Count(addresses_[address], kFreeAddressFailures, now);
}

void SignInThrottle::Succeeded(const std::string& account) {
  const std::lock_guard lock(mutex_);
  accounts_.erase(account);
}

void SignInThrottle::Forget(Time now) {
  for (auto* all : {&accounts_, &addresses_}) {
    for (auto it = all->begin(); it != all->end();) {
      it = it->second.last + kMemory <= now && it->second.until <= now ? all->erase(it) : std::next(it);
    }
  }
}

}  // namespace vorby::school
