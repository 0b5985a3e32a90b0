/*
 * Hashes and checks passwords with Argon2id, and makes random tokens and digests. A single hash or
 * check first takes a place, which caps how many run at once and lends the calling thread that
 * place's kept memory through a thread-local pointer, where Argon2's allocation callback finds it.
 * Hashing a whole list instead forks child processes, which send records back through pipes for
 * the parent to gather. In those children libsodium does the hashing, and the replacements of mmap
 * and munmap defined here hand it one kept block again and again. Both ways write the same text
 * form of a hash, so either can check what the other made.
 */
#include "school/common/secrets.h"

#include <argon2.h>
#include <dlfcn.h>
#include <poll.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "school/common/cores.h"
#include "school/school.h"

namespace vorby::school {
namespace {

using MapFunction = void* (*)(void*, std::size_t, int, int, int, off_t);
using UnmapFunction = int (*)(void*, std::size_t);

// This program's own mmap is the replacement further down, so the system's must be looked up as
// the next definition after it. Calling mmap by name here would come back to the replacement.
MapFunction SystemMap() {
  static const auto map = reinterpret_cast<MapFunction>(dlsym(RTLD_NEXT, "mmap"));
  return map;
}

UnmapFunction SystemUnmap() {
  static const auto unmap = reinterpret_cast<UnmapFunction>(dlsym(RTLD_NEXT, "munmap"));
  return unmap;
}

}  // namespace

/// Work memory for hashes, mapped once and kept, in huge pages where the system gives them on asking: they spare a
/// hash most of its misses in the processor's table of pages.
class HashingMemory {
 public:
  HashingMemory() = default;
  HashingMemory(const HashingMemory&) = delete;
  HashingMemory& operator=(const HashingMemory&) = delete;
  ~HashingMemory() { Unmap(); }

  /// At least `bytes`, or null if there is no room.
  std::uint8_t* Of(std::size_t bytes) {
    // A block that is large enough is handed out again with its old contents. A larger request
    // drops the old block before mapping, so pointers from earlier calls end there, and a failed
    // mapping leaves the object empty and ready to try again.
    if (bytes <= bytes_) return block_;
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    Unmap();
    // The spare 2 MiB leaves room to move the start up to a huge page's boundary. A mapping at 5
    // MiB gives a block at 6 MiB, since 5 MiB + 2 MiB - 1 rounds down to 6 MiB; the shift is
    // always under 2 MiB, so `bytes` still fit behind it.
    const std::size_t size = bytes + kHugePage;
    void* mapped = SystemMap()(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    mapped_ = mapped;
    mapped_bytes_ = size;
    block_ =
        reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(mapped) + kHugePage - 1) & ~(kHugePage - 1));
    bytes_ = bytes;
    // Only a hint: if the system declines, the block works with ordinary pages, so the result is
    // not looked at.
    madvise(block_, bytes_, MADV_HUGEPAGE);
    return block_;
  }

 private:
  void Unmap() {
    if (mapped_ != nullptr) SystemUnmap()(mapped_, mapped_bytes_);
    mapped_ = block_ = nullptr;
    mapped_bytes_ = bytes_ = 0;
  }

  // The address and size as the system gave them, which unmapping needs; `block_` and `bytes_` are
  // the aligned part inside that is handed out.
  void* mapped_ = nullptr;
  std::size_t mapped_bytes_ = 0;
  std::uint8_t* block_ = nullptr;
  std::size_t bytes_ = 0;
};

