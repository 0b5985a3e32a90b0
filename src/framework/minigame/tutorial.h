// The first steps of a game, shown one at a time:
//
//     auto tutorial = kit::Tutorial(scene);
//     tutorial->AddStage({kit::Hint(tutorial, {16, 12}, "Drag a gem."), kit::PointingHand(tutorial, gem, pillar)});
//     tutorial->AddStage({kit::Hint(tutorial, {16, 12}, "Now tap Submit.")});
//
// The controller calls `ChangeStage(1)` as the pupil acts, and `Finish()` at the end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

class GennericTutorial : public Component {
 public:
  /// A skippable stage can be jumped over from the one before it.
  void AddStage(std::vector<Ref<Node>> stageObjects, bool skippable = false);
  /// Goes to the next stage, or from the first to any; other requests are ignored. Past the last, all is hidden.
  void ChangeStage(int which);
  void Finish();
  int currentStage() const { return currentStage_; }

  void Start() override { ChangeStage(0); }

 private:
  struct TutorialStage {
    std::vector<Ref<Node>> stageObjects;
    bool skippable = false;
    bool done = false;
  };
  void Show(int which);

  std::vector<TutorialStage> stages_;
  int currentStage_ = 0;
};

/// Moves a tutorial on when its object is pressed.
class GenericTutorialStage : public Component {
 public:
  Ref<GennericTutorial> tutorial;
  int changeStageTo = 0;

  void OnPress() override { tutorial->ChangeStage(changeStageTo); }
};

/// Some game seconds after its object is shown, destroys it and shows the next. With 0 it stays.
class TutorialOverTime : public Component {
 public:
  float timer = 3;
  Ref<Node> nextObject;

  void Update() override;

 private:
  float shownFor_ = 0;
};

namespace kit {

/// It lies in `Layer::Hud`, so its positions are on the stage, and is seen only while the game runs.
Ref<GennericTutorial> Tutorial(Ref<Node> parent);
/// A box of advice with a listen button. With `seconds` it goes by itself.
Ref<Object> Hint(Ref<Node> parent, Vec3 centre, std::string text, float seconds = 0);
/// A hand that taps a place again and again, or drags from it to another.
Ref<Object> PointingHand(Ref<Node> parent, Vec2 at, std::optional<Vec2> dragTo = std::nullopt);

}  // namespace kit
}  // namespace vorby
