// Words are spoken by the browser's voice: see src/web/site/build/voice.js. It cannot say a single phonics sound, so
// those are clips that scripts/make-phonics-clips records at build time.
#include <emscripten/val.h>

#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace vorby::audio {
namespace {

using emscripten::val;

val Voice() { return val::module_property("voice"); }

/// The notation is spelt in hexadecimal, because case matters in it and not in the names of resources.
std::string ClipName(std::string_view phonemes) {
  std::string name = "phonemes/";
  for (const unsigned char byte : phonemes) name += fmt::format("{:02x}", byte);
  return name;
}

Recording ReadAll(Decoder& decoder) {
  constexpr size_t kPieceSize = 4096;
  Recording recording{.sampleRate = decoder.format().sampleRate};
  int16_t piece[kPieceSize];
  while (const size_t count = decoder.Read(piece))
    recording.samples.insert(recording.samples.end(), piece, piece + count);
  return recording;
}

class SpokenChannel : public Channel {
 public:
  explicit SpokenChannel(const Utterance& utterance)
      : speech_(Voice().call<val>("prepare", utterance.text, utterance.language)) {}
  ~SpokenChannel() override { speech_.call<void>("stop"); }

  void Update(const Controls& controls) override { speech_.call<void>("update", controls.volume, controls.paused); }
  bool finished() const override { return speech_["finished"].as<bool>(); }

 private:
  val speech_;
};

}  // namespace

bool HasVoice() { return Voice().call<bool>("available"); }

bool HasVoice(std::string_view language) { return Voice().call<bool>("available", std::string(language)); }

std::optional<Recording> Synthesise(const Utterance& utterance) {
  if (!utterance.phonemes) return std::nullopt;
  if (const auto decoder = DecodeFile(resources::Read(ClipName(utterance.text)).value_or(""))) return ReadAll(*decoder);
  log::Warning("There is no clip of the phonemes '{}'", utterance.text);
  return std::nullopt;
}

std::unique_ptr<Channel> SpeakDirectly(const Utterance& utterance) {
  if (utterance.phonemes || !HasVoice(utterance.language)) return nullptr;
  return std::make_unique<SpokenChannel>(utterance);
}

}  // namespace vorby::audio
