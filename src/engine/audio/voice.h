// What speech needs of the desktop or the browser. A voice either hands over its samples or speaks for itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/output.h"

namespace vorby::audio {

struct Utterance {
  std::string text;
  std::string language;
  bool phonemes = false;  ///< whether the text is phoneme notation, not words
};

bool HasVoice();
/// Nothing when the voice cannot hand over its samples.
std::optional<Recording> Synthesise(const Utterance& utterance);
/// Tried when `Synthesise` gave nothing. Null when the voice cannot speak for itself either.
std::unique_ptr<Channel> SpeakDirectly(const Utterance& utterance);

}  // namespace vorby::audio
