/*
 * Runs a level as if embedded in a web page, with a fake server and a fake page that record what
 * reaches them. The level asks the page for the pupil and the level number, the test answers by
 * messages to the main camera, and scores then go out as posts. Tests set `failures` before
 * sending a score.
 */
#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "framework/page/embedded_level.h"
#include "framework/scene_change.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr char kLevel[] = "Engine/Sample";

/// A host page whose server refuses the first `failures` posts.
class HostedLevel : public testing::Test {
 protected:
  void SetUp() override {
    http::SetTransport([this](const HttpRequest& request) -> HttpResponse {
      if (request.method != "POST") return {.status = 404};
      posts.push_back(request.url + " " + request.body);
      postTimes.push_back(Now(Clock::Real));
      // The post is already in the list when counted: with 3 failures, posts 1 to 3 get 503 and
      // the fourth 200.
      return {.status = std::ssize(posts) > failures ? 200 : 503};
    });
    EmbedLevel(kLevel, {"https://host.example/play/build", [this](const std::string& name) { calls.push_back(name); }});
    pilot.Step(3);
  }

  static Ref<NetworkManager> Manager() { return MainCamera()->Get<NetworkManager>(); }

  static void NamePupilAndLevel() {
    MainCamera()->Send("setPlayerDetails", R"({"id": 25, "name": "Sam", "deleted_at": null})");
    MainCamera()->Send("setLevelID", 7);
  }

  int failures = 0;
  std::vector<std::string> calls, posts;
  std::vector<double> postTimes;
  // Declared last, so it is destroyed first, while the lists that the callbacks write to still
  // exist.
  Pilot pilot;
};

TEST_F(HostedLevel, SendsNothingUntilThePageHasNamedThePupil) {
  EXPECT_THAT(calls, ElementsAre("getPlayerDetails", "getLevelID"));
  MainCamera()->Send("setPlayerDetails", "not JSON");
  // The message is taken even though no pupil is known; it is the post that is held back.
  EXPECT_TRUE(MainCamera()->Send("SendScore", 480));
  pilot.Wait(1);
  EXPECT_THAT(posts, ElementsAre());
}

TEST_F(HostedLevel, RepeatsAFailedPostEverMoreSlowlyEvenWhenTheChildHasLeftTheLevel) {
  failures = 3;
  NamePupilAndLevel();
  MainCamera()->Send("SendScore", 480);
  QuitToMenu();
  pilot.Wait(120);

  // Three refusals and one success; the long wait shows that nothing follows a success. `Each`
  // would also pass on an empty list, and the times below need four entries.
  ASSERT_EQ(posts.size(), 4u);
  EXPECT_THAT(posts, Each("https://host.example/play/score/submit scoreCount=480&pupil_id=25&level_id=7"));
  EXPECT_NEAR(postTimes[1] - postTimes[0], 1, 0.1);
  EXPECT_NEAR(postTimes[3] - postTimes[2], 4, 0.1);
  EXPECT_EQ(CurrentScenePath(), kLevel);
  EXPECT_EQ(calls.size(), 4u) << "the fresh level asks the page again";
}

TEST_F(HostedLevel, KeepsStatisticsOfTheGame) {
  NamePupilAndLevel();
  for (const int seconds : {2, 4, 6}) Manager()->addSuccess(seconds, "1 + 1");
  EXPECT_EQ(Manager()->GetAverageSuccessTime(), 4);
  // No failures yet gives an average of 0 and an empty task.
  EXPECT_EQ(Manager()->GetAverageFailureTime(), 0);
  EXPECT_EQ(Manager()->MostFailedTask(), "");

  for (const char* question : {"6 × 7", "7 × 8", "7 × 8"}) Manager()->addFailure(3, question);
  EXPECT_EQ(Manager()->MostFailedTask(), "7 × 8");
  Manager()->AddAchevement();
  Manager()->AddEasterEgg();
  EXPECT_EQ(Manager()->discovery, "a1025e1025");
  pilot.TapAt({1, 1});
  EXPECT_EQ(Manager()->clickCount, 1);
}

}  // namespace
}  // namespace vorby
