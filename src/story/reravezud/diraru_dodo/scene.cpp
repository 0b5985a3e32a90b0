#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/diraru_dodo/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::reravezud::diraru_dodo {
namespace {

// Paragraphs of the level's text table.
enum Paragraph {
  kMission = 1,
  kHowToPlay = 2,
  kObjective = 3,
  kWhatFor = 4,
  kWhatIsX = 5,
  kWhatIsY = 6,
  kTogether = 7,
  kPanHint = 9,
  kAddShapeHint = 10,
  kTapListHint = 11,
  kRabbitHint = 12,
  kKeypadHint = 13,
  kTapCorners = 15,
  kHappyHint = 16,
  kNextShapeHint = 17,
  kTypeHint = 18,
  kCoordinatesAre = 20,
  kXAxis = 21,
  kYAxis = 22,
  kDotX = 23,
  kDotY = 24,
  kDotBoth = 25,
  kAddShapeWord = 27,
  kAddPointWord = 28,
  kCreateShapeWord = 29,
  kFinishedWord = 30,
  kRetryWord = 31,
  kCancelWord = 32,
};

constexpr Vec3 kOrigin{2, 3, 0};
constexpr Vec2 kGridStep{2, 1.2f};
constexpr Vec3 kRabbitStart{2.29f, 4.13f, 0};
constexpr int kFirstColumn = -1, kLastColumn = 44;
constexpr float kGroundFoot = -2;  ///< in rows, below the grid
constexpr Colour kGrass = kColours.ground, kEarth = Hex(0x9A6B45), kGridLine = Hex(0x24204A, 0.3f);
constexpr Colour kFlood = Hex(0x4F9FE0), kPebble = Hex(0x7D5536);
constexpr Colour kShapeColour = kWhite;

/// A stretch of solid ground, in grid columns, whose top is `height` rows up.
struct Stretch {
  int from, to, height;
};
// The first map's gaps can be jumped; the second's need a platform.
constexpr Stretch kFirstMap[] = {{-8, 9, 0}, {11, 19, 0}, {21, 27, 0}, {29, 34, 0}, {36, 48, 0}};
constexpr Stretch kSecondMap[] = {{-8, 6, 0}, {12, 15, 0}, {15, 17, 1}, {17, 21, 0}, {27, 48, 0}};
constexpr int kFinishColumn = 41;

std::string Text(int paragraph) { return SceneText(0, paragraph); }

/// The ground of one map, with the finish flag; in `rows`, the tiles of each grid row for the buried-corner check.
Ref<Object> Landscape(Scene& scene, const char* name, std::span<const Stretch> stretches,
                      std::vector<std::vector<float>>* rows) {
  const Ref<Object> map = NewObject(scene, name);
  const Ref<Drawing> land = AddDrawing(map);
  // The flood fills the gaps, and goes on down to the foot of the tallest screen.
  land->Box({{kOrigin.x + kFirstColumn * kGridStep.x - 20, kFullestScreen.min.y},
             {kOrigin.x + kLastColumn * kGridStep.x + 20, 2.2f}},
            kFlood);
  for (const Stretch& stretch : stretches) {
    const Vec2 low{kOrigin.x + stretch.from * kGridStep.x, kOrigin.y + kGroundFoot * kGridStep.y};
    const Vec2 high{kOrigin.x + stretch.to * kGridStep.x, kOrigin.y + stretch.height * kGridStep.y};
    // The earth goes on down to the foot of the tallest screen, so that water shows only in the gaps.
    land->Box({{low.x, kFullestScreen.min.y}, high}, kEarth);
    land->Box({{low.x, high.y - 0.45f}, high}, kGrass);
    // Pebbles in the earth, down to the foot of the tallest screen, so that no screen shows a bare brown band.
    for (int x = stretch.from; x < stretch.to; ++x) {
      const float wx = kOrigin.x + (x + 0.5f) * kGridStep.x;
      const int row = ((x * 7 + 3) % 5 + 5) % 5;
      const float wy = kOrigin.y - 1.3f - 0.9f * static_cast<float>(row);
      land->Ellipse({wx + 0.3f * static_cast<float>(row % 2), wy}, {0.35f + 0.06f * static_cast<float>(row), 0.22f},
                    kPebble);
      if (row % 2 == 0) land->Ellipse({wx - 0.4f, wy - 2.6f}, {0.3f, 0.2f}, kPebble);
    }
    // Now and then a stone, a bone or a worm in the earth, below the column numbers and clear of the gaps.
    constexpr const char* kBuried[] = {"stock/rock", "stock/bone", "stock/worm"};
    for (int x = stretch.from + 1; x < stretch.to - 1; ++x) {
      if ((x % 5 + 5) % 5 != 2) continue;
      const Vec3 foot{kOrigin.x + (x + 0.5f) * kGridStep.x, kOrigin.y - 2.45f, -0.1f};
      kit::Prop(map, kBuried[(x / 5 % 3 + 3) % 3], foot, 0.85f);
    }
    const Ref<Object> solid = NewObject(map, "Ground", {(low.x + high.x) / 2, (low.y + high.y) / 2});
    AddBox2D(solid, high - low)->pickable = false;
    if (!rows) continue;
    for (int row = 0; row <= stretch.height; ++row) {
      if (rows->size() <= static_cast<size_t>(row)) rows->resize(row + 1);
      for (int x = stretch.from; x < stretch.to; ++x) (*rows)[row].push_back(static_cast<float>(2 * x + 1));
    }
  }
  if (rows) {
    rows->resize(kHighestY + 1);
    for (auto& row : *rows) std::sort(row.begin(), row.end());
  }
  const Vec3 flag{kOrigin.x + kFinishColumn * kGridStep.x, kOrigin.y + 1.6f};
  AddSprite(map, "stock/chequered-flag", flag, 3.2f);
  // As tall as the sky, so that no jump can pass the flag by.
  const Ref<Object> side = NewObject(map, "Side", {flag.x, 18});
  AddBox2D(side, {1, 30})->pickable = false;
  return map;
}

/// The meadow stays far off while the ground and the grid scroll past in front of it.
void Scenery(Scene& scene) {
  const Ref<Object> far = NewObject(scene, "Far");
  far->SetLayer(Layer::Sky);
  // The sun and the clouds show whole or not at all behind the cards.
  // Nothing of the meadow stands inside the grid that the child taps.
  // The sun and a kite keep to the strips of sky beside the hint, above the cards.
  const Ref<Object> meadow =
      Meadow(far, {.hills = 10.5f, .shift = 3, .ground = 1.2f, .windmill = {-1, 0}, .sun = {4.5f, 14}, .sheep = false});
  kit::Prop(meadow, "stock/kite", {27.8f, 12.9f}, 2.2f, kit::Motion::Sway);
  kit::KeepSceneryWhole(meadow);
}

/// The grid and its axis numbers, which follow the view: a child reads the columns of what is on screen, and the grid
/// runs only as far as its numbers.
Ref<Object> Numbers(Scene& scene, Ref<BlueSettings> game) {
  const Ref<Object> numbers = NewObject(scene, "Numbers", {16, 9, -0.2f});
  const Ref<Drawing> grid = AddDrawing(numbers);
  const Vec2 corner{kOrigin.x - 16, kOrigin.y - 9};
  // A pale board behind the grid and its y numbers, so that its lines and numbers never lie on the striped hills. It
  // stands on the ground, whose top is the x axis, behind the shapes that are built on the grid.
  constexpr float kBoardLeft = 1.1f, kBoardMargin = 0.5f, kBehindTheShapes = 0.4f;
  const Ref<Drawing> board = AddDrawing(numbers, {0, 0, kBehindTheShapes});
  board->SetName("Board");
  board->Box({{corner.x - kBoardLeft, corner.y},
              {corner.x + kHighestX * kGridStep.x + kBoardMargin, corner.y + kHighestY * kGridStep.y + kBoardMargin}},
             kit::kPaper.WithAlpha(0.94f), {}, kBoardMargin);
  // Each column's line runs on past the x axis as a tick down to its number, which lies on the ground below.
  constexpr float kTick = 0.38f;
  for (int x = 0; x <= kHighestX; ++x) {
    const float wx = corner.x + x * kGridStep.x;
    grid->Line({wx, corner.y}, {wx, corner.y + kHighestY * kGridStep.y}, {kGridLine, 0.06f});
    grid->Line({wx, corner.y - kTick}, {wx, corner.y}, {kit::kInk, 0.1f});
  }
  for (int y = 0; y <= kHighestY; ++y) {
    const float wy = corner.y + y * kGridStep.y;
    grid->Line({corner.x, wy}, {corner.x + kHighestX * kGridStep.x, wy}, {kGridLine, y == 0 ? 0.12f : 0.06f});
  }
  // Big enough to read at a glance; the widest, 13, still leaves a gap between columns.
  constexpr float kNumberSize = 7.5f;
  for (int k = 0; k <= kHighestX; ++k) {
    const Vec3 at{kOrigin.x + k * kGridStep.x - 16, kOrigin.y - 0.9f - 9};
    game->numberLabels.push_back(
        kit::Outlined(AddLabel(numbers, std::to_string(k), at, {.size = kNumberSize, .colour = kWhite})));
  }
  for (int y = 1; y <= kHighestY; ++y) {
    const Vec3 at{kOrigin.x - 16 - 0.55f, kOrigin.y + y * kGridStep.y - 9};
    game->numberLabels.push_back(
        kit::Outlined(AddLabel(numbers, std::to_string(y), at, {.size = kNumberSize, .colour = kit::kInk})));
  }
  return numbers;
}

/// Two fidgets for standing still, and a stretch for a jump, all on the rabbit's picture.
Ref<Animator> RabbitMoves(Ref<Object> rabbit) {
  const Ref<Animator> animator = rabbit->Add<Animator>();
  AnimationClip squash{.length = 0.6f};
  squash.Part("Look").scale = {
      {0, {1, 1}}, {0.15f, {1.12f, 0.88f}}, {0.3f, {1, 1}}, {0.45f, {1.08f, 0.92f}}, {0.6f, {1, 1}}};
  animator->AddState("Idle1", squash);
  AnimationClip wiggle{.length = 0.6f};
  wiggle.Part("Look").angle = {{0, 0}, {0.2f, 9}, {0.4f, -6}, {0.6f, 0}};
  animator->AddState("Idle2", wiggle);
  AnimationClip stretch{.length = 0.35f};
  stretch.Part("Look").scale = {{0, {0.86f, 1.18f}}, {0.35f, {1, 1}}};
  animator->AddState("Rabbit", stretch);
  return animator;
}

/// A shape under construction: its outline, the filled print and the delete button.
Ref<Object> ShapeTemplate(Scene& scene, Ref<BlueSettings> game) {
  const Ref<Object> shape = NewObject(scene, "Shape");
  const Ref<Line> line = shape->Add<Line>();
  line->inWorld = false;
  line->width = 0.18f;
  line->colour = kit::kInk;
  const Ref<ShapePrint> print = NewObject(shape, "Print")->Add<ShapePrint>();
  print->colour = kShapeColour;
  print->picture = "art/reravezud/diraru_dodo/bricks";
  const Ref<Object> remover = NewObject(shape, "Delete");
  remover->SetActive(false);
  const Ref<GenericMenus> button = kit::IconButton(remover, {}, "Remove", "close", kit::kStop, 1.4f);
  button->OnTap([game, shape] { game->DestroyShape(shape); });
  return AsTemplate(shape);
}

/// Vorby looks on from a grassy knoll on the ground, right of the grid's board; it is an island where a gap lies
/// below it.
Ref<Object> Lookout(Ref<Node> hud) {
  // Low enough that "Finished" below it stays clear.
  constexpr Vec2 kKnoll{30.35f, kOrigin.y - 0.2f};
  const Ref<Object> lookout = NewObject(hud, "Lookout");
  const Ref<Drawing> knoll = AddDrawing(lookout, {0, 0, 0.2f});
  knoll->Ellipse(kKnoll, {1.5f, 0.6f}, kEarth.Darker(0.1f));
  knoll->Ellipse(kKnoll + Vec2{0, 0.45f}, {1.4f, 0.45f}, kGrass);
  kit::Vorby(lookout, {kKnoll.x, kKnoll.y + 0.75f}, 2.6f, {.facing = kit::Facing::Left});
  return lookout;
}

Ref<Object> Card(Ref<Node> hud, Vec3 centre, Vec2 size, const char* name) {
  const Ref<Panel> card = kit::Card(hud, centre, size);
  card->SetName(name);
  return card->object();
}

/// The corners of a shape lie in a row above the grid, clear of its top row and its number, with the button that
/// makes it beside them.
constexpr Vec3 kCornerStrip{8.5f, 10.9f}, kCreatePlace{20.3f, 10.9f};
constexpr Vec2 kCornerStripSize{16.6f, 1.9f};
constexpr float kCornerPitch = 4.1f;

Vec3 CornerPlace(int i) { return {kCornerPitch * (i - 1.5f), 0}; }

Ref<GenericMenus> CreateButton(Ref<Node> parent, Ref<BlueSettings> game) {
  const Ref<GenericMenus> button = kit::Button(parent, kCreatePlace, Text(kCreateShapeWord),
                                               {.size = {6.4f, 1.9f}, .colour = kit::kGo, .fontSize = 7});
  button->OnTap(game, &BlueSettings::CreateShape);
  return button;
}

void PresetPanel(Ref<Node> hud, Ref<BlueSettings> game) {
  game->preset = NewObject(hud, "Preset");
  const Ref<Object> strip = Card(game->preset, kCornerStrip, kCornerStripSize, "Strip");
  for (int i = 0; i < kMostCorners; ++i) {
    game->presetLabels[i] = AddLabel(strip, "", CornerPlace(i), {.size = 8, .name = "Corner"});
  }
  game->presetCreate = CreateButton(game->preset, game);
}

void KeypadPanel(Ref<Node> hud, Ref<BlueSettings> game) {
  game->keypad = NewObject(hud, "Keypad panel");
  const Ref<Object> list = Card(game->keypad, kCornerStrip, kCornerStripSize, "Corners");
  for (int i = 0; i < kMostCorners; ++i) {
    const Ref<Object> row = game->cornerRows[i] = NewObject(list, "Corner row", CornerPlace(i));
    game->cornerLabels[i] = AddLabel(row, "", {-0.8f, 0}, {.size = 7, .name = "Corner"});
    kit::IconButton(row, {1.25f, 0}, "Remove", "close", kit::kStop, 1.5f)->OnTap(game, &BlueSettings::RemovePoint, i);
  }
  CreateButton(game->keypad, game);
  const Ref<Object> pad = Card(game->keypad, {28.3f, 8.6f}, {7, 13.4f}, "Pad");
  game->entry = AddLabel(pad, Coordinates("X", "Y"), {0, 5.6f}, {.size = 9, .name = "Entry"});
  const Ref<Keypad> keys = kit::NumberKeypad(pad, {0, 0.6f}, {.pitch = 2.05f, .submit = false});
  keys->onKey = [game](const std::string& digit) { game->InputNumber(digit[0] - '0'); };
  keys->deleteKey->SetActive(false);
  for (char digit = '0'; digit <= '9'; ++digit) game->digitKeys.push_back(keys->KeyFor(std::string(1, digit)));
  game->skipKey = kit::Button(pad, {2.05f, -3.5f}, "1,Y", {.size = {1.85f, 1.85f}, .fontSize = 6, .name = "Skip"});
  game->skipKey->OnTap(game, &BlueSettings::Skip);
  kit::Button(pad, {0, -5.6f}, Text(kAddPointWord), {.size = {6, 1.6f}, .colour = kit::kCalm, .fontSize = 6.5f})
      ->OnTap(game, &BlueSettings::AddPoint);
}

/// A help picture: a small grid from (0, 0) to (6, 3) with a dot or a platform on it, and the working beside it.
std::function<void(Ref<Node>)> GridPicture(std::vector<Vec2> dots, std::vector<Vec2> shape, std::string working) {
  return [=](Ref<Node> page) {
    constexpr int kColumns = 6, kRows = 3;
    constexpr float kCell = 1.45f;
    const Vec2 origin{-9.5f, -2.4f};
    const Ref<Drawing> grid = AddDrawing(page);
    const auto at = [&](Vec2 point) { return origin + point * kCell; };
    if (!shape.empty()) {
      std::vector<Vec2> corners;
      for (const Vec2 corner : shape) corners.push_back(at(corner));
      grid->Polygon(corners, Hex(0xF09366));
    }
    for (int x = 0; x <= kColumns; ++x) {
      grid->Line(at({static_cast<float>(x), 0}), at({static_cast<float>(x), kRows}), {kit::kCalm.Darker(0.2f), 0.06f});
      AddLabel(page, std::to_string(x), at({static_cast<float>(x), -0.45f}), {.size = 6});
    }
    for (int y = 0; y <= kRows; ++y) {
      grid->Line(at({0, static_cast<float>(y)}), at({kColumns, static_cast<float>(y)}),
                 {kit::kCalm.Darker(0.2f), 0.06f});
      if (y > 0) AddLabel(page, std::to_string(y), at({-0.4f, static_cast<float>(y)}), {.size = 6});
    }
    for (const Vec2 dot : dots) grid->Circle(at(dot), 0.3f, kit::kStop);
    AddLabel(page, working, {5.5f, 0}, {.size = 12});
  };
}

std::function<void(Ref<Node>)> DotAt(std::string working) { return GridPicture({{4, 2}}, {}, std::move(working)); }

kit::MinigameOptions Options() {
  const auto platform = GridPicture({}, {{1, 0}, {5, 0}, {5, 1}, {1, 1}},
                                    fmt::format("{}  {}\n{}  {}", Coordinates("1", "0"), Coordinates("5", "0"),
                                                Coordinates("5", "1"), Coordinates("1", "1")));
  return {.level = "Lvl_p14",
          .title = "Diraru Dodo",
          .goal = story::Paragraph(kHowToPlay),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "stock/envelope",
                                                                      "stock/rabbit", "stock/chequered-flag"})},
                        {story::Paragraph(kAddShapeHint) + " " + story::Paragraph(kTapListHint), platform},
                        {story::Paragraph(kPanHint), kit::PictureRow({"art/ui/left", "art/ui/right"})},
                        {story::Paragraph(kKeypadHint), platform},
                        {story::Paragraph(kRabbitHint),
                         kit::PictureRow({"art/ui/left", "art/characters/vorby", "art/ui/right"})}},
          .theory = {{story::Lesson(kWhatFor, kCoordinatesAre), DotAt(Coordinates("4", "2"))},
                     {story::Lesson(kWhatIsX, kDotX), DotAt(Text(kXAxis) + "\nX = 4")},
                     {story::Lesson(kWhatIsY, kDotY), DotAt(Text(kYAxis) + "\nY = 2")},
                     {story::Lesson(kTogether, kDotBoth), DotAt(Coordinates("X", "Y") + "\n" + Coordinates("4", "2"))}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/RabbitRush");
  const auto game = kit::Minigame<BlueSettings>(scene, Options());
  game->Add<GenericTimeToScore>()->scoreIncreaseAmount = 2;
  Scenery(scene);
  game->cam = scene.camera();
  game->gridSize = kGridStep;
  game->rabbitStart = kRabbitStart;
  game->referancePoint = NewObject(scene, "OriginPoint", kOrigin);
  game->cameraBounds = {16, kOrigin.x + (kFinishColumn + 3) * kGridStep.x - 16};
  game->maps[0] = Landscape(scene, "Map 1", kFirstMap, nullptr);
  game->maps[1] = Landscape(scene, "Map 2", kSecondMap, &game->groundRows);
  game->maps[1]->SetActive(false);
  AddBox2D(NewObject(scene, "Bottom", {60, -1.5f}), {200, 1})->pickable = false;
  game->numbers = Numbers(scene, game);

  const Ref<Object> rabbit = NewObject(scene, "Rabbit", kRabbitStart);
  const Ref<Sprite> look = AddSprite(rabbit, "art/characters/vorby", {}, 1.4f);
  look->SetName("Look");
  const Ref<CircleCollider2D> outline = AddCircle2D(rabbit, 0.6f);
  outline->pickable = false;
  const Ref<Body2D> body = rabbit->Add<Body2D>();
  // A light rabbit under strong gravity jumps high enough to climb any platform, and comes down again quickly.
  body->mass = 0.45f;
  body->gravityScale = 3.5f;
  body->frozenRotation.z = true;
  const Ref<FluffParent> fluff = game->monster = rabbit->Add<FluffParent>();
  fluff->sett = game;
  fluff->body = body;
  fluff->collider = outline;
  fluff->sprite = look;
  fluff->anim = RabbitMoves(rabbit);
  rabbit->SetActive(false);

  game->shape = ShapeTemplate(scene, game);
  game->point = AsTemplate(AddOval(scene, {}, {0.7f, 0.7f}, kit::kStop)->object());

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  PresetPanel(hud, game);
  KeypadPanel(hud, game);
  // While the platforms are built Vorby looks on from his knoll, right of the grid's board and clear of it;
  // the keypad's stage has its keys there instead.
  game->waiting = Lookout(hud);
  // Along the foot of the screen, below the numbers of the x axis.
  constexpr float kFoot = 0.95f;
  const kit::ButtonStyle wide{.size = {7.6f, 1.7f}, .colour = kit::kAttention, .fontSize = 7};
  game->addShape = kit::Button(hud, {16, kFoot}, Text(kAddShapeWord), wide);
  game->addShape->OnTap(game, &BlueSettings::AddShape);
  game->playButton =
      kit::Button(hud, {28.6f, kFoot}, Text(kFinishedWord), {.size = {5.6f, 1.7f}, .colour = kit::kGo, .fontSize = 7});
  game->playButton->OnTap(game, &BlueSettings::FinBuild);
  game->retry = kit::Button(hud, {28.6f, kFoot}, Text(kRetryWord),
                            {.size = {5.6f, 1.7f}, .colour = kit::kAttention, .fontSize = 7});
  game->retry->OnTap(game, &BlueSettings::Retry);
  game->retry->SetActive(false);
  game->cancel =
      kit::Button(hud, {16, kFoot}, Text(kCancelWord), {.size = {4.6f, 1.7f}, .colour = kit::kStop, .fontSize = 7});
  game->cancel->OnTap(game, &BlueSettings::Cancel);
  game->cancel->SetActive(false);
  // On the earth below the x numbers: any higher, the left one would lie on a y number, which follows the view.
  constexpr float kArrowY = 0.95f, kArrowSize = 1.7f;
  game->arrows[0] = AddSprite(hud, "art/ui/right", {30.6f, kArrowY}, kArrowSize)->object();
  game->arrows[1] = AddSprite(hud, "art/ui/left", {1.4f, kArrowY}, kArrowSize)->object();

  const auto tut = game->tutorial = kit::Tutorial(scene);
  constexpr Vec3 kHintPlace{16, 14.2f};
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kAddShapeHint))});
  // The hand is moved onto the first corner when the first shape is begun.
  game->firstCornerHand = kit::PointingHand(tut, {2, 3});
  game->firstCornerHand->SetName("Corner hand");
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kTapCorners)), game->firstCornerHand});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kHappyHint))});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kPanHint), 6)});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kAddShapeHint), 6)});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kRabbitHint), 8)});
  tut->AddStage({});
  // On the second map nothing is listed: the child plans each platform, beginning with "Add shape".
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kAddShapeHint)), kit::PointingHand(tut, {16, kFoot})});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kTypeHint), 8)});
}

const SceneEntry kScene("Levels/Reravezud/DiraruDodo/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::diraru_dodo
