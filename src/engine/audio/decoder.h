// Turns sound files into samples, a piece at a time, so that a long tune costs neither a pause nor much memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vorby::audio {

struct Format {
  int sampleRate = 0;
  int channels = 1;  ///< 1 or 2
  float seconds = 0;
};

/// A whole sound in memory.
struct Recording {
  int sampleRate = 0;
  std::vector<int16_t> samples;  ///< mono
};

/// Reads through one sound. The samples of a stereo sound alternate left and right.
class Decoder {
 public:
  virtual ~Decoder() = default;

  virtual Format format() const = 0;
  /// Returns how many samples it wrote: 0 at the end.
  virtual size_t Read(std::span<int16_t> samples) = 0;
  virtual void Rewind() = 0;
};

/// For an Ogg Vorbis or WAV file; null for anything else.
std::unique_ptr<Decoder> DecodeFile(std::string bytes);
std::unique_ptr<Decoder> Replay(Recording recording);

}  // namespace vorby::audio