namespace {

constexpr unsigned kPasses = 2;
// 19 MiB, which is the m=19456 of the stored text, counted there in KiB: 19 * 1024 = 19456.
constexpr std::size_t kMemoryBytes = std::size_t{19} << 20;

using Bits256 = std::array<unsigned char, 32>;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;

/// The work memory of the place that the calling thread holds.
thread_local HashingMemory* place_memory = nullptr;

// Argon2's callback has no argument for a caller's own data, so the place's memory is found
// through the thread-local pointer. With no place held, or no room, this reports an allocation
// error, which `Of` turns into an exception.
int LendPlaceMemory(std::uint8_t** memory, std::size_t bytes) {
  *memory = place_memory == nullptr ? nullptr : place_memory->Of(bytes);
  return *memory == nullptr ? ARGON2_MEMORY_ALLOCATION_ERROR : ARGON2_OK;
}

/// Argon2 has wiped it already.
void KeepPlaceMemory(std::uint8_t*, std::size_t) {}

/// An Argon2id hash as it is stored: "$argon2id$v=19$m=19456,t=2,p=1$SALT$DIGEST", in unpadded Base64.
struct Argon2idHash {
  std::uint32_t kibibytes = 0;
  std::uint32_t passes = 0;
  std::uint32_t lanes = 0;
  Bytes salt;
  Bytes digest;

  static std::optional<Argon2idHash> Read(std::string_view text) {
    Argon2idHash hash;
    constexpr std::string_view kStart = "$argon2id$v=19$m=";
    if (!text.starts_with(kStart)) return std::nullopt;
    const char* at = text.data() + kStart.size();
    const char* end = text.data() + text.size();
    // Reads one number and the mark that must follow it, and moves `at` past both only when both
    // are there. From "19456,t=2,p=1$" the first call takes 19456 and leaves `at` on "2,p=1$". A
    // number too large for 32 bits fails as well.
    const auto number = [&](std::uint32_t& value, std::string_view after) {
      const auto [next, error] = std::from_chars(at, end, value);
      if (error != std::errc() || std::string_view(next, end - next).substr(0, after.size()) != after) return false;
      at = next + after.size();
      return true;
    };
    if (!number(hash.kibibytes, ",t=") || !number(hash.passes, ",p=") || !number(hash.lanes, "$")) {
      return std::nullopt;
    }
    const std::string_view rest(at, end - at);
    const std::size_t mark = rest.find('$');
    if (mark == rest.npos || !Decode(rest.substr(0, mark), hash.salt) || !Decode(rest.substr(mark + 1), hash.digest)) {
      return std::nullopt;
    }
    return hash;
  }

  std::string Text() const {
    return "$argon2id$v=19$m=" + std::to_string(kibibytes) + ",t=" + std::to_string(passes) +
           ",p=" + std::to_string(lanes) + "$" + Encode(salt) + "$" + Encode(digest);
  }

  /// The digest of `password` under this hash's salt and costs, in the memory of the place held.
  Bytes Of(std::string_view password) const {
    // A new hash has no digest yet and gets 32 bytes. A check must ask for the stored digest's own
    // length, because Argon2 mixes the output length into its result: a different length would
    // give different bytes throughout, not a shorter or longer copy.
    Bytes made(digest.empty() ? kDigestBytes : digest.size());
    Bytes salt_copy = salt;
    // Argon2 takes writable pointers, and the flag set below makes it wipe the password buffer, so
    // it works on a copy and the caller's text stays whole.
    std::string password_copy(password);
    argon2_context context{};
    context.out = made.data();
    context.outlen = static_cast<std::uint32_t>(made.size());
    context.pwd = reinterpret_cast<std::uint8_t*>(password_copy.data());
    context.pwdlen = static_cast<std::uint32_t>(password_copy.size());
    context.salt = salt_copy.data();
    context.saltlen = static_cast<std::uint32_t>(salt_copy.size());
    context.t_cost = passes;
    context.m_cost = kibibytes;
    context.lanes = context.threads = lanes;
    context.version = ARGON2_VERSION_13;
    context.allocate_cbk = LendPlaceMemory;
    context.free_cbk = KeepPlaceMemory;
    context.flags = ARGON2_FLAG_CLEAR_PASSWORD;
    const int result = argon2id_ctx(&context);
    if (result == ARGON2_MEMORY_ALLOCATION_ERROR) throw Error("There is not enough memory to hash a password.");
    // An empty result stands for any other refusal, such as costs that Argon2 does not accept.
    // Callers must test for it: `Hash` throws, and `Matches` finds the lengths unequal.
    if (result != ARGON2_OK) return {};
    return made;
  }

