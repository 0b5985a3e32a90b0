#include "school/common/throttle.h"

#include <algorithm>
#include <cmath>

namespace vorby::school {

namespace {

/// A child mistypes a few times; a guesser needs thousands of tries. This holds back one sender guessing one pupil.
constexpr SignInThrottle::Rule kPupilAtSender{.free = 5, .first_wait = 1, .longest_wait = 15 * kMinute};
/// A class may share one address, and its children each mistype now and then.
constexpr SignInThrottle::Rule kAddress{
    .free = 30, .first_wait = 1, .longest_wait = 15 * kMinute, .one_at_a_time = false};
/// Far more than a class makes by mistake in an hour, and short, since it also holds back the pupil on a device
/// that is not yet known: it stops guessing from many addresses at once.
constexpr SignInThrottle::Rule kPupil{.free = 100, .first_wait = kMinute, .longest_wait = kMinute};
/// Failures this old are forgotten, so that the memory of them stays bounded.
constexpr Time kMemory = kHour;
constexpr std::size_t kMostRemembered = 100'000;

Time Remaining(const SignInThrottle::Failures& failures, const SignInThrottle::Rule& rule, Time now) {
  if (failures.until > now) return failures.until - now;
  // Beyond the free failures one try at a time is under way, so that a burst counts as the tries that it is.
  const int counted = failures.last + kMemory <= now ? 0 : failures.count;
  return rule.one_at_a_time && failures.under_way > 0 && counted + failures.under_way >= rule.free ? 1 : 0;
}

void Count(SignInThrottle::Failures& failures, const SignInThrottle::Rule& rule, Time now) {
  failures.under_way = std::max(0, failures.under_way - 1);
  failures.count = failures.last + kMemory <= now ? 1 : failures.count + 1;
  failures.last = now;
  const int beyond = failures.count - rule.free;
  if (beyond < 0) return;
  const Time wait = beyond >= 30 ? rule.longest_wait : std::min(rule.longest_wait, rule.first_wait << beyond);
  failures.until = now + wait;
}

std::pair<std::string, std::string> PlaceOf(const SignInTry& attempt) {
  return {attempt.account, attempt.trust == Trust::kDevice ? "device " + attempt.device : attempt.address};
}

}  // namespace

template <typename Visit>
void SignInThrottle::ForEachCount(const SignInTry& attempt, Visit visit) {
  visit(pairs_[PlaceOf(attempt)], kPupilAtSender);
  if (attempt.trust != Trust::kNone) return;
  visit(addresses_[attempt.address], kAddress);
  visit(accounts_[attempt.account], kPupil);
}

Time SignInThrottle::Begin(const SignInTry& attempt, Time now) {
  const std::lock_guard lock(mutex_);
  if (accounts_.size() + addresses_.size() + pairs_.size() > kMostRemembered) Forget(now);
  Time wait = 0;
  ForEachCount(attempt,
               [&](Failures& failures, const Rule& rule) { wait = std::max(wait, Remaining(failures, rule, now)); });
  if (wait == 0) ForEachCount(attempt, [](Failures& failures, const Rule&) { ++failures.under_way; });
  return wait;
}

void SignInThrottle::Failed(const SignInTry& attempt, Time now) {
  const std::lock_guard lock(mutex_);
  ForEachCount(attempt, [&](Failures& failures, const Rule& rule) { Count(failures, rule, now); });
}

void SignInThrottle::Succeeded(const SignInTry& attempt) {
  Abandoned(attempt);
  const std::lock_guard lock(mutex_);
  pairs_.erase(PlaceOf(attempt));
}

void SignInThrottle::Abandoned(const SignInTry& attempt) {
  const std::lock_guard lock(mutex_);
  ForEachCount(attempt,
               [](Failures& failures, const Rule&) { failures.under_way = std::max(0, failures.under_way - 1); });
}

void SignInThrottle::Forget(Time now) {
  const auto stale = [now](const Failures& failures) {
    return failures.last + kMemory <= now && failures.until <= now && failures.under_way == 0;
  };
  std::erase_if(accounts_, [&](const auto& entry) { return stale(entry.second); });
  std::erase_if(addresses_, [&](const auto& entry) { return stale(entry.second); });
  std::erase_if(pairs_, [&](const auto& entry) { return stale(entry.second); });
}

Time Allowance::Take(const std::string& key, double amount, Time now) {
  const std::lock_guard lock(mutex_);
  if (left_.size() > kMostRemembered) {
    std::erase_if(left_, [&](const auto& entry) { return entry.second.at + period_ <= now; });
  }
  const auto [place, added] = left_.try_emplace(key, Left{most_, now});
  Left& left = place->second;
  left.amount =
      std::min(most_, left.amount + most_ * static_cast<double>(now - left.at) / static_cast<double>(period_));
  left.at = now;
  if (amount <= left.amount) {
    left.amount -= amount;
    return 0;
  }
  const double short_by = std::min(amount, most_) - left.amount;
  return std::max<Time>(1, static_cast<Time>(std::ceil(short_by * static_cast<double>(period_) / most_)));
}

}  // namespace vorby::school
