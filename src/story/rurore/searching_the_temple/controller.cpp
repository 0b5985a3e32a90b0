#include "story/rurore/searching_the_temple/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/speech.h"
#include "engine/core/random.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scene_voice.h"
#include "story/common/help_pages.h"
#include "story/rurore/common/graph_objects.h"
#include "texts/text_reader.h"

namespace vorby::rurore::searching_the_temple {
namespace {

constexpr int kFirstClueParagraph = 39;
constexpr ChartLayout kChartLayout{.pictures = kIcons, .most = 5, .cell = {1.1, 0.94}};
constexpr Vec2 kChartPlaces[] = {{4.2, 12.45}, {27.8, 12.45}};
// As high as the top bar allows, for the first hints to fit in between it and the points below.
constexpr Vec2 kCluePlace{16, 14.2}, kClueSize{15, 3};
/// The clue key's own speaker: its round face, lip and picture, and its room from the key's edge and from the words.
constexpr float kSpeakerKey = 2.2f, kSpeakerLip = 0.15f, kSpeakerIcon = 1.3f, kSpeakerMargin = 0.4f;
/// The words keep the room that a key's words keep from its far edge.
constexpr float kWordsMargin = 0.7f;
constexpr float kSoundCooldown = 3;

}  // namespace

void LevelThreeSettings_Rurore::GenerateMap(Ref<Node> map) {
  const HallPuzzle puzzle = NewHallPuzzle(Random());
  clue_ = story::Paragraph(kFirstClueParagraph + static_cast<int>(puzzle.clue));
  AddClueBoard(map);
  perfectPlaces_ = puzzle.heights;
  for (int i = 0; i < kChartCount; ++i) AddChart(map, kChartPlaces[i], puzzle.charts[i], kChartLayout);
  graph_ = AddLineGraph(map, [this] {
    tutorial->ChangeStage(kPressGo);
    return !running();
  });
}

void LevelThreeSettings_Rurore::AddClueBoard(Ref<Node> map) {
  // On a device with no voice the clue has to be read.
  if (!stage.spokenClue || !speech::Available(SceneVoice())) {
    kit::Sign(map, kCluePlace, kClueSize, clue_, 9, kit::kAttention)->SetName("Clue");
    return;
  }
  // A clue to be heard has one big key where the written clue would stand, which says what to do with it. Its speaker
  // stands on a round key face of its own at the left end, as on every key that speaks, and the words fill the rest.
  clueKey_ = kit::Button(map, kCluePlace, OwnText("Listen to the clue, then set the points."),
                         {.size = kClueSize, .colour = kit::kAttention, .fontSize = 8.5f, .name = "SayClue"});
  clueKey_->OnTap(this, &LevelThreeSettings_Rurore::SayClue);
  const float speakerX = -kClueSize.x / 2 + kSpeakerKey / 2 + kSpeakerMargin;
  const Ref<Panel> speaker = AddPanel(clueKey_->face, {speakerX, kSpeakerLip / 2, -0.01f},
                                      {kSpeakerKey, kSpeakerKey - kSpeakerLip}, kit::kCalm, kSpeakerKey / 4);
  speaker->lip = kSpeakerLip;
  speaker->lipColour = kit::LipOf(kit::kCalm);
  AddSprite(speaker, "art/ui/speaker", {0, 0, -0.01f}, kSpeakerIcon)->colour = kit::TextColourOn(kit::kCalm);
  const float wordsLeft = speakerX + kSpeakerKey / 2 + kSpeakerMargin, wordsRight = kClueSize.x / 2 - kWordsMargin;
  clueKey_->label->SetLocalPosition({(wordsLeft + wordsRight) / 2, 0});
  clueKey_->label->box.x = wordsRight - wordsLeft;
}

void LevelThreeSettings_Rurore::SayClue() {
  if (Now() < quietUntil_) return;
  quietUntil_ = Now() + kSoundCooldown;
  SayInScene(clue_);
  // Once heard, the clue stays on its key to be read while the points are set; a tap says it again.
  if (clueKey_) clueKey_->SetText(clue_);
}

void LevelThreeSettings_Rurore::OnFoothold(int index) {
  const Ref<PlatformMove> platform = graph_->platforms[index];
  if (stage.locksCrossed) platform->Lock();
  const std::string name = fmt::format("Glass{}", index);
  if (graph_->FindChild(name)) return;
  const Ref<Panel> glass = AddPanel(graph_, platform->top(), {2.8, 0.35}, kit::kCalm.WithAlpha(0.85f), 0.17f);
  glass->SetName(name);
  StartRoutine(PopIn(glass));
}

void LevelThreeSettings_Rurore::OnGem() {
  Judge(true, stage.points);
  for (const Ref<Fire>& torch : torches) torch->Toggle();
}

}  // namespace vorby::rurore::searching_the_temple
