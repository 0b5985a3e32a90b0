#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/wildlife.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/estimation_diving/controller.h"
#include "story/radazoz/estimation_diving/diving.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::estimation_diving {
namespace {

constexpr char kTextTable[] = "Radazoz/EstimationDiving";

/// A growth on the rock walls, which fades into the murk as the sea carries it up under the top bar, so that no
/// half of one shows cut by the screen's top, and as it passes behind the stick's see-through ring.
class FadesUnderTheBar : public Component {
 public:
  float height = 1;
  Ref<Node> stick;

  void LateUpdate() override {
    constexpr float kFadeUnits = 0.8f;
    const float barFoot = Screen().max.y - (kStage.max.y - kit::kTopBarFoot);
    float opacity = Clamp01((barFoot - (position().y + height)) / kFadeUnits);
    if (stick && stick->active()) {
      // As far as its corners reach from its middle, for one as wide as it is tall.
      const Vec2 middle = position().xy() + Vec2{0, height / 2};
      const float apart = Length(middle - stick->position().xy()) - kStickRingRadius - height * 0.71f;
      opacity = std::min(opacity, Clamp01(apart / kFadeUnits));
    }
    SetOpacity(opacity);
  }
};

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kGameTitle = 3,
  kHowToPlay = 74,
  kEstimatingHeading,
  kEstimateAnAnswer,
  kEstimating,
  kInvertingHeading,
  kInverting,
  kInvertingExample,
  kJoystickTip,
  kOxygenTip,
  kBubbleTip,
  kNumberTip,
  kWildlifeTip,
  kInvertTip,
  kResetTip,
  kSwapHint,
  kJoystickHint,
  kEstimatePrompt,
  kFindTheEstimate,
  kInvertPrompt,
  kReset,
  kSwimHint = 114,
  kNearestTenHint,
  kInvertToProve,
  kSlotsHint,
  kCheck,
  kEstimateToTen,
  kSwimGoal,
};

constexpr float kSurface = 16.2f;  ///< where the sea meets the sky when the dive begins
constexpr float kWallSpacing = 5;
constexpr Vec3 kStickPlace{28.6f, 3.4f, 0};
constexpr Vec3 kBoardPlace{15.5f, 7.2f, 0}, kResetPlace{22.6f, 3, 0};
constexpr float kBoxSpacing = 6.2f;
constexpr Colour kWater = Hex(0x2C9BD6), kDeepWater = Hex(0x163D7A), kRock = Hex(0x3C4F8C), kSand = Hex(0xF2D49B),
                 kBubbleSkin = Hex(0xE6F7FF);

struct SeaBed {
  Ref<Object> sea, treasure, lid;
};

/// Where a stage dives: the waters by the pirate ship with coral on the rocks, or, in the second stage, the green
/// waters under Vorby's island, where kelp grows on the rocks and an old wreck lies on the sea bed.
struct DiveSite {
  Colour water, deepWater, rock;
  const char* growths[4];
  Colour growthTint;  ///< for what grows in our own fern's shape
  bool wreck;
};
constexpr DiveSite kReef{kWater, kDeepWater, kRock, {"stock/coral", "stock/spiral-shell", "stock/herb", "stock/coral"},
                         kWhite, false};
constexpr DiveSite kWreck{Hex(0x2AA8B4), Hex(0x113F5A),
                          Hex(0x35606E), {"art/scenery/fern", "stock/oyster", "art/scenery/kelp", "stock/spiral-shell"},
                          Hex(0x7FD18A), true};

