// An ice cave under the volcano, its floor and roof sliding past: blocks of ice rise from the floor or hang from the
// roof, each with a number, and crystals glint on the far walls. Vorby's rocket flies on the left between the two
// tracks; the question runs along the top and the answers along the bottom.
#include "engine/scene/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/common/runner_road.h"
#include "story/vevuzi/zadizida_vazazav/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::zadizida_vazazav {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

// Paragraphs of the level's table.
constexpr int kMission = 1, kDown = 5, kUp = 6, kPress = 7, kBoth = 8, kThousands = 9;
constexpr int kListenGoal = 134;

constexpr Colour kIce = Hex(0xCFEFFF), kDeepIce = Hex(0x8FCBEF), kRockIce = Hex(0x5E8FC4), kCaveDark = Hex(0x1D3468);
// The answer keys lie along the foot, below the floor.
constexpr float kFloor = 2.1f, kRoof = 16, kMiddle = 8.4f;
constexpr float kSegment = 18, kIceAt = 12, kAskAhead = 7;
constexpr RunnerRoad kRoad{.length = kSegment, .height = 9};
constexpr Vec3 kTopTrack{7, 11.2f, 0}, kBottomTrack{7, 5.2f, 0};
constexpr float kButtonXs[] = {9.5f, 16, 22.5f};
/// The question's card, short of the roof's icicles. It keeps to the top of a taller screen, where it fills the band of
/// rock above the roof.
constexpr float kQuestionY = 14.3f;

Ref<Mesh> Shape(Ref<Node> parent, const std::vector<Vec2>& corners, Colour colour) {
  const Ref<Mesh> mesh = NewObject(parent, "Shape")->Add<Mesh>();
  mesh->Fill(corners, colour);
  return mesh;
}

/// The floor and the roof of a stretch of cave, with icicles along the roof and lumps along the floor.
void AddFloorAndRoof(Ref<Node> segment, float shift) {
  AddPanel(segment, {kSegment / 2, kFloor - 3, 0}, {kSegment + 0.05f, 6}, kRockIce);
  AddPanel(segment, {kSegment / 2, kFloor - 0.12f, 0}, {kSegment + 0.05f, 0.25f}, kIce);
  AddPanel(segment, {kSegment / 2, kRoof + 3, 0}, {kSegment + 0.05f, 6}, kRockIce);
  // Seams of deeper ice in the rock under the floor, where a taller screen shows it: lower than the answers along the
  // foot, so that none peeps between them. Above the roof the bar's pills would cut them.
  for (float x = 2 + shift; x < kSegment; x += 4.7f) {
    const float wobble = std::fmod(x * 0.53f, 1.2f);
    AddOval(segment, {x, kFloor - 3.6f - wobble}, {2.6f + wobble, 0.9f}, kDeepIce.WithAlpha(0.55f));
  }
  // Short enough that none reaches down behind the question's card, where only its tip would show.
  for (float x = 1 + shift; x < kSegment; x += 3.1f) {
    const float length = 0.35f + std::fmod(x * 0.37f, 0.25f);
    Shape(segment, {{x - 0.45f, kRoof + 0.05f}, {x + 0.45f, kRoof + 0.05f}, {x, kRoof - length}}, kDeepIce);
    Shape(segment, {{x + 1.2f, kFloor - 0.05f}, {x + 2.1f, kFloor - 0.05f}, {x + 1.6f, kFloor + 0.4f}}, kDeepIce);
  }
}

