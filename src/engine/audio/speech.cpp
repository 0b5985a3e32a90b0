/*
 * Playback is held by one run-wide `Speaker`, and dropping that reference is how speech is
 * stopped. `Say` and the scene hook both go through `Stop`.
 */
#include "engine/audio/speech.h"

#include "engine/audio/playback.h"
#include "engine/audio/voice.h"
#include "engine/core/run_state.h"
#include "engine/runtime.h"

namespace vorby::speech {
namespace {

struct Speaker {
  std::shared_ptr<audio::Playback> playback;
};

const FrameHook kStopWithTheScene(Phase::SceneChange, Stop);

}  // namespace

void Say(std::string_view text, std::string_view language) {
  Stop();  // First, since a voice that speaks for itself can only be silenced as a whole.
  // By now the old text is already cut off, so an empty text acts as a plain `Stop`.
  if (text.empty()) return;
  RunWide<Speaker>().playback = audio::Playback::Start(AudioClip::Spoken(text, language), SoundGroup::Voice, {});
}

void Stop() { RunWide<Speaker>().playback.reset(); }

bool Speaking() {
  const std::shared_ptr<audio::Playback>& playback = RunWide<Speaker>().playback;
  return playback && playback->playing();
}

// With no audible output the voice is not even asked, and the answer is true.
bool Available() { return !audio::Audible() || audio::HasVoice(); }

bool Available(std::string_view language) { return !audio::Audible() || audio::HasVoice(language); }

}  // namespace vorby::speech
