#include "story/common/scene_props.h"

#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby::props {
namespace {

TEST(SceneProps, ARowOfFourHidesOnlyWhileTheDropperIsLevelWithIt) {
  Pilot pilot;
  const Ref<Object> strip = NewObject({}, "Row", {0, 5});
  for (int i = 0; i < 4; ++i) AddSprite(strip, "art/effects/dot", {i, 0}, 1);
  const Ref<RenderRow> row = strip->Add<RenderRow>();
  row->Dropper = NewObject({}, "Dropper", {9, 5.5});
  pilot.Step(2);
  EXPECT_FALSE(row->Renderers.at(3)->enabled());
  row->Dropper->SetPosition({9, 2});
  pilot.Step(2);
  EXPECT_TRUE(row->Renderers.at(3)->enabled());
}

}  // namespace
}  // namespace vorby::props
