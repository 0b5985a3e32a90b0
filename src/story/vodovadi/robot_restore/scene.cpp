// Inside Vorby's robot, which lies open in the scrapyard: a circuit board whose copper tracks lead from three ports to
// the robot's core, the shop of defences beside it, and the panel of digit wheels that installs each defence.
#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/robot_restore/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::robot_restore {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kOutcome = 3,
  kGoalShop,
  kGoalRound,
  kQuestionLead,
  kToWhole,
  kToOneDecimal,
  kGlue,
  kTurret,
  kRapidTurret,
  kHeavyTurret,
  kStartWave,
  kCheck,
  kCredits,
  kShopHint,
  kPlaceHint,
  kWheelsHint,
  kWaveHint,
  kWheelsHelp,
  kCreditsHelp,
  kWavesHelp,
  kLessonTitle,
  kLessonWhole,
  kLessonTenths,
  kDecimalSign,
  kGoal = 27,
};

/// The board: tiles two units wide and a little less high, ten columns from x 1 and six rows from y 1.3, so that the
/// robot's casing stands clear of the screen's bottom edge and of the hints above it.
constexpr int kColumns = 10, kRows = 6;
constexpr float kTile = 2, kTileHeight = 1.9f;
constexpr Vec2 kBoardCorner{1, 1.3f};
constexpr Vec3 TileCentre(int column, int row) {
  return {kBoardCorner.x + kTile * (static_cast<float>(column) + 0.5f),
          kBoardCorner.y + kTileHeight * (static_cast<float>(row) + 0.5f), 0};
}
/// The three tracks' corners, as tiles, from their ports on the left; each ends at the core.
const std::vector<std::vector<std::array<int, 2>>> kTracks{
    {{0, 1}, {3, 1}, {3, 4}, {6, 4}, {6, 2}, {9, 2}},
    {{0, 5}, {4, 5}, {4, 4}, {6, 4}, {6, 2}, {9, 2}},
    {{0, 3}, {3, 3}, {3, 4}, {6, 4}, {6, 2}, {9, 2}},
};
constexpr Vec3 kCorePlace{23.2f, TileCentre(9, 2).y, 0};
/// The green tile beside the tracks, near the core, where the first turret stands as play begins.
constexpr int kFirstTurret[] = {7, 3};
constexpr float kShopX = 28.4f, kShopTop = 12.1f, kShopStep = 2.6f;
constexpr Vec3 kWaveButton{28.4f, 1.8f, 0}, kPursePlace{28.4f, 14.55f, 0};
/// The first hints stand on one line between the bar and the robot's casing.
constexpr Rect kHintArea{{1, 13.55f}, {25.4f, 15.75f}};
constexpr float kHintFont = 6.5f;
constexpr Vec2 kBoardSize{kColumns * kTile, kRows* kTileHeight};
constexpr Vec3 kPanelCentre{kBoardCorner.x + kBoardSize.x / 2, kBoardCorner.y + kBoardSize.y / 2, 0};
/// The board's dark edge round its tiles and the roundness of its corners.
constexpr float kBoardEdge = 0.4f, kBoardRound = 0.3f;
/// The open casing reaches a little past the board's edge, and its lip stays well above the screen's bottom edge.
constexpr float kCasingBottom = 0.8f, kCasingTop = kPanelCentre.y + kBoardSize.y / 2 + 0.5f;
/// The question's card, clear of the ports in the board's first column and a little inside its other side, and the
/// height of its wheels and key.
constexpr Rect kQuestionCard{{kBoardCorner.x + kTile + 0.2f, kPanelCentre.y - 4.7f},
                             {kBoardCorner.x + kBoardSize.x - 0.6f, kPanelCentre.y + 4.7f}};
constexpr float kWheelsY = -1.4f;
constexpr Colour kBoard = Hex(0x2E8C6A), kBoardDark = Hex(0x226B52), kCopper = Hex(0xE8A25C), kCasing = Hex(0x8C9BB5),
                 kGlueColour = Hex(0x7FE07A), kVirusGreen = Hex(0x9BE15D), kVirusPurple = Hex(0xB36BE0),
                 kVirusPink = Hex(0xFF8FB1);

