// Sounds run on real time. With no sound device they are silent but take just as long.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

namespace audio {
class Playback;
}

/// Cheap to copy; decoded when first heard.
class AudioClip {
 public:
  struct Source;

  AudioClip() = default;
  /// A resource such as "audio/effects/click"; "" is no sound. A missing or broken one is logged as an error.
  AudioClip(const char* resource);
  AudioClip(const std::string& resource);
  static bool Exists(std::string_view resource);
  /// Words in a synthetic voice. Its name is "speech:" and the words.
  static AudioClip Spoken(std::string_view words, std::string_view language = "en-gb");
  /// Single sounds from the synthesiser's phoneme notation. Its name is "phonemes:" and those.
  static AudioClip Phonemes(std::string_view phonemes);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const AudioClip& other) const { return name() == other.name(); }
  const std::string& name() const;
  float length() const;  ///< seconds
  int sampleRate() const;
  /// Mono, from -1 to 1.
  const std::vector<float>& samples() const;

 private:
  friend class audio::Playback;

  std::shared_ptr<Source> source_;
};

/// Each sound is as loud as its own volume times that of its group.
enum class SoundGroup { Effects, Music, Voice };
void SetGroupVolume(SoundGroup group, float volume);
float GroupVolume(SoundGroup group);

/// Plays one clip at a time; it stops when its object is switched off.
class AudioSource : public Component {
 public:
  AudioClip clip;
  SoundGroup soundGroup = SoundGroup::Effects;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnStart = false;

  void Play(float delay = 0);
  void Play(AudioClip newClip, float delay = 0);
  void Stop();
  void SetPaused(bool paused);
  /// True during the delay too.
  bool playing() const;
  /// Seconds into the clip.
  float time() const;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  /// Left empty in a copy of the source, which starts silent.
  struct Current {
    Current() = default;
    Current(const Current&) {}
    std::shared_ptr<audio::Playback> playback;
  };

  Current current_;
};

/// Plays a clip once, on an object named "One shot audio" that goes when it has ended.
Ref<AudioSource> PlayOneShot(AudioClip clip, float volume = 1, float pitch = 1);

/// The names of the latest clips to start, oldest first: what a listener, or a test, has heard.
const std::vector<std::string>& SoundsHeard();

}  // namespace vorby
