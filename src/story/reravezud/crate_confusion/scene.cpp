#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/crate_confusion/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::reravezud::crate_confusion {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kGoal = 2,
  kTranslationsHeading = 4,
  kAcrossHeading,
  kUpHeading,
  kTogetherHeading,
  kScanHelp = 9,
  kArrowsHelp,
  kRobotsHelp,
  kScanHint = 13,
  kArrowsHint,
  kMoveHint,
  kRight = 18,
  kLeft,
  kUp,
  kDown,
  kMove,
  kTranslationsLesson = 24,
  kAcrossLesson,
  kUpLesson,
  kTogetherLesson,
};

constexpr Vec3 kStart{8.3f, 3.0f, 0}, kGap{2.95f, 2.95f, 0};
constexpr float kCrateSize = 2.35f;
constexpr Vec2 kPadCentre{2.75, 8.9};
constexpr float kPadStep = 1.75f;
constexpr Colour kFloor = Hex(0x8D94B8), kTile = Hex(0x9DA4C6);

constexpr char kCrateSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
    R"(<rect x="6" y="10" width="116" height="112" rx="12" fill="#B4753F"/>)"
    R"(<rect x="6" y="10" width="116" height="104" rx="12" fill="#D9954F"/>)"
    R"(<rect x="18" y="22" width="92" height="80" rx="6" fill="#E8AE68"/>)"
    R"(<path d="M24 30 L98 94 M104 30 L30 94" stroke="#B4753F" stroke-width="12" stroke-linecap="round"/>)"
    R"(<circle cx="16" cy="20" r="4" fill="#8A5A3C"/><circle cx="112" cy="20" r="4" fill="#8A5A3C"/>)"
    R"(<circle cx="16" cy="104" r="4" fill="#8A5A3C"/><circle cx="112" cy="104" r="4" fill="#8A5A3C"/></svg>)";

constexpr char kBrokenSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
    R"(<path d="M6 50 L122 50 L122 114 Q122 122 112 122 L16 122 Q6 122 6 114 Z" fill="#B4753F"/>)"
    R"(<path d="M6 50 L122 50 L122 108 L6 108 Z" fill="#D9954F"/>)"
    R"(<path d="M18 58 L110 58 L110 98 L18 98 Z" fill="#5A3A22"/>)"
    R"(<path d="M10 44 L60 10 L70 22 L22 52 Z" fill="#E8AE68"/>)"
    R"(<path d="M118 44 L84 16 L74 28 L106 52 Z" fill="#D9954F"/></svg>)";

/// Vorby's helicopter, facing right, with its claw hanging below: the claw's tip is the picture's bottom middle.
constexpr char kHelicopterSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">)"
    R"(<rect x="76" y="96" width="8" height="44" fill="#4A4470"/>)"
    R"(<path d="M62 140 Q80 128 98 140 L92 156 L86 144 L74 144 L68 156 Z" fill="#4A4470"/>)"
    R"(<rect x="18" y="62" width="52" height="12" rx="6" fill="#FF9A3C"/>)"
    R"(<circle cx="20" cy="60" r="10" fill="#FFD23F"/>)"
    R"(<ellipse cx="92" cy="72" rx="44" ry="32" fill="#FF9A3C"/>)"
    R"(<path d="M96 46 Q132 48 134 76 L96 76 Z" fill="#BFE6FF"/>)"
    R"(<circle cx="112" cy="62" r="5" fill="#24204A"/>)"
    R"(<rect x="60" y="100" width="66" height="7" rx="3" fill="#4A4470"/>)"
    R"(<rect x="88" y="28" width="8" height="18" fill="#4A4470"/></svg>)";

Picture Svg(const char* text) { return Picture::FromSvg(text); }

/// Shows a stand-in while a label has no text.
class ShownWhileEmpty : public Component {
 public:
  void Watch(Ref<Label> label, Ref<Label> standIn) {
    label_ = label;
    standIn_ = standIn;
    LateUpdate();
  }
  void LateUpdate() override {
    if (label_ && standIn_) standIn_->SetEnabled(label_->text.empty());
  }

