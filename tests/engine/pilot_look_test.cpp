#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/health.h"
#include "pilot/look_faults.h"

namespace vorby {
namespace {

class Pressable : public Component {
 public:
  void OnTap() override {}
};

/// Each fault once: a card only as wide as the stage, a tiny target, a hint over a button, grey words on stripes,
/// and five pills, two of them tallies in the game's own row.
const SceneEntry kFaulty("PilotLook/Faulty", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kStage.size(), kWhite)->SetLayer(Layer::Sky);
  const Ref<Object> speck = NewObject(scene, "Speck", {4, 4});
  AddBox(speck, {0.5, 0.5});
  speck->Add<Pressable>();
  kit::MakeTappable(NewObject(scene, "Go", {20, 4}), {3, 2});
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {21, 5}, {6, 2}, kWhite, 0.3f);
  box->SetLayer(Layer::Front);
  hint->Add<GennericTutorial>()->AddStage({box});
  for (int stripe = 0; stripe < 8; ++stripe) {
    AddPanel(scene, {5 + stripe * 0.5f, 12}, {0.25, 3}, stripe % 2 == 0 ? kBlack : kWhite)->SetLayer(Layer::Backdrop);
  }
  AddLabel(scene, "Faint", {6.75, 12}, {.size = 10, .colour = Hex(0x808080), .box = {4, 2}});
  for (int pill = 0; pill < 5; ++pill) kit::Pill(scene, {4 + pill * 6.f, pill < 3 ? 16.75f : 14.5f}, {5, 1.6});
});

/// The same things done well.
const SceneEntry kSound("PilotLook/Sound", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  kit::MakeTappable(NewObject(scene, "Go", {20, 4}), {3, 2});
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {20, 10}, {6, 2}, kWhite, 0.3f);
  hint->Add<GennericTutorial>()->AddStage({box});
  AddLabel(scene, "Clear", {6.75, 12}, {.size = 10, .colour = Hex(0x24204A), .box = {4, 2}});
  // Four pills, a counter at nothing, which shows nothing, and a tally on a board.
  for (int pill = 0; pill < 4; ++pill) kit::Pill(scene, {4 + pill * 6.f, 16.75f}, {5, 1.6});
  kit::Counter(scene, {4, 14.5}, 4, "art/ui/right-mark", "0", "None");
  kit::BoardCounter(scene, {10, 14.5}, 4, "art/ui/right-mark", "3", "Tally", kit::kOrange);
});

/// A wedge as long as a hand but a finger's width only at its wide end, and a broad triangle beside it: only the
/// wedge is too thin to hit, though its bounds are as large as the triangle's.
const SceneEntry kWedges("PilotLook/Wedges", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<Object> wedge = NewObject(scene, "Wedge", {4, 4});
  AddPolygon2D(wedge, {{0, 0}, {5, 4.6f}, {4.6f, 5}});
  wedge->Add<Pressable>();
  const Ref<Object> triangle = NewObject(scene, "Triangle", {16, 4});
  AddPolygon2D(triangle, {{0, 0}, {5, 0}, {0, 5}});
  triangle->Add<Pressable>();
});

/// A top bar of four pills and a pill of lives, which its caller has named; keys with badges, of which one counts 0.
const SceneEntry kCrowded("PilotLook/Crowded", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  for (int pill = 0; pill < 4; ++pill) kit::Pill(scene, {4 + pill * 6.f, 16.75f}, {5, 1.6});
  kit::Lives(scene, 3, {28, 14.5});
  for (int key = 0; key < 3; ++key) {
    const Ref<GenericMenus> button = kit::Button(scene, {8 + key * 4.f, 4}, std::to_string(key), {.size = {3, 3}});
    const Ref<Object> badge = NewObject(button, "Count", {1.1f, 1.1f, -0.05f});
    AddOval(badge, {}, {0.85f, 0.85f}, kit::kStop);
    AddLabel(badge, std::to_string(key * 2), {}, {.size = 5.4f, .colour = kWhite, .name = "Count"});
  }
});

std::vector<std::string> KindsOfFault(const std::string& scene, int width, int height) {
  Pilot pilot(scene, {.width = width, .height = height});
  std::vector<std::string> kinds;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height))) kinds.push_back(fault.kind);
  return kinds;
}

TEST(PilotLook, FindsEachFaultOfLookAndTouchAtTheShapesWhereItShows) {
  using testing::UnorderedElementsAre;
  EXPECT_THAT(KindsOfFault("PilotLook/Faulty", 1280, 720),
              UnorderedElementsAre("small-target", "hint-covers", "low-contrast", "crowded-hud"));
  EXPECT_THAT(KindsOfFault("PilotLook/Faulty", 2400, 1080),
              UnorderedElementsAre("small-target", "hint-covers", "low-contrast", "black-bar", "crowded-hud"));
  for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2400, 1080), std::pair(960, 720)}) {
    EXPECT_THAT(KindsOfFault("PilotLook/Sound", width, height), testing::IsEmpty()) << width << "x" << height;
  }
  EXPECT_THAT(KindsOfFault("PilotLook/Wedges", 1280, 720), testing::ElementsAre("small-target"));
}

TEST(PilotLook, CountsAPillThatItsCallerRenamedAndFindsABadgeThatCountsNothing) {
  Pilot pilot("PilotLook/Crowded");
  std::vector<std::string> found;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720))) {
    EXPECT_STREQ(fault.kind, "crowded-hud");
    found.push_back(fault.what);
  }
  using testing::HasSubstr;
  EXPECT_THAT(found, testing::UnorderedElementsAre(HasSubstr("5 pills show"), HasSubstr("Count/Count is a badge")));
}

}  // namespace
}  // namespace vorby