bool OnTrack(int column, int row) {
  for (const auto& track : kTracks) {
    for (size_t i = 0; i + 1 < track.size(); ++i) {
      const auto [c0, r0] = track[i];
      const auto [c1, r1] = track[i + 1];
      if (column >= std::min(c0, c1) && column <= std::max(c0, c1) && row >= std::min(r0, r1) &&
          row <= std::max(r0, r1)) {
        return true;
      }
    }
  }
  return false;
}

std::vector<Vec3> Waypoints(const std::vector<std::array<int, 2>>& track) {
  std::vector<Vec3> points{TileCentre(track[0][0], track[0][1]) - Vec3{kTile, 0, 0}};
  for (const auto& [column, row] : track) points.push_back(TileCentre(column, row));
  points.push_back({kCorePlace.x - 1.4f, TileCentre(9, 2).y, 0});
  return points;
}

// The defences.

Ref<Object> Spark(float speed) {
  const Ref<Object> spark = NewTemplate("Spark");
  AddOval(spark, {}, {0.45f, 0.45f}, kit::kAttention);
  AddOval(spark, {}, {0.22f, 0.22f}, kWhite);
  spark->Add<story::HomingShot>()->speed = speed;
  return spark;
}

struct TurretKind {
  const char* name;
  float range, fireRate;
  int damage;
  float size;
  int barrels;
  Colour colour;
};

constexpr TurretKind kTurrets[] = {
    {"Turret", 5, 1, 2, 1, 1, kit::kCalm},
    {"RapidTurret", 4.5f, 0.35f, 1, 0.95f, 2, kit::kAttention},
    {"HeavyTurret", 6, 1.6f, 5, 1.25f, 1, kit::kStop},
};

void DrawTurret(Ref<Node> at, const TurretKind& kind, float scale = 1) {
  const float size = kind.size * scale;
  AddPanel(at, {}, Vec2{1.7f, 1.7f} * size, kDarkSteel, 0.4f * size);
  const Ref<Object> head = NewObject(at, "Head");
  for (int b = 0; b < kind.barrels; ++b) {
    const float y = kind.barrels == 1 ? 0 : (b == 0 ? -0.22f : 0.22f) * size;
    AddPanel(head, Vec3{0.6f * size, y, 0}, Vec2{1, kind.barrels == 1 ? 0.4f : 0.22f} * size, kSteel, 0.1f * size);
  }
  AddOval(head, {}, Vec2{1.1f, 1.1f} * size, kind.colour);
  AddOval(head, {-0.15f * size, 0.15f * size}, Vec2{0.35f, 0.35f} * size, kWhite.WithAlpha(0.6f));
}

Ref<Object> Turret(const TurretKind& kind) {
  const Ref<Object> tower = NewTemplate(kind.name);
  DrawTurret(tower, kind);
  const auto shooter = tower->Add<story::TowerShooter>();
  shooter->range = kind.range;
  shooter->fireRate = kind.fireRate;
  shooter->damage = kind.damage;
  shooter->bullet = Spark(20);
  shooter->firePoint = {0.6f, 0, -0.1f};
  shooter->onShoot = [](story::TowerShooter& s) {
    const Vec3 towards = s.target->position() - s.position();
    s.object()->FindChild("Head")->SetAngle(std::atan2(towards.y, towards.x) * 180 / 3.14159265f);
    PlayEffect("shoot", 0.2f);
  };
  return tower;
}

void DrawGlue(Ref<Node> at, float scale = 1) {
  AddOval(at, {}, Vec2{1.8f, 1.4f} * scale, kGlueColour.WithAlpha(0.85f));
  AddOval(at, Vec3{0.4f, 0.3f, 0} * scale, Vec2{0.6f, 0.45f} * scale, kGlueColour.Darker(0.2f));
  AddOval(at, Vec3{-0.35f, 0.2f, 0} * scale, Vec2{0.4f, 0.2f} * scale, kWhite.WithAlpha(0.5f));
}

Ref<Object> Glue() {
  const Ref<Object> trap = NewTemplate("Glue");
  DrawGlue(trap);
  const auto glue = trap->Add<story::FloorTrap>();
  glue->isOil = true;
  glue->radius = 1;
  glue->speedR = 2;
  return trap;
}

// The viruses.

struct VirusKind {
  const char* name;
  int hp;
  float speed;
  int worth;
  bool flying;
  Colour colour;
};

