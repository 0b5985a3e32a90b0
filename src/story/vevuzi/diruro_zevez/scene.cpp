// A partly frozen river under the volcano, seen from above: a snowy near bank where Vorby starts, a row of ice
// drifting right, the middle bank where the mammoths charge, a row drifting left and the far bank with the gem. A card
// on the far bank shows the count back, or a question; each block of ice shows a number, or an answer.
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/diruro_zevez/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::diruro_zevez {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 2;

// Paragraphs of the level's table.
constexpr int kMission = 1, kInstructions = 4, kLearning = 5, kMoveHint = 7, kFlickHint = 8, kWater = 9;
constexpr int kMethod = 13, kExample = 14, kExampleAnswer = 15, kGoal = 16, kSheetGoal = 17, kCountBack = 18;

constexpr Colour kSnow = Hex(0xF4F8FF), kSnowEdge = Hex(0xD8E4F4), kIceFace = Hex(0xDDF3FF), kRiver = Hex(0x3FA7D6);
constexpr Colour kBankFace = Hex(0xAFC6E6), kRiverShade = Hex(0x24206A).WithAlpha(0.3f), kWood = Hex(0x4F8A78);
constexpr float kMapHeight = 18;
constexpr float kSpots[] = {1.3f, 4.6f, 7.7f, 10.7f, 13.9f};
constexpr float kNearTop = 3.2f, kMiddleFoot = 7.2f, kMiddleTop = 9.1f, kFarFoot = 13.3f;
constexpr float kRowAbove = 0.9f, kPitch = 7.6f;
/// Where the far bank's wood stands: above the card, under the bar.
constexpr float kWoodFoot = 15.2f;
/// A block of ice; downstream, where the answers run to seven digits, the blocks are wider.
constexpr Vec2 kBlock{3.6f, 2.2f}, kWideBlock{5.4f, 2.2f};
constexpr Vec3 kGemPlace{26, 13.9f, 0};
constexpr int kSteps[] = {2, 3, 4, 5, 10, 25};

/// A bank of snow seen from above and a little to the south: its top, with a soft shadow along the river's side,
/// and its icy face dropping to the water at its foot, which shades the river below it.
void Bank(Ref<Node> map, float foot, float top) {
  AddPanel(map, {16, foot - 0.45f, 0}, {44, 0.5f}, kRiverShade);
  AddPanel(map, {16, foot - 0.2f, 0}, {44, 0.45f}, kBankFace);
  AddPanel(map, {16, (foot + top) / 2, 0}, {44, top - foot}, kSnow);
  AddPanel(map, {16, top - 0.15f, 0}, {44, 0.3f}, kSnowEdge);
  AddPanel(map, {16, foot + 0.1f, 0}, {44, 0.2f}, kWhite);
}

/// A pine wood along the far bank's back, which a taller screen shows under its bar. The next stretch's near bank
/// lies over it, so each stretch draws it there too, at its foot, where an old tablet shows it below Vorby.
void Wood(Ref<Node> map, float foot) {
  kit::PineLine(map, foot + 2.6f, kWood, {.relief = 3, .shift = 3, .bottom = foot});
  kit::PineLine(map, foot + 1.6f, kWood.Darker(0.12f), {.relief = 2.4f, .shift = 9, .bottom = foot - 0.9f});
}

/// Rocks, tufts of dry grass and ice showing through the snow of a bank, where nothing of the game stands.
void Scatter(Ref<Node> map, std::initializer_list<Vec2> rocks, std::initializer_list<Vec2> tufts) {
  for (const Vec2 at : rocks) kit::Prop(map, "art/scenery/rock", at, 0.8f)->colour = Hex(0x9AA6C8);
  for (const Vec2 at : tufts) {
    kit::Prop(map, "art/scenery/tuft", at, 0.7f, kit::Motion::Sway)->colour = Hex(0xB8A27A);
  }
}

std::vector<Ref<Ice>> Row(Ref<Node> map, int row, Vec2 size) {
  std::vector<Ref<Ice>> blocks;
  const float y = kSpots[2 * row + 1] + kRowAbove;
  const int dir = row == 0 ? 1 : -1;
  const Ref<Object> holder = NewObject(map, "Ice Row", {0, y, 0});
  for (int k = 0; k < kBlocksInARow; ++k) {
    const Ref<Object> object = NewObject(holder, "Ice", {-3 + kPitch * (static_cast<float>(k) + 0.5f), 0, 0});
    const Ref<Ice> block = object->Add<Ice>();
    block->dir = dir;
    block->max = dir == 1 ? 35 : -3;
    block->spawn = dir == 1 ? -3 : 35;
    block->speed = row == 0 ? 0.9f : 1.1f;
    // The number keeps a sixth of the block clear on either side, so that a long one never crowds the ice's rim.
    block->label = AddLabel(object, "", {0, 0.05f, 0}, {.size = 9, .box = {size.x * 0.68f, 1.6f}, .name = "Number"});
    block->label->object()->SetOrder(2);
    block->face = AddPanel(object, {}, size, kIceFace, 0.5f);
    AddPanel(object, {0.9f - size.x / 2, 0.55f, 0}, {1.1f, 0.25f}, kWhite, 0.12f)->SetOrder(1);
    AddBox(object, size);
    blocks.push_back(block);
  }
  return blocks;
}

RiverMap AddMap(Scene& scene, float y, bool fromSheet) {
  RiverMap map;
  map.root = NewObject(scene, "Map", {0, y, 0});
  // The banks reach the foot and the top of the tallest screen, and the far one meets the next stretch's near one.
  Bank(map.root, -3.5f, kNearTop);
  Bank(map.root, kMiddleFoot, kMiddleTop);
  Bank(map.root, kFarFoot, kMapHeight + kNearTop);
  Wood(map.root, kWoodFoot);
  Wood(map.root, kWoodFoot - kMapHeight);
  // Drifts of snow on the banks, clear of the cards and where Vorby starts; the highest show only on a
  // taller screen, under its bar.
  const Ref<Object> drifts = NewObject(map.root, "Drifts");
  for (const Vec2 at : {Vec2{7.5f, 1.9f},
                        {24.6f, 0.9f},
                        {9.5f, 8},
                        {17, 8.3f},
                        {23.5f, 7.9f},
                        {8, 14.6f},
                        {6, 18.45f},
                        {14, 18.45f},
                        {22, 18.45f},
                        {28, 18.45f}}) {
    AddOval(drifts, at, {at.y > kMapHeight ? 4.f : 2.8f, 0.6f}, kSnowEdge.WithAlpha(0.8f));
  }
  if (fromSheet) {
    // Further down the river the far bank is a pine wood with a snowman, and a fox has come down to the near one.
    // The wood stands past the gem and the snowman before the question, both clear of it and low enough to keep clear
    // of the keys above them.
    for (const auto& [x, height] : {std::pair{29.4f, 2.1f}, {31.2f, 2.4f}, {33.f, 2.1f}})
      kit::Prop(map.root, "art/scenery/pine", {x, kFarFoot + 0.2f, 0}, height)->colour = Hex(0x4F8A70);
    kit::Prop(map.root, "stock/snowman", {2, kFarFoot + 0.3f, 0}, 1.8f);
    kit::Prop(map.root, "art/scenery/crystals", {29.6f, kMiddleFoot + 0.2f, 0}, 1.4f)->colour = Hex(0xBFE6FF);
    kit::Prop(map.root, "stock/fox", {30, 0.4f, 0}, 1.5f, kit::Motion::Sway);
    kit::Prop(map.root, "stock/paw-prints", {27.4f, 0.6f, 0}, 0.9f)->SetOpacity(0.5f);
    // A penguin watches from the middle bank and a seal basks on the near one, at the river's edges.
    kit::Prop(map.root, "stock/penguin", {2.2f, kMiddleFoot + 0.3f, 0}, 1.5f, kit::Motion::Bob);
    kit::Prop(map.root, "stock/seal", {1.6f, 0.5f, 0}, 1.4f);
    Scatter(map.root, {{12.5f, kMiddleFoot + 0.4f}, {21, 0.6f}}, {{7, 8.2f}, {18.6f, 7.6f}, {25, 8.4f}, {9.5f, 0.9f}});
  } else {
    // Short enough to keep under the bar's pills.
    for (const float x : {1.2f, 30.6f}) kit::Prop(map.root, "stock/evergreen-tree", {x, kFarFoot + 0.3f, 0}, 2.2f);
    kit::Prop(map.root, "art/scenery/rock", {29.5f, kMiddleFoot + 0.3f, 0}, 1.1f);
    // A penguin watches from the far bank, clear of the mammoths' charge, a seal basks at the near bank's end, and a
    // fox has left its tracks in the snow.
    kit::Prop(map.root, "stock/penguin", {3.4f, kFarFoot + 0.3f, 0}, 1.4f, kit::Motion::Bob);
    kit::Prop(map.root, "stock/seal", {29.2f, 0.5f, 0}, 1.4f);
    kit::Prop(map.root, "stock/paw-prints", {11.5f, 0.7f, 0}, 0.9f)->SetOpacity(0.5f);
    // The fox that left them watches from the far bank; a snowman stands on the near one, and ice crystals grow on
    // the middle bank, where the mammoths pass in front of them.
    kit::Prop(map.root, "stock/fox", {5.6f, kFarFoot + 0.3f, 0}, 1.3f, kit::Motion::Sway);
    kit::Prop(map.root, "stock/snowman", {23, 0.4f, 0}, 1.6f);
    kit::Prop(map.root, "art/scenery/crystals", {20.5f, kMiddleFoot + 0.2f, 0}, 1.2f)->colour = Hex(0xBFE6FF);
    Scatter(map.root, {{13.5f, kMiddleFoot + 0.4f}, {7.5f, 0.8f}},
            {{5.5f, 8.3f}, {26, 7.6f}, {21.4f, 1.1f}, {27.5f, 1.4f}});
  }
  for (int j = 0; j < kRows; ++j) map.rows[j] = Row(map.root, j, fromSheet ? kWideBlock : kBlock);
  map.gem = NewObject(map.root, "Gem", kGemPlace);
  kit::Prop(map.gem, "stock/gem-stone", {0, 0, 0}, 1.5f, kit::Motion::Twinkle);
  return map;
}

std::function<void(Ref<Node>)> ExamplePicture() {
  return [](Ref<Node> page) {
    const std::string count = Replace(SceneText(0, kCountBack), "{0}", SceneText(0, kExample));
    kit::Sign(page, {0, 0.65f, 0}, {16, 2.2f}, count, 10, kit::kCalm);
    AddLabel(page, story::Unwrapped(SceneText(0, kExampleAnswer)), {0, -1.9f, 0}, {.size = 6.5f, .box = {22, 2}});
  };
}

kit::MinigameOptions Options(bool fromSheet) {
  return {.level = fromSheet ? "Lvl_pr07_2" : "Lvl_pr07",
          .title = story::StageTitle("Diruro Zevez", fromSheet ? 2 : 1),
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(fromSheet ? kSheetGoal : kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "→", "stock/ice", "→", "stock/gem-stone"})},
                        {story::Paragraphs({kMoveHint, kFlickHint}), story::PointsPicture(100, 0)},
                        {story::Paragraphs({kInstructions, kWater}), kit::PictureRow({"stock/mammoth", "stock/ice"})}},
          .theory = {story::LeadingInToExample(kMethod, ExamplePicture(), kLearning)},
          .seconds = 300};
}

