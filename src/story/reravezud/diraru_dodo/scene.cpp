#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/help_pages.h"
#include "story/reravezud/diraru_dodo/controller.h"
#include "texts/text_reader.h"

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
constexpr int kViewColumns = 14;
constexpr float kGroundFoot = -2;  ///< in rows, below the grid
constexpr Colour kGrass = Hex(0x6CC25A), kEarth = Hex(0x9A6B45), kGridLine = Hex(0xFFFFFF, 0.45f);
constexpr Colour kFlood = Hex(0x4F9FE0);
constexpr Colour kShapeColour = Hex(0xFFB36B);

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
  // The flood fills the gaps.
  land->Box({{kOrigin.x + kFirstColumn * kGridStep.x - 20, 0}, {kOrigin.x + kLastColumn * kGridStep.x + 20, 1.6f}},
            kFlood);
  for (const Stretch& stretch : stretches) {
    const Vec2 low{kOrigin.x + stretch.from * kGridStep.x, kOrigin.y + kGroundFoot * kGridStep.y};
    const Vec2 high{kOrigin.x + stretch.to * kGridStep.x, kOrigin.y + stretch.height * kGridStep.y};
    land->Box({low, high}, kEarth);
    land->Box({{low.x, high.y - 0.45f}, high}, kGrass);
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
  // The grid.
  for (int x = kFirstColumn; x <= kLastColumn; ++x) {
    const float wx = kOrigin.x + x * kGridStep.x;
    land->Line({wx, kOrigin.y}, {wx, kOrigin.y + kHighestY * kGridStep.y}, {kGridLine, 0.06f});
  }
  for (int y = 0; y <= kHighestY; ++y) {
    const float wy = kOrigin.y + y * kGridStep.y;
    land->Line({kOrigin.x + kFirstColumn * kGridStep.x, wy}, {kOrigin.x + kLastColumn * kGridStep.x, wy},
               {kGridLine, y == 0 ? 0.12f : 0.06f});
  }
  const Vec3 flag{kOrigin.x + kFinishColumn * kGridStep.x, kOrigin.y + 1.6f};
  AddSprite(map, "stock/chequered-flag", flag, 3.2f);
  const Ref<Object> side = NewObject(map, "Side", flag);
  AddBox2D(side, {1, 3.2f})->pickable = false;
  return map;
}

void Scenery(Scene& scene) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(scene, colours);
  kit::Clouds(scene, 3);
  kit::Sun(scene);
  kit::Mountains(scene, 12.5f, colours.far, {.shift = 4, .left = -20, .right = 110});
  kit::Hills(scene, 8, colours.middle, {.shift = 2, .left = -20, .right = 110});
  for (const float x : {12.f, 37.f, 63.f, 88.f}) kit::Prop(scene, "stock/deciduous-tree", {x, 3.9f}, 3.4f);
}

/// The axis numbers, which follow the view: a child reads the columns of what is on screen.
Ref<Object> Numbers(Scene& scene, Ref<BlueSettings> game) {
  const Ref<Object> numbers = NewObject(scene, "Numbers", {16, 9, -0.2f});
  for (int k = 0; k < kViewColumns; ++k) {
    const Vec3 at{kOrigin.x + k * kGridStep.x - 16, kOrigin.y - 0.75f - 9};
    game->numberLabels.push_back(AddLabel(numbers, std::to_string(k), at, {.size = 6, .colour = kWhite}));
  }
  for (int y = 1; y <= kHighestY; ++y) {
    const Vec3 at{kOrigin.x - 16 - 0.55f, kOrigin.y + y * kGridStep.y - 9};
    game->numberLabels.push_back(AddLabel(numbers, std::to_string(y), at, {.size = 6, .colour = kit::kInk}));
  }
  return numbers;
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
  print->picture = "stock/brick";
  const Ref<Object> remover = NewObject(shape, "Delete");
  const Ref<GenericMenus> button = kit::IconButton(remover, {}, "Remove", "close", kit::kStop, 1.4f);
  button->OnTap([game, shape] { game->DestroyShape(shape); });
  return AsTemplate(shape);
}

Ref<Object> Card(Ref<Node> hud, Vec3 centre, Vec2 size, const char* name) {
  const Ref<Panel> card = kit::Card(hud, centre, size);
  card->SetName(name);
  return card->object();
}

void PresetPanel(Ref<Node> hud, Ref<BlueSettings> game) {
  game->preset = Card(hud, {3.6f, 9.4f}, {6.6f, 9.4f}, "Preset");
  for (int i = 0; i < kMostCorners; ++i) {
    game->presetLabels[i] = AddLabel(game->preset, "", {0, 3.4f - 1.55f * i}, {.size = 8, .name = "Corner"});
  }
  kit::Button(game->preset, {0, -3.4f}, Text(kCreateShapeWord),
              {.size = {5.8f, 1.8f}, .colour = kit::kGo, .fontSize = 6})
      ->OnTap(game, &BlueSettings::CreateShape);
}