/// The clam on the wreck's sea bed, closed, with its open shell and its pearl hidden until it is tapped.
void Clam(Ref<Object> sea, Vec3 place) {
  const Ref<Object> clam = NewObject(sea, "Clam", place);
  clam->SetLayer(Layer::Game);  // above the sea, to be touched
  AddBox(clam, {1.8f, 1.4f}, {0, 0.5f});
  const auto behaviour = clam->Add<ClamBehaviour>();
  behaviour->shell = kit::Prop(clam, "stock/oyster", {}, 1.1f);
  behaviour->altClam = NewObject(clam, "Open");
  const Ref<Drawing> open = AddDrawing(behaviour->altClam);
  constexpr Colour kShell = Hex(0xD8B487), kInside = Hex(0xF8E1E8);
  open->Ellipse({0, 1.25f}, {0.85f, 0.55f}, kShell.Lighter(0.15f), {kShell.Darker(0.3f), 0.08f});  // the lid, raised
  open->Ellipse({0, 1.25f}, {0.65f, 0.38f}, kInside);
  open->Ellipse({0, 0.3f}, {0.9f, 0.35f}, kShell, {kShell.Darker(0.3f), 0.08f});
  open->Ellipse({0, 0.42f}, {0.7f, 0.2f}, kInside);
  behaviour->altClam->SetActive(false);
  behaviour->pearl = NewObject(clam, "Pearl", {0, 0.55f, -0.1f});
  AddOval(behaviour->pearl, {}, {0.6f, 0.6f}, Hex(0xFFF8F0));
  AddOval(behaviour->pearl, {-0.08f, 0.08f, -0.01f}, {0.16f, 0.16f}, kWhite);
  behaviour->pearl->SetActive(false);
}

/// A face of rock as a row of lumps from `from` to `to` along it: at each point, how far along, and how far it stands
/// out from its foot, each lump between `reach` less `wobble` and `reach` at its fullest.
std::vector<Vec2> RockFace(float from, float to, float reach, float wobble, RandomSource& scatter) {
  constexpr int kLumpPoints = 8;
  const float way = to > from ? 1 : -1;
  std::vector<Vec2> face;
  for (float at = from; (to - at) * way > 0;) {
    const float length = scatter.Real(2.5f, 4.5f), depth = reach - scatter.Real(0, wobble);
    // Each lump begins where the last one ended.
    for (int i = face.empty() ? 0 : 1; i <= kLumpPoints; ++i) {
      const float t = static_cast<float>(i) / kLumpPoints;
      face.push_back({at + way * length * t, depth - 1.2f + 1.2f * std::sqrt(std::max(0.f, std::sin(t * kPi)))});
    }
    at += way * length;
  }
  return face;
}

/// Far off in the murk, behind the walls that Vorby dives past: beams of sunlight from above, the farther sides of the
/// chasm and, down in the deep, a reef with its kelp. What is so far away hardly moves as he dives, so it stands still
/// on the screen, and fills any shape of screen for nothing once it is drawn. All of it is see-through shapes of one
/// drawing, which darken or lighten the water as murk and light do; no rock lies over another, to be drawn twice.
void Murk(Scene& scene, const DiveSite& site) {
  const Rect screen = Screen();
  const Ref<Object> murk = NewObject(scene, "Murk");
  murk->SetLayer(Layer::Backdrop);
  RandomSource scatter(11);  // its own, so that the walls in front keep their draws
  const Ref<Drawing> far = AddDrawing(murk);
  const Colour shade = site.deepWater.Darker(0.35f);
  // The chasm's far sides, running up the whole screen: the nearer darker, and beyond its face the farther, barely
  // darker than the water, reaching further in. The farther is a band from the nearer's face to its own, so that no
  // pixel takes both.
  const float top = screen.max.y + 1, bottom = screen.min.y - 1;
  for (const float side : {-1.f, 1.f}) {
    const float edge = side < 0 ? std::min(0.f, screen.min.x) : std::max(kStage.max.x, screen.max.x);
    const auto across = [&](std::vector<Vec2> face) {
      for (Vec2& point : face) point = {edge - side * point.y, point.x};
      return face;
    };
    // Their faces never cross: the nearer's lumps reach no further than 4.4 units in, the farther's cusps no nearer
    // than 4.8.
    const std::vector<Vec2> nearer = across(RockFace(top, bottom, 4.4f, 1.6f, scatter));
    const std::vector<Vec2> farther = across(RockFace(top, bottom, 7.5f, 1.5f, scatter));
    std::vector<Vec2> outline{{edge + side * 2, top}};
    outline.insert(outline.end(), nearer.begin(), nearer.end());
    outline.push_back({edge + side * 2, bottom - 4});
    far->Polygon(outline, shade.WithAlpha(0.39f));
    std::vector<Vec2> band(farther);
    band.insert(band.end(), nearer.rbegin(), nearer.rend());
    far->Polygon(band, shade.WithAlpha(0.18f));
  }
  // Beams of sunlight slanting down from the surface, each a strip that narrows as it fades into the deep.
  constexpr int kBeams = 5;
  constexpr float kSlant = 0.32f;  ///< units across for each unit down
  for (int i = 0; i < kBeams; ++i) {
    const float x = Lerp(screen.min.x, screen.max.x, (static_cast<float>(i) + 0.5f) / kBeams) + scatter.Real(-1, 1);
    const float length = scatter.Real(10, 15), width = scatter.Real(1, 2.2f), foot = top - length;
    far->Polygon({{x - width / 2, top},
                  {x + width / 2, top},
                  {x + length * kSlant + width / 6, foot},
                  {x + length * kSlant - width / 6, foot}},
                 kWhite.WithAlpha(0.08f));
  }
  // The reef in the deep, with kelp rising from it.
  std::vector<Vec2> ridge{{screen.min.x - 1, bottom}};
  for (const Vec2 point : RockFace(screen.min.x - 1, screen.max.x + 4, 2.4f, 1.2f, scatter)) {
    ridge.push_back({point.x, bottom + point.y});
  }
  ridge.push_back({ridge.back().x, bottom});
  far->Polygon(ridge, shade.WithAlpha(0.3f));
  for (float x = screen.min.x + 1; x < screen.max.x + 1; x += scatter.Real(3, 4.5f)) {
    const Ref<Sprite> strand = AddSprite(murk, "art/scenery/kelp", {x, screen.min.y - 0.4f, 0}, scatter.Real(3.5f, 6));
    strand->pivot = {0.5f, 0};
    strand->flash = shade;
    strand->colour = kWhite.WithAlpha(0.3f);
    strand->flipX = scatter.Chance();
  }
}

