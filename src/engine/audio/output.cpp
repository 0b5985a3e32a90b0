/*
 * Plays decoded sound through OpenAL. `Audible` opens the device and makes its context current,
 * which `OpenChannel` relies on. Each channel owns a source and four buffers that circulate:
 * filled from the decoder, queued, played, taken back. `Update` has to come often enough to refill
 * them before the queue runs dry.
 */
#include "engine/audio/output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>

#include "engine/core/log.h"
#include "engine/runtime.h"

namespace vorby::audio {
namespace {

/// Together the buffers hold enough to play through a slow scene load.
constexpr int kBufferCount = 4;
// Four of these make 1.2 seconds at normal pitch, and half that at a pitch of 2.
constexpr float kBufferSeconds = 0.3f;

/// The machine's default device, open from first use until the program ends.
class Device {
 public:
  Device() {
    // The device has been opened by its member initialiser before this runs. If that failed, the
    // context stays null too.
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) log::Info("There is no sound device, so the game is silent");
  }
  ~Device() {
    if (context_) {
      // A context must not be current when it is destroyed, and must be gone before its device is
      // closed.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool works() const { return context_ != nullptr; }

 private:
  ALCdevice* device_ = alcOpenDevice(nullptr);
  ALCcontext* context_ = nullptr;
};

/// Keeps a short queue of decoded sound ahead of the device.
class StreamChannel : public Channel {
 public:
  StreamChannel(ALuint source, std::unique_ptr<Decoder> decoder) : source_(source), decoder_(std::move(decoder)) {
    alGenBuffers(kBufferCount, buffers_.data());
    // All buffers begin as spare, so `finished` is true until the first `Update` has queued
    // something.
    spare_.assign(buffers_.begin(), buffers_.end());
  }
  ~StreamChannel() override {
    alSourceStop(source_);
    // The source goes before the buffers, because OpenAL refuses to delete a buffer that is still
    // attached to one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
  }
  StreamChannel(const StreamChannel&) = delete;
  StreamChannel& operator=(const StreamChannel&) = delete;

  void Update(const Controls& controls) override {
    alSourcef(source_, AL_GAIN, controls.volume);
    alSourcef(source_, AL_PITCH, controls.pitch);
    // Asked first: a source that stopped after its buffers were taken back would replay the last of them.
    const bool sounding = Get(AL_SOURCE_STATE) == AL_PLAYING;
    TakeBackPlayedBuffers();
    while (!spare_.empty() && Queue(spare_.back(), controls.loop)) spare_.pop_back();
    if (controls.paused && sounding) alSourcePause(source_);
    // Starts a new sound, resumes a paused one, and restarts one whose queue ran dry during a long
    // frame. The refill comes first, so `finished` here means that the decoder had no more to
    // give.
    if (!controls.paused && !sounding && !finished()) alSourcePlay(source_);
  }

  bool finished() const override { return spare_.size() == kBufferCount; }

 private:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  void TakeBackPlayedBuffers() {
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      // Adds an empty slot to the spare buffers, and OpenAL writes the name of the returned buffer
      // into it.
      alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
    }
  }

  /// False when the sound has run out.
  bool Queue(ALuint buffer, bool loop) {
    const Format format = decoder_->format();
    samples_.resize(static_cast<size_t>(kBufferSeconds * static_cast<float>(format.sampleRate)) * format.channels);
    size_t count = decoder_->Read(samples_);
    if (count == 0 && loop) {
      // Rewinds only when nothing was left, so the last, shorter piece is played in full before
      // the loop starts over. A sound that is still empty after this ends instead of looping for
      // ever.
      decoder_->Rewind();
      count = decoder_->Read(samples_);
    }
    if (count == 0) return false;
    // OpenAL copies the samples, so the same vector can serve for the next buffer.
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), format.sampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
  }

  ALuint source_;
  std::unique_ptr<Decoder> decoder_;
  std::array<ALuint, kBufferCount> buffers_{};
  std::vector<ALuint> spare_;
  std::vector<int16_t> samples_;
};

}  // namespace

bool Audible() {
  if (!CurrentRun().devices) return false;
  // Made on the first call that gets this far, so a run without devices does not open one. A
  // failure is remembered as well.
  static const Device kDevice;
  return kDevice.works();
}

std::unique_ptr<Channel> OpenChannel(std::unique_ptr<Decoder> decoder) {
  ALuint source = 0;
  // Clears any older error, so that the check below speaks of `alGenSources` alone.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return std::make_unique<StreamChannel>(source, std::move(decoder));
}

}  // namespace vorby::audio