void KeypadPanel(Ref<Node> hud, Ref<BlueSettings> game) {
  game->keypad = NewObject(hud, "Keypad panel");
  const Ref<Object> list = Card(game->keypad, {3.6f, 9.4f}, {6.6f, 9.4f}, "Corners");
  for (int i = 0; i < kMostCorners; ++i) {
    const Ref<Object> row = game->cornerRows[i] = NewObject(list, "Corner row", {0, 3.4f - 1.9f * i});
    game->cornerLabels[i] = AddLabel(row, "", {-0.9f, 0}, {.size = 7.5f, .name = "Corner"});
    kit::IconButton(row, {2.1f, 0}, "Remove", "close", kit::kStop, 1.4f)->OnTap(game, &BlueSettings::RemovePoint, i);
  }
  const Ref<Object> pad = Card(game->keypad, {28.3f, 8.6f}, {7, 13.4f}, "Pad");
  game->entry = AddLabel(pad, "(X,Y)", {0, 5.6f}, {.size = 9, .name = "Entry"});
  const Ref<Keypad> keys = kit::NumberKeypad(pad, {0, 0.6f}, {.pitch = 2.05f, .submit = false});
  keys->onKey = [game](const std::string& digit) { game->InputNumber(digit[0] - '0'); };
  keys->deleteKey->SetActive(false);
  for (char digit = '0'; digit <= '9'; ++digit) game->digitKeys.push_back(keys->KeyFor(std::string(1, digit)));
  game->skipKey = kit::Button(pad, {2.05f, -3.5f}, "1,Y", {.size = {1.85f, 1.85f}, .fontSize = 6, .name = "Skip"});
  game->skipKey->OnTap(game, &BlueSettings::Skip);
  kit::Button(pad, {0, -5.6f}, Text(kAddPointWord), {.size = {6, 1.6f}, .colour = kit::kCalm, .fontSize = 6.5f})
      ->OnTap(game, &BlueSettings::AddPoint);
  kit::Button(game->keypad, {10.4f, 1.4f}, Text(kCreateShapeWord),
              {.size = {6.4f, 2}, .colour = kit::kGo, .fontSize = 7})
      ->OnTap(game, &BlueSettings::CreateShape);
}

kit::MinigameOptions Options() {
  const auto axes = kit::PictureRow({"stock/rabbit", "(4,2)"});
  return {
      .level = "Lvl_p14",
      .title = "Diraru Dodo",
      .goal = story::Paragraph(kHowToPlay),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "stock/rabbit",
                                                                  "stock/envelope", "stock/chequered-flag"})},
                    {story::Paragraph(kAddShapeHint) + " " + story::Paragraph(kTapListHint), axes},
                    {story::Paragraph(kPanHint), kit::PictureRow({"art/ui/left", "art/ui/right"})},
                    {story::Paragraph(kKeypadHint), kit::PictureRow({"(3,0)", "(7,0)", "(7,1)", "(3,1)"})},
                    {story::Paragraph(kRabbitHint), kit::PictureRow({"art/ui/left", "stock/rabbit", "art/ui/right"})}},
      .theory = {{story::Lesson(kWhatFor, kCoordinatesAre), axes},
                 {story::Lesson(kWhatIsX, kDotX), kit::PictureRow({Text(kXAxis), "4"})},
                 {story::Lesson(kWhatIsY, kDotY), kit::PictureRow({Text(kYAxis), "2"})},
                 {story::Lesson(kTogether, kDotBoth), axes}},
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

  const Ref<Sprite> rabbit = AddSprite(scene, "stock/rabbit", kRabbitStart, 1.4f);
  rabbit->SetName("Rabbit");
  const Ref<CircleCollider2D> outline = AddCircle2D(rabbit, 0.6f);
  outline->pickable = false;
  const Ref<Body2D> body = rabbit->Add<Body2D>();
  // A light rabbit under strong gravity jumps high enough to climb any platform, but not far enough to cross a wide
  // gap.
  body->mass = 0.45f;
  body->gravityScale = 3.5f;
  body->frozenRotation.z = true;
  const Ref<FluffParent> fluff = game->monster = rabbit->Add<FluffParent>();
  fluff->sett = game;
  fluff->body = body;
  fluff->collider = outline;
  fluff->sprite = rabbit;
  rabbit->SetActive(false);

  game->shape = ShapeTemplate(scene, game);
  game->point = AsTemplate(AddOval(scene, {}, {0.7f, 0.7f}, kit::kStop)->object());

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  PresetPanel(hud, game);
  KeypadPanel(hud, game);
  const kit::ButtonStyle wide{.size = {6.4f, 2}, .colour = kit::kAttention, .fontSize = 7};
  game->addShape = kit::Button(hud, {16, 1.4f}, Text(kAddShapeWord), wide);
  game->addShape->OnTap(game, &BlueSettings::AddShape);
  game->playButton =
      kit::Button(hud, {28.6f, 1.4f}, Text(kFinishedWord), {.size = {5.6f, 2}, .colour = kit::kGo, .fontSize = 7});
  game->playButton->OnTap(game, &BlueSettings::FinBuild);
  game->retry =
      kit::Button(hud, {28.6f, 1.4f}, Text(kRetryWord), {.size = {5.6f, 2}, .colour = kit::kAttention, .fontSize = 7});
  game->retry->OnTap(game, &BlueSettings::Retry);
  game->retry->SetActive(false);
  game->cancel =
      kit::Button(hud, {21.6f, 1.4f}, Text(kCancelWord), {.size = {4.6f, 2}, .colour = kit::kStop, .fontSize = 7});
  game->cancel->OnTap(game, &BlueSettings::Cancel);
  game->cancel->SetActive(false);
  game->arrows[0] = AddSprite(hud, "art/ui/right", {30.6f, 9}, 2)->object();
  game->arrows[1] = AddSprite(hud, "art/ui/left", {1.4f, 9}, 2)->object();

  const auto tut = game->tutorial = kit::Tutorial(scene);
  constexpr Vec3 kHintPlace{16, 13.6f};
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kNextShapeHint))});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kTapCorners))});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kHappyHint))});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kPanHint), 6)});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kAddShapeHint), 6)});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kRabbitHint), 8)});
  tut->AddStage({});
  tut->AddStage({kit::Hint(tut, kHintPlace, story::Paragraph(kTypeHint), 8)});
}

const SceneEntry kScene("Levels/Reravezud/DiraruDodo/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::diraru_dodo
