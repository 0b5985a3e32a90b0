// A robots' scrapyard on Vodovadi: four bins on the left, a track on the right where stacks of metal arrive and a
// pusher shoves them up against the end stop, and a magnet crane on a rail above it all.
#include "engine/core/strings.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/moving_metal/crane.h"
#include "story/vodovadi/moving_metal/fractions.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::moving_metal {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The cards of the five fractions of each unit fraction, each with its name on its last line.
constexpr int kCardCount = 20;
constexpr char kArt[] = "art/vodovadi/moving_metal/";
constexpr float kGroundTop = 3;
constexpr Vec2 kBinSize{3.1f, 2.8f};
constexpr float kFirstBinX = 2.3f, kBinPitch = 3.45f;
/// The end of the track, as high as a pile of pieces; a piece shoved over it into a bin is put back on the track.
constexpr Vec2 kEndStopPlace{14.7f, kGroundTop}, kEndStopSize{0.5f, 5.5f};
/// Where the pusher stops, it leaves this much room for the pieces that it has shoved.
constexpr float kPileRoom = 5;
constexpr Vec2 kPusherSize{0.8f, 6};
/// The pusher waits beyond the right edge of the widest screen.
constexpr float kPusherHome = kEndStopPlace.x + kEndStopSize.x / 2 + kPileRoom + kPusherSweep + kPusherSize.x / 2;
constexpr Vec2 kSpawnerPlace{28, kGroundTop};
constexpr float kRailHeight = 15, kTrolleyHeight = 14.4f;
constexpr Vec2 kCraneLimits{kFirstBinX, kSpawnerPlace.x + 1};
constexpr Vec2 kLinkSize{0.3f, 0.5f}, kMagnetSize{2, 0.9f}, kPieceSize{2.6f, 1.73f};
/// The magnet starts above the pusher's reach.
constexpr int kFirstRopes = 5, kMostRopes = 18;
constexpr Vec2 kGrabPlace{4.2f, 1.5f};
/// The arrows lie in a row along the foot of the screen: the rope's two, then the crane's two.
constexpr float kArrowsHeight = 1.4f, kPadPitch = 1.9f;
constexpr float kArrowX[] = {22.6f, 24.6f, 28.1f, 30.1f};
/// The hints lie on the floor between Grab and the arrows, out of the magnet's way.
constexpr Rect kHintArea{{7.6f, 0.3f}, {21.3f, 2.8f}};
/// The stages: 2 and 3 choose the bin by a tap, 4 says each fraction.
constexpr int kChoosingStage = 2, kBonusStage = 3, kSpokenStage = 4;
constexpr float kChoiceSize = 2.2f, kChoicePitch = 2.5f;

Ref<Body> FlatBody(Ref<Node> node, float mass) {
  const auto body = node->Add<Body>();
  body->mass = mass;
  body->frozenPosition.z = true;
  body->frozenRotation = {.x = true, .y = true};
  return body;
}

/// A solid block of the yard that nothing moves.
void Block(Ref<Node> parent, Vec2 centre, Vec2 size) { AddBox(NewObject(parent, "Wall", centre), size); }

Ref<MetalBin> Bin(Scene& scene, Ref<LevelOneSettings_Vodovadi> game, int unit) {
  const float x = kFirstBinX + kBinPitch * static_cast<float>(unit - kFirstBin);
  const auto bin = NewObject(scene, "Bin" + std::to_string(unit), {x, kGroundTop})->Add<MetalBin>();
  bin->target = std::to_string(unit);
  bin->player = game;
  AddSprite(bin, std::string(kArt) + "bin", {0, kBinSize.y / 2}, kBinSize.y);
  constexpr float kWall = 0.2f;
  Block(bin, {-kBinSize.x / 2, kBinSize.y / 2}, {kWall, kBinSize.y});
  Block(bin, {kBinSize.x / 2, kBinSize.y / 2}, {kWall, kBinSize.y});
  AddTriggerBox(bin, {kBinSize.x - 2 * kWall, kBinSize.y - 0.6f}, {0, kBinSize.y / 2});
  kit::Sign(bin, {0, 1.3f}, {2, 2}, "<frac=1/" + std::to_string(unit) + ">", 10);
  return bin;
}