/// A block of ice that fills the lower track (`high`: dodged upwards) or the upper one, with its number.
void AddIce(Ref<Node> segment, bool high, bool jagged) {
  const Ref<Object> root = NewObject(segment, "Ice", {kIceAt, 0, 0});
  const Ref<FlappyObstacle> obstacle = root->Add<FlappyObstacle>();
  obstacle->high = high;
  obstacle->ice = NewObject(root, "Block");
  const float from = high ? kFloor - 0.1f : kRoof + 0.1f, to = high ? kMiddle + 0.3f : kMiddle - 0.3f;
  const float tip = jagged ? 0.4f : -0.3f;
  Shape(obstacle->ice, {{-1.5f, from}, {1.5f, from}, {1.1f + tip, to}, {-0.9f, (from + 3 * to) / 4}, {-0.2f, to}},
        kIce);
  Shape(obstacle->ice, {{-0.9f, from}, {-0.3f, from}, {-0.5f, (from + to) / 2}}, kWhite.WithAlpha(0.7f));
  const float middle = (from + to) / 2;
  const Ref<Label> sign = kit::Sign(root, {0, middle, 0}, {3.3f, 1.35f}, "", 8.5f);
  sign->SetName("Number");
  sign->object()->SetOrder(3);
  obstacle->text = sign;
  AddBox(root, {3.2f, std::abs(to - from)}, {0, middle});

  const Ref<Object> ask = NewObject(root, "Ask", {-kAskAhead, 9, 0});
  Sensor(ask, {1, 20});
  ask->Add<ObstacleTrigger>()->obstacle = obstacle;
  const Ref<Object> crash = NewObject(root, "Crash");
  Sensor(crash, {2.4f, std::abs(to - from) - 0.4f}, {0, middle});
  const Ref<ObstacleTrigger> breaks = crash->Add<ObstacleTrigger>();
  breaks->obstacle = obstacle;
  breaks->asks = false;
}

Ref<Object> Segment(std::optional<bool> high, bool jagged, float shift) {
  const Ref<Object> segment = kRoad.Segment(high ? "Cave with ice" : "Cave");
  AddFloorAndRoof(segment, shift);
  if (high) AddIce(segment, *high, jagged);
  return segment;
}

Ref<RandomRoadGenerator> AddCave(Scene& scene) {
  // Plain cave up to the rocket, and the first blocks of ice soon after it.
  return kRoad.Lay(
      scene,
      {Segment(true, false, 0), Segment(false, false, 0.8f), Segment(true, true, 1.5f), Segment(false, true, 2.2f)},
      Segment(std::nullopt, false, 0.4f));
}

/// A band of mist along the cave, fading up and down as a glow does: full along its middle, under half way out and
/// gone at its edges. The five drifting banks that the other places have would blend most of its pixels three times
/// a frame, here over ranges that change every frame anyway, for much the same even band.
void Mist(Ref<Node> parent, float height, Colour colour) {
  constexpr float kDepth = 3.4f;
  // From the middle outwards: how far, as a share of the half depth, and the share of the colour's alpha there.
  constexpr std::pair<float, float> kFall[] = {{0, 1}, {0.5f, 0.45f}, {1, 0}};
  const auto shade = [&](float share) { return colour.WithAlpha(colour.a * share); };
  for (const float side : {1.f, -1.f}) {
    for (size_t i = 0; i + 1 < std::size(kFall); ++i) {
      const auto [inner, innerAlpha] = kFall[i];
      const auto [outer, outerAlpha] = kFall[i + 1];
      const float from = height + side * inner * kDepth / 2, to = height + side * outer * kDepth / 2;
      const Ref<Panel> band =
          AddPanel(parent, {kFullestScreen.centre().x, (from + to) / 2, 0},
                   {kFullestScreen.size().x, std::abs(to - from)}, shade(side > 0 ? outerAlpha : innerAlpha));
      band->bottomColour = shade(side > 0 ? innerAlpha : outerAlpha);
    }
  }
}

