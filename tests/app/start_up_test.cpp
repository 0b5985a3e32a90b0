/*
 * Runs the game from its logo through the Loading scene to the hub, and checks the music and the
 * notices along the way. Most tests start the services, set some state on `ZavadSave::save` or the
 * HTTP transport, and then wait for a scene or a text. Time limits are part of what is tested: a
 * wait just short of a change, followed by a brief one, pins down when it happens.
 */
#include "app/start_up.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/destinations.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "framework/kit/characters.h"
#include "framework/scene_change.h"
#include "framework/settings/music_mixer.h"
#include "pilot/pilot.h"
#include "service/notices.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "texts/text_reader.h"

namespace vorby::app {
namespace {

// Waits for Loading first, since a wait for `path` alone would be met at once if that scene were
// already open.
void Travel(Pilot& pilot, const char* path) {
  GoTo(path);
  pilot.WaitForScene("App/Loading");
  pilot.WaitForScene(path);
}

TEST(Intro, PlaysTheLogoForSixSecondsWithTheMenuTuneThenOpensTheHub) {
  Pilot pilot;
  LoadScene("App/Intro");
  pilot.Wait(5.9f);
  EXPECT_EQ(CurrentScenePath(), "App/Intro");
  EXPECT_TRUE(pilot.Sees("Maths and English"));
  // Still the logo at 5.9 s and the hub by 6.4 s, which brackets the six seconds.
  pilot.WaitForScene(kHub, 0.5f);
  EXPECT_TRUE(Find("Save Object"));
  EXPECT_EQ(MusicMixer::Create()->tune(), "MainMenu");
  EXPECT_FLOAT_EQ(MusicMixer::Create()->GetCalculatedVolume(), 0.125f);
}

TEST(Intro, ItsFirstFrameShowsTheWholeNameWithVorbyAsItsO) {
  Pilot pilot;
  LoadScene("App/Intro");
  pilot.Step();
  ASSERT_EQ(CurrentScenePath(), "App/Intro");
  EXPECT_TRUE(pilot.Sees("Maths and English"));
  const Ref<Object> logo = Find("Logo");
  ASSERT_TRUE(logo);
  for (const char* name : {"v", "r", "b", "y"}) {
    const Ref<Object> letter = logo->FindChild(name);
    ASSERT_TRUE(letter) << name;
    EXPECT_TRUE(letter->active()) << name;
    // Full size on the first frame: the letters must not grow or fade in from nothing.
    EXPECT_NEAR(letter->worldScale().x, 1, 0.01f) << name;
  }
  // He stands in the gap between the "V" and the "r", where the "o" belongs.
  const Vec3 vorby = FindFirst<kit::Character>()->position();
  EXPECT_GT(vorby.x, logo->FindChild("v")->position().x);
  EXPECT_LT(vorby.x, logo->FindChild("r")->position().x);
}

TEST(Intro, VorbyStaysWholeOnTheScreenThroughoutTheLogoOnAnyShape) {
  // Ratios of about 1.78, 1.33 and 2.33, so both a narrow and a very wide screen are covered.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot({.width = width, .height = height});
    LoadScene("App/Intro");
    pilot.Step();
    ASSERT_EQ(CurrentScenePath(), "App/Intro");
    const Rect shown = Screen();
    // Looks every 0.1 s from 0 to 5.4 s, which ends before the logo gives way to the hub.
    for (int look = 0; look < 55; ++look) {
      // His body whole, and every other part, whose pictures leave room to swing, at least half in sight.
      for (const Ref<Sprite>& part : FindFirst<kit::Character>()->GetAllInChildren<Sprite>()) {
        const Rect drawn = part->bounds();
        const bool body = part->path().ends_with("Torso/top");
        // For the body, two opposite corners in sight mean that the whole rectangle is. For other
        // parts both points are the centre, so up to half may be outside.
        const Vec2 near = body ? drawn.min : drawn.centre(), far = body ? drawn.max : drawn.centre();
        ASSERT_TRUE(shown.Contains(near) && shown.Contains(far))
            << part->path() << " reaches " << drawn.min.x << " to " << drawn.max.x << " at " << look * 0.1f << " s";
      }
      pilot.Wait(0.1f);
    }
  }
}

TEST(Intro, IsSkippedAfterALogOutWhichLeavesAFreshSaveObject) {
  Pilot pilot;
  StartServices();
  SignIn(pilot, "sam");
  ZavadSave::save->LogOut();
  // Logging out goes by way of Loading, not the logo.
  pilot.WaitForScene("App/Loading", 0.5f);
  pilot.WaitForScene(kHub, 3);
  EXPECT_FALSE(ZavadSave::save->loggedIn);
  // A second mixer here would mean that the old services outlived the log-out.
  EXPECT_EQ(FindAll<MusicMixer>().size(), 1u);
  EXPECT_TRUE(Find(notices::kPopups));
}

TEST(Loading, UnfreezesTimeAndGoesOnWhateverTheServiceAnswers) {
  for (const HttpResponse& reply : {HttpResponse{.status = 0}, HttpResponse{.status = 200, .body = ""},
                                    HttpResponse{.status = 200, .body = "<html>"}}) {
    Pilot pilot;
    // Set before the services start, so that their first requests meet this reply too.
    http::SetTransport([reply](const HttpRequest&) { return reply; });
    StartServices();
    // A frozen game, as when leaving a paused level; Loading has to set the scale back to 1
    // itself.
    SetTimeScale(0);
    Travel(pilot, kHub);
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST(Loading, WaitsForTheSaveObject) {
  Pilot pilot;
  StartServices();
  // Holds Loading open: after 5 s it says "Ready!" but stays, and once the flag is cleared it
  // leaves within 0.2 s.
  ZavadSave::save->updatingQuestions = true;
  GoTo(kHub);
  pilot.Wait(5);
  EXPECT_TRUE(pilot.Sees("Ready!"));
  ZavadSave::save->updatingQuestions = false;
  pilot.WaitForScene(kHub, 0.2f);
}

TEST(Loading, TheCaptionAndTheSaveSignAreInThePupilsLanguage) {
  Pilot pilot;
  StartServices();
  SignIn(pilot, "sam");
  TextReader::ChangeLanguage(kFrench);
  // Keeps Loading from moving on before both captions have been read.
  ZavadSave::save->updatingQuestions = true;
  GoTo(kHub);
  pilot.WaitFor("Chargement", 2);
  pilot.WaitFor("Terminé", 5);
  EXPECT_FALSE(pilot.Sees("Loading"));
  ZavadSave::save->updatingQuestions = false;
  pilot.WaitForScene(kHub, 5);
  http::SetTransport([](const HttpRequest&) { return HttpResponse{.status = 0}; });
  ZavadSave::save->DoSave();
  EXPECT_TRUE(pilot.Sees("Enregistrement"));
  EXPECT_FALSE(pilot.Sees("Saving"));
  // The language is set by a static call, not on this pilot, so it is put back for later tests.
  TextReader::ChangeLanguage(kEnglish);
}

TEST(Loading, FallsBackToTheHubWhenThereIsNoSuchScene) {
  // The error is expected, so the run must outlive it; the check below allows that one and no
  // other.
  Pilot pilot({.stopOnError = false});
  GoTo("Levels/Nowhere");
  pilot.WaitForScene(kHub);
  EXPECT_THAT(pilot.errors(), testing::ElementsAre(testing::HasSubstr("FAILED TO LOAD")));
}

TEST(Music, SuitsTheSceneThatIsLoaded) {
  const struct {
    const char *stage, *tune;
    // The first two stages share a tune and differ only in volume, 0.025 against 0.125.
    float volume;
  } kCases[] = {{"Levels/Vadoriraru/Spelling/SpellingLevel", "Heim", 0.025f},
                {"Levels/Vadoriraru/Grammar/GrammarLevel", "Heim", 0.125f},
                {"Levels/Meso/GemGenerator/Stage1", "", 0.125f},
                {"App/Menu", "MainMenu", 0.125f}};
  Pilot pilot;
  StartServices();
  const Ref<MusicMixer> mixer = MusicMixer::Create();
  for (const auto& [stage, tune, volume] : kCases) {
    mixer->Loading();
    // Only the stage's name is set and no scene is loaded. One mixer goes through all the rows, so
    // each also checks the change from the row before.
    LoadingScreen::stage = stage;
    mixer->UpdateMusic();
    EXPECT_EQ(mixer->tune(), tune) << stage;
    EXPECT_FLOAT_EQ(mixer->GetCalculatedVolume(), volume) << stage;
  }
}

TEST(Notifications, ShowGainsOneAfterAnotherEvenWhileTheGameIsFrozen) {
  Pilot pilot;
  StartServices();
  // With the scale at 0, a notice timed by game time would never give way to the next.
  SetTimeScale(0);
  ZavadSave::save->ChangeCoins(7);
  ZavadSave::save->ChangeCoins(9);
  pilot.WaitFor("+7");
  // Both gains are already made, so the second must be queued, not shown beside the first or added
  // to it.
  EXPECT_FALSE(pilot.Sees("+9"));
  pilot.WaitFor("+9", 4);
  ZavadSave::save->UnlockTrophy("T23");
  pilot.WaitFor("Hello, World", 1);
  pilot.Wait(10);
  EXPECT_TRUE(pilot.Texts().empty());
}

TEST(Notifications, SayWhenAResultCouldNotBeSent) {
  Pilot pilot;
  StartServices();
  SignIn(pilot, "sam");
  http::SetTransport([](const HttpRequest&) { return HttpResponse{.status = 0}; });
  ZavadSave::save->DoSave();
  EXPECT_TRUE(pilot.Sees("Saving"));
  pilot.WaitFor("Not saved yet");  // This run has no data folder.
  EXPECT_FALSE(pilot.Sees("Saving"));
}

}  // namespace
}  // namespace vorby::app