void Yard(Scene& scene, Ref<LevelOneSettings_Vodovadi> game) {
  // No moon: the crane's rail runs across the sky where it would hang. No cog either: the stack of plates rises where
  // it would stand, and would leave only its teeth showing.
  Scrapyard(scene, {.shift = 3, .groundTop = kGroundTop, .moon = false});
  ScrapHeap(scene, {25, kGroundTop}, 1.4f, true);
  Block(scene, {16, kGroundTop - 1}, {40, 2});
  Block(scene, {-0.2f, 9}, {1, 18});
  Block(scene, {32.6f, 9}, {1, 18});
  for (int unit = kFirstBin; unit <= kLastBin; ++unit) Bin(scene, game, unit);
  // The rule, on the wall above the bins, in sight all through the game.
  kit::Sign(scene, {kFirstBinX + 1.5f * kBinPitch, kGroundTop + kBinSize.y + 1.6f}, {4 * kBinPitch - 0.2f, 1.7f},
            story::Paragraph(kBinRule), 8.5f)
      ->object()
      ->SetName("BinRule");
  const Ref<Panel> endStop =
      AddPanel(scene, kEndStopPlace + Vec2{0, kEndStopSize.y / 2}, kEndStopSize, kDarkSteel, kEndStopSize.x / 2);
  AddBox(endStop, kEndStopSize);
  AddPanel(endStop, {0, kEndStopSize.y / 2 - 0.4f}, {kEndStopSize.x, 0.8f}, kHazard, kEndStopSize.x / 2);
  const float trackLeft = kEndStopPlace.x + kEndStopSize.x / 2, trackWidth = 40 - trackLeft;
  AddPanel(scene, {trackLeft + trackWidth / 2, kGroundTop - 0.15f}, {trackWidth, 0.3f}, kHazard, 0.15f);
  AddPanel(scene, {16, kRailHeight}, {40, 0.45f}, kDarkSteel, 0.2f);
}

Ref<Object> PieceTemplate(Scene& scene, int unit) {
  const auto piece = NewObject(scene, std::to_string(unit));
  // A little smaller than the plate, so that a fraction's two numbers have room above and below.
  // A fraction written on one line shrinks to leave the plate a margin at each end.
  const Ref<Label> label = kit::Outlined(
      AddLabel(piece, std::to_string(unit), {}, {.size = 7.8f, .box = kPieceSize - Vec2{0.5f, 0}, .name = "Fraction"}));
  label->wrap = false;
  label->minFontSize = 5.5f;
  label->SetOrder(1);
  label->Add<KeepLevel>();
  AddSprite(piece, std::string(kArt) + "metal", {}, kPieceSize.y);
  AddBox(piece, kPieceSize)->friction = 0.7f;
  FlatBody(piece, 1);
  return AsTemplate(piece);
}

/// One element of the rope, hinged at its top to what is above it.
Ref<Body> RopeElement(Ref<Node> holder, Vec2 top, Vec2 size, float mass, Ref<Body> above) {
  const auto element = NewObject(holder, "Rope", top - Vec2{0, size.y / 2});
  AddBox(element, size);
  const auto body = FlatBody(element, mass);
  // A heavy chain in thick air: it swings, but soon hangs still again.
  body->drag = 2.5f;
  body->angularDrag = 4;
  const auto hinge = element->Add<HingeJoint>();
  hinge->anchor = {0, size.y / 2};
  hinge->connectedBody = above;
  hinge->connectedAnchor = above->ToLocal(Vec3(top));
  return body;
}

Ref<RopePhysics> Crane(Scene& scene, Ref<LevelOneSettings_Vodovadi> game) {
  const Vec2 trolleyPlace{14, kTrolleyHeight};
  const auto crane = NewObject(scene, "Crane", trolleyPlace)->Add<RopePhysics>();
  const auto trolleyBody = AddKinematicBody(crane);
  crane->maxRopes = kMostRopes;
  crane->craneLimits = kCraneLimits;
  crane->line = NewObject(scene, "RopeLine")->Add<Line>();
  crane->line->width = 0.16f;
  crane->line->colour = kit::kInk;

  const auto holder = NewObject(scene, "RopeHolder");
  Vec2 top = trolleyPlace + crane->pivot.xy();
  Ref<Body> above = trolleyBody;
  for (int i = 0; i < kFirstRopes - 1; ++i) {
    above = crane->allRopes.emplace_back(RopeElement(holder, top, kLinkSize, 0.3f, above));
    // A link is too thin to push anything, and would only snag on the pieces; the magnet is solid.
    above->Get<Collider>()->isTrigger = true;
    top.y -= kLinkSize.y;
  }
  const Ref<Body> magnet = crane->allRopes.emplace_back(RopeElement(holder, top, kMagnetSize, 1.5f, above));
  magnet->object()->SetName("Magnet");
  AddSprite(magnet, std::string(kArt) + "magnet", {0, -0.05f}, 1);
  AddSprite(crane, std::string(kArt) + "trolley", {0, 0.1f}, 1.1f);

  const auto beam = AddPanel(scene, {}, {1.4f, 0.18f}, kHazard.WithAlpha(0.8f), 0.09f);
  beam->Add<BeamAnim>();
  crane->beam = AsTemplate(beam->object());
  (void)game;
  return crane;
}

