// A snowy valley under the volcano: the pile of sticks and its bag on the left, five frozen trees in a row with their
// places in the order on ice badges, a hungry mammoth by the pile, and birds that swoop low over the snow. The arrows
// and the jump key stand bottom left, the action key bottom right.
#include <algorithm>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/rudodo_rado/camera.h"
#include "story/vevuzi/rudodo_rado/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::rudodo_rado {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

// Paragraphs of the level's table, file 0, and the words of file 4.
constexpr int kMission = 1, kAscending = 7, kDescending = 8, kOrderQuestion = 9, kMoveHint = 10;
constexpr int kJumpHint = 11, kGrabHint = 12, kTapStickHint = 13, kInAscendingOrder = 14, kBirdWarning = 15, kGrab = 19,
              kDrop = 20;
constexpr int kMelt = 21, kSticksWord = 22, kCompareHelp = 123, kFirstStageGoal = 125, kCompareStageGoal = 126;

constexpr float kGround = 2.6f;
/// The opening glide starts this far above the valley, two hundredths of a unit a frame and quicker as it goes: it
/// is over in under two seconds, while the start page is read.
constexpr float kPanHeight = 5, kPanSpeed = 2;
/// The views of the pile and of the trees lie this far either side of the middle, where the screen leaves room.
constexpr float kViewShift = 1.5f, kKeptClear = 0.25f, kStageHeight = 18;
/// Walking left of here frames the pile; right of there, the trees.
constexpr float kPileZoneEnd = 7, kTreesZoneStart = 13;
constexpr float kTreeXs[] = {9, 13.5f, 18, 22.5f, 27};
constexpr Colour kIce = Hex(0xBFE6FF, 0.78f), kSnow = Hex(0xF4FAFF);
/// Two snowflakes in each stage's sky, clear of the sun, the volcano's smoke and glow, the clouds and the hint, and
/// wholly behind the comparison card when it shows.
constexpr Vec2 kFlakes[3][2] = {
    {{9.6f, 12.3f}, {26.6f, 12.2f}}, {{12, 12.4f}, {26.6f, 12.2f}}, {{9.6f, 12.3f}, {24.4f, 12.4f}}};

/// Each stage is another stretch of the snowy valley: the open snow below the volcano, the frozen lake under the white
/// peaks further up, and the glacier's foot at dusk, where ice crystals grow out of the snow.
void Place(Scene& scene, int stage) {
  // The sun and the clouds stand behind the first hint.
  if (stage == 1) {
    kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 23, .horizon = 10.5f}));
    kit::Hills(scene, 6.5f, Hex(0xDCEBFA), {.relief = 1.2f, .shift = 2});
  } else if (stage == 2) {
    kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 7, .horizon = 10}));
    kit::SnowyMountains(scene, 8.6f, Hex(0xB9CCE8), {.shift = 9});
    const Ref<Panel> lake = AddOval(scene, {17, 4.6f, 0}, {26, 2.2f}, Hex(0xA8D8F0));
    lake->SetLayer(Layer::Backdrop);
    lake->lip = 0.2f;
    lake->lipColour = Hex(0x7FBCE0);
    for (const float x : {1.6f, 3.4f, 29.8f}) {
      kit::Prop(scene, "art/scenery/pine", {x, 4.4f, 0}, 3.4f, kit::Motion::Sway)->colour = Hex(0x5F8F7A);
    }
  } else {
    kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 29, .horizon = 11, .dusk = true}));
    kit::Mountains(scene, 7.4f, Hex(0xD6E7F8), {.relief = 2.4f, .shift = 4});
    // Behind the pile, where no ice block stands in front of them.
    kit::Prop(scene, "art/scenery/crystals", {1.4f, 4.2f, 0}, 2.8f)->colour = Hex(0xCDEFFF);
  }
  kit::Ground(scene, kGround, kSnow);
  // The mammoth waits between the pile and the first tree: the row of trees reaches nearly to the screen's right edge,
  // where an animal would stand cut in half.
  kit::Prop(scene, "stock/mammoth", {6.4f, kGround - 0.2f, 0}, 2.2f, kit::Motion::Bob);
  for (int i = 0; i < 2; ++i) {
    kit::Prop(scene, "stock/snowflake", Vec3(kFlakes[stage - 1][i], 0), i == 0 ? 0.8f : 0.6f, kit::Motion::Spin);
  }
}

