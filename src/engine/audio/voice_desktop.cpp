#include <espeak-ng/espeak_ng.h>

#include <cstring>
#include <map>

#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace vorby::audio {
namespace {

/// Slower than the synthesiser's habit, for young listeners.
constexpr int kWordsPerMinute = 145;

/// Words that the synthesiser says wrongly, each with a spelling that it says rightly.
constexpr std::pair<const char*, const char*> kRespellings[] = {{"interrupt", "interupt"}};

std::string Respelt(std::string text) {
  for (const auto& [word, respelling] : kRespellings) text = Replace(text, word, respelling);
  return text;
}

int Collect(short* samples, int count, espeak_EVENT* events) {
  std::vector<int16_t>& collected = static_cast<Recording*>(events->user_data)->samples;
  if (samples) collected.insert(collected.end(), samples, samples + count);
  return 0;
}

bool StartSynthesiser() {
  espeak_ng_InitializePath(nullptr);
  if (espeak_ng_Initialize(nullptr) != ENS_OK ||
      espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
    log::Warning("The speech synthesiser did not start, so nothing is read aloud");
    return false;
  }
  espeak_SetSynthCallback(Collect);
  return true;
}

bool ChooseLanguage(const std::string& language) {
  static std::string chosen;
  if (!chosen.empty() && language == chosen) return true;
  espeak_VOICE wanted{};
  wanted.languages = language.c_str();
  if (espeak_ng_SetVoiceByProperties(&wanted) != ENS_OK) return false;
  espeak_ng_SetParameter(espeakRATE, kWordsPerMinute, /*relative=*/0);
  chosen = language;
  return true;
}

/// The part of a language's name before its region: "es" of "es-419".
std::string Family(const std::string& language) { return language.substr(0, language.find('-')); }

/// Whether one of the synthesiser's voices names `language`, or its family, among the languages it speaks.
bool Lists(const std::string& language) {
  const std::string family = Family(language);
  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
    // Each language that a voice speaks is a byte of priority followed by its name, and a zero byte ends them.
    for (const char* entry = (*voice)->languages; entry && *entry; entry += std::strlen(entry + 1) + 2) {
      const std::string name = Lower(entry + 1);
      if (name == language || Family(name) == family) return true;
    }
  }
  return false;
}

}  // namespace

bool HasVoice() {
  static const bool kStarted = StartSynthesiser();
  return kStarted;
}

bool HasVoice(std::string_view language) {
  if (!HasVoice()) return false;
  static std::map<std::string, bool, std::less<>> known;
  const std::string wanted = Lower(language);
  const auto found = known.find(wanted);
  return found != known.end() ? found->second : known[wanted] = Lists(wanted);
}

std::optional<Recording> Synthesise(const Utterance& utterance) {
  // A text in a language with no voice is not read at all: another language's voice would only garble it.
  if (!HasVoice(utterance.language) || !ChooseLanguage(Lower(utterance.language))) {
    log::Debug("There is no voice for the language '{}'", utterance.language);
    return std::nullopt;
  }
  const std::string text = utterance.phonemes ? "[[" + utterance.text + "]]" : Respelt(utterance.text);
  const unsigned flags = espeakCHARS_UTF8 | (utterance.phonemes ? espeakPHONEMES : 0);
  Recording recording{.sampleRate = espeak_ng_GetSampleRate()};
  if (espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, &recording) != ENS_OK) {
    return std::nullopt;
  }
  return recording;
}

std::unique_ptr<Channel> SpeakDirectly(const Utterance&) { return nullptr; }

}  // namespace vorby::audio
