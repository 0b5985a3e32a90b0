// An icy river under snowy peaks: Vorby and Yunna in a canoe on the left, floes drifting past, and walls of ice that
// come down the river with four rows of numbered blocks each, a label beside every row.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/common/runner_road.h"
#include "story/vevuzi/rar_ovurireveza/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::rar_ovurireveza {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 1;

// Paragraphs of the level's table.
constexpr int kMission = 2, kInstruction = 3, kHowToSwap = 6;
constexpr int kAscendingMeans = 7, kDescendingMeans = 8, kMelts = 9, kGoal = 10;

// The wall is thick ice: the sky and the peaks do not show through it in scraps.
constexpr Colour kIce = Hex(0xDDF3FF), kWall = Hex(0xBFE6FF), kRiver = Hex(0x3FA7D6), kSnow = Hex(0xF4F8FF);
constexpr float kWaterTop = 3, kBoatX = 5;
constexpr float kSegment = 18, kWallAt = 12;
// The first wall comes in a little way off, so that it stands in front of the canoe as soon as the game begins.
constexpr RunnerRoad kRoad{.length = kSegment, .height = 8, .endMarker = 35};
/// The rows stand close enough that the top one keeps clear of the instruction above it.
constexpr float kSlotYs[] = {3.3f, 6.1f, 8.9f, 11.7f};
constexpr float kBlockXs[] = {-4.8f, -1.6f, 1.6f, 4.8f};
constexpr Vec2 kBlock{3, 2.5f};

Ref<Object> ArrowTemplate() {
  const Ref<Object> arrow = NewTemplate("arrow");
  AddPanel(arrow, {}, {1.8f, 0.14f}, kBark);
  AddOval(arrow, {1, 0, 0}, {0.45f, 0.45f}, kit::kAttention);
  kit::Glow(arrow, {1, 0, 0}, 1.4f, kEmber.WithAlpha(0.5f));
  arrow->SetOrder(12);
  return arrow;
}

void AddWall(Ref<Node> segment, Ref<IceVorby> boat, Ref<kit::Character> yunna, Ref<Object> arrow) {
  const Ref<Object> root = NewObject(segment, "Ice wall", {kWallAt, 0, 0});
  const Ref<IceCube> wall = root->Add<IceCube>();
  wall->vorby = boat;
  wall->yunna = yunna;
  wall->arrow = arrow;
  wall->ascendingWord = SceneText(0, kAscending);
  wall->descendingWord = SceneText(0, kDescending);
  wall->barrier = NewObject(root, "Barrier");
  // The wall reaches behind the order signs as well, so that each sign stands on the ice rather than across its rim,
  // and no peak shows in a sliver between a sign and the blocks.
  AddPanel(wall->barrier, {-3.15f, 7.5f, 0}, {20.8f, 11.8f}, kWall, 0.6f);
  for (int i = 0; i < 4; ++i) {
    Row row;
    row.gameObject = NewObject(root, "Row", {0, kSlotYs[i], 0});
    row.gameObject->SetOrder(3);
    wall->slots.push_back(row.gameObject->localPosition());
    // Wide enough for the longest order word in any language, with room round it.
    row.orderText = kit::Sign(row.gameObject, {-9.6f, 0, 0}, {6, 1.3f}, "", 6.5f, kit::kAttention);
    row.orderText->SetName("Order");
    // A flat tag, with no lip under it: it says the row's order, and is not a key to press.
    row.orderText->object()->Get<Panel>()->lip = 0;
    for (size_t k = 0; k < std::size(kBlockXs); ++k) {
      const Ref<Object> block = NewObject(row.gameObject, "Block", {kBlockXs[k], 0, 0});
      AddPanel(block, {}, kBlock, kIce, 0.45f);
      AddPanel(block, {-0.8f, 0.7f, 0}, {0.9f, 0.22f}, kWhite, 0.1f)->SetOrder(1);
      const Ref<IceCubeDrag> cube = block->Add<IceCubeDrag>();
      cube->label = AddLabel(block, "", {0, -0.1f, 0}, {.size = 8.5f, .box = {2.8f, 1.4f}, .name = "Number"});
      cube->label->object()->SetOrder(2);
      cube->icecube = wall;
      cube->row = i;
      AddBox(block, kBlock);
      row.cubes.push_back(cube);
    }
    wall->rows.push_back(row);
  }
}

