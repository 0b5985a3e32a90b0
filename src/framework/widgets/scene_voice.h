// The voice that reads a scene's words aloud: the one of the language that the scene writes them in.
#pragma once

#include <string_view>

#include "engine/audio/audio.h"

namespace vorby {

/// The synthesiser's name for the language of the scene's own words.
std::string_view SceneVoice();
/// `words`, written in the scene's language, as a clip in its voice.
AudioClip SpokenInScene(std::string_view words);
/// Reads `words`, written in the scene's language, aloud in its voice; cuts off what was being read.
void SayInScene(std::string_view words);

}  // namespace vorby