FrozenTree Tree(Scene& scene, int order, float x) {
  FrozenTree tree{.orderNeeded = order, .x = x};
  tree.leaves = NewObject(scene, "tree", {x, kGround - 0.2f, 0});
  // Small enough that no leaf pokes out of the ice round it.
  kit::Prop(tree.leaves, "stock/deciduous-tree", {}, 4.3f);
  tree.ice = NewObject(scene, "Ice", {x, kGround + 2.5f, 0});
  AddPanel(tree.ice, {}, {3.5f, 5.2f}, kIce, 1);
  AddPanel(tree.ice, {-0.8f, 1, 0}, {0.5f, 2.4f}, kWhite.WithAlpha(0.55f), 0.25f);
  // Its place in the order, on an ice badge at its foot.
  const Ref<Panel> badge = AddPanel(scene, {x, kGround + 0.7f, 0}, {1.3f, 1.1f}, kit::kPaper, 0.5f);
  badge->SetOrder(5);
  AddLabel(badge, std::to_string(order + 1), {}, {.size = 8, .box = {1.2f, 1}, .name = "Tree place"});
  const Ref<Panel> held = AddPanel(scene, {x + 1.3f, kGround + 3.2f, 0}, {2, 0.9f}, kit::kAttention, 0.35f);
  tree.stick = AddLabel(held, "", {}, {.size = 7, .box = {1.9f, 0.85f}, .name = "Tree stick"});
  return tree;
}

/// The stick that Vorby carries, above his head, with its number.
Ref<Object> Carried(Ref<StickVorby> vorby) {
  const Ref<Object> carried = NewObject(vorby, "Carried stick", {0, 3.2f, 0});
  AddSprite(carried, "stock/wood", {}, 1.2f);
  const Ref<Panel> tag = AddPanel(carried, {0, 0.95f, 0}, {2, 0.9f}, kit::kPaper, 0.35f);
  vorby->carriedNumber = AddLabel(tag, "", {}, {.size = 7, .box = {1.9f, 0.85f}, .name = "Carried number"});
  carried->SetActive(false);
  return carried;
}

/// The bag's panel: its five sticks, each a button with its number.
void Bag(Scene& scene, Ref<SeedManager> seeds) {
  seeds->bagPanel = NewObject(scene, "Bag", {11.5f, 9.8f, 0});
  seeds->bagPanel->SetOrder(60);
  seeds->bagPanel->SetLayer(Layer::Hud);
  kit::Card(seeds->bagPanel, {}, {19, 3.4f});
  AddLabel(seeds->bagPanel, SceneText(0, kSticksWord), {-8, 1.1f, 0}, {.size = 6, .align = Align::Left});
  for (int i = 0; i < kSticks; ++i) {
    const Ref<GenericMenus> stick =
        kit::Button(seeds->bagPanel, {3.5f * (i - 2), -0.2f, 0}, "000",
                    {.size = {3.1f, 2}, .colour = Hex(0xE8C18A), .fontSize = 9, .name = "Stick"});
    stick->label->SetName("Stick number");
    stick->OnTap(seeds, &SeedManager::GrabSeed, i);
    seeds->stickButtons[i] = stick;
  }
  seeds->bagPanel->SetActive(false);
}

/// The box of stages 2 and 3: the sentence and its two answers.
void CompareBox(Scene& scene, Ref<SeedManager> seeds) {
  seeds->compareBox = NewObject(scene, "Comparison", {16, 11.6f, 0});
  seeds->compareBox->SetOrder(70);
  seeds->compareBox->SetLayer(Layer::Hud);
  kit::Card(seeds->compareBox, {}, {22, 4.6f});
  seeds->compareText = AddLabel(seeds->compareBox, "", {0, 1, 0}, {.size = 9, .box = {21, 1.6f}, .name = "Comparison"});
  kit::Button(seeds->compareBox, {-4, -1, 0}, SceneText(kWordsFile, kLessButton),
              {.size = {6, 1.9f}, .colour = kit::kCalm, .name = "Less"})
      ->OnTap(seeds, &SeedManager::AnswerQuestion, false);
  kit::Button(seeds->compareBox, {4, -1, 0}, SceneText(kWordsFile, kGreaterButton),
              {.size = {6, 1.9f}, .colour = kit::kCalm, .name = "Greater"})
      ->OnTap(seeds, &SeedManager::AnswerQuestion, true);
  seeds->compareBox->SetActive(false);
}

/// A help picture: five sticks in ascending order.
std::function<void(Ref<Node>)> OrderPicture() { return story::Workings({"128 < 305 < 472 < 690 < 851"}); }

/// Long enough for a child who plays well to reach the top band, and not much past it: the later stages ask a
/// comparison before each stick melts its tree.
constexpr float kSecondsWithoutComparisons = 200, kSecondsWithComparisons = 300;

