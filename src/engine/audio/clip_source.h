// What lies behind an `AudioClip`: a file or something to say, and what has been learned of it so far.
#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace vorby {

struct AudioClip::Source {
  std::string name;  ///< of the resource, unless it is an utterance
  std::optional<audio::Utterance> utterance;

  // Each is filled in when first needed.
  std::optional<audio::Format> format;
  std::optional<audio::Recording> synthesised;
  std::optional<std::vector<float>> samples;

  /// False while a browser is still downloading its file. Until then it has no length.
  bool Arrived() const;
  /// Null when there are no samples to be had.
  std::unique_ptr<audio::Decoder> Decode();
  /// A broken file has no length. Speech that nobody will hear is not synthesised: its length is a guess.
  const audio::Format& Measure();
  /// Null when it will not be heard.
  std::unique_ptr<audio::Channel> Sound();
};

}  // namespace vorby
