/*
 * Checks that sound files and speech turn into samples, and that sources start, pause, loop and
 * end on time. Most tests run without a sound device, so time passes only as frames are stepped
 * and SoundsHeard() tells what would have been audible. The last test opens a device and measures
 * real time instead. A short WAV file built in memory gives the timing tests a known length.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/audio/speech.h"
#include "engine/audio/voice.h"
#include "engine/platform/resources.h"
#include "engine/runtime.h"
#include "texts/language.h"

namespace vorby {
namespace {

using testing::ElementsAre;

// Puts the lowest byte first and drops whatever doesn't fit in size: 8000 in 4 bytes is 40 1f 00
// 00 in hex.
std::string LittleEndian(uint32_t value, int size) {
  std::string bytes;
  for (; size > 0; --size, value >>= 8) bytes += static_cast<char>(value);
  return bytes;
}

/// Half a second at half of full scale, as an 8-bit WAV file.
AudioClip HalfSecond() {
  constexpr int kRate = 8000;
  // One channel of one byte makes the bytes per second equal to the sample rate, hence kRate
  // twice. The fields add up to the 16 announced before them.
  const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) + LittleEndian(kRate, 4) +
                             LittleEndian(1, 2) + LittleEndian(8, 2);
  // 8-bit samples are unsigned with silence at 128, so c0, or 192, reads as (192 - 128) / 128 =
  // 0.5.
  const std::string chunks =
      "WAVEfmt " + LittleEndian(16, 4) + format + "data" + LittleEndian(kRate / 2, 4) + std::string(kRate / 2, '\xc0');
  resources::Mount("half.wav", "RIFF" + LittleEndian(chunks.size(), 4) + chunks);
  return "half";
}

// Steps whole frames without sleeping, so it can overrun by part of a frame.
void Wait(Runtime& run, float seconds) {
  for (float waited = 0; waited < seconds; waited += kFrameSeconds) run.Step();
}

// Needs at least one sample, as the iterator is dereferenced unchecked. Looks at the highest
// value, not the largest swing.
float Peak(const AudioClip& clip) { return *std::max_element(clip.samples().begin(), clip.samples().end()); }

TEST(Audio, ReadsWavAndVorbisFiles) {
  Runtime run;
  EXPECT_FLOAT_EQ(HalfSecond().length(), 0.5f);
  EXPECT_NEAR(Peak(HalfSecond()), 0.5f, 0.01f);
  const AudioClip coin = "audio/effects/coin";
  EXPECT_NEAR(coin.samples().size(), coin.length() * coin.sampleRate(), 1);
  EXPECT_GT(Peak(coin), 0.05f);
}

TEST(Audio, AMissingOrBrokenSoundIsReportedOnceAndTakesNoTime) {
  Runtime run;
  log::TakeErrors();
  resources::Mount("broken.ogg", "OggS and then nonsense");
  // Two names are bad and each is played twice, but each adds one error.
  for (const char* name : {"missing", "missing", "broken", "broken", ""}) EXPECT_FALSE(PlayOneShot(name)->playing());
  EXPECT_EQ(log::TakeErrors().size(), 2);
}

TEST(Audio, SilentSoundsKeepRealTimeThroughDelayPitchAndPause) {
  Runtime run;
  SetTimeScale(0);
  const auto source = NewObject({}, "Player")->Add<AudioSource>();
  // Half pitch stretches the clip to one second, after a delay of one. At 1.5 seconds it is
  // therefore 0.25 into its own samples, where the pause holds it, and the last 0.6 covers the
  // half second left.
  source->pitch = 0.5f;
  source->Play(HalfSecond(), 1);
  Wait(run, 0.9f);
  EXPECT_TRUE(source->playing());
  EXPECT_TRUE(SoundsHeard().empty());
  Wait(run, 0.6f);
  EXPECT_THAT(SoundsHeard(), ElementsAre("half"));
  source->SetPaused(true);
  Wait(run, 2);
  EXPECT_NEAR(source->time(), 0.25f, 0.03f);
  source->SetPaused(false);
  Wait(run, 0.6f);
  EXPECT_FALSE(source->playing());
}

TEST(Audio, ALoopPlaysUntilSwitchedOffAndACopyStartsSilent) {
  Runtime run;
  const auto source = NewObject({}, "Music")->Add<AudioSource>();
  source->loop = true;
  source->Play(HalfSecond());
  Wait(run, 2);
  EXPECT_TRUE(source->playing());
  EXPECT_FALSE(Instantiate(source)->playing());
  source->SetActive(false);
  EXPECT_FALSE(source->playing());
}

TEST(Audio, AOneShotGoesWhenItHasEnded) {
  Runtime run;
  PlayOneShot(HalfSecond());
  Wait(run, 0.4f);
  EXPECT_TRUE(Find("One shot audio"));
  Wait(run, 0.2f);
  EXPECT_FALSE(Find("One shot audio"));
}

TEST(Audio, NewSpeechCutsOffTheLast) {
  Runtime run;
  speech::Say("A long sentence that would take several seconds to read aloud.");
  speech::Say("Six");
  EXPECT_TRUE(speech::Speaking());
  Wait(run, 1);
  EXPECT_FALSE(speech::Speaking());
  EXPECT_EQ(SoundsHeard().back(), "speech:Six");
}

TEST(Audio, TheVoiceSaysWordsAndPhonemes) {
  Runtime run;
  EXPECT_GT(Peak(AudioClip::Spoken("three plus four")), 0.1f);
  EXPECT_NE(AudioClip::Spoken("3", "fr").samples().size(), AudioClip::Spoken("3").samples().size());
  // Read as words, these would be spelt out.
  EXPECT_LT(AudioClip::Phonemes("tS").samples().size(), AudioClip::Spoken("tS").samples().size());
}

TEST(Audio, EachLanguageIsSpokenByItsOwnVoiceAndOneWithNoVoiceNotAtAll) {
  Runtime run;
  for (const Language& language : kLanguages) {
    EXPECT_TRUE(audio::HasVoice(language.voice)) << language.id;
    // Digits let one text serve for every language.
    EXPECT_GT(Peak(AudioClip::Spoken("12", language.voice)), 0.1f) << language.id;
  }
  // A family's voice speaks for its regions.
  EXPECT_TRUE(audio::HasVoice("fr-ca"));
  EXPECT_FALSE(audio::HasVoice("zz"));
  EXPECT_TRUE(AudioClip::Spoken("twelve", "zz").samples().empty());
  EXPECT_NE(AudioClip::Spoken("12", "ru").samples().size(), AudioClip::Spoken("12", "ar").samples().size());
}

TEST(Audio, OnADeviceASoundEndsWhenItHasBeenHeard) {
  // Has to be set before the Runtime opens its device. OpenAL Soft's null driver plays to nowhere
  // but keeps real time, so the loop below must truly sleep.
  setenv("ALSOFT_DRIVERS", "null", 1);
  Runtime run({.devices = true});
  const auto started = std::chrono::steady_clock::now();
  const Ref<AudioSource> sound = PlayOneShot(HalfSecond());
  while (sound) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    run.Step();
  }
  EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
}

}  // namespace
}  // namespace vorby
