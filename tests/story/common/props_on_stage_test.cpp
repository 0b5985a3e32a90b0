#include "story/common/props_on_stage.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::story {
namespace {

/// A two-unit-wide prop whose middle is `x` in from the screen's left side.
Ref<Object> Prop(Ref<Node> parent, const char* name, float x) {
  const Ref<Object> prop = NewObject(parent, name, {Screen().min.x + x, 5});
  AddSprite(prop, "art/effects/dot", {}, 2);
  return prop;
}

TEST(FadesAtTheSides, APropShowsWholeOrFadesAsItNearsASide) {
  Pilot pilot;
  const float width = Screen().size().x;
  const Ref<Object> street = NewObject({}, "Street");
  const Ref<Object> middle = Prop(street, "Middle", width / 2), cut = Prop(street, "Cut", width - 0.5f),
                    near = Prop(street, "Near", 1.75f), lone = Prop({}, "Lone", -0.2f);
  street->Add<FadesAtTheSides>();
  lone->Add<FadesAtTheSides>()->asOne = true;
  pilot.Step(2);
  EXPECT_FLOAT_EQ(middle->opacity(), 1);
  EXPECT_FLOAT_EQ(cut->opacity(), 0);
  EXPECT_GT(near->opacity(), 0.3f);
  EXPECT_LT(near->opacity(), 0.7f);
  EXPECT_FLOAT_EQ(lone->opacity(), 0);
  // Brought back in, the lone prop shows again.
  lone->SetPosition({Screen().min.x + width / 2, 5});
  pilot.Step(2);
  EXPECT_FLOAT_EQ(lone->opacity(), 1);
}

}  // namespace
}  // namespace vorby::story