/// Sea all the way down to `floor`, below the sea's origin: the surface far above, rocky walls with what grows there,
/// and the sea bed with the chest.
SeaBed Dive(Scene& scene, float floor, const DiveSite& site) {
  kit::Sky(scene, site.water, site.deepWater);
  Murk(scene, site);
  kit::Shoal(scene, {{3, 2}, {29, 13}}, site.water.Lighter(0.25f), 4)->SetLayer(Layer::Backdrop);

  const Ref<Object> sea = NewObject(scene, "Sea");
  sea->SetLayer(Layer::Backdrop);
  SeaBed bed{sea};
  const Rect reach = kFullestScreen;
  // The surface, which drops out of sight at the top as Vorby goes down: as far below the top of a taller screen as
  // below the stage's, so that it leaves the sight as soon and no strip of it lingers under the top bar.
  const float surface = kSurface + std::max(0.f, Screen().max.y - kStage.max.y);
  AddPanel(sea, {16, surface + 6}, {reach.size().x, 12}, kit::kRadazozColours.sky);
  if (site.wreck) Island(sea, {8, surface + 0.5f}, 7);
  AddPanel(sea, {16, surface + 0.1f}, {reach.size().x, 0.5f}, kWhite.WithAlpha(0.6f), 0.25f);
  if (!site.wreck) kit::Prop(sea, "art/scenery/pirate-ship", {22, surface + 1.2f}, 4, kit::Motion::Bob);

  // Rock walls on both sides, with growths and shells that differ from one stretch to the next. They stand at the
  // screen's sides, however wide it is: a wide phone shows as much of them as a laptop does, not whole rocks with sea
  // beyond them, which would also be drawn again as the sea rises, in every frame.
  const float left = std::min(0.f, Screen().min.x), right = std::max(kStage.max.x, Screen().max.x);
  for (float y = surface - 2; y > floor - 6; y -= kWallSpacing) {
    for (const float side : {-1.f, 1.f}) {
      const float edge = side < 0 ? left : right;
      const float x = edge + side * (0.6f + Decor().Real(0, 0.8f));
      AddOval(sea, {x, y, 0}, {Decor().Real(4, 5.5f), kWallSpacing + 1.2f}, site.rock.Lighter(Decor().Real(0, 0.12f)));
      if (Decor().Chance(0.6f)) {
        const std::string_view picture = Decor().Pick(site.growths);
        const float height = Decor().Real(1, 1.6f);
        const Ref<Sprite> growth =
            kit::Prop(sea, std::string(picture), {edge - side * 1.4f, y - 1, 0}, height, kit::Motion::Sway);
        growth->Add<FadesUnderTheBar>()->height = height;
        if (picture == "art/scenery/fern") growth->colour = site.growthTint;
      }
    }
  }
  // The sea bed and the treasure.
  AddPanel(sea, {16, floor - 15}, {reach.size().x, 30}, kSand);
  kit::Dunes(sea, floor + 0.6f, kSand.Darker(0.08f), {.relief = 0.8f, .left = -8, .right = 48, .bottom = floor - 2});
  if (site.wreck) {
    const Ref<Sprite> wreck = kit::Prop(sea, "art/scenery/pirate-ship", {26.4f, floor + 0.2f, 0}, 4.6f);
    wreck->colour = Hex(0x9AA8B8);
    wreck->object()->SetAngle(-14);
    kit::Prop(sea, "stock/octopus", {7, floor + 0.4f, 0}, 1.6f, kit::Motion::Bob);
    Clam(sea, {3.6f, floor + 0.3f, 0});  // clear of the panel, with room above to lift the pearl
  } else {
    kit::Prop(sea, "stock/anchor", {6, floor + 1, 0}, 2.4f);
    kit::Prop(sea, "stock/coral", {27, floor + 1, 0}, 2.2f, kit::Motion::Sway);
    kit::Prop(sea, "stock/crab", {10.5f, floor + 0.3f, 0}, 1.1f, kit::Motion::Sway);
  }
  bed.treasure = NewObject(sea, "Treasure", {17.5f, floor + 0.2f, 0});
  AddPanel(bed.treasure, {0, 0.7f}, {2.8f, 1.4f}, kTimber, 0.2f)->lip = 0.15f;
  AddPanel(bed.treasure, {0, 0.9f}, {0.5f, 0.6f}, kit::kAttention, 0.1f);
  bed.lid = NewObject(bed.treasure, "Lid", {-1.4f, 1.4f, 0});
  AddPanel(bed.lid, {1.4f, 0.3f}, {2.8f, 0.7f}, kDarkTimber, 0.3f);
  kit::Prop(bed.treasure, "stock/gem-stone", {-0.5f, 1.6f, 0}, 0.8f)->SetOrder(-1);
  kit::Prop(bed.treasure, "stock/coin", {0.6f, 1.6f, 0}, 0.8f)->SetOrder(-1);
  return bed;
}

