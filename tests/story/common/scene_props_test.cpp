/*
 * Checks two scene props by playing them through the pilot. The row test moves a dropper and steps
 * the frames before it reads whether the last sprite is enabled. The toggle test taps and drags a
 * box, and reads what reached a small level component that records each call.
 */
#include "story/common/scene_props.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::props {
namespace {

TEST(SceneProps, ARowOfFourHidesOnlyWhileTheDropperIsLevelWithIt) {
  Pilot pilot;
  const Ref<Object> strip = NewObject({}, "Row", {0, 5});
  for (int i = 0; i < 4; ++i) AddSprite(strip, "art/effects/dot", {i, 0}, 1);
  const Ref<RenderRow> row = strip->Add<RenderRow>();
  // At 5.5 the dropper is half a unit from the row's height of 5, which hides the row though x is
  // 9 and the dots end at 3. At 2 it is three units off and they show.
  row->Dropper = NewObject({}, "Dropper", {9, 5.5});
  pilot.Step(2);
  EXPECT_FALSE(row->Renderers.at(3)->enabled());
  row->Dropper->SetPosition({9, 2});
  pilot.Step(2);
  EXPECT_TRUE(row->Renderers.at(3)->enabled());
}

/// A level that notes the choices sent to it.
class BoxLevel : public Component {
 public:
  std::vector<bool> choices;

  void SetBoxes(bool status) { choices.push_back(status); }
  // The toggle can't know this type, which is local to the test, so the method is offered under a
  // name.
  void ListMessages(Messages& messages) const override { messages.Add("SetBoxes", &BoxLevel::SetBoxes); }
};

TEST(SceneProps, AToggleSendsItsChoiceToTheLevelUnlessTheFingerSlidesOff) {
  Pilot pilot;
  const Ref<ToggleBoxes> toggle = NewObject({}, "Toggle", {8, 8})->Add<ToggleBoxes>();
  AddBox(toggle, {2, 2});
  toggle->Status = true;
  pilot.Tap("Toggle");  // with no level to hear it
  const Ref<BoxLevel> level = NewObject({}, "Player")->Add<BoxLevel>();
  level->SetTag("Player");
  pilot.Tap("Toggle");
  // The press starts on the box, which spans 7 to 9, and lifts at 14, so nothing is sent. The
  // single entry expected below also shows that the first tap left nothing queued.
  pilot.Drag(Vec2{8, 8}, Vec2{14, 8});
  EXPECT_EQ(level->choices, std::vector<bool>{true});
}

}  // namespace
}  // namespace vorby::props
