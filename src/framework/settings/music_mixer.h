// The music, and how loud everything is. The pupil's volumes are applied to the engine's sound groups, so a game just
// plays its sounds: it never scales them by the settings itself. Speech is always heard in full.
#pragma once

#include <string_view>

#include "engine/audio/audio.h"

namespace vorby {

/// The preferences that hold the sound settings.
namespace sound_setting {
inline constexpr char kMaster[] = "Vol_0";
inline constexpr char kEffects[] = "Vol_1";
inline constexpr char kMusic[] = "Vol_2";
inline constexpr char kSpare[] = "Vol_3";
/// Despite its name, 1 while the sound is on and 0 while it is off.
inline constexpr char kMute[] = "Mute";

/// One of the volumes, from 0 to 1.
float Volume(const char* key);
bool SoundIsOn();
}  // namespace sound_setting

/// Plays one tune at a time on the object "MusicMixer", which is kept across loads.
class MusicMixer : public Component {
 public:
  /// The one mixer. It is made, silent, when there is none, and stores any sound setting that is missing.
  static Ref<MusicMixer> Create();
  /// Applies the stored settings to all that is heard.
  static void UpdateVolume();

  /// Loops a tune of content/audio/music. One that is playing already goes on.
  void Play(std::string_view tune);
  void Stop() { source_->Stop(); }
  /// The menu tune, which also plays while a scene loads.
  void Loading();
  /// The tune that suits `LoadingScreen::stage`. A story level is left silent, to ask for its own.
  void UpdateMusic();

  /// Empty while it is silent.
  std::string tune() const { return source_->playing() ? tune_ : ""; }
  /// How loud the tune is heard, from 0 to 1.
  float GetCalculatedVolume() const;

 private:
  Ref<AudioSource> source_;
  std::string tune_;
};

/// Plays that tune, such as "Meso", until the next change of scene.
void PlaySceneMusic(std::string_view tune);

/// Lets a scene set volumes of its own in place of the pupil's. A muted game stays silent.
class VolumeControl : public Component {
 public:
  /// Stops the mixer's tune, and plays the source on this object at `musicVolume`.
  bool overrideVolume = false;
  /// Plays the sound effects at `soundEffectVolume`.
  bool overrideVoice = false;
  float soundEffectVolume = 0.5f;
  float musicVolume = 0.5f;
  /// These keep their own volume, as speech does.
  std::vector<Ref<AudioSource>> ignoredAudioSources;

  void Start() override;
  void Update() override;
  void OnDisable() override { MusicMixer::UpdateVolume(); }
};

}  // namespace vorby