Ref<Object> Diver(Scene& scene, float y, Ref<kit::Character>& vorby) {
  const Ref<Object> diver = NewObject(scene, "Diver", {16, y, 0});
  AddPanel(diver, {-0.75f, 0.1f}, {0.6f, 1.3f}, kit::kAttention.Darker(0.1f), 0.3f);  // his oxygen tank
  vorby = kit::Vorby(diver, {0, -1.3f, 0}, 2.6f);
  AddOval(diver, {0.25f, 0.45f, 0}, {1.3f, 0.8f}, kBubbleSkin.WithAlpha(0.45f));  // his mask
  return diver;
}

/// A bubble's skin, with its shine.
Ref<Object> BubbleSkin() {
  const Ref<Object> bubble = NewTemplate("Bubble");
  const Ref<Drawing> skin = AddDrawing(bubble);
  skin->Circle({}, kBubbleRadius, kBubbleSkin.WithAlpha(0.85f), {kWhite, 0.12f});
  // High on the rim, above the number's line, so that it never sits on a digit.
  skin->Circle({-0.62f, 0.84f}, 0.18f, kWhite);
  return bubble;
}

Ref<Object> Bubble() {
  const Ref<Object> bubble = BubbleSkin();
  const auto entity = bubble->Add<DivingEntity>();
  entity->kind = DivingEntity::Kind::Bubble;
  entity->number = AddLabel(bubble, "", {}, {.size = 9, .box = {2.3f, 1.2f}, .name = "Estimate"});
  return bubble;
}

