// What a family at home says of the game reaches the service without any sign-in, and is kept.
#include "school/store/database.h"
#include "scratch_folder.h"
#include "test_school.h"

namespace vorby::school {
namespace {

Response SendFeedback(School& school, const Fields& fields) {
  return school.Handle(
      {"POST", "/api/feedback", {{"Content-Type", "application/x-www-form-urlencoded"}}, UrlEncode(fields)});
}

TEST(Feedback, IsKeptWithItsPlatformAndScreenAndEmptyOrOverlongTextIsRefused) {
  const ScratchFolder folder;
  {
    School school(folder.File("school.db"));
    EXPECT_EQ(
        SendFeedback(school, {{"feedback", "More dinosaurs, please!"}, {"platform", "Linux"}, {"stage", "HomeMenu"}})
            .status,
        200);
    for (const std::string& text : {std::string(), std::string("  \n"), std::string(801, 'a')}) {
      EXPECT_EQ(SendFeedback(school, {{"feedback", text}, {"platform", "Linux"}, {"stage", "HomeMenu"}}).status, 400)
          << text.size();
    }
  }
  Database db(folder.File("school.db"));
  EXPECT_EQ(db.Rows("SELECT text, platform, stage FROM feedback"),
            Json::parse(R"([{"text":"More dinosaurs, please!","platform":"Linux","stage":"HomeMenu"}])"));
}

TEST(Feedback, ADatabaseOfTheFirstVersionGainsItsTable) {
  const ScratchFolder folder;
  { Database db(folder.File("school.db")); }
  MakeOlder(folder.File("school.db"), 1);
  School school(folder.File("school.db"));
  EXPECT_EQ(SendFeedback(school, {{"feedback", "Lovely"}}).status, 200);
}

}  // namespace
}  // namespace vorby::school
