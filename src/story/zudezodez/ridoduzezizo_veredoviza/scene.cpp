#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/ridoduzezizo_veredoviza/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::ridoduzezizo_veredoviza {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kWhatIsTheArea = 2,
  kWalkHint = 3,
  kAreaHint = 4,
  kJumpHint = 5,
  kHowToPlay = 6,
  kTriangleHeading = 7,
  kTriangleRule = 8,
  kParallelogramHeading = 9,
  kParallelogramRule = 10,
  kHeightNote = 11,
  kGoal = 12,
};

constexpr char kPotato[] = "art/zudezodez/deviridi_rodor/potato";
constexpr float kGround = 3;
/// Each building is drawn to a scale of its own, its sides marked in metres, as large as the stretch between Vorby at
/// its door and the keypad allows: this wide, this tall, and at most this many units a metre.
constexpr float kDrawnWidth = 7, kDrawnHeight = 7.5f, kMostUnitsPerMetre = 2;
constexpr float kStretch = 40;
/// Far enough for the whole of a game; the site beyond is laid out as Vorby walks.
constexpr float kSiteEnd = 1600;
/// At the door of the first building, which stands 20 along, so that its area is asked as play begins.
constexpr float kVorbyStart = 17.7f;
/// How far back along the site he may walk.
constexpr float kSiteStart = 9;
constexpr Vec3 kArrowsPlace{3.6f, 1.9f, 0};
constexpr Vec3 kJumpPlace{8.4f, 1.9f, 0};
constexpr Rect kHintArea{{5.5f, 12.6f}, {21.5f, 15.7f}};
/// How high the mark where a rock will fall lies on the ground.
constexpr float kMarkAboveGround = 0.3f;
/// The lengths of a building's sides, large enough to read beside it.
constexpr float kMeasureSize = 7.5f;

// A building.

/// How far a parallelogram leans right, in metres.
float Lean(const Building& building) {
  return building.shape == Shape::Triangle ? 0 : std::min(building.height, building.base) * 0.45f;
}

float UnitsPerMetre(const Building& building) {
  const float wide = static_cast<float>(building.base) + Lean(building), tall = static_cast<float>(building.height);
  return std::min({kDrawnWidth / wide, kDrawnHeight / tall, kMostUnitsPerMetre});
}

/// Its base and height, drawn.
Vec2 Drawn(const Building& building) {
  return Vec2{static_cast<float>(building.base), static_cast<float>(building.height)} * UnitsPerMetre(building);
}

/// Its outline, from its base and height: a triangle with its top above the middle, or a parallelogram leaning right.
std::vector<Vec2> Outline(const Building& building) {
  const auto [w, h] = Drawn(building);
  if (building.shape == Shape::Triangle) return {{0, 0}, {w, 0}, {w / 2, h}};
  const float lean = Lean(building) * UnitsPerMetre(building);
  return {{0, 0}, {w, 0}, {w + lean, h}, {lean, h}};
}

/// Where its wall runs at a drawn height `y`: from its left side to its right.
std::pair<float, float> WallAt(const Building& building, float y) {
  const auto [w, h] = Drawn(building);
  const float share = y / h;
  if (building.shape == Shape::Triangle) return {w / 2 * share, w - w / 2 * share};
  const float lean = Lean(building) * UnitsPerMetre(building) * share;
  return {lean, w + lean};
}

/// A wall of bricks in its outline: courses across it, their joints staggered, and a door at its foot, on the right,
/// clear of the height's dashed line.
void BrickWall(Ref<Drawing> drawing, const Building& building, Colour face, Colour mortar) {
  const std::vector<Vec2> outline = Outline(building);
  drawing->Polygon(outline, face, {kit::kInk, 0.09f});
  const auto [w, h] = Drawn(building);
  constexpr float kCourse = 0.5f, kBrick = 1.1f, kMortar = 0.05f;
  for (int course = 0; kCourse * static_cast<float>(course + 1) < h; ++course) {
    const float y = kCourse * static_cast<float>(course + 1);
    const auto [left, right] = WallAt(building, y);
    drawing->Line({left, y}, {right, y}, {mortar, kMortar});
    // The joints of a course, between its foot and this line, where the wall is whole across both.
    const float from = std::max(left, WallAt(building, y - kCourse).first);
    const float to = std::min(right, WallAt(building, y - kCourse).second);
    for (float x = from + (course % 2 == 0 ? kBrick : kBrick / 2); x < to - 0.2f; x += kBrick) {
      drawing->Line({x, y - kCourse}, {x, y}, {mortar, kMortar});
    }
  }
  if (h > 1.5f && w > 2) {
    const float doorHeight = std::min(1.2f, h * 0.3f);
    drawing->Box({{w * 0.64f, 0}, {w * 0.8f, doorHeight}}, kShade, {}, 0.12f);
  }
}

