// Password hashes made here and those that databases already hold.
#include <sodium.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "school/common/cores.h"
#include "school/common/secrets.h"

namespace vorby::school {
namespace {

TEST(Passwords, ReadTheHashesOfEarlierVersionsAndMakeHashesThatTheyRead) {
  for (const bool cheap : {false, true}) {
    Passwords passwords(cheap);
    char earlier[crypto_pwhash_argon2id_STRBYTES];
    ASSERT_EQ(crypto_pwhash_argon2id_str(earlier, "tiger-lily", 10, cheap ? 1 : 2, cheap ? 8192 : 19 << 20), 0);
    EXPECT_TRUE(passwords.Matches(earlier, "tiger-lily")) << earlier;
    EXPECT_FALSE(passwords.Matches(earlier, "tiger-lilz"));

    const std::string made = passwords.Hash("tiger-lily");
    EXPECT_EQ(crypto_pwhash_argon2id_str_verify(made.c_str(), "tiger-lily", 10), 0) << made;
    EXPECT_NE(made, passwords.Hash("tiger-lily")) << "Each has a salt of its own.";
    EXPECT_TRUE(passwords.Matches(made, "tiger-lily"));
    EXPECT_FALSE(passwords.Matches(made, "Tiger-lily"));
    EXPECT_FALSE(passwords.Matches(made, ""));
  }
  Passwords passwords(true);
  for (const char* damaged : {"", "$argon2id$v=19$m=8,t=1,p=1$$", "$argon2id$v=19$m=x,t=1,p=1$c2FsdHNhbHQ$aGFzaA",
                              "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ"}) {
    EXPECT_FALSE(passwords.Matches(damaged, "")) << damaged;
  }
}

// A school's passwords are hashed in processes of their own: each must come back to its own pupil, and read as
// any other hash does.
TEST(Passwords, HashAWholeSchoolAtOnceEachToItsOwnPupil) {
  for (const bool cheap : {false, true}) {
    Passwords passwords(cheap);
    const std::string kept = passwords.Hash("kept-the-same");
    char earlier[crypto_pwhash_argon2id_STRBYTES];
    ASSERT_EQ(crypto_pwhash_argon2id_str(earlier, "tiger-lily", 10, cheap ? 1 : 2, cheap ? 8192 : 19 << 20), 0);
    std::vector<Passwords::Wanted> wanted = {{"kept-the-same", kept}, {"changed-now", kept}, {"tiger-lily", earlier}};
    for (int pupil = 0; pupil < 20; ++pupil) wanted.push_back({"pupil-" + std::to_string(pupil), std::nullopt});
    std::vector<std::size_t> told;
    const std::vector<std::string> hashes = passwords.HashAll(wanted, [&](std::size_t done) { told.push_back(done); });

    ASSERT_EQ(hashes.size(), wanted.size());
    EXPECT_EQ(hashes[0], kept) << "An unchanged password keeps its hash.";
    EXPECT_EQ(hashes[2], earlier);
    EXPECT_NE(hashes[1], kept);
    for (std::size_t i = 1; i < wanted.size(); ++i) {
      EXPECT_TRUE(passwords.Matches(hashes[i], wanted[i].password)) << i;
      EXPECT_FALSE(passwords.Matches(hashes[i], wanted[i].password + "x")) << i;
      EXPECT_EQ(
          crypto_pwhash_argon2id_str_verify(hashes[i].c_str(), wanted[i].password.data(), wanted[i].password.size()), 0)
          << i;
    }
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), wanted.size());
  }
  Passwords passwords(true);
  EXPECT_TRUE(passwords.HashAll({}, nullptr).empty());
}

// Each hashing process keeps one block of work memory for all its hashes: the system is not made to zero 19 MiB of
// new pages for every one. The hashes made in that reused memory read as any other does, both ways.
TEST(Passwords, HashingProcessesKeepTheirWorkMemoryFromOneHashToTheNext) {
  constexpr long kPagesOfAHash = (19 << 20) / 4096;
  constexpr unsigned kHashesEach = 4;
  Passwords passwords(false);
  std::vector<Passwords::Wanted> wanted;
  for (unsigned pupil = 0; pupil < kHashesEach * Cores(); ++pupil) {
    wanted.push_back({"pupil-" + std::to_string(pupil), std::nullopt});
  }
  rusage before{};
  getrusage(RUSAGE_CHILDREN, &before);
  const std::vector<std::string> hashes = passwords.HashAll(wanted, nullptr);
  rusage after{};
  getrusage(RUSAGE_CHILDREN, &after);

  const long faults = after.ru_minflt - before.ru_minflt;
  EXPECT_LT(faults, static_cast<long>(wanted.size()) * kPagesOfAHash / 2)
      << "pages faulted in for " << wanted.size() << " hashes";
  ASSERT_EQ(hashes.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_TRUE(passwords.Matches(hashes[i], wanted[i].password)) << i;
}

}  // namespace
}  // namespace vorby::school
