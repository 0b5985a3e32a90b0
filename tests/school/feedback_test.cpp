// What a family at home says of the game reaches the service without any sign-in, and is kept.
#include "school/store/database.h"
#include "scratch_folder.h"
#include "test_school.h"

namespace vorby::school {
namespace {

Response SendFeedback(School& school, const Fields& fields, const std::string& address = "127.0.0.1") {
  return school.Handle({"POST",
                        "/api/feedback",
                        {{"Content-Type", "application/x-www-form-urlencoded"}},
                        UrlEncode(fields),
                        false,
                        address});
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

TEST(Feedback, EachAddressAndAllTogetherSendOnlySoMuchADay) {
  Time now = *ParseLocalDateText("3/10/2026 12:00:00 PM");
  School school(":memory:", {.clock = [&] { return now; }});
  const Fields kind_words = {{"feedback", "We love the dragons"}, {"platform", "Linux"}, {"stage", "HomeMenu"}};
  for (int i = 0; i < 20; ++i) ASSERT_EQ(SendFeedback(school, kind_words, "10.0.0.1").status, 200) << i;
  const Response refused = SendFeedback(school, kind_words, "10.0.0.1");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.headers.at("Retry-After"), std::to_string(kDay / 20));
  EXPECT_EQ(SendFeedback(school, kind_words, "10.0.0.2").status, 200);
  now += kDay / 20;
  EXPECT_EQ(SendFeedback(school, kind_words, "10.0.0.1").status, 200);

  // Many addresses together fill only the day's allowance.
  School busy(":memory:", {.clock = [&] { return now; }});
  int kept = 0;
  for (int i = 0; i < 300; ++i) {
    for (int j = 0; j < 20; ++j) {
      kept += SendFeedback(busy, kind_words, fmt::format("10.1.{}.{}", i / 200, i % 200)).status == 200;
    }
  }
  EXPECT_EQ(kept, 5'000);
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
