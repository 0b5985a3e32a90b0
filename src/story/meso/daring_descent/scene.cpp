#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/meso/daring_descent/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/groups.h"
#include "topics/common/pictures/models.h"

namespace vorby::meso::daring_descent {
namespace {

constexpr char kGlue[] = "art/meso/daring_descent/glue", kArrow[] = "art/meso/daring_descent/arrow";
constexpr char kLightning[] = "art/meso/daring_descent/lightning", kSlab[] = "art/meso/daring_descent/slab";
constexpr Colour kEarth = Hex(0xC98A5C), kDeepRock = Hex(0x7A62C4);
constexpr Colour kCrystals[] = {kit::kCalm, kit::kGo, Hex(0xFF8FB8)};
constexpr const char* kLaneNames[] = {"Left", "Middle", "Right"};
constexpr const char* kLaneKeys[] = {"left", "down", "right"};
/// Where a tap chooses a lane, around its middle: from the top of Vorby's slab to the answers, which leaves the floor
/// below for the first-steps hint.
constexpr Rect kLaneField{{-3.5, 3}, {3.5, 10}};
constexpr Vec3 kHintPlace{16, 1.5};
constexpr float kCliffHeight = 18.1f;
/// How far the cliff's mirror image beyond the stage reaches in under its outer edge.
constexpr float kCliffOverlap = 0.05f;

void Rim(Scene& scene) {
  kit::Sky(scene, kit::kMesoColours);
  kit::KeepSceneryWhole(kit::Clouds(scene, 3));
  kit::TreeLine(scene, 10, kit::kMesoColours.middle);
  kit::Grass(scene, LedgeHeight(-1), kit::kMesoColours.ground);
  for (float x : {3.f, 29.f}) kit::Prop(scene, "art/scenery/palm", {x, 3.5}, 10, kit::Motion::Sway);
}

/// The rock on one side of the hole, with what lives and grows on it. `side` is -1 for the left and 1 for the right.
void AddCliff(Ref<Node> level, float side, Colour rock) {
  const auto x = [side](float fromMiddle) { return kStageCentre.x + side * fromMiddle; };
  // The rock runs on past the stage's side, as the cliff's mirror image over the rock's own colour, as far as the
  // widest screen shows, so the hole never shows as a panel.
  const float screenSide = side < 0 ? kFullestScreen.min.x : kFullestScreen.max.x, stageSide = x(16);
  AddPanel(level, {(screenSide + stageSide) / 2, kStageCentre.y}, {std::abs(screenSide - stageSide), kCliffHeight},
           rock);
  const Ref<Sprite> cliff = AddSprite(level, "art/meso/daring_descent/cliff", {x(12.8f), kStageCentre.y}, kCliffHeight);
  cliff->flipX = side > 0;
  cliff->colour = rock;
  const Ref<Sprite> beyond = AddSprite(level, "art/meso/daring_descent/cliff", {}, kCliffHeight);
  beyond->flipX = !cliff->flipX;
  beyond->colour = rock;
  beyond->SetLocalPosition({x(12.8f + cliff->size.x - kCliffOverlap), kStageCentre.y});
  kit::Prop(level, "art/meso/common/vine", {x(Decor().Real(13, 15)), 9}, 9)->flipX = side > 0;
  const Colour crystal = Decor().Pick(kCrystals);
  kit::Glow(level, {x(13), 5}, 8, crystal.WithAlpha(0.45f));
  kit::Prop(level, "art/scenery/crystals", {x(13), 3.6}, Decor().Real(2.4f, 3.4f))->colour = crystal;
  kit::Prop(level, "stock/mushroom", {x(10.9f), 3.5}, 1.1f, kit::Motion::Sway);
}

/// Rock below a ledge's floor, down past any screen's foot and in front of the cliffs of the ledge beneath, shown only
/// while the camera is at this ledge: a wide screen shows the top of the next ledge's screen once Vorby stands there.
class FloorWhileHere : public Component {
 public:
  Ref<Object> floor;
  float view = 0;

