/*
 * Looks the voice up afresh on each call, so clips and speech follow whatever language
 * SceneLanguage gives at that moment.
 */
#include "framework/widgets/scene_voice.h"

#include "engine/audio/speech.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {

std::string_view SceneVoice() { return kLanguages[SceneLanguage()].voice; }

AudioClip SpokenInScene(std::string_view words) { return AudioClip::Spoken(words, SceneVoice()); }

void SayInScene(std::string_view words) { speech::Say(words, SceneVoice()); }

}  // namespace vorby