 private:
  static bool Decode(std::string_view text, Bytes& bytes) {
    // An empty field decodes to nothing, and the decoder must not be handed an empty buffer.
    if (text.empty()) return false;
    // The text's own length is more than enough room, as four characters give three bytes; the
    // real size is set after decoding.
    bytes.resize(text.size());
    std::size_t size = 0;
    const bool read =
        sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kBase64) == 0;
    bytes.resize(size);
    return read && size > 0;
  }

  static std::string Encode(const Bytes& bytes) {
    // The encoded length counts a closing zero: 16 bytes of salt need 22 characters and the zero,
    // 23 in all. The last resize cuts the zero off.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
    text.resize(text.find('\0'));
    return text;
  }
};

std::string Hexadecimal(const Bits256& bits) {
  char text[2 * sizeof bits + 1];
  return sodium_bin2hex(text, sizeof text, bits.data(), bits.size());
}

/// What a hashing process sends back for each password, whole in one write to its pipe.
struct HashedRecord {
  std::uint32_t index = 0;
  bool kept = false;  ///< The stored hash still matches, and is sent back as it was.
  char hash[crypto_pwhash_argon2id_STRBYTES] = {};
};
// The system writes up to PIPE_BUF bytes to a pipe in one piece, so once a pipe is ready to read,
// a whole record is there and the parent does not wait on half of one.
static_assert(sizeof(HashedRecord) <= PIPE_BUF);