/// The ice cave far behind the track. The listening stage flies deeper, where the volcano's heat glows up through the
/// ice, crystals grow violet and bats hang from the roof.
void AddBackdrop(Scene& scene, bool deeper) {
  constexpr float kWallsRelief = 6.5f, kUnderRoof = 0.2f;
  const Ref<Object> far = NewObject(scene, "Ice cave");
  far->SetLayer(Layer::Backdrop);
  // Only between the far walls' foot and the roof does anything nearer leave it uncovered.
  const float wallsTop = deeper ? 11.6f : 12.5f;
  kit::Sky(far, deeper ? Hex(0x221A4A) : kCaveDark, deeper ? Hex(0x9A6FC0) : Hex(0x5FA8DC),
           {wallsTop - kWallsRelief, kRoof + kUnderRoof});
  // The glints twinkle only above the far walls' peaks: one that twinkled behind a range, which scrolls, would have the
  // window draw the whole range again each time, and it would hardly show between the peaks.
  constexpr float kGlintsPerUnitOfHeight = 4.5f;
  kit::Stars(far, static_cast<int>(kGlintsPerUnitOfHeight * (kRoof - wallsTop)), {{-6, wallsTop}, {38, kRoof}});
  // A glow or a glint this wide brightens by a sixty-fourth at a time, which no eye tells from a sixteenth; each change
  // draws all that it lies over again.
  constexpr float kGlowSteps = 4;
  // Both stand on the cave's floor, which covers what lies below it. Far behind the ice that comes at the ship, they
  // step twice as far half as often: each step draws its band again across the screen. The far walls, at half the
  // pace, wait for three times as far, so that they step only along with the nearer range, in every other one of its
  // steps, and never in a frame of their own.
  constexpr float kRangeSteps = 2, kWallsSteps = 3;
  const Ref<Object> walls = kit::Mountains(far, wallsTop, deeper ? Hex(0x4A3F86) : Hex(0x3F6FAE),
                                           {.relief = kWallsRelief, .shift = deeper ? 14.f : 3.f, .bottom = kFloor});
  kit::ScrollLand(walls, 0.6f)->StepInLongerSteps(kWallsSteps);
  const Ref<Object> near = kit::SnowyMountains(far, deeper ? 7 : 8, deeper ? Hex(0x5E55A8) : Hex(0x4F86C6),
                                               {.shift = deeper ? 21.f : 9.f, .bottom = kFloor});
  kit::ScrollLand(near, 1.2f)->StepInLongerSteps(kRangeSteps);
  if (deeper) {
    // None glows under the ship, where it would light a snowcap into a pale blob beneath it.
    for (const float x : {17.f, 27.f}) {
      kit::KeepMoving(kit::Glow(far, {x, 3.4f, 0}, 6.5f, kEmber.WithAlpha(0.28f)), kit::Motion::Twinkle)
          ->StepInLongerSteps(kGlowSteps);
    }
  }
  // The one high up keeps below the question's listen key.
  for (const Vec2 at : {Vec2{4, 3.4f}, {20, 2.8f}, {29, 12}}) {
    const Ref<Sprite> crystals = kit::Prop(far, "art/scenery/crystals", {at.x, at.y, 0}, 1.8f, kit::Motion::Twinkle);
    crystals->colour = deeper ? Hex(0xE0C8FF) : kIce;
    // Each change of their light draws the ranges behind them again, which it hardly shows in.
    crystals->Get<kit::SceneryMotion>()->StepInLongerSteps(kGlowSteps);
  }
  if (deeper) {
    // Either side of the question's card and its listen key, never behind them.
    for (const Vec2 at : {Vec2{3, 14.5f}, {30.9f, 14.5f}}) kit::Prop(far, "stock/bat", {at, 0}, 0.9f, kit::Motion::Bob);
  }
  Mist(far, 6, kWhite.WithAlpha(0.15f));
}

/// Which way the asked answer takes the ship. It rides behind the ship, above or below its flame, never on the way
/// ahead, and close enough on the upper track to stay clear of the question above it.
Ref<Object> Arrow(Ref<Node> rocket, bool up) {
  const Ref<Object> arrow = NewObject(rocket, up ? "Up arrow" : "Down arrow", {-2.4f, up ? 1.3f : -1.3f, 0});
  AddOval(arrow, {}, {1.3f, 1.3f}, kit::kAttention);
  AddSprite(arrow, up ? "art/ui/up" : "art/ui/down", {}, 0.8f)->colour = kit::kInk;
  return arrow;
}

Ref<RocketVorby> AddRocket(Scene& scene) {
  const Ref<Object> object = NewObject(scene, "Vorby", kBottomTrack);
  object->SetOrder(4);
  const Ref<RocketVorby> rocket = object->Add<RocketVorby>();
  rocket->ship = NewObject(object, "Ship");
  AddSprite(rocket->ship, "art/characters/ship-with-vorby", {}, 2.4f);
  const Ref<Object> flame = NewObject(rocket->ship, "Flame", {-1.5f, -0.1f, 0});
  const Ref<Particles> trail = flame->Add<Particles>();
  trail->perSecond = 30;
  trail->lifetime = {0.3f, 0.5f};
  trail->speed = {3, 5};
  trail->direction = {170, 190};
  trail->size = {0.15f, 0.35f};
  trail->startColours = {kit::kAttention, kLava};
  trail->overLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
  AddBox(object, {2.4f, 1.3f})->pickable = false;
  rocket->upArrow = Arrow(object, true);
  rocket->downArrow = Arrow(object, false);
  rocket->topTrackPos = kTopTrack;
  rocket->botTrackPos = kBottomTrack;
  return rocket;
}