Ref<Object> Creature(Picture picture, float height) {
  const Ref<Object> creature = NewTemplate("Creature");
  const auto entity = creature->Add<DivingEntity>();
  entity->kind = DivingEntity::Kind::Creature;
  entity->looks = kit::Prop(creature, picture, {}, height, kit::Motion::Bob)->object();
  return creature;
}

void QuestionCard(Scene& scene, Ref<L3AltSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {16, 14}, {13.6f, 3.2f});
  card->SetLayer(Layer::Hud);
  card->object()->SetName("Question");
  game->questionCard = card->object();
  game->TaskText = AddLabel(card, "", {0, 0.85f}, {.size = 6.5f, .box = {12.6f, 1}, .name = "Task"});
  // The row sits a little right of the middle, so that it looks centred both with "?" and with a chosen estimate.
  game->firstNumber = AddLabel(card, "", {-3.2f, -0.45f}, {.size = 12, .name = "First"});
  game->questionOperator = AddLabel(card, "", {-1.3f, -0.45f}, {.size = 12, .name = "Operator"});
  game->secondNumber = AddLabel(card, "", {0.6f, -0.45f}, {.size = 12, .name = "Second"});
  AddLabel(card, "≈", {2.5f, -0.45f}, {.size = 12});
  // What is chosen, or "?" till then, begins just after the "≈".
  game->Selection = AddLabel(
      card, "", {4.9f, -0.45f},
      {.size = 12, .colour = kit::kInk.Lighter(0.3f), .box = {3.2f, 1.6f}, .align = Align::Left, .name = "Chosen"});
}

/// The oxygen left, with what was lost lately behind it. Like the score above it, it keeps to the top left corner of
/// any screen.
std::pair<Ref<kit::ProgressBar>, Ref<kit::ProgressBar>> OxygenGauge(Scene& scene) {
  const Ref<Object> oxygen = KeepToEdges(NewObject(scene, "Oxygen", {4.6f, 13.7f, 0}), {-1, 1});
  oxygen->SetLayer(Layer::Hud);
  kit::Pill(oxygen, {0.4f, 0, 0}, {7.2f, 1.5f});
  AddSprite(oxygen, "stock/bubbles", {-2.4f, 0, 0}, 1.1f);
  const auto reduction = kit::Bar(oxygen, {1, 0, 0}, {4.6f, 0.7f}, kit::kStop.Lighter(0.25f), kit::kInk.Lighter(0.3f));
  return {kit::Bar(oxygen, {1, 0, 0}, {4.6f, 0.7f}, kit::kCalm, kit::kLilac.WithAlpha(0)), reduction};
}

/// The oxygen gauge, and how far down the treasure lies, under the top bar's right end on any screen.
void Gauges(Scene& scene, Ref<L3AltSettings> game) {
  std::tie(game->OxygenBar, game->ReductionBar) = OxygenGauge(scene);
  const Ref<Object> depth = KeepToEdges(NewObject(scene, "Depth", {27.4f, 13.7f, 0}), {1, 1});
  depth->SetLayer(Layer::Hud);
  kit::Pill(depth, {-0.4f, 0, 0}, {7.2f, 1.5f});
  game->depthGauge = kit::Bar(depth, {-1, 0, 0}, {4.6f, 0.7f}, kit::kAttention, kit::kLilac);
  AddSprite(depth, "stock/gem-stone", {2.4f, 0, 0}, 1.1f);
}