/// The frame being built, with the base marked below it and the height by a dashed line from the base up to the top.
Ref<Object> Unfinished(Ref<Node> parent, const Building& building) {
  const Ref<Object> frame = NewObject(parent, "Unfinished");
  const std::vector<Vec2> outline = Outline(building);
  const Ref<Drawing> drawing = AddDrawing(frame);
  BrickWall(drawing, building, kSandstone.Lighter(0.4f), kSandstone.Darker(0.05f));
  const auto [w, h] = Drawn(building);
  const float top = building.shape == Shape::Triangle ? w / 2 : outline[3].x;
  for (float y = 0; y < h; y += 0.3f) drawing->Line({top, y}, {top, std::min(y + 0.16f, h)}, {kit::kStop, 0.08f});
  drawing->Box({{top, 0}, {top + 0.25f, 0.25f}}, {}, {kit::kStop, 0.05f});
  drawing->Line({0, -0.35f}, {w, -0.35f}, {kit::kInk, 0.06f});
  AddLabel(frame, Units(fmt::format("{}m", building.base)), {w / 2, -1, -0.02f},
           {.size = kMeasureSize, .name = "Base"});
  // The height, in the dashed line's red, where no edge runs through it: inside a parallelogram beside the line, and
  // left of a triangle, whose middle is too narrow.
  const float across = building.shape == Shape::Triangle ? w / 4 - 0.9f : top + 0.9f;
  const Ref<Label> height = AddLabel(frame, Units(fmt::format("{}m", building.height)), {across, h / 2, -0.02f},
                                     {.size = kMeasureSize, .colour = kit::kStopText, .name = "Height"});
  height->outlineWidth = 0.18f;
  height->outlineColour = kit::kPaper;
  // The barrier stands clear of the frame's far corner.
  const float right = building.shape == Shape::Triangle ? w : outline[2].x;
  AddSprite(frame, "stock/construction", {right + 1.1f, 0.8f, -0.01f}, 1.4f);
  return frame;
}

/// The same shape finished: solid walls, windows and a flag on top.
Ref<Object> Finished(Ref<Node> parent, const Building& building) {
  const Ref<Object> done = NewObject(parent, "Finished");
  const std::vector<Vec2> outline = Outline(building);
  const Ref<Drawing> drawing = AddDrawing(done);
  BrickWall(drawing, building, kSandstone, kShade.Lighter(0.2f));
  const auto [w, h] = Drawn(building);
  const Vec2 peak = building.shape == Shape::Triangle ? Vec2{w / 2, h} : Vec2{outline[3].x + 0.2f, h};
  drawing->Line(peak, peak + Vec2{0, 1.1f}, {kShade, 0.07f});
  drawing->Polygon({peak + Vec2{0, 1.1f}, peak + Vec2{0.8f, 0.85f}, peak + Vec2{0, 0.6f}}, kTeal);
  done->SetActive(false);
  return done;
}

/// A stretch of the site: the building in its middle, a potato before it on all but the first, and a prop or two.
void LayStretch(Ref<Object> parent, Ref<BuildingSite> site, float start, int index) {
  const Shape shape = Random().Between(0, 1) == 0 ? Shape::Triangle : Shape::Parallelogram;
  const Building building = DrawBuilding(shape, site->game->scoreCount, Random());
  const float left = start + 20;
  const auto area =
      NewObject(parent, fmt::format("{}{}", shape == Shape::Triangle ? "Triangle" : "Parallelogram", index),
                {left, kGround, 0.1f})
          ->Add<AreaBuilding>();
  area->building = building;
  area->left = left;
  area->right = left + Outline(building)[2].x;
  area->unfinished = Unfinished(area, building);
  area->finished = Finished(area, building);
  site->buildings.push_back(area);
  if (index > 0) {
    const auto potato = NewObject(parent, "Potato", {start + 8, kGround, -0.2f})->Add<BuildingPotato>();
    potato->site = site;
    potato->look = AddSprite(potato, kPotato, {}, 1.5f);
    potato->look->pivot = {0.5f, 0};
    potato->look->negative = 1;
    potato->from = start + 4;
    potato->to = start + 11;
  }
  if (index % 2 == 1) DesertPlant(parent, {start + 1, kGround + 0.1f}, 3.2f, index % 4 == 3);
  if (index % 3 == 2) ClockTower(parent, {start + 14, kGround}, 4.6f);
}

// The place.

void Place(Scene& scene) {
  const Ref<Object> land = LongDesert(scene, {.groundTop = kGround, .length = kSiteEnd, .shift = -3});
  Scatter(land, -4, 200, 0.6f);
}

/// The keypad and the area typed, on the right, shown at an unfinished building.
void KeypadPanel(Ref<Object> controls, Ref<BuildingSite> site) {
  const Ref<Object> panel = NewObject(controls, "Answer");
  KeepToEdges(panel, {1, 0});
  // The keys keep a margin of the card's own below the tick, and the card one of the screen's below it.
  const Ref<Panel> back = kit::Card(panel, {27.3f, 7.8f}, {8.6f, 14});
  AddLabel(back, SceneText(0, kWhatIsTheArea), {0, 6.1f}, {.size = 6.6f, .box = {8, 1.4f}, .name = "Question"});
  site->display = kit::AnswerBox(panel, {26.2f, 12.3f}, {5, 1.9f});
  site->display->SetName("Area");
  AddLabel(panel, UnitSymbol("m²"), {30.1f, 12.3f}, {.size = 8});
  // On a dark tray, so that the paper keys stand out from the card's paper.
  site->keypad = kit::NumberKeypad(panel, {27.3f, 6.15f}, {.pitch = 1.95f, .extraKeys = {"."}, .tray = true});
  site->keypadPanel = panel;
}