void AddQuestion(Scene& scene, Ref<GenericSettings> game, Ref<RocketVorby> rocket) {
  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  rocket->question = kit::Sign(hud, {16, kQuestionY, 0}, {21, 1.8f}, "", 8.5f);
  KeepToEdges(rocket->question->object(), {0, 1});
  rocket->question->SetName("Question");
  rocket->questionObject = rocket->question->object();
  rocket->listenButton = kit::IconButton(rocket->questionObject, {12.3f, 0, 0}, "Listen", "speaker", kit::kCalm)
                             ->OnTap([rocket] {
                               const Ref<FlappyObstacle> heard =
                                   rocket->answeringQuestion ? rocket->currentObstacle : rocket->next;
                               if (heard) rocket->Speak(heard);
                             })
                             ->object();
  rocket->buttonHolder = NewObject(hud, "Answers");
  for (int i = 0; i < 3; ++i) {
    // Below the cave's floor, so that the ice goes by above them.
    const Ref<GenericMenus> button = kit::Button(
        rocket->buttonHolder, {kButtonXs[i], 1, 0}, "0000",
        {.size = {5.6f, 1.6f}, .colour = kit::kPaper, .fontSize = 10, .name = fmt::format("Answer {}", i + 1)});
    button->OnTap([rocket, i] { rocket->AnswerQuestion(i); });
    rocket->buttons.push_back(button);
  }
}

/// A help picture: a number, and the numbers one thousand above and below it.
void ThousandPicture(Ref<Node> page) {
  kit::Sign(page, {0, 0, 0}, {5, 1.8f}, "4,305", 11, kit::kCalm);
  kit::Sign(page, {0, 2.05f, 0}, {5, 1.5f}, "5,305", 10, kit::kGo);
  kit::Sign(page, {0, -2.05f, 0}, {5, 1.5f}, "3,305", 10, kit::kAttention);
  AddLabel(page, "+1,000 ↑", {5.2f, 1.2f, 0}, {.size = 8});
  AddLabel(page, "-1,000 ↓", {5.2f, -1.2f, 0}, {.size = 8});
}

/// A help picture: the thousands up to ten thousand, in digits over words.
void ThousandsPicture(Ref<Node> page) {
  for (int i = 0; i < 10; ++i) {
    const Vec3 at{-8.8f + 4.4f * static_cast<float>(i % 5), i < 5 ? 1.6f : -1.6f, 0};
    kit::Sign(page, at, {4.1f, 2.6f}, SceneText(0, kThousands + 1 + i), 5.5f, kit::kCalm);
  }
}

kit::MinigameOptions Options(bool listening) {
  return {.level = listening ? "Lvl_pr02_2" : "Lvl_pr02",
          .title = story::StageTitle("Zadizida Vazazav", listening ? 2 : 1),
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(listening && CanBeHeard() ? kListenGoal : kBoth),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/ship-with-vorby", "→", "stock/gem-stone"})},
                        {story::Paragraphs({kUp, kDown}), ThousandPicture},
                        {story::Paragraph(kPress), story::PointsPicture(5, 2)}},
          .theory = {{story::Paragraph(kThousands), ThousandsPicture}},
          .seconds = 300};
}

void Build(Scene& scene, bool listening) {
  scene.camera()->Add<TextReader>(kTable);
  const auto game = kit::Minigame<GenericSettings>(scene, Options(listening));
  AddBackdrop(scene, listening);
  const Ref<RandomRoadGenerator> road = AddCave(scene);
  const Ref<RocketVorby> rocket = AddRocket(scene);
  rocket->road = road;
  // Where no voice can say the numbers, the ice shows them written, as in the first stage.
  rocket->listening = listening && CanBeHeard();
  AddQuestion(scene, game, rocket);
  // No box of words asks the goal during the flight: every height between the floor and the card is the ship's way,
  // and the foot holds the answers. The start page gives the goal, and the arrow by the ship says which way each
  // answer takes it.
}

const SceneEntry kStage1("Levels/Vevuzi/Flappy/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kStage2("Levels/Vevuzi/Flappy/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vevuzi::zadizida_vazazav
