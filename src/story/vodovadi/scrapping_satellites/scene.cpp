// A pool table adrift among the stars above Vodovadi: portals swirl at its corners and sides, old satellites wait in a
// rack for Vorby's robot ball, and below it lies the bar where the collected digits are put in order.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/tutorial.h"
#include "story/common/help_pages.h"
#include "story/common/shooting_stars.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/scrapping_satellites/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::scrapping_satellites {
namespace {

constexpr Rect kCloth{{1.5f, 4}, {24.5f, 12.3f}};
constexpr float kBallRadius = 0.6f, kRobotRadius = 0.65f;
constexpr float kBarY = 1.75f;
constexpr Vec2 kDisposal{23.6f, kBarY};
constexpr float kPanelX = 28.3f;
const std::vector<Vec2> kPockets{{2.2f, 4.7f}, {13, 4.4f}, {23.8f, 4.7f}, {2.2f, 11.6f}, {13, 11.9f}, {23.8f, 11.6f}};
const std::vector<Vec2> kRack{{17.6f, 8.15f}, {18.8f, 7.5f}, {18.8f, 8.8f}, {20, 6.85f},
                              {20, 8.15f},    {20, 9.45f},   {21.2f, 7.5f}, {21.2f, 8.8f}};
constexpr Colour kBarBallColour = Hex(0x7FD8FF);

Ref<Object> Portal(Ref<Node> parent, Vec2 at, float size) {
  const auto portal = NewObject(parent, "Portal", Vec3{at, 0.2f});
  AddOval(portal, {}, {size, size}, kit::kSpaceDark);
  const auto swirl = NewObject(portal, "Swirl");
  for (int ring = 0; ring < 3; ++ring) {
    const float r = size * (0.85f - 0.22f * static_cast<float>(ring));
    const auto band = AddOval(swirl, {0.08f * static_cast<float>(ring), 0}, {r, r * 0.92f}, kClear);
    band->borderWidth = 0.12f;
    band->borderColour = (ring % 2 == 0 ? kit::kCalm : Hex(0xC9A7FF)).WithAlpha(0.8f);
  }
  KeepMoving(swirl, kit::Motion::Spin);
  return portal;
}

void Table(Scene& scene, Ref<PoolSettings> game) {
  const auto table = NewObject(scene, "Table");
  // Scenery under the balls, which a first-steps hint may lie over.
  table->SetLayer(Layer::Backdrop);
  const auto frame = AddPanel(table, Vec3{kCloth.centre(), 0.5f}, kCloth.size() + Vec2{1.4f, 1.4f}, kDarkSteel, 0.9f);
  frame->lip = 0.3f;
  frame->lipColour = kDarkSteel.Darker(0.35f);
  AddPanel(table, Vec3{kCloth.centre(), 0.4f}, kCloth.size(), Hex(0x2C6E7A), 0.5f);
  for (float x = kCloth.min.x + 2; x < kCloth.max.x; x += 2) {
    AddPanel(table, {x, kCloth.centre().y, 0.35f}, {0.05f, kCloth.size().y - 0.4f}, kWhite.WithAlpha(0.06f));
  }
  for (const Vec2 pocket : kPockets) Portal(table, pocket, 2.3f);
  // The cushions.
  const struct {
    Vec2 centre, size;
  } cushions[] = {{{kCloth.centre().x, kCloth.min.y - 0.5f}, {kCloth.size().x + 2, 1}},
                  {{kCloth.centre().x, kCloth.max.y + 0.5f}, {kCloth.size().x + 2, 1}},
                  {{kCloth.min.x - 0.5f, kCloth.centre().y}, {1, kCloth.size().y + 2}},
                  {{kCloth.max.x + 0.5f, kCloth.centre().y}, {1, kCloth.size().y + 2}}};
  for (const auto& cushion : cushions) {
    const auto solid = AddBox2D(table, cushion.size, cushion.centre);
    solid->bounciness = 0.8f;
    solid->pickable = false;
  }
  const auto cloth = NewObject(scene, "Cloth", Vec3{kCloth.centre(), 0.3f});
  AddBox(cloth, kCloth.size() + Vec2{1.4f, 1.4f});
  cloth->Add<PoolTable>()->game = game;
  game->controls.push_back(cloth);
  game->table = {kCloth.min - Vec2{0.3f, 0.3f}, kCloth.max + Vec2{0.3f, 0.3f}};
  game->pockets = kPockets;
  game->rack = kRack;
}

/// A ball that rolls on the cloth, slows by itself and bounces off the cushions and the other balls; a finger passes
/// through it to the cloth.
Ref<Body2D> Rolling(Ref<Node> ball, float radius) {
  const auto solid = AddCircle2D(ball, radius);
  solid->bounciness = 0.85f;
  solid->friction = 0.05f;
  solid->pickable = false;
  const auto body = ball->Add<Body2D>();
  body->drag = 0.9f;
  body->gravityScale = 0;
  body->frozenRotation.z = true;
  return body;
}

Ref<Satellite> SatelliteTemplate(Scene& scene) {
  const auto ball = NewObject(scene, "Satellite");
  AddPanel(ball, {0, 0.75f, 0.01f}, {0.12f, 0.5f}, kDarkSteel);
  AddOval(ball, {}, {2 * kBallRadius, 2 * kBallRadius}, kSteel);
  AddOval(ball, {}, {1.5f * kBallRadius, 1.5f * kBallRadius}, kit::kPaper);
  const auto satellite = ball->Add<Satellite>();
  satellite->label = AddLabel(ball, "", {0, 0, -0.01f}, {.size = 7.5f, .name = "Digit"});
  Rolling(ball, kBallRadius);
  return AsTemplate(satellite);
}

void Robot(Scene& scene, Ref<PoolSettings> game) {
  const auto robot = NewObject(scene, "RobotBall");
  AddOval(robot, {}, {2 * kRobotRadius, 2 * kRobotRadius}, kit::kCalm);
  kit::Vorby(robot, {0, -0.55f}, 1.15f, {.shadow = false});
  game->robot = robot;
  game->ballRigid = Rolling(robot, kRobotRadius);
  game->returnPos = {5.5f, 8.15f, 0};
  game->returnEntry = {kCloth.max.x - 1.5f, kCloth.centre().y};

  const auto aim = NewObject(scene, "Aim");
  for (int dot = 1; dot <= 6; ++dot) {
    AddOval(aim, {0, 0.9f + 0.5f * static_cast<float>(dot), -0.2f}, {0.22f, 0.22f}, kit::kPaper.WithAlpha(0.8f));
  }
  aim->SetActive(false);
  game->aimMarker = aim;
}

/// A numbered ball: a coloured ring around a paper face with its digit.
void DrawBall(Ref<Node> ball, const std::string& text, Colour colour) {
  AddOval(ball, {}, {1.9f, 1.9f}, colour);
  AddOval(ball, {}, {1.4f, 1.4f}, kit::kPaper);
  AddLabel(ball, text, {0, 0, -0.01f}, {.size = 9, .name = "Digit"});
}

Ref<GenericAnswerBoxes> BarBall(Ref<Node> parent, const char* name, const std::string& text, Colour colour) {
  const auto ball = NewObject(parent, name);
  DrawBall(ball, text, colour);
  AddBox(ball, {1.9f, 1.9f});
  return ball->Add<GenericAnswerBoxes>();
}

void Bar(Scene& scene, Ref<PoolSettings> game) {
  // The portal that takes back a ball dragged into it is the tray's own end, not a pocket off the table.
  const auto tray = AddPanel(scene, {(1 + kDisposal.x + 1.6f) / 2, kBarY}, {kDisposal.x + 0.6f, 2.3f},
                             kit::kInk.WithAlpha(0.6f), 1.15f);
  tray->object()->SetName("Tray");
  game->bar = NewObject(scene, "FakeBalls");
  game->barOrigin = {2.8f, kBarY, -0.5f};
  game->barBall = AsTemplate(BarBall(scene, "BarBall", "", kBarBallColour));
  game->dotBall = BarBall(game->bar, "Dotball", DecimalMark(), kHazard);
  Portal(scene, kDisposal, 2.4f)->SetPosition({kDisposal, -0.2f});
  game->disposal = Rect::Around(kDisposal, {3, 3});
}

void Panel(Scene& scene, Ref<PoolSettings> game) {
  const auto panel = AddPanel(scene, {kPanelX, 8.15f}, {5.6f, 9.6f}, kit::kInk.WithAlpha(0.55f), 0.8f);
  panel->object()->SetName("Console");
  AddSprite(scene, "stock/fuel-pump", {kPanelX - 1.6f, 11.9f}, 1.4f);
  game->fuelLine = kit::Bar(scene, {kPanelX + 0.7f, 11.9f}, {3, 0.5f});
  game->fuelLine->SetShare(1);
  // The robot's light: a ring round the robot's own look, green while it may be shot and red while it rolls.
  game->indicator = AddOval(scene, {kPanelX, 9.6f}, {2.6f, 2.6f}, kit::kGo);
  AddOval(scene, {kPanelX, 9.6f, -0.05f}, {2 * kRobotRadius, 2 * kRobotRadius}, kit::kCalm);
  kit::Vorby(NewObject(scene, "ConsoleRobot", {kPanelX, 9.6f, -0.1f}), {0, -0.55f}, 1.15f, {.shadow = false});
  game->readyLight = kit::kGo;
  game->busyLight = kit::kStop;
  const auto refuel = kit::Button(scene, {kPanelX, 7}, "", {.size = {4.6f, 2}, .colour = kHazard, .name = "Refuel"});
  refuel->OnTap(game, &PoolSettings::Refuel);
  AddSprite(refuel->face, "stock/fuel-pump", {0, 0, -0.01f}, 1.5f);
  game->refuel = refuel->object();
  refuel->object()->SetActive(false);
  // A tick says "submit" in every language.
  const auto submit = kit::IconButton(scene, {kPanelX, kBarY}, "Submit", "tick", kit::kGo, 2.3f);
  submit->OnTap(game, &PoolSettings::Submit)->hotkey = "return";
  game->controls.push_back(submit);
  game->blocker = NewObject(scene, "Blocker");
  AddBox(game->blocker, {32, 18}, kStageCentre);
  game->blocker->SetLayer(Layer::Hud);
  game->blocker->SetActive(false);
}

/// A help picture: a strip of ten or a hundred equal parts with some shaded, and the decimal they make.
std::function<void(Ref<Node>)> Parts(int x, int y) {
  return [x, y](Ref<Node> page) {
    const int columns = 10, rows = y / 10;
    constexpr float kPart = 0.5f;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int index = row * columns + column;
        const bool shaded = y == 10 ? column < x : index < x;
        AddPanel(page, {-6 + kPart * static_cast<float>(column), 2.1f - kPart * static_cast<float>(row)},
                 {kPart - 0.06f, kPart - 0.06f}, shaded ? kHazard : kit::kCalm, 0.06f);
      }
    }
    AddLabel(page, fmt::format("<frac={}/{}> = {}", x, y, AnswerText(x, y)), {4, 1}, {.size = 12});
  };
}

