// A small school for tests, and a pupil's side of the conversation with it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "school/common/dates.h"
#include "school/school.h"
#include "scratch_folder.h"

namespace vorby::school {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Ann, Ben and Cat are in 3A and Dan in 4B of school 10; Eve is in school 20. Every password is kPassword.
extern const char* const kTwoSchools;
constexpr const char* kPassword = "tiger-lily";
constexpr const char* kPasswordSecret = "secret-of-the-password-client";
constexpr const char* kIdentitySecret = "secret-of-the-identity-client";
constexpr const char* kAnnsIdentity = "identity-of-ann";

std::string UrlEncode(const Fields& fields);
Fields SignInForm(const std::string& login, const std::string& password = kPassword);
/// `fields` with `changes` added or replaced.
Fields With(Fields fields, const Fields& changes);
/// The submission of a 20-second addition practice on the topic "add1".
Fields Game(int correct, int asked = 10);
/// A game's `questionsAnswered`: `count` answers, each with a question of `bytes`.
std::string Answers(int count, std::size_t bytes = 10);
/// One member of every record of a list.
std::vector<Json> Column(const Json& records, const std::string& member);
/// Leaves the database at `path` as a service of that schema version would have left it, with the data that it kept.
void MakeOlder(const std::string& path, int version);

/// A signed-in pupil.
struct Client {
  Response Send(const std::string& method, const std::string& target, const std::string& body = "",
                const std::string& content_type = "application/x-www-form-urlencoded") const;
  Response Post(const std::string& target, const Fields& fields = {}) const;

  // These expect success, and give the reply's JSON, or null for an empty reply.
  Json Get(const std::string& target) const;
  Json Ask(const std::string& target, const Fields& fields = {}) const;
  void Submit(const Fields& fields) const { Ask("/api/submissions", fields); }

  School* school;
  std::string token;
  std::string id;  ///< The pupil's, as forms send it.
};

/// Expects success. `login` is the school's id, "#" and the user name.
Client SignIn(School& school, const std::string& login, const std::string& password = kPassword);

/// The two schools, in a database on disk as the service keeps them, at noon on 10 March 2026, with everybody signed
/// in.
class SchoolTest : public testing::Test {
 protected:
  SchoolTest();

  /// Sets homework, given as the items of a JSON list, for class 3A.
  void SetHomework(const std::string& items);
  /// The pupil's homework of that name, or null.
  static Json HomeworkNamed(const Client& pupil, const std::string& name);

  std::atomic<Time> now = *ParseLocalDateText("3/10/2026 12:00:00 PM");
  std::mutex log_mutex;
  std::string log;
  ScratchFolder folder;
  School school;
  Client ann, ben, cat, dan, eve;
};

}  // namespace vorby::school
