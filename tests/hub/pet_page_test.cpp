/*
 * Follows a pupil from the hub to the pet and back with a new hat, while a wrapped transport
 * passes each request to the test school and counts the avatars it accepts.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pet/account.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zura_stats.h"

namespace vorby::hub {
namespace {

TEST(PetPage, ShowsThePetLeadsToItAndUploadsEachNewAvatar) {
  Pilot pilot;
  int avatars = 0;
  http::SetTransport([&](const HttpRequest& request) {
    const HttpResponse response = AskSchool(PilotSchool(), request);
    // Only uploads answered with 200 count, so a refused one would leave the total short.
    avatars += Contains(request.url, "uploadAvatar") && response.status == 200;
    return response;
  });
  pilot.Open("App/Hub", [] {
    PetStats() = {.age = 7, .happiness = 40, .food = 40, .collectables = {{"mg2", 1}, {"f1", 9}, {"h1", 1}}};
  });
  pilot.Wait(4);
  pilot.Tap("Your Vorby");
  pilot.WaitFor("Age: 7 days");
  EXPECT_TRUE(pilot.Sees("1/2"));
  EXPECT_FALSE(pilot.Sees("needs you"));
  // At 40 the pet was still content; one point less brings the call for help.
  PetStats().happiness = 39;
  pilot.WaitFor("Your pet needs you!");
  EXPECT_EQ(avatars, 1);

  pilot.Tap("Visit");
  pilot.WaitForScene(pet::kPetScene);
  for (const char* button : {"Hats", "h1", "Choose", "Back", "Back"}) pilot.Tap(button);
  pilot.WaitForScene("App/Hub");
  pilot.Wait(2);
  // Exactly one more, for the hat; returning to the hub must not send an avatar twice.
  EXPECT_EQ(avatars, 2);
}

}  // namespace
}  // namespace vorby::hub
