// For players of the games that say a word and ask for it.
#pragma once

#include <algorithm>

#include "engine/audio/audio.h"

namespace vorby::story {

/// The latest whole word that was said; empty before the first.
inline std::string WordHeard() {
  constexpr std::string_view kSpeech = "speech:";
  const std::vector<std::string>& heard = SoundsHeard();
  const auto word = std::find_if(heard.rbegin(), heard.rend(), [&](auto& name) { return name.starts_with(kSpeech); });
  return word == heard.rend() ? "" : word->substr(kSpeech.size());
}

}  // namespace vorby::story
