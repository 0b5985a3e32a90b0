// Password hashes made here and those that databases already hold.
#include <sodium.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorby::school