kit::MinigameOptions Options(int stage) {
  std::vector<kit::HelpPage> howToPlay{
      {story::Paragraphs({kMission}),
       kit::PictureRow({"stock/wood|305", "→", "stock/deciduous-tree", "stock/mammoth"})},
      {story::Paragraphs({kMoveHint, kJumpHint, kBirdWarning}),
       kit::PictureRow({"art/characters/vorby", "stock/bird"})},
      {story::Paragraphs({kGrabHint, kTapStickHint}), story::PointsPicture(30, 25)}};
  if (stage > 1) howToPlay.push_back({story::Paragraph(kCompareHelp), story::Workings({"537 > 212", "212 < 537"})});
  return {.level = stage == 1 ? "Lvl_pr08" : "Lvl_pr08_" + std::to_string(stage),
          .title = story::StageTitle("Rudodo Rado", stage),
          .outcome = story::Paragraph(kOutcome),
          // The first stage's page names the keys and the trees' numbers that play shows; the later stages add the
          // comparison to the order.
          .goal = story::Paragraph(stage == 1 ? kFirstStageGoal : kCompareStageGoal),
          .howToPlay = std::move(howToPlay),
          .theory = {{story::Paragraphs({kOrderQuestion, kAscending, kDescending}), OrderPicture()}},
          .seconds = stage == 1 ? kSecondsWithoutComparisons : kSecondsWithComparisons,
          .startsWithBegin = true};
}

/// A key that acts while it is held.
Ref<GenericMenus> HoldKey(Scene& scene, Vec3 at, std::string icon, std::string name, Ref<StickVorby> vorby, int way) {
  const Ref<GenericMenus> key = kit::IconButton(scene, at, std::move(name), icon);
  key->actsOnPress = true;
  key->OnTap([vorby, way] { vorby->held = way; });
  key->onRelease = [vorby] { vorby->held = 0; };
  return key;
}

/// The opening glide down from the sky, and the zones that frame the pile or the trees. The views lie a little to
/// either side of the stage's middle, as far as the screen's shape leaves scenery beyond its edges.
void Cameras(Scene& scene, Ref<GenericSettings> game, Ref<StickVorby> vorby) {
  const Ref<Camera> camera = scene.camera();
  // A screen taller than the stage shows its extra height as sky, not as a bare strip of snow between the trees and
  // the keys, which keep to the screen's foot.
  const float lift = std::max(0.f, (Screen().size().y - kStageHeight) / 2);
  camera->SetPosition(camera->position() + Vec3{0, lift, 0});
  const Vec3 home = camera->position();
  const float spare = (kFullestScreen.size().x - Screen().size().x) / 2 - kKeptClear;
  const float shift = std::clamp(spare, 0.f, kViewShift);
  const Vec3 pileView = home - Vec3{shift, 0, 0}, treesView = home + Vec3{shift, 0, 0};
  const Ref<CameraPan> pan = NewObject(scene, "CameraPan")->Add<CameraPan>();
  pan->camera = camera;
  pan->gs = game;
  pan->startPos = home + Vec3{0, kPanHeight, 0};
  pan->endPos = pileView;
  pan->speed = kPanSpeed;
  const auto zone = [&](const char* name, Rect area, Vec3 view) {
    const Ref<CameraSwitch> zone = NewObject(scene, name)->Add<CameraSwitch>();
    zone->area = area;
    zone->switchPos = view;
    zone->mapcam = camera;
    zone->watched = vorby;
    zone->pan = pan;
    return zone;
  };
  const Ref<CameraSwitch> pile = zone("PileZone", {{-10, -10}, {kPileZoneEnd, 30}}, pileView);
  const Ref<CameraSwitch> trees = zone("TreesZone", {{kTreesZoneStart, -10}, {50, 30}}, treesView);
  pile->otherTriggerZone = trees;
  trees->otherTriggerZone = pile;
  // Vorby starts by the pile, which the glide ends on.
  pile->object()->SetActive(false);
}

