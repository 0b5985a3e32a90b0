/*
 * Turns Ogg Vorbis files, WAV files and recordings in memory into 16-bit samples behind one
 * interface. `DecodeFile` chooses by the first four bytes. Vorbis is decoded piece by piece as
 * `Read` asks for it, whereas a WAV is converted to mono as a whole and then replayed like any
 * recording.
 */
#include "engine/audio/decoder.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace vorby::audio {
namespace {

/// Reads an Ogg Vorbis file, which it keeps.
class VorbisDecoder : public Decoder {
 public:
  explicit VorbisDecoder(std::string bytes) : bytes_(std::move(bytes)) {
    int error = 0;
    stream_.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes_.data()),
                                         static_cast<int>(bytes_.size()), &error, nullptr));
    // Leaves the format at 0 seconds, by which `DecodeFile` recognises the failure and drops the
    // decoder before anyone reads from it.
    if (!stream_) return;
    const stb_vorbis_info info = stb_vorbis_get_info(stream_.get());
    format_ = {static_cast<int>(info.sample_rate), std::min(info.channels, 2),
               stb_vorbis_stream_length_in_seconds(stream_.get())};
  }

  Format format() const override { return format_; }

  size_t Read(std::span<int16_t> samples) override {
    // Takes the room in samples but returns frames, hence the multiplication below: room for 4096
    // stereo samples yields at most 2048 frames.
    const int frames = stb_vorbis_get_samples_short_interleaved(stream_.get(), format_.channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<size_t>(frames) * format_.channels;
  }

  void Rewind() override { stb_vorbis_seek_start(stream_.get()); }

 private:
  // The stream reads straight from these bytes. They are declared before it so that they are
  // destroyed after it.
  std::string bytes_;
  std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream_{nullptr, stb_vorbis_close};
  Format format_;
};

/// Reads samples that are already in memory.
class RecordingDecoder : public Decoder {
 public:
  explicit RecordingDecoder(Recording recording) : recording_(std::move(recording)) {}

  Format format() const override {
    const float seconds = static_cast<float>(recording_.samples.size()) / static_cast<float>(recording_.sampleRate);
    return {recording_.sampleRate, 1, seconds};
  }

  size_t Read(std::span<int16_t> samples) override {
    // The position never passes the end, so the subtraction cannot wrap. Ten samples read four at
    // a time come as 4, 4, 2 and then 0.
    const size_t count = std::min(samples.size(), recording_.samples.size() - position_);
    std::copy_n(recording_.samples.data() + position_, count, samples.data());
    position_ += count;
    return count;
  }

  void Rewind() override { position_ = 0; }

 private:
  Recording recording_;
  size_t position_ = 0;
};

std::unique_ptr<Decoder> DecodeWav(const std::string& bytes) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &spec, &data, &size)) return nullptr;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(data, SDL_FreeWAV);

  // The rate is the same on both sides: only the sample format and the number of channels change.
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> toMono(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, spec.freq), SDL_FreeAudioStream);
  if (!toMono || SDL_AudioStreamPut(toMono.get(), data, static_cast<int>(size)) != 0) return nullptr;
  // Without this the stream may hold back its last samples, and the size asked for next would be
  // too small.
  SDL_AudioStreamFlush(toMono.get());
  const int monoSize = SDL_AudioStreamAvailable(toMono.get());
  // The size is in bytes, two to a sample.
  Recording recording{spec.freq, std::vector<int16_t>(monoSize / sizeof(int16_t))};
  SDL_AudioStreamGet(toMono.get(), recording.samples.data(), monoSize);
  return Replay(std::move(recording));
}

}  // namespace

std::unique_ptr<Decoder> DecodeFile(std::string bytes) {
  if (bytes.starts_with("RIFF")) return DecodeWav(bytes);
  if (!bytes.starts_with("OggS")) return nullptr;
  auto decoder = std::make_unique<VorbisDecoder>(std::move(bytes));
  return decoder->format().seconds > 0 ? std::move(decoder) : nullptr;
}

std::unique_ptr<Decoder> Replay(Recording recording) {
  return std::make_unique<RecordingDecoder>(std::move(recording));
}

}  // namespace vorby::audio