/// The board on which the sum is turned round: three boxes that swap when one is dropped on another.
void Board(Scene& scene, Ref<L3AltSettings> game) {
  const Ref<Panel> card = kit::Card(scene, kBoardPlace, {19, 5.2f});
  card->SetLayer(Layer::Hud);
  card->object()->SetName("Board");
  game->board = card->object();
  AddLabel(card, story::Paragraph(kInvertPrompt), {0, 1.75f}, {.size = 6.5f, .box = {18, 1.1f}, .name = "Task"});
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> box = NewObject(card, "Box", {(static_cast<float>(i) - 1) * kBoxSpacing, -0.5f, 0});
    const Ref<Panel> face = AddPanel(box, {}, {3.8f, 2.4f}, kit::kCalm, 0.45f);
    face->lip = 0.15f;
    AddBox(box, {3.8f, 2.4f});
    game->boxLabels[i] = AddLabel(box, "", {}, {.size = 11, .box = {3.6f, 2}, .name = "Number"});
    game->boxes[i] = box->Add<GenericAnswerBoxes>();
    game->boxes[i]->boxPos = box->localPosition();
    game->boxes[i]->limits = Rect{{1, 1}, {31, 15}};
  }
  game->boardOperator = AddLabel(card, "", {-kBoxSpacing / 2, -0.5f}, {.size = 12, .name = "Operator"});
  AddLabel(card, "=", {kBoxSpacing / 2, -0.5f}, {.size = 12});
}

/// A help picture: a finger on the reset button, as the board shows it.
void ResetExample(Ref<Node> page) {
  kit::Prop(page, "art/ui/hand", {-3.6f, -1.5f, 0}, 3);
  AddLabel(page, "→", {-0.9f, 0}, {.size = 14});
  kit::Button(page, {2.8f, 0}, story::Paragraph(kReset),
              {.size = {5, 1.8f}, .colour = kit::kAttention, .fontSize = 10});
}

/// Both stages teach estimating, and testing an estimate by turning the sum round.
std::vector<kit::HelpPage> Theory() {
  return {
      {story::Lesson(kEstimatingHeading, kEstimating), kit::PictureRow({"77 ≈ 80", "34 ≈ 30", "→", "80 + 30 = 110"})},
      {story::Lesson(kInvertingHeading, kInverting), kit::PictureRow({"19 + 31 = 50", "→", "50 − 31 = 19"})},
      {story::Paragraph(kInvertingExample), kit::PictureRow({"72 − 25 = 47", "→", "47 + 25 = 72"})}};
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_t03",
          .title = story::Paragraph(kGameTitle),
          .goal = story::Paragraph(kHowToPlay),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", "stock/gem-stone"})},
                        {story::Paragraph(kJoystickTip), kit::PictureRow({"art/ui/hand", "→", "art/characters/vorby"})},
                        {story::Paragraphs({kBubbleTip, kNumberTip}), kit::PictureRow({"57 + 34 = 91", "→", "≈ 90"})},
                        {story::Paragraphs({kOxygenTip, kWildlifeTip}),
                         kit::PictureRow({"stock/tropical-fish", "stock/blowfish", "stock/jellyfish"})},
                        {story::Paragraph(kInvertTip), kit::PictureRow({"42 + 19 = 61", "→", "61 − 19 = 42"})},
                        {story::Paragraph(kResetTip), ResetExample}},
          .theory = Theory()};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<L3AltSettings>(scene, Options());
  game->diveInstruction = story::Paragraph(kEstimatePrompt);
  game->tangleInstruction = story::Paragraph(kInvertPrompt);
  const SeaBed bed = Dive(scene, game->SeaBedY - game->FloorDepth, kReef);
  game->Background = bed.sea;
  game->treasure = bed.treasure;
  game->lid = bed.lid;
  game->bubbleTemplate = Bubble();
  game->creatureTemplates = {Creature("stock/tropical-fish", 1.8f), Creature("stock/blowfish", 1.9f),
                             Creature("stock/jellyfish", 2.1f)};
  game->Player = Diver(scene, game->DiverY, game->vorby);
  QuestionCard(scene, game);
  Gauges(scene, game);
  Board(scene, game);
  // The stick keeps to the bottom right corner of any screen; Reset stays by the board.
  game->stick = KeepToEdges(kit::Stick(scene, kStickPlace), {1, -1});
  for (const Ref<FadesUnderTheBar>& growth : FindAll<FadesUnderTheBar>()) growth->stick = game->stick->object();
  const auto reset = kit::Button(scene, kResetPlace, story::Paragraph(kReset),
                                 {.size = {5, 1.8f}, .colour = kit::kAttention, .fontSize = 10, .name = "Reset"});
  reset->OnTap(game, &L3AltSettings::ResetInvert);
  reset->object()->SetLayer(Layer::Hud);
  game->ResetButton = reset->object();
  game->controls = {game->stick->object(), game->questionCard};

  game->tutorial = kit::Tutorial(scene);
  const Rect hintArea{{0.6f, 0.2f}, {19.8f, 2.4f}};
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kJoystickHint)),
                            kit::StickHand(game->tutorial, game->stick->knob, -1)});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kFindTheEstimate))});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kWildlifeTip))}, true);
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kSwapHint)),
                            kit::PointingHand(game->tutorial, {kBoardPlace.x - kBoxSpacing, kBoardPlace.y - 0.5f},
                                              Vec2{kBoardPlace.x + kBoxSpacing, kBoardPlace.y - 0.5f})});
  game->tutorial->AddStage({});
}

