/*
 * Drives the settings menu by taps and drags as a pupil would, then checks both the stored
 * preferences and what follows from them: group volumes, the mixer's tune and whether the menu is
 * open. Preferences are the link between the two sides, so one test writes the mute there directly
 * and expects the sound to follow on the next step.
 */
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "framework/kit/minigame.h"
#include "framework/settings/music_mixer.h"
#include "framework/settings/settings_menu.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

TEST(Settings, SlidersAndMuteChangeWhatIsHeard) {
  Pilot pilot;
  kit::SettingsButton({}, {30.5, 16.7});
  PlaySceneMusic("Meso");
  const Ref<MusicMixer> mixer = MusicMixer::Create();
  pilot.Tap("Settings");
  pilot.Tap("Volume");
  pilot.Wait(0.5f);
  const Vec2 slider = pilot.Where(Find("BackgroundVolume"));
  pilot.Drag(slider, slider + Vec2{9, 0});
  // The slider is dragged to its end and stores 1, yet the music is heard at 0.25: the stored
  // value is scaled before it is used.
  EXPECT_EQ(prefs::GetFloat("Vol_2"), 1);
  EXPECT_FLOAT_EQ(mixer->GetCalculatedVolume(), 0.25f);

  pilot.Tap("Mute");
  // Muted is stored as 0. The fallback of 1 makes the check fail if nothing was written.
  EXPECT_EQ(prefs::GetInt("Mute", 1), 0);
  EXPECT_EQ(GroupVolume(SoundGroup::Music), 0);
  EXPECT_EQ(GroupVolume(SoundGroup::Effects), 0);
  pilot.Tap("Mute");
  EXPECT_FLOAT_EQ(GroupVolume(SoundGroup::Effects), 0.25f);
  pilot.Tap("CloseVolume");
  EXPECT_TRUE(pilot.CanTap("Settings"));
}

TEST(Settings, ASceneWithVolumesOfItsOwnStaysMuted) {
  Pilot pilot;
  const auto control = NewObject({}, "Music")->Add<VolumeControl>();
  // With both overrides set the effects play at 0.5 instead of the 0.25 heard above, but mute must
  // still silence them.
  control->overrideVolume = control->overrideVoice = true;
  pilot.Step(2);
  EXPECT_EQ(GroupVolume(SoundGroup::Effects), 0.5f);
  prefs::SetInt("Mute", 0);
  pilot.Step();
  EXPECT_EQ(GroupVolume(SoundGroup::Effects), 0);
  EXPECT_EQ(GroupVolume(SoundGroup::Music), 0);
}

TEST(Settings, AMinigamePlaysItsPlanetsTuneAndHasTheCogOnItsStartPage) {
  Pilot pilot;
  // The tune comes from the scene's path: "Heim" is its second part.
  Scene scene("Levels/Heim/Anything/Stage1", NewObject({}, "Scene"));
  kit::Minigame<GenericSettings>(scene, {.title = "Anything"});
  EXPECT_EQ(MusicMixer::Create()->tune(), "Heim");
  pilot.Tap("Settings");
  pilot.Tap("Volume");
  pilot.WaitFor("Sound Effects");
}

TEST(Settings, TheLanguageIsPickedFromAScrollingList) {
  constexpr int kTurkish = 3;
  Pilot pilot;
  const auto menu = kit::SettingsButton({}, {30.5, 16.7}, {.languages = true});
  pilot.Tap("Settings");
  pilot.Tap("English");
  pilot.Wait(0.5f);
  // Türkçe starts out of sight, and only the drag of 7.5 units up the list brings it within reach.
  EXPECT_FALSE(pilot.CanTap("Türkçe"));
  const Vec2 list = pilot.Where(Find("DropdownPanel"));
  pilot.Drag(list - Vec2{0, 3.5}, list + Vec2{0, 4});
  pilot.Wait(1);
  pilot.Tap("Türkçe");
  EXPECT_EQ(prefs::GetInt("UserLanguage"), kTurkish);
  EXPECT_FALSE(menu->toggle());

  pilot.Tap("Settings");
  pilot.WaitFor("Türkçe");
  // A tap away from the menu closes it too, without a language being picked.
  pilot.TapAt({3, 3});
  EXPECT_FALSE(menu->toggle());
}

}  // namespace
}  // namespace vorby