// The pages.

std::function<void(Ref<Node>)> BuildingExample(Building building) {
  return [building](Ref<Node> page) {
    // A little smaller than on the site, and centred with the base's measure beneath it, so that a sentence of two
    // lines below the picture stays clear of it.
    constexpr float kScale = 0.75f, kBelowTheBase = 1.4f;
    const Ref<Object> frame = Unfinished(page, building);
    const auto [w, h] = Drawn(building);
    frame->SetLocalScale(kScale);
    frame->SetLocalPosition({-5 - kScale * w / 2, -kScale * (h - kBelowTheBase) / 2, 0});
    const std::string working =
        building.shape == Shape::Triangle
            ? fmt::format("{} × {} ÷ 2 = {} m²", building.base, building.height, AreaText(building.area()))
            : fmt::format("{} × {} = {} m²", building.base, building.height, AreaText(building.area()));
    AddLabel(page, NumberMarks(Units(working)), {5, 0}, {.size = 8});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c19",
          .title = "Ridoduzezizo Veredoviza",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "→", "stock/construction", "stock/house"})},
                        {story::Paragraph(kHowToPlay), BuildingExample({Shape::Parallelogram, 5, 3})},
                        {story::Paragraph(kJumpHint), kit::PictureRow({"art/characters/vorby", "↓", kPotato})}},
          .theory = {{story::Lesson(kTriangleHeading, kTriangleRule), BuildingExample({Shape::Triangle, 3, 5})},
                     {story::Lesson(kParallelogramHeading, kParallelogramRule),
                      BuildingExample({Shape::Parallelogram, 6, 4})},
                     {story::Paragraph(kHeightNote), BuildingExample({Shape::Triangle, 4, 4})}},
          .seconds = 240};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/Construction");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  Place(scene);
  const Ref<Object> site = NewObject(scene, "Gaia");
  const auto builder = site->Add<BuildingSite>();
  builder->game = game;
  builder->ground = kGround;
  builder->stretchWidth = kStretch;
  builder->layStretch = [site](Ref<BuildingSite> where, float start, int index) {
    LayStretch(site, where, start, index);
  };
  const Ref<kit::Character> figure = kit::Vorby(scene, {kVorbyStart, kGround, -0.3f}, 2.4f);
  figure->object()->SetName("Vorby");
  const auto vorby = builder->vorby = figure->object()->Add<BuilderVorby>();
  vorby->site = builder;
  // He keeps clear of the controls at the foot of the screen.
  vorby->xLimitLower = kSiteStart;
  vorby->figure = figure;

  // Where a rock will fall: a mark on the ground, and a "!" in the sky above it, higher than any building and its
  // measures, which it would lie over at Vorby's feet.
  const Ref<Label> warning = AddLabel(NewTemplate("Warning"), "!", {}, {.size = 12, .colour = kit::kStop});
  AddPanel(warning, {0, kMarkAboveGround - BuildingSite::kWarningAbove, 0.02f}, {1.8f, 0.3f},
           kit::kStop.WithAlpha(0.5f), 0.15f);
  builder->warningTemplate = AsTemplate(warning);
  const Ref<Object> rock = NewTemplate("Rock");
  AddSprite(rock, "art/zudezodez/common/rock", {}, 1.3f)->colour = kShade;
  builder->rockTemplate = rock;

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  const Ref<ArrowPad> arrows = kit::Arrows(controls, kArrowsPlace, kit::Axes::Horizontal, 2.6f);
  vorby->arrows = arrows;
  const Ref<GenericMenus> jump = kit::IconButton(controls, kJumpPlace, "Jump", "up", kit::kAttention, 2.3f);
  jump->OnTap(vorby, &BuilderVorby::Jump);
  // The walking and jumping keys keep to the screen's bottom left corner, as the keypad keeps to the right.
  KeepToEdges(arrows->object(), {-1, -1});
  KeepToEdges(jump->object(), {-1, -1});
  KeypadPanel(controls, builder);
  builder->health = kit::TopBarHealth(scene, 100);
  // The health pill hides with the controls while the game is paused.
  game->controls = {controls, builder->health->parent()};

  const auto tut = builder->tut = kit::Tutorial(scene);
  const auto hint = [&](int paragraph) { return story::FittedHint(tut, kHintArea, story::Paragraph(paragraph)); };
  tut->AddStage(
      {hint(kWalkHint), KeepToEdges(kit::PointingHand(tut, {kArrowsPlace.x + 1.3f, kArrowsPlace.y}), {-1, -1})});
  tut->AddStage({hint(kAreaHint)});
  tut->AddStage({hint(kJumpHint), KeepToEdges(kit::PointingHand(tut, kJumpPlace.xy()), {-1, -1})});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/RidoduzezizoVeredoviza/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::ridoduzezizo_veredoviza
