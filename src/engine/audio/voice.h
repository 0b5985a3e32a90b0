// What speech needs of the desktop or the browser. A voice either hands over its samples or speaks for itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/output.h"

namespace vorby::audio {

struct Utterance {
  std::string text;
  std::string language;
  bool phonemes = false;  ///< whether the text is phoneme notation, not words
};

bool HasVoice();
/// Whether there is a voice that speaks `language`, such as "ru" or "pt-br": one of the language itself or of its
/// family ("es" for "es-419").
bool HasVoice(std::string_view language);
/// Nothing when the voice cannot hand over its samples.
std::optional<Recording> Synthesise(const Utterance& utterance);
/// Tried when `Synthesise` gave nothing. Null when the voice cannot speak for itself either.
std::unique_ptr<Channel> SpeakDirectly(const Utterance& utterance);

}  // namespace vorby::audio
