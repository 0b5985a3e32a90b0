// Password hashes, random tokens and the digests under which tokens and identities are stored.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace vorby::school {

/// Makes and checks Argon2id hashes, a few at a time: each takes a core and 19 MiB, and a class signs in at once.
class Passwords {
 public:
  explicit Passwords(bool cheap);

  std::string Hash(std::string_view password);
  bool Matches(const std::string& hash, std::string_view password);
  /// Takes as long as Matches, for a user name that has no password, so that the time tells no one which exist.
  void MatchNone(std::string_view password);

 private:
  static constexpr std::size_t kAtOnce = 4;

  std::mutex& NextLane() { return lanes_[turn_++ % kAtOnce]; }

  unsigned passes_;
  std::size_t memory_bytes_;
  std::string dummy_hash_;
  std::array<std::mutex, kAtOnce> lanes_;
  std::atomic<std::size_t> turn_ = 0;
};

/// 256 random bits, in hexadecimal.
std::string NewToken();

/// A one-way digest, so that a copy of the database lets nobody sign in.
std::string Digest(std::string_view secret);

/// Compares in a time that says nothing of where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace vorby::school