void Build(Scene& scene, bool fromSheet) {
  scene.camera()->Add<TextReader>("Vevuzi/DiruroZevez");
  const auto game = kit::Minigame<LevelThreeSettings_Vevuzi>(scene, Options(fromSheet));
  game->storedText = fromSheet;
  game->countBackWording = SceneText(0, kCountBack);
  game->allMults.assign(std::begin(kSteps), std::end(kSteps));
  std::copy(std::begin(kSpots), std::end(kSpots), game->jumpSpots.begin());

  const Ref<Object> water = NewObject(scene, "River");
  water->SetLayer(Layer::Backdrop);
  // Downstream, where the sheet's questions are asked, the river runs deeper.
  const Colour river = fromSheet ? kRiver.Darker(0.15f) : kRiver;
  kit::Sky(water, river.Lighter(0.1f), river);
  kit::Water(water, 18, river, {.left = -6, .right = 38, .bottom = -4});
  game->maps = {AddMap(scene, 0, fromSheet), AddMap(scene, kMapHeight, fromSheet)};
  game->maps[1].root->SetActive(false);

  // The herd waits beyond the left edge of the widest screen and runs on until the last of it is past the right one,
  // so that no screen shows a mammoth cut by its edge or vanishing in the open.
  constexpr int kHerd = 2;
  constexpr float kGap = 6, kClear = 2;
  game->mammothEnd = kFullestScreen.max.x + kClear + kGap * (kHerd - 1);
  for (int i = 0; i < kHerd; ++i) {
    const Vec3 at{kFullestScreen.min.x - kClear - kGap * static_cast<float>(i), kSpots[2], 0};
    const Ref<Object> beast = NewObject(scene, "Mammoth", at);
    beast->SetOrder(6);
    kit::Prop(beast, "stock/mammoth", {}, 2.6f)->flipX = true;
    AddBox(beast, {2.8f, 2.4f}, {0, 1.2f});
    game->mammoth.push_back(beast);
  }
  game->vorby = kit::Vorby(scene, {15.5f, kSpots[0], 0}, 2);
  game->vorby->object()->SetOrder(8);
  AddBox(game->vorby, {2, 2.4f}, {0, 1.1f});
  game->vorby->Add<VorbyFrogger>()->settings = game;

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  // A sheet's question takes one long line on the far bank's open left, the count back a larger card in its middle;
  // both well below the bar's pills and clear of the gem.
  game->clue = fromSheet ? kit::Sign(hud, {12.6f, 14.5f, 0}, {17.4f, 1.6f}, "", 8.5f)
                         : kit::Sign(hud, {15.4f, 14.5f, 0}, {15.6f, 2}, "", 10);
  game->clue->SetName("Question");

  // Hands alone show the two moves, as the start page says them in words: every bank is a way that Vorby walks or
  // lands on, and the ice between them is what he crosses, so a box of words would lie over one or the other. The
  // first taps beside him, the second flicks up from him.
  game->tutorial = kit::Tutorial(scene);
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, {18.2f, kSpots[0] + 1.1f})});
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, {15.5f, 2.6f}, Vec2{15.5f, 5.6f})}, true);
}

const SceneEntry kStage1("Levels/Vevuzi/DiruroZevez/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kStage2("Levels/Vevuzi/DiruroZevez/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vevuzi::diruro_zevez