void HelpBall(Ref<Node> page, Vec2 at, const std::string& text, Colour colour) {
  DrawBall(NewObject(page, "Ball", Vec3{at, -0.1f}), text, colour);
}

/// A portal in front of the help page's card.
void HelpPortal(Ref<Node> page, Vec2 at) { Portal(NewObject(page, "Portal", {0, 0, -0.4f}), at, 2.4f); }

/// A row of dots from `from` to `to`: the way a ball is sent.
void HelpPath(Ref<Node> page, Vec2 from, Vec2 to) {
  constexpr int kDots = 5;
  for (int dot = 1; dot < kDots; ++dot) {
    AddOval(page, Vec3{Lerp(from, to, static_cast<float>(dot) / kDots), -0.05f}, {0.3f, 0.3f},
            kit::kInk.WithAlpha(0.5f));
  }
}

/// A help picture: the robot aimed at a number, which rolls on into a portal.
void AimingPicture(Ref<Node> page) {
  AddSprite(page, "stock/robot", {-5, 0}, 2);
  HelpPath(page, {-3.8f, 0}, {-0.9f, 0});
  HelpBall(page, {0, 0}, "5", kBarBallColour);
  HelpPath(page, {0.9f, 0}, {3.6f, 0});
  HelpPortal(page, {4.8f, 0});
}