 private:
  Ref<Label> label_, standIn_;
};

/// The yard behind the warehouse: meadow, hills and a shed at each side.
void Yard(Scene& scene) {
  // The warehouse floor leaves only a strip of sky, too narrow for a whole sun above the hills.
  const Ref<Object> meadow =
      Meadow(scene, {.hills = 15.2f, .shift = 23, .ground = 14.2f, .windmill = {-1, 0}, .sun = {-1, 0}});
  // The clouds show whole or not at all behind the cards.
  kit::KeepSceneryWhole(meadow);
  FruitTree(meadow, {-3.2, 13.2}, 3.6f, true);
  FruitTree(meadow, {34.6, 12.8}, 4);
  kit::Prop(meadow, "stock/pickup-truck", {33.2, 3}, 2.6f);
  // Parcels stacked for the truck, right of the floor: the controls keep to the left edge on any screen.
  for (const Vec2 at : {Vec2{29.4, 1.3}, Vec2{30.8, 1.3}, Vec2{30.1, 2.75}})
    kit::Prop(meadow, "stock/package", at, 1.5f);
}

/// The floor of cells, its column numbers along the foot and its row numbers up the left side, both from 1.
void Floor(Scene& scene) {
  const Ref<Object> floor = NewObject(scene, "Floor", kStart);
  floor->SetLayer(Layer::Scenery);
  const Vec2 size{kGap.x * kMapSize.x + 0.4f, kGap.y * kMapSize.y + 0.4f};
  const Vec2 middle{kGap.x * (kMapSize.x - 1) / 2, kGap.y * (kMapSize.y - 1) / 2};
  AddPanel(floor, Vec3(middle, 0.3f), size, kFloor, 0.5f);
  for (int x = 0; x < kMapSize.x; ++x) {
    for (int y = 0; y < kMapSize.y; ++y) {
      AddPanel(floor, {x * kGap.x, y * kGap.y, 0.2f}, {kGap.x - 0.18f, kGap.y - 0.18f}, (x + y) % 2 ? kTile : kFloor,
               0.25f);
    }
    AddLabel(floor, std::to_string(x + 1), {x * kGap.x, -kGap.y / 2 - 0.62f}, {.size = 7, .colour = kit::kInk});
  }
  for (int y = 0; y < kMapSize.y; ++y) {
    AddLabel(floor, std::to_string(y + 1), {-kGap.x / 2 - 0.6f, y * kGap.y}, {.size = 7, .colour = kit::kInk});
  }
  AddBox(floor, size, middle)->object()->Add<ScanFloor>();
}

Ref<Object> CrateTemplate() {
  const Ref<Object> crate = NewTemplate("crate");
  AddSprite(crate, Svg(kCrateSvg), {}, kCrateSize)->SetName("Box");
  return crate;
}

Ref<Object> GemTemplate() {
  const Ref<Object> gem = NewTemplate("GemBox");
  AddSprite(gem, "stock/gem-stone", {0, 0.1f, 0.1f}, 1.5f)->SetName("gem");
  AddSprite(gem, Svg(kCrateSvg), {}, kCrateSize)->SetName("Box");
  return gem;
}

Ref<Object> VezlingTemplate() {
  const Ref<Object> robot = NewTemplate("Vezling");
  kit::Vezling(robot, {0, -1.05f, 0}, 2);
  const Ref<Sprite> loot = AddSprite(robot, "stock/gem-stone", {0, 1.55f, -0.1f}, 0.95f);
  loot->SetName("Loot");
  loot->object()->SetActive(false);
  return robot;
}