// The second stage.

constexpr float kSeaBedOnScreen = 2.6f, kSeaStart = -6, kDiverHeight = 9.6f;
constexpr Vec3 kProvePlace{15.4f, 8.6f, 0};
constexpr float kSlotSpacing = 5.4f;
/// Beside Vorby, between him and the right-hand bubble of a row as it rises.
constexpr float kHandX = 18.8f;

/// A bubble of the column, with its number.
Ref<Object> ColumnBubble(Ref<DivingSettings> game) {
  const Ref<Object> bubble = BubbleSkin();
  const auto item = bubble->Add<DivingItems>();
  item->settings = game;
  item->number = AddLabel(bubble, "", {}, {.size = 9, .box = {2.3f, 1.2f}, .name = "Estimate"});
  return bubble;
}

/// Fish and jellyfish at every depth of the dive, swimming from side to side.
void SeaCreatures(Ref<DivingSettings> game) {
  const Picture kinds[] = {"stock/tropical-fish", "stock/blowfish", "stock/jellyfish", "stock/fish"};
  for (float y = -14; y > -game->floorY + 10; y -= Random().Real(11, 15)) {
    const Ref<Object> creature = NewObject(game->background, "Creature", {Random().Real(5, 27), y, -0.2f});
    const auto item = creature->Add<DivingItems>();
    item->settings = game;
    item->enemy = true;
    item->speed = Random().Chance() ? 1.5f : -1.5f;
    item->looks = kit::Prop(creature, Random().Pick(kinds), {}, 1.8f, kit::Motion::Bob)->object();
    creature->SetLayer(Layer::Game);
  }
}

void SumCard(Scene& scene, Ref<DivingSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {16, 14}, {13.6f, 3.2f});
  card->SetLayer(Layer::Hud);
  game->questionCard = card->object();
  AddLabel(card, story::Paragraph(kEstimateToTen), {0, 0.85f}, {.size = 6.5f, .box = {12.6f, 1}, .name = "Task"});
  // The sum and its "≈ ?" are one line, centred on the card however wide the numbers are.
  game->question = AddLabel(card, "", {0, -0.45f}, {.size = 12, .box = {12.6f, 1.6f}, .name = "Question"});
}

