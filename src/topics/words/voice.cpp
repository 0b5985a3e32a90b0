#include "topics/words/voice.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "texts/sheet.h"

namespace vorby::words {
namespace {

enum Column { kSound, kPhonemes };

struct Sounds {
  Sounds() {
    ForEachRow("Words/Sounds", [&](const SheetRow& row) { phonemes[row.Text(kSound)] = row.Text(kPhonemes); });
  }
  std::map<std::string, std::string> phonemes;
};

/// No clip when there is none. A name can come from a teacher, so one that could be a path is never looked up.
AudioClip Recording(const std::string& folder, const std::string& name) {
  static const Pattern kPlainName("^[a-z' -]+$");
  const std::string resource = folder + name;
  return kPlainName.Matches(name) && AudioClip::Exists(resource) ? AudioClip(resource) : AudioClip();
}

}  // namespace

AudioClip WordClip(std::string_view word) {
  const AudioClip recording = Recording("audio/words/", Lower(word));
  return recording ? recording : AudioClip::Spoken(word);
}

bool IsSound(const std::string& sound) { return RunWide<Sounds>().phonemes.contains(sound); }

AudioClip SoundClip(const std::string& sound) {
  if (!IsSound(sound)) {
    log::Error("There is no sound \"{}\"", sound);
    return {};
  }
  const AudioClip recording = Recording("audio/sounds/", sound);
  return recording ? recording : AudioClip::Phonemes(RunWide<Sounds>().phonemes.at(sound));
}

}  // namespace vorby::words
