#include <gtest/gtest.h>

#include "editions/home/at_home.h"
#include "engine/net/http.h"
#include "engine/platform/preferences.h"
#include "school/scratch_folder.h"
#include "service/school_pilot.h"

namespace vorby {
namespace {

/// What the home edition sent to the feedback address, and what the service said to each.
struct Sent {
  std::vector<std::string> bodies;
  std::vector<int> statuses;
  bool serviceDown = false;

  void Listen() {
    http::SetTransport([this](const HttpRequest& request) {
      if (!request.url.ends_with("/api/feedback")) return AskSchool(PilotSchool(), request);
      bodies.push_back(request.body);
      HttpResponse reply =
          serviceDown ? HttpResponse{.status = 503, .body = "down"} : AskSchool(PilotSchool(), request);
      statuses.push_back(reply.status);
      return reply;
    });
  }
};

/// Answers the question "not yet", passes the gate and sends the words from the form.
void SayNotYet(Pilot& pilot, std::string_view words) {
  pilot.Tap("Not yet");
  AnswerGate(pilot, true);
  pilot.Tap("FeedbackText");
  pilot.Type(words);
  pilot.Tap("Send");
  pilot.Wait(1);
}

TEST(HomeFeedback, TheThirdLoadOfAMenuAsksAndAGrownUpsWordsReachTheServiceOnceAndForAll) {
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device")};
  Sent sent;
  {
    const auto pilot = StartAtHome(options);
    sent.Listen();
    VisitThePlanets(*pilot);
    VisitThePlanets(*pilot);
    EXPECT_FALSE(pilot->CanTap("Not yet")) << "asked at the second load";
    pilot->Tap("Planets");
    pilot->WaitForScene(kHomePlanets);

    // With the service down, the words stay, and the question comes again.
    sent.serviceDown = true;
    SayNotYet(*pilot, "More dinosaurs please");
    EXPECT_TRUE(pilot->Sees("It could not be sent just now"));
    pilot->Tap("Close");
    EXPECT_FALSE(prefs::Has("feedback"));
    pilot->Tap("Back");
    pilot->WaitForScene(kHomeMenu);
    sent.serviceDown = false;
    SayNotYet(*pilot, "More dinosaurs please");
    EXPECT_TRUE(pilot->Sees("Thank you for telling us!"));
    pilot->Tap("OK");

    // The box has let go of the keys: typing and Enter on the menu send nothing more.
    pilot->Type("abc");
    pilot->Key("return");
    pilot->Wait(1);
    ASSERT_EQ(sent.bodies.size(), 2u);
    EXPECT_EQ(sent.statuses.back(), 200);
    EXPECT_EQ(sent.bodies.front(), "feedback=More%20dinosaurs%20please&platform=Linux&stage=HomeAdventureMenu");
    EXPECT_EQ(sent.bodies.back(), "feedback=More%20dinosaurs%20please&platform=Linux&stage=HomeMenu");
  }
  const auto pilot = StartAtHome(options);
  for (int visit = 0; visit < 3; ++visit) VisitThePlanets(*pilot);
  EXPECT_FALSE(pilot->CanTap("Not yet")) << "asked again after feedback was sent";
}

TEST(HomeFeedback, ClosingTheFormTakesTheKeysAwayAndAGrownUpCanWriteFromTheirCorner) {
  Sent sent;
  const auto pilot = StartAtHome({});
  sent.Listen();
  pilot->Tap("Grown-ups");
  AnswerGate(*pilot, true);
  pilot->Tap("Tell us");
  pilot->Tap("FeedbackText");
  pilot->Type("Half a thought");
  pilot->Tap("Close");
  pilot->Key("return");
  pilot->Wait(1);
  EXPECT_TRUE(sent.bodies.empty());
  // Writing again starts on an empty form, with the caret at its end.
  pilot->Tap("Grown-ups");
  AnswerGate(*pilot, true);
  pilot->Tap("Tell us");
  EXPECT_TRUE(pilot->Sees("Tap to enter feedback"));
  // With a finger, on the keys that the screen shows below the form.
  pilot->Tap("FeedbackText");
  for (const char* key : {"f", "u", "n"}) pilot->Tap(key);
  pilot->Tap("Send");
  pilot->Wait(1);
  ASSERT_EQ(sent.bodies.size(), 1u);
  EXPECT_EQ(sent.bodies[0], "feedback=fun&platform=Linux&stage=HomeMenu");
}

TEST(HomeFeedback, WithoutTheInternetItIsNeverAskedAndTheGrownUpsAreToldWhy) {
  const auto pilot = StartAtHome({});
  http::SetTransport([](const HttpRequest&) { return HttpResponse{.status = 0}; });
  for (int visit = 0; visit < 4; ++visit) VisitThePlanets(*pilot);
  EXPECT_FALSE(pilot->CanTap("Not yet"));
  pilot->Tap("Grown-ups");
  AnswerGate(*pilot, true);
  pilot->Tap("Tell us");
  EXPECT_TRUE(pilot->Sees("needs the internet"));
}

TEST(HomeFeedback, AYesIsThankedBehindTheGateAndNotAskedAgain) {
  const auto pilot = StartAtHome({});
  VisitThePlanets(*pilot);
  VisitThePlanets(*pilot);
  pilot->Tap("Planets");
  pilot->WaitForScene(kHomePlanets);
  pilot->Tap("Yes!");
  AnswerGate(*pilot, true);
  EXPECT_TRUE(pilot->Sees("We are so glad that Vorby helps"));
  pilot->Tap("OK");
  pilot->Tap("Back");
  pilot->WaitForScene(kHomeMenu);
  pilot->Wait(1);
  EXPECT_FALSE(pilot->CanTap("Yes!"));
}

}  // namespace
}  // namespace vorby