/// The panel on the sea floor: the sum to prove, three slots for its inverse, and the three boxes to put in them.
void ProvePanel(Scene& scene, Ref<DivingSettings> game) {
  const Ref<Panel> card = kit::Card(scene, kProvePlace, {21, 8.2f});
  card->SetLayer(Layer::Hud);
  card->object()->SetName("Prove");
  game->iquestionBox = card->object();
  game->proveText = AddLabel(card, "", {0, 3.1f}, {.size = 8, .box = {20, 1.3f}, .name = "Task"});
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> slot = NewObject(card, "Slot", {(static_cast<float>(i) - 1) * kSlotSpacing - 2.2f, 0.9f, -0.05f});
    AddDrawing(slot)->Box(Rect::Around({}, {3.9f, 2.5f}), kit::kCalm.WithAlpha(0.35f), {kit::kInk, 0.1f, 0.25f}, 0.45f);
    game->slots[i] = slot;
  }
  game->inverseSign = AddLabel(card, "", {-kSlotSpacing / 2 - 2.2f, 0.9f, -0.05f}, {.size = 12, .name = "Operator"});
  AddLabel(card, "=", {kSlotSpacing / 2 - 2.2f, 0.9f, -0.05f}, {.size = 12});
  for (int i = 0; i < 3; ++i) {
    const Vec3 home{(static_cast<float>(i) - 1) * 4.6f - 2.2f, -2.3f, -0.2f};
    const Ref<Object> box = NewObject(card, "Box", home);
    AddPanel(box, {}, {3.7f, 2.3f}, kit::kAttention, 0.45f)->lip = 0.15f;
    AddBox(box, {3.7f, 2.3f});
    game->boxLabels[i] = AddLabel(box, "", {0, 0, -0.05f}, {.size = 11, .box = {3.5f, 2}, .name = "Number"});
    game->boxes[i] = box->Add<GenericAnswerBoxes>();
    game->boxes[i]->boxPos = home;
    game->boxes[i]->limits = Rect{{1, 1}, {31, 15}};
  }
  const auto check = kit::Button(card, {7.8f, -2.3f, -0.2f}, story::Paragraph(kCheck),
                                 {.size = {4.2f, 2}, .colour = kit::kGo, .fontSize = 10, .name = "Check"});
  check->OnTap(game, &DivingSettings::IAnswer)->hotkey = "return";
}

kit::MinigameOptions SecondOptions() {
  return {
      .level = "Lvl_t03_2",
      .title = story::StageTitle(story::Paragraph(kGameTitle), 2),
      .goal = story::Paragraph(kSwimGoal),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", "stock/gem-stone"})},
                    {story::Paragraph(kSwimHint), kit::PictureRow({"art/ui/hand", "→", "art/characters/vorby"})},
                    {story::Paragraphs({kBubbleTip, kNumberTip}), kit::PictureRow({"347 + 25 = 372", "→", "≈ 370"})},
                    {story::Paragraphs({kOxygenTip, kWildlifeTip}),
                     kit::PictureRow({"stock/tropical-fish", "stock/blowfish", "stock/jellyfish"})},
                    {story::Paragraph(kSlotsHint), kit::PictureRow({"42 + 19 = 61", "→", "61 − 19 = 42"})},
                    {story::Paragraph(kNearestTenHint), story::PointsPicture(50, 25)}},
      .theory = Theory()};
}

void BuildSecond(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<DivingSettings>(scene, SecondOptions());
  game->provePrefix = story::Paragraph(kInvertToProve);
  const SeaBed bed = Dive(scene, kSeaBedOnScreen - game->floorY, kWreck);
  game->background = bed.sea;
  game->background->SetPosition({0, kSeaStart, 0});
  game->treasureLid = bed.lid;
  game->bubbleHolder = NewObject(game->background, "Bubbles", {16, -kSeaStart - 4, -0.1f});
  game->bubbleHolder->SetLayer(Layer::Game);
  game->bubble = ColumnBubble(game);
  SeaCreatures(game);
  game->player = Diver(scene, kDiverHeight, game->vorby);
  const Ref<Object> water = NewObject(scene, "Water", {16, 7.5f, 5});
  AddBox(water, {60, 15});
  water->Add<DivingWater>()->settings = game;
  SumCard(scene, game);
  std::tie(game->oxygenBar, game->reductionBar) = OxygenGauge(scene);
  ProvePanel(scene, game);
  game->controls = {water};

  game->tutorial = kit::Tutorial(scene);
  const Rect hintArea{{0.6f, 0.2f}, {31.4f, 2.4f}};
  // Vorby dives through the whole of the screen below him: a hand beside him shows the first touch, with no words.
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, {kHandX, kDiverHeight - 0.6f})});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kNearestTenHint))});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kSlotsHint))});
  game->tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Radazoz/EstimationDiving/Stage1", Build);
const SceneEntry kSecondScene("Levels/Radazoz/EstimationDiving/Stage2", BuildSecond);

}  // namespace
}  // namespace vorby::radazoz::estimation_diving