constexpr VirusKind kViruses[] = {
    {"Virus", 7, 1.5f, 1, false, kVirusGreen},
    {"VirusRunner", 4, 2.4f, 1, false, kVirusPink},
    {"VirusFlyer", 9, 1.2f, 2, true, kVirusPurple},
};

/// A virus's spiky round body with its face.
void DrawVirusBody(Ref<Node> body, Colour colour) {
  for (int spike = 0; spike < 8; ++spike) {
    const Ref<Panel> arm = AddPanel(body, {}, {1.5f, 0.16f}, colour.Darker(0.15f), 0.08f);
    arm->object()->SetLocalAngle(22.5f * static_cast<float>(spike));
  }
  AddOval(body, {}, {1.1f, 1.1f}, colour);
  for (const float x : {-0.2f, 0.2f}) {
    AddOval(body, {x, 0.1f}, {0.3f, 0.34f}, kWhite);
    AddOval(body, {x + 0.04f, 0.08f}, {0.14f, 0.16f}, kit::kInk);
  }
  AddPanel(body, {0, -0.22f}, {0.36f, 0.08f}, kit::kInk, 0.04f);
}

Ref<Object> Virus(const VirusKind& kind) {
  const Ref<Object> virus = NewTemplate(kind.name);
  const Ref<Object> body = NewObject(virus, "Body");
  DrawVirusBody(body, kind.colour);
  if (kind.flying) {
    for (const float side : {-1.f, 1.f}) {
      const Ref<Panel> wing = AddOval(virus, {0.55f * side, 0.45f}, {0.8f, 0.45f}, kWhite.WithAlpha(0.8f));
      wing->object()->SetLocalAngle(25 * side);
    }
  }
  kit::KeepMoving(body, kind.flying ? kit::Motion::Bob : kit::Motion::Spin);
  const auto walker = virus->Add<story::TowerWalker>();
  walker->hp = kind.hp;
  walker->maxSpeed = walker->speed = kind.speed;
  walker->worth = kind.worth;
  walker->flying = kind.flying;
  walker->strike = 10;
  return virus;
}

// The place.

void Board(Scene& scene, Ref<VirusgameSettings> game) {
  // Clouds and the moon show whole or not at all behind the cards.
  Scrapyard(scene, {.shift = 23, .groundTop = 2.2f, .moon = false});
  const Ref<Object> robot = NewObject(scene, "Robot");
  // The open casing, with its rivets and the hinge of its lid.
  const Ref<Panel> casing =
      AddPanel(robot, {12.8f, (kCasingBottom + kCasingTop) / 2}, {25, kCasingTop - kCasingBottom}, kCasing, 0.8f);
  casing->lip = 0.3f;
  casing->lipColour = kDarkSteel;
  for (const float x : {1.0f, 24.6f}) {
    for (const float y : {kCasingBottom + 0.5f, kCasingTop - 0.45f}) {
      AddOval(robot, {x, y}, {0.35f, 0.35f}, kDarkSteel);
    }
  }
  AddPanel(robot, kPanelCentre, kBoardSize + Vec2{kBoardEdge, kBoardEdge}, kBoardDark, kBoardRound);
  const Ref<Object> board = NewObject(scene, "Board");
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const bool track = OnTrack(column, row);
      const Ref<Object> tile = NewObject(board, fmt::format("Tile{}_{}", column, row), TileCentre(column, row));
      AddPanel(tile, {}, {kTile - 0.1f, kTileHeight - 0.1f}, track ? kCopper : kBoard, track ? 0.15f : 0.25f);
      if (!track && (column * 5 + row * 3) % 4 == 0) {
        AddPanel(tile, {0.35f, -0.35f}, {0.7f, 0.45f}, kit::kInk.WithAlpha(0.7f), 0.08f);
      }
      if (column == 0 && track) continue;  // a port, where the viruses come in
      const Ref<story::BuildSpot> spot = story::AddBuildSpot(tile, {kTile, kTileHeight}, track);
      story::BuildsFor(*spot, game);
      if (column == kFirstTurret[0] && row == kFirstTurret[1]) game->firstSpot = spot;
    }
  }
  // The ports and their warning signs.
  for (int port = 0; port < 3; ++port) {
    const Vec3 at = TileCentre(0, kTracks[port][0][1]);
    AddOval(board, at, {1.6f, 1.6f}, kit::kInk.WithAlpha(0.75f));
    const Ref<Object> sign = NewObject(board, fmt::format("WARNING{}", port + 1), at + Vec3{0, 0, -0.1f});
    AddOval(sign, {}, {1.2f, 1.2f}, kit::kStop);
    AddLabel(sign, "!", {}, {.size = 10, .colour = kWhite, .name = "Warning"});
    kit::KeepMoving(sign, kit::Motion::Twinkle);
    game->warnings[port] = sign;
  }
  // The last stretch of track, to the core.
  AddPanel(board, {(TileCentre(9, 2).x + kCorePlace.x) / 2 + 0.5f, TileCentre(9, 2).y}, {1.6f, kTileHeight - 0.1f},
           kCopper, 0.1f);
}

