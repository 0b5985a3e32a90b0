#include "framework/minigame/tutorial.h"

#include "engine/animation/tween.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/tooltips.h"

namespace vorby {
namespace {

class HandGesture : public Component {
 public:
  Vec2 from;
  std::optional<Vec2> to;

  void Update() override {
    constexpr float kDragSeconds = 2, kTapSeconds = 0.9f;
    time_ += DeltaTime();
    if (!to) return SetLocalScale(1 - 0.15f * std::abs(std::sin(time_ / kTapSeconds * kPi)));
    const float share = Wrap(time_, kDragSeconds) / kDragSeconds;
    SetLocalPosition(Lerp(from, *to, Eased(Ease::InOut, InverseLerp(0.15f, 0.8f, share))));
    SetOpacity(std::min(share, 1 - share) * 10);
  }

 private:
  float time_ = 0;
};

}  // namespace

void GennericTutorial::AddStage(std::vector<Ref<Node>> stageObjects, bool skippable) {
  stages_.push_back({std::move(stageObjects), skippable});
  Show(currentStage_);
}

void GennericTutorial::ChangeStage(int which) {
  const int count = static_cast<int>(stages_.size()), next = currentStage_ + 1;
  if (which < 0 || (which < count && stages_[which].done)) return;
  const bool skips = which > next && next < count && stages_[next].skippable;
  if (currentStage_ != 0 && which != next && !skips) return;
  Show(which);
  if (which < count) stages_[which].done = true;
}

void GennericTutorial::Finish() { Show(static_cast<int>(stages_.size())); }

void GennericTutorial::Show(int which) {
  currentStage_ = which;
  for (int i = 0; i < std::ssize(stages_); ++i) {
    for (const Ref<Node>& object : stages_[i].stageObjects) {
      if (object) object->SetActive(i == which);
    }
  }
}

void TutorialOverTime::Update() {
  shownFor_ += DeltaTime();
  if (timer == 0 || shownFor_ < timer) return;
  if (nextObject) nextObject->SetActive(true);
  Destroy(this);
}

Ref<GennericTutorial> kit::Tutorial(Ref<Node> parent) {
  const auto tutorial = NewObject(parent, "Tutorial")->Add<GennericTutorial>();
  tutorial->SetLayer(Layer::Hud);
  tutorial->SetOrder(2);
  if (const Ref<GenericSettings> game = GenericSettings::Current()) game->controls.push_back(tutorial);
  return tutorial;
}

Ref<Object> kit::Hint(Ref<Node> parent, Vec3 centre, std::string text, float seconds) {
  const Ref<Object> box =
      ToolTip(parent, {.text = std::move(text), .pos = centre, .maxBoxSize = {18, 4}, .useTTS = true});
  box->Add<PopsUp>();
  if (seconds > 0) box->Add<TutorialOverTime>()->timer = seconds;
  return box;
}

Ref<Object> kit::PointingHand(Ref<Node> parent, Vec2 at, std::optional<Vec2> dragTo) {
  const Ref<Sprite> hand = AddSprite(parent, "art/ui/hand", at, 2.2f);
  hand->pivot = {0.4, 0.95};
  const auto gesture = hand->Add<HandGesture>();
  gesture->from = at;
  gesture->to = dragTo;
  return hand->object();
}

}  // namespace vorby