void Build(Scene& scene, int stage) {
  scene.camera()->Add<TextReader>("Vevuzi/RudodoRado");
  const auto game = kit::Minigame<GenericSettings>(scene, Options(stage));
  Place(scene, stage);
  const Ref<SeedManager> seeds = NewObject(scene, "SeedManager")->Add<SeedManager>();
  seeds->gs = game;
  seeds->stage = stage;
  seeds->grabWord = SceneText(0, kGrab);
  seeds->dropWord = SceneText(0, kDrop);
  seeds->meltWord = SceneText(0, kMelt);
  seeds->sentences = {SceneText(kWordsFile, kComparisons), SceneText(kWordsFile, kComparisons + 1),
                      SceneText(kWordsFile, kComparisons + 2), SceneText(kWordsFile, kComparisons + 3)};
  // The pile of sticks and its bag.
  const Ref<Object> pile = NewObject(scene, "Sticks", {seeds->sackX, kGround, 0});
  for (int i = 0; i < 3; ++i) kit::Prop(pile, "stock/wood", {0.5f * (i - 1), 0.3f * i, 0}, 1.4f);
  kit::Prop(pile, "art/vevuzi/rudodo_rado/bag", {-1.2f, 0, 0}, 1.8f);
  for (int i = 0; i < kSticks; ++i) seeds->trees.push_back(Tree(scene, i, kTreeXs[i]));

  const Ref<StickVorby> vorby = NewObject(scene, "Vorby", {seeds->sackX + 1.2f, kGround, 0})->Add<StickVorby>();
  vorby->body = kit::Vorby(vorby, {}, 2.6f);
  vorby->gs = game;
  vorby->groundY = kGround;
  vorby->carried = Carried(vorby);
  vorby->object()->SetOrder(30);
  seeds->vorby = vorby;

  for (int i = 0; i < 3; ++i) {
    const Ref<Bird> bird = NewObject(scene, "Bird", {40, 3.8f, 0})->Add<Bird>();
    bird->object()->SetTag("Bird");
    bird->body = AddSprite(bird, "stock/bird", {}, 1.3f);
    bird->vorby = vorby;
    bird->seeds = seeds;
    bird->object()->SetOrder(40);
    seeds->birds.push_back(bird);
  }
  Bag(scene, seeds);
  CompareBox(scene, seeds);

  // The panels and the keys stay on the screen while the camera moves.
  const Ref<Object> keys = NewObject(scene, "Keys");
  keys->SetLayer(Layer::Hud);
  HoldKey(scene, {1.6f, 1.3f, 0}, "left", "Left", vorby, -1)->object()->SetParent(keys);
  HoldKey(scene, {4, 1.3f, 0}, "right", "Right", vorby, 1)->object()->SetParent(keys);
  const Ref<GenericMenus> jump = kit::IconButton(keys, {6.4f, 1.3f, 0}, "Jump", "up", kit::kAttention);
  jump->OnTap(vorby, &StickVorby::Jump);
  seeds->actionButton = kit::Button(keys, {28.6f, 1.3f, 0}, seeds->grabWord,
                                    {.size = {5, 1.9f}, .colour = kit::kAttention, .name = "Action"});
  seeds->actionButton->OnTap(seeds, &SeedManager::Action);
  seeds->actionButton->hotkey = "space";
  seeds->actionButton->object()->SetActive(false);
  // The walking and jumping keys keep to the screen's bottom left corner, Grab and Drop to its bottom right.
  for (int i = 0; i < keys->childCount(); ++i) {
    const Ref<Object> key = keys->Child(i);
    KeepToEdges(key, {key == seeds->actionButton->object() ? 1.f : -1.f, -1});
  }
  game->controls.push_back(keys);

  seeds->darkness = AddPanel(scene, {16, 9, 0}, {60, 30}, kit::kInk)->object();
  seeds->darkness->SetOrder(90);
  seeds->darkness->SetLayer(Layer::Hud);
  seeds->darkness->SetOpacity(0);
  seeds->darkness->SetActive(false);

  Cameras(scene, game, vorby);

  seeds->tutorial = kit::Tutorial(scene);
  // The goal needs no hint of its own: it stays in sight along the bottom, in the keys' row, while the child walks,
  // grabs and carries. It names no step, so it is right at each of them; where the trees ask for a comparison, the
  // comparison's card with its two keys takes the row's place.
  seeds->goal = kit::Sign(keys, {16.8f, 1.3f, 0}, {16, 1.6f}, SceneText(0, kInAscendingOrder), 7.5f);
  seeds->goal->SetName("Goal");
  KeepToEdges(seeds->goal->object()->parent(), {0, -1});
  // Right of the sun, which the hint would otherwise half hide.
  for (const int hint : {kGrabHint, kTapStickHint}) {
    seeds->tutorial->AddStage(
        {story::FittedHint(seeds->tutorial, {{9, 13.6f}, {30.5f, 15.6f}}, story::Paragraph(hint))});
  }
  seeds->tutorial->ChangeStage(0);
}

const SceneEntry kStage1("Levels/Vevuzi/Seeds/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kStage2("Levels/Vevuzi/Seeds/Stage2", [](Scene& scene) { Build(scene, 2); });
const SceneEntry kStage3("Levels/Vevuzi/Seeds/Stage3", [](Scene& scene) { Build(scene, 3); });

}  // namespace
}  // namespace vorby::vevuzi::rudodo_rado