/// A stretch of river with floes, and a wall of ice across it when `walled`.
Ref<Object> Segment(bool walled, float shift, Ref<IceVorby> boat, Ref<kit::Character> yunna, Ref<Object> arrow) {
  const Ref<Object> segment = kRoad.Segment(walled ? "River with a wall" : "River");
  for (float x = 2 + shift; x < kSegment; x += 5.5f) {
    AddOval(segment, {x, 1 + std::fmod(x, 1.3f), 0}, {1.6f, 0.5f}, kSnow);
  }
  kit::Prop(segment, "stock/evergreen-tree", {6 + shift, kWaterTop + 0.6f, 0}, 2.2f);
  if (walled) AddWall(segment, boat, yunna, arrow);
  return segment;
}

/// The peaks and the snowy hills slide past at these shares of the river's speed, the nearer the faster.
constexpr float kPeaksShare = 1.f / 6, kHillsShare = 1.f / 3;

std::vector<IceVorby::FarLand> AddBackdrop(Scene& scene) {
  const Ref<Object> far = NewObject(scene, "Icy river");
  far->SetLayer(Layer::Backdrop);
  kit::Sky(far, Hex(0x7FB8E8), Hex(0xE6F6FF));
  kit::Clouds(far, 3, 13, 16);
  std::vector<IceVorby::FarLand> land = {
      {kit::ScrollLand(kit::SnowyMountains(far, 11, Hex(0x9FB4DC), {.shift = 5}), 0), kPeaksShare},
      {kit::ScrollLand(kit::Hills(far, 6, Hex(0xD8E4F4), {.shift = 2}), 0), kHillsShare}};
  kit::Water(far, kWaterTop, kRiver, {.left = -6, .right = 38, .bottom = -4});
  // The clouds drift behind the rule's card and the wall.
  kit::KeepSceneryWhole(far);
  return land;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_pr11",
          .title = "Rar Ovurireveza",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"stock/canoe", "→", "stock/ice", "stock/bow-and-arrow"})},
                        {story::Paragraphs({kHowToSwap, kMelts}), kit::PictureRow({"3412", "⇄", "2187"})}},
          .theory = {{story::Paragraphs({kAscendingMeans, kDescendingMeans}),
                      kit::PictureRow({"1204", "<", "3560", "<", "7081"})}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/RarOvurireveza");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  const std::vector<IceVorby::FarLand> farLand = AddBackdrop(scene);

  const Ref<Object> canoe = NewObject(scene, "IceVorby", {kBoatX, 1.6f, 0});
  canoe->SetOrder(4);
  const Ref<IceVorby> boat = canoe->Add<IceVorby>();
  boat->farLand = farLand;
  kit::Vorby(scene, {kBoatX - 0.8f, 2, 0}, 1.8f)->object()->SetOrder(5);
  const Ref<kit::Character> yunna = kit::Yunna(scene, {kBoatX + 0.9f, 2, 0}, 1.8f);
  yunna->SetName("Yunna");
  yunna->object()->SetOrder(5);
  kit::Prop(canoe, "stock/canoe", {0, -1, 0}, 2.4f)->SetOrder(6);

  const Ref<Object> arrow = ArrowTemplate();
  // A wall, then open water, by turns: the next wall comes into sight only once the last has melted.
  boat->road = kRoad.Lay(scene, {Segment(true, 0, boat, yunna, arrow), Segment(false, 1.2f, boat, yunna, arrow)},
                         Segment(false, 3, boat, yunna, arrow));

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  kit::Sign(hud, {14, 14.7f, 0}, {24, 2.1f}, story::Paragraph(kInstruction), 7.5f)->SetName("Instruction");
}

const SceneEntry kScene("Levels/Vevuzi/IceBlocks/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::rar_ovurireveza
