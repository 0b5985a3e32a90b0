// Password hashes, random tokens and the digests under which tokens and identities are stored.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby::school {

class HashingMemory;

/// Makes and checks Argon2id hashes, one for each core at a time: each takes a core and 19 MiB, and a class signs in
/// at once. Each core's 19 MiB is kept for its next hash: were it mapped anew each time, the threads would queue on
/// the kernel's map of the process's memory, and hashing would hardly go faster on more than a few cores.
class Passwords {
 public:
  explicit Passwords(bool cheap);
  ~Passwords();

  std::string Hash(std::string_view password);

  /// A password to be given a hash, with the one that it has now, if any.
  struct Wanted {
    std::string password;
    std::optional<std::string> stored;
  };
  /// A hash for each: the one stored where the password still matches it, or else a new one. For a whole school at
  /// once: each core hashes in a process of its own, which maps its memory afresh for every hash without queuing on
  /// the others' map. `done` is told, a few times a second, how many are hashed so far.
  std::vector<std::string> HashAll(const std::vector<Wanted>& wanted, const std::function<void(std::size_t)>& done);
  bool Matches(const std::string& hash, std::string_view password);
  /// Takes as long as Matches, for a user name that has no password, so that the time tells no one which exist.
  void MatchNone(std::string_view password);
  /// How long a hash takes on its core, as lately measured: more than its processor time when others share it.
  double HashSeconds() const { return hash_seconds_.load(std::memory_order_relaxed); }

 private:
  /// Holds one of the places while it lives.
  class Turn {
   public:
    explicit Turn(Passwords& passwords);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    Passwords& passwords_;
    std::size_t place_ = 0;
    std::chrono::steady_clock::time_point start_;
  };

  unsigned passes_;
  std::size_t memory_bytes_;
  std::string dummy_hash_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<HashingMemory> memories_;  ///< One for each place.
  std::vector<std::size_t> free_places_;
  std::atomic<double> hash_seconds_ = 0;
};

/// 256 random bits, in hexadecimal.
std::string NewToken();

/// A one-way digest, so that a copy of the database lets nobody sign in.
std::string Digest(std::string_view secret);

/// A digest that only the holder of `key` can make, or check.
std::string KeyedDigest(std::string_view secret, std::string_view key);

/// Compares in a time that says nothing of where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace vorby::school