Ref<VirusStructure> Core(Scene& scene) {
  const Ref<Object> core = NewObject(scene, "Structure", kCorePlace);
  for (int pin = 0; pin < 4; ++pin) {
    for (const float side : {-1.f, 1.f}) {
      AddPanel(core, {side * 1.7f, -1.05f + 0.7f * static_cast<float>(pin)}, {0.5f, 0.22f}, kHazard);
    }
  }
  const Ref<Panel> chip = AddPanel(core, {}, {3, 3}, kit::kInk, 0.3f);
  chip->lip = 0.2f;
  chip->lipColour = kit::kSpaceDark;
  const Ref<Sprite> heart = AddSprite(core, "art/characters/vorby", {0, 0.05f}, 2.2f);
  kit::KeepMoving(heart->object(), kit::Motion::Bob);
  const auto structure = core->Add<VirusStructure>();
  AddPanel(core, {0, 2.3f}, {3.2f, 0.4f}, kit::kInk.WithAlpha(0.4f), 0.15f);
  const Ref<Object> bar = NewObject(core, "HealthBar", {-1.5f, 2.3f});
  AddPanel(bar, {1.5f, 0}, {3, 0.28f}, kit::kGo, 0.1f);
  structure->bar = bar;
  structure->text = AddLabel(core, "100/100", {0, 3.05f}, {.size = 6, .colour = kit::kInk, .name = "CoreHealth"});
  return structure;
}

void Shop(Scene& scene, Ref<VirusgameSettings> game) {
  const Ref<Object> shop = NewObject(scene, "Shop");
  game->itemsSelection = shop;
  const int names[] = {kGlue, kTurret, kRapidTurret, kHeavyTurret};
  for (int i = 0; i < 4; ++i) {
    const Ref<Panel> card = kit::Card(shop, {kShopX, kShopTop - kShopStep * static_cast<float>(i), 0}, {6.2f, 2.4f});
    card->object()->SetName(fmt::format("Shop{}", i));
    const Ref<Object> picture = NewObject(card, "Picture", {-2.2f, 0});
    if (i == 0) {
      DrawGlue(picture, 0.8f);
    } else {
      DrawTurret(picture, kTurrets[i - 1], 0.75f);
    }
    // Clear of the defence's picture at the card's left, however long its name is.
    AddLabel(card, SceneText(0, names[i]), {0.95f, 0.42f}, {.size = 5.5f, .box = {3.8f, 1.5f}});
    AddLabel(card, std::to_string(kPrices[i]), {0.4f, -0.6f}, {.size = 7, .colour = kit::kGoText, .name = "Price"});
    AddSprite(card, "art/ui/coin", {1.5f, -0.6f}, 0.7f);
    kit::MakeTappable(card, {6.2f, 2.4f})->OnTap(game, &VirusgameSettings::Select, static_cast<Defence>(i));
    game->shopItems[i] = card;
    game->controls.push_back(card->object());
  }
  const auto wave = kit::Button(scene, kWaveButton, SceneText(0, kStartWave),
                                {.size = {6.2f, 1.9f}, .colour = kit::kGo, .fontSize = 6.5f, .name = "StartWave"});
  wave->OnTap(game, &VirusgameSettings::WaveStart);
  game->spawnWaveButton = wave->object();
  const Ref<Panel> purse = kit::Card(scene, kPursePlace, {6.2f, 1.6f}, kHazard);
  AddSprite(purse, "art/ui/coin", {-2.2f, 0}, 1.1f);
  AddLabel(purse, SceneText(0, kCredits), {-0.2f, 0}, {.size = 5.5f, .box = {2.6f, 1.2f}});
  game->moneyText = AddLabel(purse, "20", {2.1f, 0}, {.size = 8.5f, .name = "Credits"});
}