/// A help picture: the numbers the answer needs in order on the bar, and one it does not need going to the portal.
void ArrangingPicture(Ref<Node> page) {
  AddPanel(page, {-2.6f, 0}, {6.8f, 2.3f}, kit::kInk.WithAlpha(0.6f), 1.15f);
  HelpBall(page, {-4.6f, 0}, "0", kBarBallColour);
  HelpBall(page, {-2.6f, 0}, DecimalMark(), kHazard);
  HelpBall(page, {-0.6f, 0}, "5", kBarBallColour);
  HelpBall(page, {2.4f, 0}, "7", kBarBallColour);
  HelpPath(page, {3.3f, 0}, {4.6f, 0});
  HelpPortal(page, {5.8f, 0});
}

/// A help picture: the answer in order on the bar, then the tick that sends it.
void SubmittingPicture(Ref<Node> page) {
  AddPanel(page, {-2, 0}, {6.8f, 2.3f}, kit::kInk.WithAlpha(0.6f), 1.15f);
  HelpBall(page, {-4, 0}, "0", kBarBallColour);
  HelpBall(page, {-2, 0}, DecimalMark(), kHazard);
  HelpBall(page, {0, 0}, "5", kBarBallColour);
  AddLabel(page, "→", {2.4f, 0}, {.size = 9});
  AddOval(page, {4.4f, 0}, {2.3f, 2.3f}, kit::kGo);
  AddSprite(page, "art/ui/tick", {4.4f, 0, -0.01f}, 1.4f);
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f14",
      .title = "Scrapping Satellites",
      .goal = story::Paragraph(kInstructions),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"stock/satellite", "art/ui/next", "stock/robot"})},
                    {story::Paragraph(kMoving), kit::PictureRow({"art/ui/hand", "→", "stock/robot"})},
                    {story::Paragraph(kAiming), AimingPicture},
                    {story::Paragraphs({kWorkedQuestion, kWhatToKnock}), kit::PictureRow({"<frac=5/10>", "→", "0.5"})},
                    {story::Paragraph(kArranging), ArrangingPicture},
                    {story::Paragraphs({kBuilding, kSubmitting}), SubmittingPicture},
                    {story::Paragraph(kFuel), kit::PictureRow({"stock/fuel-pump"})}},
      .theory = {{story::Lesson(kConvertHeading, kDecimalsNote), Parts(7, 10)},
                 {story::Paragraphs({kWriteHeading, kTenthNote, kTenthExample, kTenthDivision}), Parts(3, 10)},
                 {story::Paragraphs({kHundredthNote, kHundredthExample, kHundredthDivision}), Parts(45, 100)}},
      // Each question takes a few shots and some arranging: six right answers need this long, with care.
      .seconds = 420};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/Pool");
  const auto game = kit::Minigame<PoolSettings>(scene, Options());
  OuterSpace(scene, 90);
  const Ref<Object> stars = NewObject(scene, "ShootingStars", {0, 0, 1});
  stars->SetLayer(Layer::Sky);
  stars->Add<story::ShootingStars>();
  // The planet hangs between the fuel panel and the bar's buttons, whole.
  kit::Prop(scene, "art/planets/vodovadi", {28.3f, 13.3f}, 2.2f, kit::Motion::Bob)->SetLayer(Layer::Sky);
  Cog(scene, {-1.8f, 13.4f}, 2.6f)->SetLayer(Layer::Sky);

  Table(scene, game);
  game->satellite = SatelliteTemplate(scene);
  game->satellites = NewObject(scene, "Balls");
  Robot(scene, game);
  Bar(scene, game);
  Panel(scene, game);

  const auto card = kit::Card(scene, {13, 14.35f}, {23, 2});
  game->question = AddLabel(card, "", {}, {.size = 9.5f, .box = {22.4f, 1.9f}, .name = "Question"});
  game->divisionText = story::Paragraph(kDivisionQuestion);
  game->tenthsText = story::Paragraph(kTenthsQuestion);
  game->hundredthsText = story::Paragraph(kHundredthsQuestion);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The table is where the finger aims and the bar is where the numbers are lined up, so the first shot is shown by a
  // hand alone, pulling back from the rack; the start page has said it in words. A pull anywhere on the table shoots,
  // so the hand presses below and beside the robot, hiding nothing of it, and stops short of the corner portal.
  const Vec2 pullFrom = game->returnPos.xy() - Vec2{1.25f, 0.8f};
  tutorial->AddStage({kit::PointingHand(tutorial, pullFrom, pullFrom - Vec2{1.4f, 0})});
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, {9.4f, 6.1f}, story::Paragraph(kBuilding), 8)});
}

const SceneEntry kScene("Levels/Vodovadi/ScrappingSatellites/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::scrapping_satellites