bool WriteWhole(int to, const void* bytes, std::size_t size) {
  for (const char* at = static_cast<const char*>(bytes); size > 0;) {
    const ssize_t written = write(to, at, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

/// Reads one whole record, or tells that the pipe has ended (or failed) with false.
bool ReadWhole(int from, HashedRecord& record) {
  // The record travels as raw bytes, which works because both ends are the same program, parted by
  // a fork, and so share its layout.
  auto* at = reinterpret_cast<char*>(&record);
  for (std::size_t left = sizeof record; left > 0;) {
    const ssize_t got = read(from, at, left);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    left -= static_cast<std::size_t>(got);
  }
  return true;
}

/// The work memory of a hashing process, kept from one hash to the next. libsodium maps its work memory afresh for
/// every hash and unmaps it after, so the system zeroes 19 MiB of new pages for each: about a quarter of the hash.
/// While one is set, the mapping of that size is answered with this block, and its unmapping keeps it. A hashing
/// process has one thread; elsewhere nothing is ever lent.
struct LentMemory {
  void* block = nullptr;
  std::size_t bytes = 0;
  bool out = false;
};
LentMemory lent;

/// Sets aside a block of `bytes` for the hashes of this process, which ends without giving it back.
void LendMemory(std::size_t bytes) {
  static HashingMemory kept;
  if (void* block = kept.Of(bytes)) lent = {.block = block, .bytes = bytes};  // Else each hash maps its own.
}

}  // namespace

}  // namespace vorby::school

extern "C" void* mmap(void* address, std::size_t bytes, int protection, int flags, int file, off_t offset) noexcept {
  using vorby::school::lent;
  constexpr int kWorkMemory = MAP_PRIVATE | MAP_ANONYMOUS;
  // Only a request that looks like libsodium's work memory gets the block: no address asked for,
  // the exact size, readable and writable, private and anonymous. Other flags may be set besides.
  // While the block is out, a second such request goes to the system, so two users never share it.
  // The block is not cleared between loans, which Argon2 can bear since its first pass writes each
  // part before reading it.
  if (lent.block != nullptr && !lent.out && address == nullptr && bytes == lent.bytes &&
      protection == (PROT_READ | PROT_WRITE) && (flags & kWorkMemory) == kWorkMemory && (flags & MAP_FIXED) == 0) {
    lent.out = true;
    return lent.block;
  }
  return vorby::school::SystemMap()(address, bytes, protection, flags, file, offset);
}

extern "C" int munmap(void* address, std::size_t bytes) noexcept {
  using vorby::school::lent;
  if (lent.out && address == lent.block) {
    lent.out = false;
    return 0;
  }
  return vorby::school::SystemUnmap()(address, bytes);
}

namespace vorby::school {

Passwords::Turn::Turn(Passwords& passwords) : passwords_(passwords) {
  // Waits until a place is free. The clock starts only after that, so the measured time leaves out
  // the queue. A thread that already holds a place must not ask for another: with one core it
  // would wait for itself.
  std::unique_lock lock(passwords_.mutex_);
  passwords_.freed_.wait(lock, [this] { return !passwords_.free_places_.empty(); });
  place_ = passwords_.free_places_.back();
  passwords_.free_places_.pop_back();
  place_memory = &passwords_.memories_[place_];
  start_ = std::chrono::steady_clock::now();
}

Passwords::Turn::~Turn() {
  place_memory = nullptr;
  // A moving average, since the machine may be shared; the first hash sets it.
  constexpr double kWeight = 0.1;
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double before = passwords_.HashSeconds();
  // Zero means nothing has been measured yet. After that each hash counts for a tenth: 0.020 s
  // before and 0.040 s now give 0.018 + 0.004 = 0.022 s.
  passwords_.hash_seconds_.store(before == 0 ? took : before * (1 - kWeight) + took * kWeight,
                                 std::memory_order_relaxed);
  {
    const std::lock_guard lock(passwords_.mutex_);
    passwords_.free_places_.push_back(place_);
  }
  passwords_.freed_.notify_one();
}

// Defined here because the header only declares HashingMemory, and destroying the vector of them
// needs the whole type.
Passwords::~Passwords() = default;

Passwords::Passwords(bool cheap)
    : passes_(cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : kPasses),
      memory_bytes_(cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : kMemoryBytes),
      memories_(Cores()) {
  if (sodium_init() < 0) throw Error("The cryptography library could not start.");
  for (std::size_t place = 0; place < memories_.size(); ++place) free_places_.push_back(place);
  // This goes through `Hash`, so it must come after the library has started and the places are
  // filled; with no free place it would wait for ever. It also gives `HashSeconds` its first
  // value.
  dummy_hash_ = Hash(NewToken());
}

std::string Passwords::Hash(std::string_view password) {
  Argon2idHash hash{.kibibytes = static_cast<std::uint32_t>(memory_bytes_ / 1024), .passes = passes_, .lanes = 1};
  hash.salt.resize(kSaltBytes);
  randombytes_buf(hash.salt.data(), hash.salt.size());
  // The salt is drawn before the place is taken, so the place is held for little more than the
  // hash itself.
  const Turn turn(*this);
  hash.digest = hash.Of(password);
  if (hash.digest.empty()) throw Error("A password could not be hashed.");
  return hash.Text();
}

std::vector<std::string> Passwords::HashAll(const std::vector<Wanted>& wanted,
                                            const std::function<void(std::size_t)>& done) {
  constexpr int kProgressMilliseconds = 250;
  if (wanted.empty()) return {};
  const std::size_t workers = std::min<std::size_t>(Cores(), wanted.size());
  std::vector<pid_t> children;
  std::vector<int> pipes;
  const auto hash_stripe = [&](std::size_t first, int to) {
    // Each worker takes every `workers`-th password: with 10 passwords and 4 workers, worker 1
    // takes 1, 5 and 9. No index falls to two workers.
    for (std::size_t i = first; i < wanted.size(); i += workers) {
      const Wanted& each = wanted[i];
      HashedRecord record{.index = static_cast<std::uint32_t>(i)};
      // The check uses the costs written in the stored hash, so a matching one is kept even if its
      // costs differ from today's.
      record.kept = each.stored && crypto_pwhash_argon2id_str_verify(each.stored->c_str(), each.password.data(),
                                                                     each.password.size()) == 0;
      if (!record.kept && crypto_pwhash_argon2id_str(record.hash, each.password.data(), each.password.size(), passes_,
                                                     memory_bytes_) != 0) {
        return false;
      }
      if (!WriteWhole(to, &record, sizeof record)) return false;
    }
    return true;
  };
  const auto end_all = [&] {
    // The reading ends are closed before the wait: a child still writing then fails and ends,
    // where it could otherwise block on a full pipe and never be waited out. Each child is waited
    // for, even after one has failed.
    for (const int reading : pipes) close(reading);
    bool all_well = true;
    for (const pid_t child : children) {
      int status = 0;
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      all_well = all_well && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return all_well;
  };
  for (std::size_t worker = 0; worker < workers; ++worker) {
    int ends[2];
    if (pipe(ends) != 0) break;
    const pid_t child = fork();
    if (child == 0) {
      // The child inherits the reading ends of the earlier workers' pipes. If it kept them open,
      // the parent's closing them would not stop those workers.
      for (const int reading : pipes) close(reading);
      close(ends[0]);
      LendMemory(memory_bytes_);
      bool hashed = false;
      try {
        hashed = hash_stripe(worker, ends[1]);
      } catch (...) {
      }
      // Leaves at once, without running the exit handlers and static destructors that belong to
      // the parent. The catch above likewise keeps an exception from carrying the child on into
      // the caller's code.
      _exit(hashed ? 0 : 1);
    }
    // The parent must give up its writing end, or the pipe would never report its end when the
    // child is done.
    close(ends[1]);
    if (child < 0) {
      close(ends[0]);
      break;
    }
    children.push_back(child);
    pipes.push_back(ends[0]);
  }
  if (children.size() < workers) {
    end_all();
    throw Error("The passwords could not be hashed: no room to start the work on every core.");
  }

  std::vector<std::string> hashes(wanted.size());
  std::vector<bool> got(wanted.size());
  std::size_t count = 0;
  std::vector<pollfd> open;
  for (const int reading : pipes) open.push_back({.fd = reading, .events = POLLIN});
  while (!open.empty()) {
    if (done) done(count);
    // The time limit brings the loop round to `done` even when no record has arrived.
    if (poll(open.data(), open.size(), kProgressMilliseconds) < 0 && errno != EINTR) break;
    // Goes backwards so that erasing an entry shifts only those already looked at.
    for (std::size_t i = open.size(); i-- > 0;) {
      if (open[i].revents == 0) continue;
      HashedRecord record;
      if (!ReadWhole(open[i].fd, record)) {
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (record.index >= wanted.size() || got[record.index]) continue;
      got[record.index] = true;
      ++count;
      const Wanted& each = wanted[record.index];
      hashes[record.index] =
          record.kept ? *each.stored : std::string(record.hash, strnlen(record.hash, sizeof record.hash));
    }
  }
  // `end_all` comes first in the test so that the children are waited for on failure too. The
  // count catches records that never arrived.
  if (!end_all() || count < wanted.size()) throw Error("A password could not be hashed.");
  if (done) done(count);
  return hashes;
}

bool Passwords::Matches(const std::string& hash, std::string_view password) {
  const Turn turn(*this);
  const std::optional<Argon2idHash> read = Argon2idHash::Read(hash);
  // Text that `Read` does not take, such as another Argon2 version, is left to libsodium to judge.
  if (!read) return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  const Bytes digest = read->Of(password);
  return digest.size() == read->digest.size() && sodium_memcmp(digest.data(), read->digest.data(), digest.size()) == 0;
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

std::string KeyedDigest(std::string_view secret, std::string_view key) {
  Bits256 bits;
  Bits256 key_bits;
  // The key is hashed to 32 bytes first, since the keyed hash accepts only a limited range of key
  // lengths; so a key of any length can serve.
  crypto_generichash(key_bits.data(), key_bits.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                     nullptr, 0);
  crypto_generichash(bits.data(), bits.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     key_bits.data(), key_bits.size());
  return Hexadecimal(bits);
}

bool SameSecret(std::string_view a, std::string_view b) {
  const std::string first = Digest(a);
  // Comparing digests rather than the texts gives both sides 64 characters whatever their lengths,
  // so the comparison stays within both and needs no early exit for unequal lengths.
  return sodium_memcmp(first.data(), Digest(b).data(), first.size()) == 0;
}

}  // namespace vorby::school