void QuestionPanel(Scene& scene, Ref<VirusgameSettings> game) {
  // A card over the board, as large as the question, the wheels and the key need: the board's edge, its ports and the
  // robot's casing show round it.
  const Ref<Panel> panel = kit::Card(scene, {kQuestionCard.centre(), 0}, kQuestionCard.size());
  panel->object()->SetName("Question");
  panel->object()->SetLayer(Layer::Hud);
  game->questionObject = panel->object();
  game->questionText = AddLabel(panel, "", {0, 2.9f}, {.size = 8, .box = {16.4f, 2.8f}, .name = "QuestionText"});
  // The controller lays the wheels out for each question: only as many as its answer has digits.
  game->decimalPoint = AddLabel(panel, DecimalMark(), {0, kWheelsY - 0.3f}, {.size = 16})->object();
  for (int i = 0; i < 4; ++i) {
    const Ref<Object> wheel = game->wheels[i] = NewObject(panel, fmt::format("Dial{}", i), {0, kWheelsY});
    const Ref<Panel> face = kit::Card(wheel, {}, {1.8f, 2.1f}, kit::kCalm);
    game->digitsDisplay[i] = AddLabel(face, "0", {}, {.size = 12, .name = "Wheel"});
    face->object()->SetName(fmt::format("Wheel{}", i));
    kit::IconButton(wheel, {0, 1.95f, 0}, fmt::format("Up{}", i), "up", kit::kAttention, 1.5f)
        ->OnTap(game, &VirusgameSettings::Turn, i, 1);
    kit::IconButton(wheel, {0, -1.95f, 0}, fmt::format("Down{}", i), "down", kit::kAttention, 1.5f)
        ->OnTap(game, &VirusgameSettings::Turn, i, -1);
  }
  kit::Button(panel, {6, kWheelsY, 0}, SceneText(0, kCheck),
              {.size = {4.4f, 2.2f}, .colour = kit::kGo, .fontSize = 9, .name = "Check"})
      ->OnTap(game, &VirusgameSettings::CheckAnswer)
      ->hotkey = "return";
}

constexpr float kLineScale = 1.25f;

/// A help picture: a number line between two neighbours, the number on it, and which way it rounds.
std::function<void(Ref<Node>)> RoundingLine(int hundredths, bool toWhole) {
  return [=](Ref<Node> room) {
    // Drawn larger than the stage's own line, so that its small numbers read well on the page.
    const Ref<Object> page = NewObject(room, "Line");
    page->SetLocalScale(kLineScale);
    const Rounding rounding{hundredths, toWhole};
    const int step = toWhole ? 100 : 10;
    const int below = hundredths / step * step;
    constexpr float kWidth = 12;
    const auto xOf = [&](int value) { return -kWidth / 2 + kWidth * static_cast<float>(value - below) / step; };
    AddPanel(page, {0, 0}, {kWidth, 0.12f}, kit::kInk);
    for (int tick = 0; tick <= 10; ++tick) {
      const float x = -kWidth / 2 + kWidth * static_cast<float>(tick) / 10;
      AddPanel(page, {x, 0}, {0.08f, tick == 5 ? 0.7f : 0.4f}, kit::kInk);
    }
    // Written with the language's own decimal sign, as the questions are.
    const auto written = [](int value) { return Replace(TwoDecimals(value), ".", DecimalMark()); };
    AddLabel(page, written(below), {xOf(below), -0.9f}, {.size = 6});
    AddLabel(page, written(below + step), {xOf(below + step), -0.9f}, {.size = 6});
    AddOval(page, {xOf(hundredths), 0.55f}, {0.5f, 0.5f}, kit::kStop);
    AddLabel(page, written(hundredths), {xOf(hundredths), 1.3f}, {.size = 6.5f, .colour = kit::kStopText});
    AddLabel(page, "→ " + written(rounding.answer()), {kWidth / 2 + 2.2f, 0}, {.size = 8});
  };
}

