#include "pet/room/tutorial.h"

#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "service/zavad_save.h"
#include "service/zura_stats.h"
#include "texts/app_words.h"

namespace vorby::pet {
namespace {

constexpr Vec2 kCardPlace{25.6, 7.4};
constexpr float kSmallestWords = 6;

std::string SeenKey() { return (ZavadSave::save ? ZavadSave::save->loginUsername : "") + "Tutorial"; }

void Arrow(Ref<Node> box, const TutorialStage& stage) {
  const bool fromBelow = stage.target.y > kit::kTopBarFoot;
  const Ref<Panel> disc = AddOval(box, stage.target + Vec2{0, fromBelow ? -2 : 2.2}, {1.9, 1.9}, kit::kAttention);
  if (stage.edges != Vec2{}) KeepToEdges(disc, stage.edges);
  AddSprite(disc, fromBelow ? "art/ui/up" : "art/ui/down", {}, 1.3f)->colour = kit::kInk;
  kit::KeepMoving(disc, kit::Motion::Bob);
}

}  // namespace

void ZuraTutorial::Start() {
  if (prefs::GetInt(SeenKey()) == 1 || !PetStats().collectables.empty()) return;
  prefs::SetInt(SeenKey(), 0);
  PlayTutorial();
}

void ZuraTutorial::PlayTutorial() {
  inTutorial_ = currentStage_ < boxes.size();
  if (inTutorial_) return boxes[currentStage_]->SetActive(true);
  prefs::SetInt(SeenKey(), 1);
}

void ZuraTutorial::PutAway() {
  if (inTutorial_) boxes.at(currentStage_)->SetActive(false);
  inTutorial_ = false;
}

void ZuraTutorial::NextStage() {
  boxes.at(currentStage_++)->SetActive(false);
  PlayTutorial();
}

Ref<ZuraTutorial> AddTutorial(Ref<Node> parent, const std::vector<TutorialStage>& stages, std::function<void()> back) {
  const auto tutorial = NewObject(parent, "TutorialManager")->Add<ZuraTutorial>();
  for (const TutorialStage& stage : stages) {
    const Ref<Object> box = tutorial->boxes.emplace_back(kit::Overlay(tutorial, "TutorialBox", Layer::Popup, 0.15f));
    // Over the couch and its lamp from the floor up, clear of the pet, the shelf and the keys along the floor.
    const Ref<Panel> card = kit::Card(box, kCardPlace, {12, 5.2});
    card->Add<kit::PopsUp>();
    // Two lines at most, the words of a longer language set a little smaller.
    const Ref<Label> words = AddLabel(card, AppText(stage.text), {0, 1}, {.size = 7.5f, .box = {11, 2}});
    words->minFontSize = kSmallestWords;
    kit::ListenButton(card, {-4.2, -1.4}, words);
    kit::Button(card, {2.6, -1.4}, AppText(&stage == &stages.back() ? "Let's go!" : "Next"),
                {.size = {5.2, 1.8}, .colour = kit::kGo, .name = "NextStage"})
        ->OnTap(tutorial, &ZuraTutorial::NextStage);
    Arrow(box, stage);
    // The box covers the room, but not its way out, which a tap takes; Escape waits for the tutorial's end.
    if (back) {
      const Ref<GenericMenus> leave = KeepToEdges(kit::BackButton(box), {-1, 1});
      leave->hotkey.clear();
      leave->OnTap([tutorial, back] {
        tutorial->PutAway();
        back();
      });
    }
    box->SetActive(false);
  }
  return tutorial;
}

}  // namespace vorby::pet
