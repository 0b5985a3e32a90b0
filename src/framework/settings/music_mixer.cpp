/*
 * Turns the stored sound settings into the volumes of the engine's sound groups, and picks the
 * background tune for a stage. What is heard of a tune is a product: the source's own volume,
 * which depends on the stage, times the Music group's volume, which comes from the preferences. A
 * VolumeControl writes over the group volumes while it runs, and OnDisable puts the pupil's back
 * through UpdateVolume.
 */
#include "framework/settings/music_mixer.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "framework/scene_change.h"
#include "service/zavad_save.h"

namespace vorby {

using namespace sound_setting;

namespace {

constexpr char kMixerName[] = "MusicMixer";
constexpr char kMenuTune[] = "MainMenu";
constexpr char kTestTune[] = "Practice";
constexpr float kFirstVolume = 0.5f;
constexpr float kUsualTuneVolume = 0.5f;
/// Where a pupil has to listen for words.
constexpr float kQuietTuneVolume = 0.1f;

bool StageIsAnyOf(std::initializer_list<const char*> parts) {
  return std::any_of(parts.begin(), parts.end(), [](const char* part) { return Contains(LoadingScreen::stage, part); });
}

bool StageDictatesWords() {
  const bool inSpellingApp = ZavadSave::save && ZavadSave::save->currentApp == kSpellingApp;
  return StageIsAnyOf({"SpellingLevel", "SpellingAssessments", "SatsLevel"}) ||
         (inSpellingApp && StageIsAnyOf({"InterventionLevel"}));
}

/// A subject has its planet's tune. The fixed tests, which have no menu of their own, share one.
std::string TuneOf(const ZavadApp& app) { return app.menuPath.empty() ? kTestTune : app.planetName; }

float Unmuted(float volume) { return SoundIsOn() ? volume : 0; }
// The master volume scales the other two: with both at 0.5 a group plays at 0.25. Muting gives 0
// and leaves the stored volumes as they are.
float NewVolume(const char* key) { return Unmuted(Volume(key) * Volume(kMaster)); }

void StoreMissingSettings() {
  for (const char* key : {kMaster, kEffects, kMusic, kSpare}) {
    // Writes only absent keys, so a volume that the pupil has chosen survives each start.
    if (!prefs::Has(key)) prefs::SetFloat(key, kFirstVolume);
  }
  if (!prefs::Has(kMute)) prefs::SetInt(kMute, 1);
}

}  // namespace

// Clamped on reading, so a stored 1.4 counts as 1.
float sound_setting::Volume(const char* key) { return Clamp01(prefs::GetFloat(key, kFirstVolume)); }

bool sound_setting::SoundIsOn() { return prefs::GetInt(kMute, 1) != 0; }

Ref<MusicMixer> MusicMixer::Create() {
  // Looking among the kept objects first is what keeps the mixer single, so callers may use Create
  // whenever they need it.
  for (const Ref<Object>& kept : KeptObjects()) {
    if (const auto mixer = kept->Get<MusicMixer>()) return mixer;
  }
  const auto mixer = NewObject({}, kMixerName)->Add<MusicMixer>();
  KeepAcrossLoads(mixer);
  mixer->source_ = mixer->Add<AudioSource>();
  mixer->source_->soundGroup = SoundGroup::Music;
  mixer->source_->volume = kUsualTuneVolume;
  mixer->source_->loop = true;
  StoreMissingSettings();
  UpdateVolume();
  return mixer;
}

void MusicMixer::UpdateVolume() {
  SetGroupVolume(SoundGroup::Effects, NewVolume(kEffects));
  SetGroupVolume(SoundGroup::Music, NewVolume(kMusic));
}

void MusicMixer::Play(std::string_view tune) {
  // tune() is empty once the source has stopped, so the same tune can be started again after Stop.
  if (tune == this->tune()) return;
  tune_ = tune;
  source_->Play(fmt::format("audio/music/{}", tune));
}

void MusicMixer::Loading() {
  source_->volume = kUsualTuneVolume;
  Play(kMenuTune);
}

void MusicMixer::UpdateMusic() {
  source_->volume = StageDictatesWords() ? kQuietTuneVolume : kUsualTuneVolume;
  // Tested before the "Levels/" branch, so a stage that matches both falls silent. A stage that
  // matches neither keeps its current tune, though at the volume just set.
  if (StageIsAnyOf({"Stage1", "ArithmeticLevel"})) {
    Stop();
  } else if (LoadingScreen::stage.starts_with("Levels/") && ZavadSave::save) {
    Play(TuneOf(ZavadSave::save->CurrentApp()));
  }
}

float MusicMixer::GetCalculatedVolume() const { return source_->volume * GroupVolume(SoundGroup::Music); }

void PlaySceneMusic(std::string_view tune) { MusicMixer::Create()->Play(tune); }

void VolumeControl::Start() {
  if (overrideVolume) MusicMixer::Create()->Stop();
  if (const auto music = Get<AudioSource>()) music->soundGroup = SoundGroup::Music;
  for (const Ref<AudioSource>& source : ignoredAudioSources) source->soundGroup = SoundGroup::Voice;
}

void VolumeControl::Update() {
  // Repeated in every frame, so a change that UpdateVolume makes meanwhile does not last. The
  // master volume plays no part here, but muting does.
  if (overrideVolume) SetGroupVolume(SoundGroup::Music, Unmuted(musicVolume));
  if (overrideVoice) SetGroupVolume(SoundGroup::Effects, Unmuted(soundEffectVolume));
}

}  // namespace vorby
