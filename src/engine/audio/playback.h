// One playing of one clip, whether or not there is a device to hear it on.
#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/output.h"

namespace vorby::audio {

/// The engine moves it on each frame. Dropping it stops the sound.
class Playback {
 public:
  static std::shared_ptr<Playback> Start(AudioClip clip, SoundGroup group, Controls controls, float delay = 0);

  /// Changes to these are heard from the next frame.
  SoundGroup group = SoundGroup::Effects;
  Controls controls;

  /// True during the delay too.
  bool playing() const { return stage_ != Stage::Ended; }
  /// Seconds into the clip.
  float time() const;
  void Advance(float seconds);

 private:
  enum class Stage { Waiting, Sounding, Ended };

  void BeginWhenDue();
  void Begin();
  bool ReachedEnd() const;
  Controls Heard() const;

  AudioClip clip_;
  Stage stage_ = Stage::Waiting;
  float delay_ = 0;
  float time_ = 0;
  std::unique_ptr<Channel> channel_;
};

}  // namespace vorby::audio
