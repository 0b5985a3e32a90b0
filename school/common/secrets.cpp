#include "school/common/secrets.h"

#include <sodium.h>

#include <algorithm>
#include <thread>

#include "school/school.h"

namespace vorby::school {
namespace {

constexpr unsigned kPasses = 2;
constexpr std::size_t kMemoryBytes = std::size_t{19} << 20;

using Bits256 = std::array<unsigned char, 32>;

std::string Hexadecimal(const Bits256& bits) {
  char text[2 * sizeof bits + 1];
  return sodium_bin2hex(text, sizeof text, bits.data(), bits.size());
}

}  // namespace

Passwords::Turn::Turn(Passwords& passwords) : passwords_(passwords) {
  std::unique_lock lock(passwords_.mutex_);
  passwords_.freed_.wait(lock, [this] { return passwords_.free_places_ > 0; });
  --passwords_.free_places_;
}

Passwords::Turn::~Turn() {
  {
    const std::lock_guard lock(passwords_.mutex_);
    ++passwords_.free_places_;
  }
  passwords_.freed_.notify_one();
}

Passwords::Passwords(bool cheap)
    : passes_(cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : kPasses),
      memory_bytes_(cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : kMemoryBytes),
      free_places_(std::max(1u, std::thread::hardware_concurrency())) {
  if (sodium_init() < 0) throw Error("The cryptography library could not start.");
  dummy_hash_ = Hash(NewToken());
}

std::string Passwords::Hash(std::string_view password) {
  const Turn turn(*this);
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes_, memory_bytes_) != 0) {
    throw Error("There is not enough memory to hash a password.");
  }
  return hash;
}

bool Passwords::Matches(const std::string& hash, std::string_view password) {
  const Turn turn(*this);
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void Passwords::MatchNone(std::string_view password) { Matches(dummy_hash_, password); }

std::string NewToken() {
  Bits256 bits;
  randombytes_buf(bits.data(), bits.size());
  return Hexadecimal(bits);
}

std::string Digest(std::string_view secret) {
  Bits256 bits;
  crypto_generichash(bits.data(), bits.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hexadecimal(bits);
}

bool SameSecret(std::string_view a, std::string_view b) {
  const std::string first = Digest(a);
  return sodium_memcmp(first.data(), Digest(b).data(), first.size()) == 0;
}

}  // namespace vorby::school