/// Stages 2 and 3: in place of the arrows while a piece is held, a button for each bin, marked as the bin is.
void BinChoice(Scene& scene, Ref<LevelOneSettings_Vodovadi> game, Ref<RopePhysics> crane, Ref<Object> arrows) {
  // The game shows and hides the area with its other controls; the crane shows the buttons in it only while a piece
  // is held, so they never stand over the arrows.
  const Ref<Object> area = NewObject(scene, "BinChoiceArea");
  area->SetLayer(Layer::Hud);
  KeepToEdges(area, {1, -1});
  const Ref<Object> bonus = NewObject(area, "BinChoice");
  for (int unit = kFirstBin; unit <= kLastBin; ++unit) {
    const float x = kArrowX[3] - kChoicePitch * static_cast<float>(kLastBin - unit);
    kit::Button(bonus, {x, kArrowsHeight + 0.2f}, "<frac=1/" + std::to_string(unit) + ">",
                {.size = {kChoiceSize, kChoiceSize + 0.4f},
                 .colour = kit::kAttention,
                 .fontSize = 9,
                 .name = "Choose" + std::to_string(unit)})
        ->OnTap(crane, &RopePhysics::AiControl, unit - kFirstBin);
    crane->positions.push_back(kFirstBinX + kBinPitch * static_cast<float>(unit - kFirstBin));
  }
  bonus->SetActive(false);
  crane->bonus = bonus;
  crane->inputArea = arrows;
  game->controls.push_back(area);
}

void Controls(Scene& scene, Ref<LevelOneSettings_Vodovadi> game, Ref<RopePhysics> crane) {
  const Ref<ArrowPad> pad = kit::Arrows(scene, {}, kit::Axes::Both, kPadPitch);
  crane->steering = pad;
  const auto x = [](Vec2 direction) { return direction.x < 0 ? 2 : direction.x > 0 ? 3 : direction.y > 0 ? 0 : 1; };
  for (const ArrowPad::Arrow& arrow : pad->arrows)
    arrow.button->SetPosition({kArrowX[x(arrow.direction)], kArrowsHeight});
  // The arrows keep to the screen's bottom right corner, Grab to its bottom left.
  KeepToEdges(pad->object(), {1, -1});
  game->controls.push_back(pad);

  const auto grabArea = NewObject(scene, "GrabArea", kGrabPlace);
  grabArea->SetLayer(Layer::Hud);
  KeepToEdges(grabArea, {-1, -1});
  const kit::ButtonStyle style{.size = {5.6f, 2.2f}, .colour = kit::kGo, .fontSize = 10};
  const auto grab = kit::Button(grabArea, {}, story::Paragraph(kGrabWord), style);
  grab->OnTap(crane, &RopePhysics::Grab)->hotkey = "space";
  const auto drop = kit::Button(grabArea, {}, story::Paragraph(kDropWord),
                                {.size = style.size, .colour = kit::kAttention, .fontSize = 10});
  drop->OnTap(crane, &RopePhysics::Grab)->hotkey = "space";
  drop->SetActive(false);
  const auto wait = kit::Sign(grabArea, {}, style.size, story::Paragraph(kWaitWord), 10, kit::kCalm);
  wait->SetActive(false);
  crane->grabButton = grab;
  crane->dropButton = drop;
  crane->waitSign = wait;
  game->controls.push_back(grabArea);

  const bool choosing = game->stage == kChoosingStage || game->stage == kBonusStage;
  if (choosing) BinChoice(scene, game, crane, pad->object());
  const auto tutorial = game->tutorial = crane->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kMoveHint))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kGrabHint))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(choosing ? kChooseBinHint : kDropHint))});
}

/// A help picture: the five cards of one unit fraction, each with its fraction and its words.
std::function<void(Ref<Node>)> Cards(int unitIndex) {
  return [unitIndex](Ref<Node> page) {
    constexpr int kCards = 5;
    constexpr float kPitch = 4.7f;
    for (int k = 0; k < kCards; ++k) {
      const std::vector<std::string> lines = Split(SceneText(0, kFirstCard + kCards * unitIndex + k), "\n");
      const float x = (static_cast<float>(k) - 2) * kPitch;
      kit::Sign(page, {x, 0.9f}, {3.2f, 3.2f}, "<frac=" + lines.at(0) + "/" + lines.at(1) + ">", 12, kit::kCalm);
      AddLabel(page, lines.at(2), {x, -1.7f}, {.size = 6, .box = {4.5f, 2}});
    }
  };
}