/// A help picture: the wheels of an answer to one decimal place, two digits before the point and one after.
std::function<void(Ref<Node>)> WheelsPicture(int tenths) {
  return [=](Ref<Node> page) {
    const int digits[] = {tenths / 100, tenths / 10 % 10, tenths % 10};
    constexpr float kX[] = {-2.85f, -0.75f, 2.85f};
    for (int i = 0; i < 3; ++i) {
      const Ref<Panel> face = kit::Card(page, {kX[i], 0.3f}, {1.8f, 2.1f}, kit::kCalm);
      AddLabel(face, std::to_string(digits[i]), {}, {.size = 12});
    }
    AddLabel(page, DecimalMark(), {1.05f, 0}, {.size = 16});
  };
}

/// A help picture: a virus stopped becomes credits; a virus that reaches the core lowers its health.
void CreditsPicture(Ref<Node> page) {
  DrawVirusBody(NewObject(page, "Stopped", {-5.4f, 0, -0.05f}), kVirusGreen);
  AddLabel(page, "→", {-3.7f, 0}, {.size = 9});
  AddSprite(page, "art/ui/coin", {-2.1f, 0, -0.05f}, 1.6f);
  DrawVirusBody(NewObject(page, "Through", {1.2f, 0, -0.05f}), kVirusPink);
  AddLabel(page, "→", {2.9f, 0}, {.size = 9});
  const Ref<Panel> chip = AddPanel(page, {5, -0.2f, -0.05f}, {2.4f, 2.4f}, kit::kInk, 0.3f);
  AddSprite(chip, "art/characters/vorby", {0, 0.05f, -0.01f}, 1.8f);
  AddPanel(page, {5, 1.5f, -0.05f}, {2.6f, 0.34f}, kit::kInk.WithAlpha(0.4f), 0.15f);
  AddPanel(page, {4.5f, 1.5f, -0.06f}, {1.5f, 0.24f}, kit::kStop, 0.1f);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_f21",
          .title = "Robot Restore",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vezizodav", "→", "stock/robot"})},
                        {story::Paragraphs({kShopHint, kPlaceHint}), kit::PictureRow({std::string("art/ui/hand")})},
                        {story::Paragraphs({kWheelsHint, kWheelsHelp}), WheelsPicture(45)},
                        {story::Paragraphs({kCreditsHelp, kWavesHelp}), CreditsPicture}},
          .theory = {{story::Lesson(kLessonTitle, kLessonWhole), RoundingLine(4565, true)},
                     {story::Paragraph(kLessonTenths), RoundingLine(4565, false)}},
          .seconds = 0};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/RobotRestore");
  const auto game = kit::Minigame<VirusgameSettings>(scene, Options());
  game->questionLead = SceneText(0, kQuestionLead);
  game->toWhole = SceneText(0, kToWhole);
  game->toOneDecimal = SceneText(0, kToOneDecimal);
  game->decimalSign = DecimalMark();
  Board(scene, game);
  game->structure = Core(scene);
  game->enemies = NewObject(scene, "Enemies");
  const auto waves = game->ws = game->object()->Add<story::TowerWaves>();
  waves->container = game->enemies;
  for (const VirusKind& kind : kViruses) waves->templates.push_back(Virus(kind));
  for (const auto& track : kTracks) waves->paths.push_back(Waypoints(track));
  game->defenceTemplates = {Glue(), Turret(kTurrets[0]), Turret(kTurrets[1]), Turret(kTurrets[2])};
  for (const Ref<Object>& defence : game->defenceTemplates) {
    if (const auto shooter = defence->Get<story::TowerShooter>()) shooter->enemies = game->enemies;
    if (const auto trap = defence->Get<story::FloorTrap>()) trap->enemies = game->enemies;
  }
  Shop(scene, game);
  QuestionPanel(scene, game);

  const auto tutorial = game->gt = kit::Tutorial(scene);
  for (const int hint : {kShopHint, kPlaceHint, kWheelsHint, kWaveHint}) {
    tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(hint), kHintFont, 1)});
  }
}

const SceneEntry kScene("Levels/Vodovadi/RobotRestore/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::robot_restore
