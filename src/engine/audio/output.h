// The sound device.
#pragma once

#include <memory>

#include "engine/audio/decoder.h"

namespace vorby::audio {

/// How a sound is to be heard just now.
struct Controls {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

/// One sound on its way to the listener. Destroying it silences it.
class Channel {
 public:
  virtual ~Channel() = default;

  /// The first call starts the sound; one follows every frame.
  virtual void Update(const Controls& controls) = 0;
  virtual bool finished() const = 0;
};

/// Whether this run uses devices and the machine has one for sound.
bool Audible();
/// Only when `Audible`. Null when the device can take no more sounds at once.
std::unique_ptr<Channel> OpenChannel(std::unique_ptr<Decoder> decoder);

}  // namespace vorby::audio
