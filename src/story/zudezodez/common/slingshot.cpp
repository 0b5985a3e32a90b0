/*
 * Builds the frame, seat, posts and bands under one root and stores all but the frame in the
 * root's Sling.
 */
#include "story/zudezodez/common/slingshot.h"

#include "engine/render/shapes.h"
#include "framework/kit/palette.h"
#include "story/zudezodez/common/desert.h"

namespace vorby::zudezodez {

Ref<story::Sling> AddSlingshot(Scene& scene, Vec3 seat, float ground) {
  const Ref<Object> root = NewObject(scene, "String");
  const auto sling = root->Add<story::Sling>();
  const float height = seat.y - ground;
  const Ref<Object> frame = NewObject(root, "Frame", {seat.x, ground, 0});
  // Needs a `height` above 0.6 to have any length. At 4 the post is 3.4 long and centred at 1.65,
  // so it runs from 0.05 under the sand up to 3.35.
  AddPanel(frame, {0, (height - 0.6f) / 2 - 0.05f, 0}, {0.45f, height - 0.6f}, kShade, 0.2f);
  for (const float side : {-1.f, 1.f}) {
    const Ref<Panel> prong = AddPanel(frame, {0.45f * side, height - 0.15f, 0}, {0.36f, 1.5f}, kShade, 0.18f);
    prong->object()->SetLocalAngle(-22 * side);
  }
  sling->seat = NewObject(root, "LaunchPad", seat);
  sling->leftPost = NewObject(root, "LeftPost", {seat.x - 0.7f, seat.y + 0.35f, -0.1f});
  sling->rightPost = NewObject(root, "RightPost", {seat.x + 0.7f, seat.y + 0.35f, -0.3f});
  for (Ref<Line>* band : {&sling->leftBand, &sling->rightBand}) {
    *band = NewObject(root, "Band")->Add<Line>();
    (*band)->width = 0.12f;
    (*band)->colour = kit::kInk;
  }
  return sling;
}

}  // namespace vorby::zudezodez