/// Vorby's helicopter over the floor, moving along the claw's row, with the gem that it carries hidden.
Ref<Object> Helicopter(Scene& scene) {
  const Ref<Object> bar = NewObject(scene, "Bar", {kStart.x - 1.9f, kStart.y, -1});
  bar->SetLayer(Layer::Game);
  const Ref<Object> claw = NewObject(bar, "Claw");
  claw->SetLayer(Layer::Front);
  const Ref<Object> body = NewObject(claw, "Helicopter");
  // A ring on the floor round the claw's tip marks the cell that it would grab.
  AddDrawing(claw, {0, -2.628f + 2, 0.3f})->Circle({}, 1.05f, kClear, {kit::kAttention, 0.12f});
  AddSprite(body, Svg(kHelicopterSvg), {0, 1.15f, 0}, 3.6f);
  AddPanel(body, {0.3f, 2.36f, -0.05f}, {4.2, 0.18}, kit::kInk, 0.09f);
  kit::Vorby(body, {0.62f, 1.02f, -0.02f}, 1.2f);
  const Ref<Sprite> carried = AddSprite(claw, "stock/gem-stone", {0, -1.24f, -1.9f}, 1.2f);
  carried->SetName("Carried");
  carried->object()->SetActive(false);
  return claw;
}

/// A help picture: a small grid with a purple and a yellow gem, and the move from one to the other.
std::function<void(Ref<Node>)> GemsPicture(Cell purple, Cell yellow) {
  return [purple, yellow](Ref<Node> page) {
    constexpr float kStep = 1.2f;
    const Vec2 corner{-2.5f * kStep, -1.1f};
    const auto lines = AddDrawing(page);
    for (int x = 0; x <= 5; ++x)
      lines->Line(corner + Vec2{x * kStep, 0}, corner + Vec2{x * kStep, 3 * kStep}, {kit::kLilac, 0.04f});
    for (int y = 0; y <= 3; ++y)
      lines->Line(corner + Vec2{0, y * kStep}, corner + Vec2{5 * kStep, y * kStep}, {kit::kLilac, 0.04f});
    const auto centre = [&](Cell cell) { return corner + Vec2{(cell.x + 0.5f) * kStep, (cell.y + 0.5f) * kStep}; };
    lines->Circle(centre(purple), 0.42f, Hex(0xA45CFF), {kit::kInk, 0.05f});
    lines->Circle(centre(yellow), 0.42f, Hex(0xFFD23F), {kit::kInk, 0.05f});
    const Vec2 turn{centre(yellow).x, centre(purple).y};
    if (purple.x != yellow.x) lines->Arrow(centre(purple), turn, {kit::kInk, 0.08f});
    if (purple.y != yellow.y) lines->Arrow(turn, centre(yellow), {kit::kInk, 0.08f});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p17",
          .title = "Crate Confusion",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/gem-stone", "art/characters/vezling"})},
                        {story::Paragraph(kScanHelp), kit::PictureRow({"stock/package", "→", "(3, 2)"})},
                        {story::Paragraph(kArrowsHelp), GemsPicture({0, 0}, {3, 2})},
                        {story::Paragraph(kRobotsHelp),
                         story::PointsPicture(BattleshipsSettings::kGemScore, -BattleshipsSettings::kCrateCost)}},
          .theory = {{story::Lesson(kTranslationsHeading, kTranslationsLesson), GemsPicture({1, 0}, {2, 2})},
                     {story::Lesson(kAcrossHeading, kAcrossLesson), GemsPicture({1, 1}, {3, 1})},
                     {story::Lesson(kUpHeading, kUpLesson), GemsPicture({2, 0}, {2, 2})},
                     {story::Lesson(kTogetherHeading, kTogetherLesson), GemsPicture({0, 0}, {3, 1})}},
          .seconds = 300};
}