  void LateUpdate() override {
    constexpr float kHalfLedge = 9;
    if (const Ref<Camera> camera = MainCamera()) floor->SetActive(std::abs(camera->position().y - view) < kHalfLedge);
  }
};

void AddFloor(Ref<Object> level, int ledge, Colour colour) {
  constexpr float kDepth = 4;
  constexpr int kInFront = 5;
  const auto here = level->Add<FloorWhileHere>();
  // A little over the ledge's foot, where the cliffs beneath reach up a hair past their own screen.
  here->floor =
      kit::StoneWall(level, {{kStage.min.x, kStage.min.y - kDepth}, {kStage.max.x, kStage.min.y + 0.1f}}, colour);
  for (const Ref<Renderer>& part : here->floor->GetAllInChildren<Renderer>()) part->SetOrder(kInFront);
  here->view = LedgeHeight(ledge) + kViewAboveLedge;
}

/// One screen of the hole, which darkens with depth.
void AddLedge(Scene& scene, int ledge) {
  const Ref<Object> level = NewObject(scene, "Ledge", {0, LedgeHeight(ledge) - LedgeHeight(-1)});
  level->SetLayer(Layer::Backdrop);
  const Colour rock = Lerp(kEarth, kDeepRock, static_cast<float>(ledge) / kLedges);
  // The wall goes on only sideways: on a tall screen the ledges above and below, with their cliffs, show past this
  // one's top and foot, so that the cliffs run on to the screen's edge.
  const Rect sideways{{kFullestScreen.min.x, kStage.min.y}, {kFullestScreen.max.x, kStage.max.y}};
  kit::StoneWall(level, kStage, Lerp(rock, kit::kSpaceDark, 0.65f), sideways);
  AddFloor(level, ledge, Lerp(rock, kit::kSpaceDark, 0.65f));
  kit::Glow(level, {16, 6}, 22, kit::kAttention.WithAlpha(0.18f));
  for (float side : {-1.f, 1.f}) AddCliff(level, side, rock);
  for (float x : kLanes) AddSprite(level, kSlab, {x, 2.7}, 2.6f);
  if (ledge == kLedges) kit::Yunna(level, {5, 3.6}, 4)->Loop(kit::Move::Wave);
}

/// A help picture: Vorby hopping over what crosses the ledge.
void HopExample(Ref<Node> page) {
  AddSprite(page, kSlab, {0, -2.4}, 2);
  AddSprite(page, "art/characters/vorby", {0, 1.4}, 3.6f);
  AddSprite(page, kArrow, {-6, -0.6}, 1);
  AddSprite(page, kGlue, {5.5, -0.6}, 2.2f);
}

Ref<Hazard> HazardTemplate(Scene& scene, const char* picture, float height, int damage, float spin) {
  const auto hazard = AddSprite(scene, picture, {}, height)->Add<Hazard>();
  hazard->damage = damage;
  hazard->spin = spin;
  return AsTemplate(hazard);
}

void AddQuestionPanel(Scene& scene, Ref<DaringDescentSettings> game) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  game->panel = NewObject(controls, "Panel");
  game->question = kit::Sign(game->panel, {13.6, 14.2}, {15.2, 2.4}, "", 14);
  game->question->SetName("Question");
  // A dark card beside the question, whose time it counts, rather than another pill for the top bar.
  const Ref<Panel> timer = kit::Card(game->panel, {23.9, 14.2}, {4.2, 2.2}, kit::kInk);
  AddSprite(timer, kLightning, {-1.1, 0}, 1.7f);
  game->countdown = AddLabel(timer, "", {0.6, 0}, {.size = 12, .colour = kit::kAttention});
  for (int lane = 0; lane < std::ssize(kLanes); ++lane) {
    kit::MakeTappable(NewObject(game->panel, "Lane", Vec2{kLanes[lane], 0} + kLaneField.centre()), kLaneField.size())
        ->OnTap(game, &DaringDescentSettings::Jump, lane);
    const auto plate = kit::Button(game->panel, {kLanes[lane], 11.1}, "0",
                                   {.size = {6, 2.4}, .colour = kit::kCalm, .fontSize = 12, .name = kLaneNames[lane]});
    plate->OnTap(game, &DaringDescentSettings::Jump, lane)->hotkey = kLaneKeys[lane];
    plate->label->groupsDigits = true;
    game->plates.push_back(plate);
  }
}

/// A help picture: lightning under the two wrong answers, and Vorby under the right one.
void LedgeExample(Ref<Node> page) {
  constexpr const char* kAnswers[] = {"6", "9", "12"};
  constexpr int kRight = 1;
  AddPanel(page, {}, kit::kHelpPictureSize, kit::kSpaceLight, 0.8f);
  kit::Sign(page, {-7.2, 1.8}, {5.8, 1.8}, "3² = ?", 11);
  for (int lane = 0; lane < std::ssize(kAnswers); ++lane) {
    const float x = 4.4f * lane - 1;
    kit::Sign(page, {x, 1.8}, {3.6, 1.8}, kAnswers[lane], 11, kit::kCalm);
    AddSprite(page, lane == kRight ? "art/characters/vorby" : kLightning, {x, -1.2}, 3.4f);
  }
}

/// A help picture: 34, 340 and 3400 by place value.
void MovingDigits(Ref<Node> page) {
  const topics::Figure table =
      topics::pictures::PlaceValueTable({OwnText("Thousands"), OwnText("Hundreds"), OwnText("Tens"), OwnText("Ones")},
                                        {{"", "", "3", "4"}, {"", "3", "4", "0"}, {"3", "4", "0", "0"}});
  topics::DrawFigure(page, table, {{-12.5, -3.1}, {2.5, 3.1}});
  AddLabel(page, "34 × 10 = 340", {3.2, -0.55}, {.size = 11, .align = Align::Left});
  AddLabel(page, "34 × 100 = 3400", {3.2, -2.25}, {.size = 11, .align = Align::Left});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_m11",
          .title = "Daring Descent",
          .goal = "Tap the right answer to stand under it before the countdown ends.",
          .howToPlay = {{"Stand under the right answer to drop to the next ledge. There are ten ledges.", LedgeExample},
                        {"Glue holds you for a moment, and arrows sting. Tap where you stand to hop over them.",
                         HopExample}},
          .theory = {{"Multiply a whole number by itself to make a <b>square number</b>.\n"
                      "Multiply by it once more to make a <b>cube number</b>.",
                      story::WorkedFigure(topics::pictures::Array(4, 4), "4² = 4 × 4 = 16\n4³ = 4 × 4 × 4 = 64")},
                     {"A <b>prime number</b> has exactly two factors: 1 and itself.\n"
                      "7 is prime, but 9 is not, because 3 is a factor of it too.",
                      story::WorkedFigure(topics::pictures::NumberTrack({"2", "3", "5", "7", "11", "13"}),
                                          "7 = 1 × 7\n9 = 1 × 9\n9 = 3 × 3")},
                     {"To multiply by 10, move each digit one place to the left.\nFor 100, move it two places. "
                      "To divide, move the digits to the right.",
                      MovingDigits}},
          .seconds = 300};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<DaringDescentSettings>(scene, Options());
  game->timeToScore = game->Add<GenericTimeToScore>();
  Rim(scene);
  for (int ledge = 0; ledge <= kLedges; ++ledge) AddLedge(scene, ledge);
  game->vorby = kit::Vorby(scene, {kLanes[1], LedgeHeight(-1)}, 4.4f, {.shadow = false});
  game->hazards = NewObject(scene, "Hazards");
  game->glueBall = HazardTemplate(scene, kGlue, 1.6f, 0, 70);
  game->arrow = HazardTemplate(scene, kArrow, 0.7f, 1, 0);
  game->lightningStrike = AsTemplate(kit::Prop(scene, kLightning, {}, 6));

  game->health = kit::TopBarHealth(game->topBar);
  game->health->endGameOnDeath = false;
  game->progress = story::ProgressCounter(game, "art/ui/down", "Ledges");
  AddQuestionPanel(scene, game);

  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({kit::Hint(tut, kHintPlace, OwnText("Tap the right answer to stand under it."))});
  tut->AddStage({kit::Hint(tut, kHintPlace, OwnText("Now wait for the lightning!"))});
}

const SceneEntry kScene("Levels/Meso/DaringDescent/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::daring_descent
