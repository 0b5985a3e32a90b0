/*
 * Gives clips their sources and works out what is asked of them only when it is needed. Clips of
 * the same resource share one source for the run, while each spoken clip gets its own. Measuring,
 * playing and reading samples all go through `Decode`, which reads a file afresh every time but
 * keeps synthesised speech. Format and samples are kept once known, failures included, so that a
 * broken file is reported once for its source.
 */
#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "engine/audio/clip_source.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"

namespace vorby {
namespace {

constexpr std::string_view kExtensions[] = {".ogg", ".wav"};
constexpr int kSpeechSampleRate = 22050;
constexpr float kSpeechLeadSeconds = 0.25f;
constexpr float kSecondsPerSpokenCharacter = 0.07f;
constexpr float kFullScale = 32768;

/// The sound files named so far in this run, so that each is measured, or reported missing, once.
struct KnownFiles {
  // Keyed by the name in lower case. A null source marks a name that was not found: it is looked
  // for again next time, but not reported again.
  std::map<std::string, std::shared_ptr<AudioClip::Source>> sources;
};

std::optional<std::string> ReadSoundFile(std::string_view name) {
  for (const std::string_view extension : kExtensions) {
    if (std::optional<std::string> bytes = resources::Read(name, extension)) return bytes;
  }
  return std::nullopt;
}

audio::Format GuessFormat(const audio::Utterance& utterance) {
  const auto characters = static_cast<float>(CharacterCount(utterance.text));
  // Ten characters give 0.25 + 10 * 0.07 = 0.95 seconds. No characters must give exactly 0, which
  // playback takes as nothing to play.
  return {kSpeechSampleRate, 1, characters == 0 ? 0 : kSpeechLeadSeconds + characters * kSecondsPerSpokenCharacter};
}

std::vector<float> MonoSamples(audio::Decoder& decoder) {
  const int channels = decoder.format().channels;
  std::vector<float> mono;
  std::array<int16_t, 4096> piece;
  while (const size_t count = decoder.Read(piece)) {
    for (auto frame = piece.begin(); frame < piece.begin() + count; frame += channels) {
      // The mean of a frame's channels, scaled so that -32768 becomes -1: a stereo frame of 16384
      // and 0 gives 16384 / 65536 = 0.25.
      mono.push_back(std::accumulate(frame, frame + channels, 0.f) / (kFullScale * static_cast<float>(channels)));
    }
  }
  return mono;
}

/// A consonant is synthesised as softly as it comes within a word, which by itself is too faint to hear in a classroom.
void Amplify(std::vector<int16_t>& samples) {
  constexpr float kLeastPeak = 0.4f * kFullScale;
  // Starts at 1 so that pure silence does not divide by zero.
  int peak = 1;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(sample));
  // Never below 1, so loud sounds stay as they are. A peak of 3277 gets a gain of about 4, which
  // lifts it to about 13107, well within 16 bits.
  const float gain = std::max(1.f, kLeastPeak / static_cast<float>(peak));
  for (int16_t& sample : samples) sample = static_cast<int16_t>(sample * gain);
}

}  // namespace

bool AudioClip::Source::Arrived() const { return format || utterance || !resources::IsOnItsWay(name, ".ogg"); }

std::unique_ptr<audio::Decoder> AudioClip::Source::Decode() {
  // A file that cannot be read becomes an empty string, which `DecodeFile` answers with null.
  if (!utterance) return audio::DecodeFile(ReadSoundFile(name).value_or(""));
  if (!synthesised) {
    synthesised = audio::Synthesise(*utterance);
    // Inside the check for a first synthesis, so that the kept samples are not amplified again on
    // each playing.
    if (synthesised && utterance->phonemes) Amplify(synthesised->samples);
  }
  // Replays a copy, so each decoder has its own samples and position.
  return synthesised ? audio::Replay(*synthesised) : nullptr;
}

const audio::Format& AudioClip::Source::Measure() {
  static constexpr audio::Format kUnknown;
  if (format) return *format;
  // Returned without being stored: a stored format would fix the length at 0 even after the
  // download.
  if (!Arrived()) return kUnknown;
  // Files are decoded even in a silent run, so their lengths are real. Speech falls through to the
  // guess if it is inaudible or could not be synthesised.
  if (const auto decoder = utterance && !audio::Audible() ? nullptr : Decode())
    return format.emplace(decoder->format());
  if (utterance) return format.emplace(GuessFormat(*utterance));
  log::Error("The sound '{}' is broken", name);
  return format.emplace(audio::Format());
}

std::unique_ptr<audio::Channel> AudioClip::Source::Sound() {
  if (!audio::Audible()) return nullptr;
  if (auto decoder = Decode()) return audio::OpenChannel(std::move(decoder));
  return utterance ? audio::SpeakDirectly(*utterance) : nullptr;
}

AudioClip::AudioClip(const char* resource) : AudioClip(std::string(resource)) {}

AudioClip::AudioClip(const std::string& resource) {
  if (resource.empty()) return;
  // An existing entry is left alone, so `isNew` is true just for the first mention of a name in
  // this run.
  const auto [known, isNew] = RunWide<KnownFiles>().sources.try_emplace(Lower(resource));
  if (!known->second && Exists(resource)) known->second = std::make_shared<Source>(Source{.name = resource});
  if (!known->second && isNew) log::Error("There is no sound '{}'", resource);
  source_ = known->second;
}

bool AudioClip::Exists(std::string_view resource) {
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](std::string_view extension) { return resources::Exists(resource, extension); });
}

AudioClip AudioClip::Spoken(std::string_view words, std::string_view language) {
  AudioClip clip;
  clip.source_ = std::make_shared<Source>(
      Source{fmt::format("speech:{}", words), audio::Utterance{std::string(words), std::string(language)}});
  return clip;
}

AudioClip AudioClip::Phonemes(std::string_view phonemes) {
  AudioClip clip = Spoken(phonemes);
  // `Spoken` has just made this source and nobody else holds it, so it can still be changed.
  clip.source_->name = fmt::format("phonemes:{}", phonemes);
  clip.source_->utterance->phonemes = true;
  return clip;
}

const std::string& AudioClip::name() const {
  static const std::string kNone;
  return source_ ? source_->name : kNone;
}

float AudioClip::length() const { return source_ ? source_->Measure().seconds : 0; }

int AudioClip::sampleRate() const { return source_ ? source_->Measure().sampleRate : 0; }

const std::vector<float>& AudioClip::samples() const {
  static const std::vector<float> kNone;
  // Also covers a clip without a source, whose length is 0, so `source_` can be used below. A file
  // still downloading returns here with nothing stored.
  if (length() == 0) return kNone;
  if (!source_->samples) {
    const auto decoder = source_->Decode();
    source_->samples = decoder ? MonoSamples(*decoder) : kNone;
  }
  return *source_->samples;
}

}  // namespace vorby
