/*
 * Links the audio component to its playback. `Play` starts one from the public fields, `Update`
 * copies them into it every frame so that changes reach a sound in progress, and dropping the
 * pointer silences it.
 */
#include "engine/audio/audio.h"
#include "engine/audio/playback.h"

namespace vorby {
namespace {

/// Takes its object away once the sound has ended.
class OneShot : public Component {
 public:
  void Update() override {
    if (!Get<AudioSource>()->playing()) Destroy(this);
  }
};

}  // namespace

void AudioSource::Play(float delay) {
  // Replaces the pointer to any earlier playback, which stops that sound.
  current_.playback = audio::Playback::Start(clip, soundGroup, {volume, pitch, loop}, delay);
}

void AudioSource::Play(AudioClip newClip, float delay) {
  clip = std::move(newClip);
  Play(delay);
}

void AudioSource::Stop() { current_.playback.reset(); }

void AudioSource::SetPaused(bool paused) {
  if (current_.playback) current_.playback->controls.paused = paused;
}

bool AudioSource::playing() const { return current_.playback && current_.playback->playing(); }

float AudioSource::time() const { return current_.playback ? current_.playback->time() : 0; }

void AudioSource::Start() {
  // A sound started before this call is left to play on.
  if (playOnStart && !playing()) Play();
}

void AudioSource::Update() {
  if (!current_.playback) return;
  audio::Playback& playback = *current_.playback;
  playback.group = soundGroup;
  // The pause is carried over because the source has no field for it. Otherwise this would undo
  // `SetPaused` every frame.
  playback.controls = {volume, pitch, loop, playback.controls.paused};
}

void AudioSource::OnDisable() { Stop(); }

Ref<AudioSource> PlayOneShot(AudioClip clip, float volume, float pitch) {
  const Ref<AudioSource> source = NewObject({}, "One shot audio")->Add<AudioSource>();
  source->volume = volume;
  source->pitch = pitch;
  // Comes after volume and pitch, which it reads, and before `OneShot`, which would take a source
  // not yet playing for one that has ended.
  source->Play(std::move(clip));
  source->Add<OneShot>();
  return source;
}

}  // namespace vorby
