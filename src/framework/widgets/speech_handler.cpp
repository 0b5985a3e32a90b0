#include "framework/widgets/speech_handler.h"

#include <algorithm>
#include <utility>

#include "engine/audio/output.h"
#include "engine/audio/speech.h"
#include "engine/core/run_state.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/scene_voice.h"
#include "framework/widgets/tooltips.h"
#include "texts/spoken_signs.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

/// Whether the pupil has been told that nothing can be heard.
struct SilenceTold {
  bool told = false;
};

/// The corner's box: narrow enough to stay left of a question card that starts 6 units in, short enough to stay above
/// a Vorby who stands in the bottom left corner. A wider screen gives it the room beside the stage as well, for
/// fewer lines.
constexpr Vec2 kCornerWords{3.35, 4.6};
constexpr float kCornerFontSize = 6;
constexpr float kCornerGap = 0.3f;
/// In front of what else lies in the HUD.
constexpr float kCornerDepth = -5;

/// The box is the one on the screen while it shows: first steps wait behind it, and it moves clear of the controls,
/// the cards and the question as a hint does.
Ref<Object> ShowAlone(Ref<Object> box) {
  box->SetName("NoSound");
  box->Add<KeepsClear>();
  for (const Ref<GennericTutorial>& tutorial : FindAll<GennericTutorial>()) tutorial->WaitWhileShowing(box);
  return box;
}

}  // namespace

bool CanBeHeard() { return audio::Audible() && speech::Available(SceneVoice()); }

Ref<Object> SayNothingCanBeHeard(Ref<Node> parent, Vec3 pos, Vec2 maxBoxSize, std::string words) {
  if (std::exchange(RunWide<SilenceTold>().told, true)) return {};
  return ShowAlone(ToolTip(
      parent,
      {.text = std::move(words), .pos = pos, .presetColours = TextBoxInfo::Presets::Error, .maxBoxSize = maxBoxSize}));
}

Ref<Object> SayNothingCanBeHeard(Ref<Node> parent, std::string words) {
  if (std::exchange(RunWide<SilenceTold>().told, true)) return {};
  const Ref<Object> box =
      ToolTip(parent, {.text = std::move(words),
                       .presetColours = TextBoxInfo::Presets::Error,
                       .maxFontSize = kCornerFontSize,
                       .maxBoxSize = kCornerWords + Vec2{std::max(0.f, kStage.min.x - SafeScreen().min.x), 0},
                       .keepOnStage = false});
  box->SetLayer(Layer::Hud);
  // Its top left corner just under the score's pill, then kept there as the screen's own corner moves.
  const Vec2 size = box->Get<Panel>()->size;
  box->SetPosition({kCornerGap + size.x / 2, kit::kTopBarFoot - kCornerGap - size.y / 2, kCornerDepth});
  KeepToEdges(box, {-1, 1});
  return ShowAlone(box);
}

void GenericSpeechHandler::Start() {
  if (!phonicsAudio && !speech::Available(SceneVoice())) SetActive(false);
}

void GenericSpeechHandler::ReadMessage() {
  speech::Stop();
  if (!phonicsAudio) {
    const std::string words = messageToRead.empty() && label ? label->plainText() : messageToRead;
    if (SceneLanguage() == kEnglish) return SayInScene(AudioTextReplacerStatic::ReplaceText(words, textType));
    return SayInScene(textType == TextType::Literacy ? words : SpokenSigns(words));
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