kit::MinigameOptions Options(int stage) {
  const auto bin = [](int unit) { return std::string(kArt) + "bin|<frac=1/" + std::to_string(unit) + ">"; };
  // A piece as the stage writes it: the spoken stage writes its fractions on one line.
  const std::string piece = std::string(kArt) + "metal|" + MetalLabel({3, 12}, stage == kSpokenStage);
  // The spoken stage plays as the first does, its fractions written, and says so where no voice can say them.
  const bool heard = stage == kSpokenStage && CanBeHeard();
  const int goal = heard ? kListenToMetal : stage == 1 || stage == kSpokenStage ? kInstructions : kChooseBin;
  kit::MinigameOptions options{
      .level = stage == 1 ? std::string("Lvl_f01") : "Lvl_f01_" + std::to_string(stage),
      .title = story::StageTitle("Moving Metal", stage),
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(goal),
      .howToPlay = {{story::Paragraph(kMission), story::PointsPicture(PointsFor(true, stage), 75)},
                    {story::Paragraph(kHowToMove),
                     kit::PictureRow({"art/ui/left", std::string(kArt) + "magnet", "art/ui/right"})},
                    {story::Paragraph(kHowToGrab), kit::PictureRow({std::string(kArt) + "magnet", "art/ui/up", piece})},
                    {story::Paragraph(kHowToSort), kit::PictureRow({piece, "art/ui/next", bin(4)})}},
      .seconds = 300};
  for (int unit = 0; unit <= kLastBin - kFirstBin; ++unit) {
    options.theory.push_back({story::Paragraph(kFirstLesson + unit), Cards(unit)});
  }
  if (stage != 1 && goal != kInstructions) {
    options.howToPlay.push_back({story::Paragraph(goal), heard ? kit::PictureRow({std::string("art/ui/speaker"), piece})
                                                               : kit::PictureRow({piece, "art/ui/next", bin(4)})});
  }
  return options;
}

void Build(Scene& scene, int stage) {
  scene.camera()->Add<TextReader>("Vodovadi/MovingMetal");
  const auto game = kit::Minigame<LevelOneSettings_Vodovadi>(scene, Options(stage));
  game->stage = stage;
  if (stage == kSpokenStage) {
    game->voice = NewObject(scene, "Voice")->Add<GenericSpeechHandler>();
    game->introClip = story::Paragraph(kThisMetalIs);
    for (int card = kFirstCard; card < kFirstCard + kCardCount; ++card) {
      game->metalNames.push_back(Split(SceneText(0, card), "\n").back());
    }
  }
  Yard(scene, game);
  // Beside the stack of metal, wholly on a 16:9 or 4:3 screen.
  kit::Vorby(scene, {30.6f, kGroundTop}, 2.5f);

  game->spawner = NewObject(scene, "Spawner", kSpawnerPlace);
  for (int unit = kFirstBin; unit <= kLastBin; ++unit) game->metalTypes.push_back(PieceTemplate(scene, unit));
  const auto pusher = AddSprite(scene, std::string(kArt) + "pusher",
                                {kPusherHome, kGroundTop + 0.05f + kPusherSize.y / 2}, kPusherSize.y);
  AddBox(pusher, kPusherSize);
  AddKinematicBody(pusher);
  game->pusher = pusher->object();
  const auto call = NewObject(scene, "CallVorby", kSpawnerPlace + Vec2{0, 0.9f})->Add<CallVorby>();
  AddTriggerBox(call, {6, 1.6f});
  call->player = game;

  const auto crane = Crane(scene, game);
  Controls(scene, game, crane);
}

const SceneEntry kScene("Levels/Vodovadi/MovingMetal/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kChoosingScene("Levels/Vodovadi/MovingMetal/Stage2",
                                [](Scene& scene) { Build(scene, kChoosingStage); });
const SceneEntry kBonusScene("Levels/Vodovadi/MovingMetal/Stage3", [](Scene& scene) { Build(scene, kBonusStage); });
const SceneEntry kSpokenScene("Levels/Vodovadi/MovingMetal/Stage4", [](Scene& scene) { Build(scene, kSpokenStage); });

}  // namespace
}  // namespace vorby::vodovadi::moving_metal