/// A display of how far the claw will go one way: "x3" beside an arrow.
Ref<Label> Amount(Ref<Object> parent, const char* name, Vec2 at, const char* arrow, Ref<Sprite>& arrowSprite) {
  const Ref<Object> pill = NewObject(parent, name, Vec3(at, 0));
  kit::Card(pill, {}, {2.3, 1.5});
  arrowSprite = AddSprite(pill, arrow, {-0.55f, 0, -0.1f}, 0.85f);
  arrowSprite->colour = kit::kInk;
  return AddLabel(pill, "", {0.45f, 0}, {.size = 8, .box = {1.3, 1.2}, .name = "Amount"});
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/Claw");
  const auto game = kit::Minigame<BattleshipsSettings>(scene, Options());
  game->Add<GenericTimeToScore>()->scoreIncreaseAmount = 2;
  game->startPos = kStart;
  game->gap = kGap;
  Yard(scene);
  Floor(scene);
  game->crate = CrateTemplate();
  game->gem = GemTemplate();
  game->vezling = VezlingTemplate();
  game->brokenBox = Svg(kBrokenSvg);
  game->claw = Helicopter(scene);

  game->transition = NewObject(scene, "Transition", {kStart.x + kGap.x * 3, kStart.y + kGap.y * 1.5f, -4});
  game->transition->SetLayer(Layer::Front);
  AddPanel(game->transition, {}, {kGap.x * kMapSize.x + 0.6f, kGap.y * kMapSize.y + 0.6f}, kColours.far, 0.5f);
  kit::Prop(game->transition, "stock/package", {}, 3);
  game->transition->SetActive(false);

  // The controls down the left, which keep to a wide screen's edge: the scan's display, the arrows, the amounts and
  // Move.
  const Ref<Object> hud = KeepToEdges(NewObject(scene, "Controls"), {-1, 0});
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  const Ref<Object> scan = NewObject(hud, "Scan", {2.75, 13.4});
  kit::Card(scan, {}, {4.9, 2.1});
  AddSprite(scan, "stock/gem-stone", {-1.6f, 0, -0.1f}, 1.1f);
  game->output[2] = AddLabel(scan, "", {0.55f, 0}, {.size = 8, .box = {3.2, 1.5}, .name = "Found"});
  // Until a scan finds a gem, the display says that a place will show there.
  const Ref<Label> unknown = AddLabel(scan, Coordinates("?", "?", ", "), {0.55f, 0},
                                      {.size = 8, .colour = kit::kInk.WithAlpha(0.75f), .box = {3.2, 1.5}});
  scan->Add<ShownWhileEmpty>()->Watch(game->output[2], unknown);
  const struct {
    Text word;
    const char* icon;
    Vec2 at;
    int columns, rows;
  } kArrows[] = {{kUp, "up", {0, 1}, 0, 1},
                 {kDown, "down", {0, -1}, 0, -1},
                 {kLeft, "left", {-1, 0}, -1, 0},
                 {kRight, "right", {1, 0}, 1, 0}};
  for (const auto& arrow : kArrows) {
    kit::IconButton(hud, Vec3(kPadCentre + arrow.at * kPadStep, 0), story::Paragraph(arrow.word), arrow.icon)
        ->OnTap(game, &BattleshipsSettings::Move, arrow.columns, arrow.rows);
  }
  game->output[0] = Amount(hud, "Columns", {1.5, 5.3}, "art/ui/right", game->arrows[0]);
  game->output[1] = Amount(hud, "Rows", {4.0, 5.3}, "art/ui/up", game->arrows[1]);
  kit::Button(hud, {2.75, 2.7}, story::Paragraph(kMove),
              {.size = {4.6, 2}, .colour = kit::kGo, .fontSize = 9, .name = "Move"})
      ->OnTap(game, &BattleshipsSettings::Claw)
      ->hotkey = "return";

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // Two lines of these words fit between the timer and the floor's top edge (13.5), with a sliver clear of each.
  constexpr Rect kHintArea{{11.5, 13.6}, {29.4, 15.75}};
  constexpr float kHintFont = 5.5f;
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kScanHint), kHintFont)});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kArrowsHint), kHintFont)});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kMoveHint), kHintFont)});
  tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Reravezud/CrateConfusion/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::crate_confusion
