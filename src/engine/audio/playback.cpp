/*
 * Takes each sound from waiting through sounding to its end, one step a frame. The playback keeps
 * its own time, so a sound without a channel still lasts as long as its clip. The mixer holds weak
 * pointers only: whoever called `Start` must keep the result, and letting go of it destroys the
 * channel.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/clip_source.h"
#include "engine/core/run_state.h"
#include "engine/runtime.h"

namespace vorby {
namespace audio {
namespace {

constexpr size_t kMostRemembered = 1000;
constexpr float kLowestPitch = 0.01f;
/// How long past its length a sound may run, so that a stuck device holds up no game that waits for it.
constexpr float kOverrunSeconds = 3;

/// The run's sounds.
struct Mixer {
  std::vector<std::weak_ptr<Playback>> playbacks;
  std::map<SoundGroup, float> volumes = {{SoundGroup::Effects, 1}, {SoundGroup::Music, 1}, {SoundGroup::Voice, 1}};
  std::vector<std::string> heard;
};

void AdvanceAll() {
  std::erase_if(RunWide<Mixer>().playbacks, [](const std::weak_ptr<Playback>& held) {
    const std::shared_ptr<Playback> playback = held.lock();
    if (playback) playback->Advance(kFrameSeconds);
    return !playback || !playback->playing();
  });
}

const FrameHook kAdvanceAll(Phase::FrameStart, AdvanceAll);

}  // namespace

std::shared_ptr<Playback> Playback::Start(AudioClip clip, SoundGroup group, Controls controls, float delay) {
  auto playback = std::make_shared<Playback>();
  playback->group = group;
  playback->controls = controls;
  playback->clip_ = std::move(clip);
  playback->delay_ = delay;
  // A sound without delay begins at once, and an empty clip has already ended when the caller gets
  // it.
  playback->BeginWhenDue();
  RunWide<Mixer>().playbacks.push_back(playback);
  return playback;
}

float Playback::time() const { return stage_ == Stage::Sounding ? std::min(time_, clip_.length()) : 0; }

void Playback::Advance(float seconds) {
  if (channel_) channel_->Update(Heard());
  // The channel was updated first because that is how it learns of the pause. Delay and time then
  // stand still.
  if (controls.paused || stage_ == Stage::Ended) return;
  if (stage_ == Stage::Waiting) {
    delay_ -= seconds;
    return BeginWhenDue();
  }
  time_ += seconds * Heard().pitch;
  if (controls.loop) {
    // 4.1 seconds into a clip of 4 becomes 0.1. The length is not 0 here, since `BeginWhenDue`
    // ends empty clips.
    time_ = std::fmod(time_, clip_.length());
  } else if (ReachedEnd()) {
    stage_ = Stage::Ended;
    channel_.reset();
  }
}

void Playback::BeginWhenDue() {
  // A file on its way has length 0 and would be taken for an empty clip below. The delay goes on
  // running meanwhile.
  if (clip_.source_ && !clip_.source_->Arrived()) return;
  if (clip_.length() == 0) {
    stage_ = Stage::Ended;
  } else if (delay_ <= 0) {
    Begin();
  }
}

void Playback::Begin() {
  stage_ = Stage::Sounding;
  std::vector<std::string>& heard = RunWide<Mixer>().heard;
  if (heard.size() == kMostRemembered) heard.erase(heard.begin());
  heard.push_back(clip_.name());
  channel_ = clip_.source_->Sound();
  if (channel_) channel_->Update(Heard());
}

bool Playback::ReachedEnd() const {
  if (!channel_) return time_ >= clip_.length();
  // The channel decides, as the device may lag behind the frame clock. If it never finishes, a
  // clip of 2 seconds is ended at 5.
  return channel_->finished() || time_ >= clip_.length() + kOverrunSeconds;
}

Controls Playback::Heard() const {
  Controls heard = controls;
  heard.volume = std::clamp(controls.volume * RunWide<Mixer>().volumes[group], 0.f, 1.f);
  // Keeps time moving forward, so that a sound with a pitch of 0 or less still comes to an end.
  heard.pitch = std::max(controls.pitch, kLowestPitch);
  return heard;
}

}  // namespace audio

void SetGroupVolume(SoundGroup group, float volume) { RunWide<audio::Mixer>().volumes[group] = volume; }

float GroupVolume(SoundGroup group) { return RunWide<audio::Mixer>().volumes[group]; }

const std::vector<std::string>& SoundsHeard() { return RunWide<audio::Mixer>().heard; }

}  // namespace vorby
