// How words and single sounds are heard. Play these clips in the `Voice` group.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"

namespace vorby::words {

/// The recording in content/audio/words/ when there is one, else the synthetic voice. Any word will do, a teacher's
/// too.
AudioClip WordClip(std::string_view word);

/// Whether content/sheets/Words/Sounds.tsv has a sound of that name.
bool IsSound(const std::string& sound);
/// One sound by itself, such as "sh": the recording in content/audio/sounds/, else made from its phonemes.
AudioClip SoundClip(const std::string& sound);

}  // namespace vorby::words
