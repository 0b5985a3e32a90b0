/*
 * Tests writing records to JSON and reading them back, including input that is incomplete,
 * mistyped or not of the expected shape. One Fields method per record serves both directions, so
 * the same names and order apply to each.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace vorby {
namespace {

enum class Mode { Practice, Rating };

struct Answer {
  std::string text = "none";
  bool right = false;
  void Fields(JsonFields& f) {
    f("text", text);
    f("right", right);
  }
};

struct Result {
  int level = -1;
  float seconds = 0;
  Mode mode = Mode::Practice;
  std::vector<Answer> answers;
  std::vector<bool> stars;
  std::optional<int64_t> id;
  void Fields(JsonFields& f) {
    f("level", level);
    f("seconds", seconds);
    f("mode", mode);
    f("answers", answers);
    f("stars", stars);
    f("id", id);
  }
};

TEST(Json, RecordsAreWrittenInOrderAndReadBack) {
  // The id is 2^53 + 1, which a double cannot hold, so it has to pass through as an integer.
  const std::string text = ToJson(Result{3, 0.1f, Mode::Rating, {{"½ \"a\"", true}}, {true}, 9007199254740993});
  EXPECT_EQ(text, R"({"level":3,"seconds":0.1,"mode":1,"answers":[{"text":"½ \"a\"","right":true}],)"
                  R"("stars":[true],"id":9007199254740993})");
  EXPECT_EQ(ToJson(FromJson<Result>(text).value()), text);
}

TEST(Json, MissingNullAndMistypedMembersAreTolerated) {
  // The null level and the empty answer keep their defaults, numbers and strings convert into each
  // other, the 7 leaves stars empty, and the unknown "x" is skipped.
  const Result result =
      FromJson<Result>(
          R"({"level":null,"seconds":"2.5","mode":"1","answers":[{"text":12,"right":1},{}],"stars":7,"x":1})")
          .value();
  EXPECT_EQ(ToJson(result), ToJson(Result{-1, 2.5f, Mode::Rating, {{"12", true}, {"none", false}}}));
  // Too large for an int, so the default stays.
  EXPECT_EQ(FromJson<Result>(R"({"level":1e30})")->level, -1);
  EXPECT_EQ(Json::Parse(R"({"a":[4]})").value()["a"][0].AsInt(), 4);
  EXPECT_EQ(Json()["a"][3].AsString("none"), "none");
}

TEST(Json, TextOfTheWrongShapeGivesNothing) {
  for (const char* bad : {"", "<html>", "{\"level\":", "[]", "null"}) EXPECT_FALSE(FromJson<Result>(bad)) << bad;
  EXPECT_FALSE(FromJson<std::vector<Answer>>("{}"));
  // The brackets balance, so it is the depth that is refused; unlimited recursion could exhaust
  // the stack here.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace vorby
