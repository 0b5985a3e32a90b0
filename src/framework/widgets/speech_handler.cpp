#include "framework/widgets/speech_handler.h"

#include <utility>

#include "engine/audio/speech.h"
#include "engine/core/run_state.h"
#include "engine/text/label.h"
#include "framework/widgets/tooltips.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

/// Whether the pupil has been told that nothing can be heard.
struct SilenceTold {
  bool told = false;
};

}  // namespace

Ref<Object> SayNothingCanBeHeard(Ref<Node> parent, Vec3 pos, Vec2 maxBoxSize, std::string words) {
  if (std::exchange(RunWide<SilenceTold>().told, true)) return {};
  const Ref<Object> box = ToolTip(
      parent,
      {.text = std::move(words), .pos = pos, .presetColours = TextBoxInfo::Presets::Error, .maxBoxSize = maxBoxSize});
  box->SetName("NoSound");
  return box;
}

void GenericSpeechHandler::Start() {
  if (!phonicsAudio && !speech::Available()) SetActive(false);
}

void GenericSpeechHandler::ReadMessage() {
  speech::Stop();
  if (!phonicsAudio) {
    const std::string words = messageToRead.empty() && label ? label->plainText() : messageToRead;
    if (SceneLanguage() != kEnglish) return speech::Say(words, kLanguages[SceneLanguage()].voice);
    return speech::Say(AudioTextReplacerStatic::ReplaceText(words, textType));
  }
  if (!source_) source_ = Add<AudioSource>();
  source_->soundGroup = SoundGroup::Voice;
  source_->Play(phonicsAudio);
}

void GenericSpeechHandler::ListMessages(Messages& messages) const {
  messages.Add("ReadMessage", &GenericSpeechHandler::ReadMessage);
  messages.Add("SetMessage", &GenericSpeechHandler::SetMessage);
}

void GenericPlayMultipleClips::AddClip(AudioClip newClip, float delay) { queue_.push_back({newClip, delay}); }

bool GenericPlayMultipleClips::playing() const { return playAudio_ || (source_ && source_->playing()); }

void GenericPlayMultipleClips::Reset() {
  Restart();
  queue_.clear();
}

void GenericPlayMultipleClips::Restart() {
  Stop();
  next_ = 0;
  playAudio_ = false;
}

void GenericPlayMultipleClips::Stop() {
  if (source_) source_->Stop();
}

void GenericPlayMultipleClips::Update() {
  if (!playAudio_) return;
  if (!source_) source_ = Add<AudioSource>();
  if (next_ < queue_.size() && !source_->playing()) {
    source_->soundGroup = soundGroup;
    source_->Play(queue_[next_].clip, queue_[next_].delay);
    ++next_;
  }
  if (next_ < queue_.size()) return;
  next_ = 0;
  playAudio_ = false;
}

void GenericPlaySound::OnTap() {
  Destroy(Find("One shot audio"));
  PlayOneShot(clicked);
}

void PlayEffect(std::string_view name, float volume, float pitch) {
  PlayOneShot(fmt::format("audio/effects/{}", name), volume, pitch);
}

}  // namespace vorby
