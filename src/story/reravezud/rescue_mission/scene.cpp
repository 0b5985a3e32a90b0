#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/rescue_mission/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::rescue_mission {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kRabbit,
  kMole,
  kGoal,
  kMission,
  kNetHint,
  kCarrotHint,
  kWrongMarkers,
  kCoordinatesHeading,
  kCoordinatesLesson,
  kCallsHeading,
};

constexpr Vec3 kCentre{18.2, 7.9, 0};
constexpr Vec2 kGap{2.35, 2.2};
constexpr Vec2 kListPlace{5.1, 10.6}, kListSize{9.4, 6.6};
constexpr Vec2 kNetHomes[] = {{26.6, 9.6}, {29.6, 9.6}};
constexpr Vec2 kCarrotHome{28.1, 6.6};
constexpr Vec3 kCannon{25.6, 2.4, 0};

/// A mole, drawn flat: a round grey-brown body, a pink nose and paws.
constexpr char kMoleSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
    R"(<ellipse cx="64" cy="74" rx="44" ry="42" fill="#7A6A7E"/>)"
    R"(<ellipse cx="64" cy="88" rx="28" ry="24" fill="#A898AA"/>)"
    R"(<circle cx="48" cy="56" r="6" fill="#24204A"/><circle cx="80" cy="56" r="6" fill="#24204A"/>)"
    R"(<ellipse cx="64" cy="70" rx="12" ry="9" fill="#FF8FB1"/>)"
    R"(<ellipse cx="30" cy="104" rx="14" ry="9" fill="#FFB3C8"/>)"
    R"(<ellipse cx="98" cy="104" rx="14" ry="9" fill="#FFB3C8"/></svg>)";

void Field(Scene& scene) {
  const Ref<Object> meadow = Meadow(scene, {.hills = 14.6f, .shift = 17, .ground = 13.4f, .windmill = {-1, 0}});
  // The sun, the clouds and the trees show whole or not at all behind the cards and the hint.
  kit::KeepSceneryWhole(meadow);
  FruitTree(meadow, {1.2, 1}, 4.4f, true);
  FruitTree(meadow, {31.2, 0.6}, 4.2f);
  // Flowers by the field and the cannon, where the hint in the bottom left corner hides none of them in part.
  for (const Vec3 spot : {Vec3{12.4, 0.6, 0}, Vec3{21.9, 0.45, 1}, Vec3{26.2, 0.4, 0}}) {
    kit::Prop(meadow, "art/scenery/flower", spot.xy(), 0.7f, kit::Motion::Sway)->colour =
        spot.z > 0 ? kBlossom : kWhite;
  }
  // The field, its holes in rows and columns, and the axes through the middle.
  const Ref<Object> field = NewObject(scene, "Field", kCentre);
  field->SetLayer(Layer::Scenery);
  // The field runs further left and down than the holes, so that the numbers lie on it, clear of its edge.
  const Vec2 low{-kGap.x * 2.6f - 1.1f, -kGap.y * 2.65f - 0.7f}, high{kGap.x * 2.6f, kGap.y * 2.65f};
  AddPanel(field, Vec3((low + high) / 2, 0.2f), high - low, Hex(0xC9A06A), 0.9f);
  const auto axes = AddDrawing(field);
  // The X axis starts clear of the rows' numbers, its own 0 among them.
  axes->Line({-kGap.x * 2.35f, 0}, {kGap.x * 2.45f, 0}, {kit::kInk, 0.07f});
  axes->Line({0, -kGap.y * 2.3f}, {0, kGap.y * 2.45f}, {kit::kInk, 0.07f});
  for (int x = -kReach; x <= kReach; ++x) {
    for (int y = -kReach; y <= kReach; ++y) {
      // The hole's opening lies low in its picture: its middle is on the point, where the axes cross it.
      kit::Prop(field, "stock/hole", {x * kGap.x, y * kGap.y - 0.27f, -0.1f}, 0.9f);
    }
    AddLabel(field, std::to_string(x), {x * kGap.x, -kGap.y * 2.5f - 0.5f}, {.size = 6.5});
  }
  for (int y = -kReach; y <= kReach; ++y) {
    AddLabel(field, std::to_string(y), {-kGap.x * 2.6f - 0.3f, y * kGap.y - 0.05f}, {.size = 6.5});
  }
}

Ref<NetAnswerBox> Marker(Scene& scene, Ref<CreatureSettings> game, const char* name, const char* picture, Vec2 home) {
  const Ref<Object> marker = NewObject(scene, name, home);
  marker->SetLayer(Layer::Front);
  AddSprite(marker, picture, {}, 1.9f);
  AddBox(marker, {1.9, 1.9});
  const auto box = marker->Add<NetAnswerBox>();
  box->settings = game;
  return box;
}

/// A help picture: the field's holes, and one named by its coordinates.
void GridExample(Ref<Node> page) {
  const auto grid = AddDrawing(page);
  constexpr float kStep = 0.8f;
  const Vec2 origin{0, 0.6};
  for (int x = -2; x <= 2; ++x) {
    for (int y = -2; y <= 2; ++y) {
      grid->Circle(origin + Vec2{x * kStep, y * kStep}, 0.12f, kit::kInk);
    }
  }
  grid->Line(origin - Vec2{2.4f * kStep, 0}, origin + Vec2{2.4f * kStep, 0}, {kit::kInk, 0.04f});
  grid->Line(origin - Vec2{0, 2.4f * kStep}, origin + Vec2{0, 2.4f * kStep}, {kit::kInk, 0.04f});
  AddSprite(page, "stock/carrot", Vec3(origin + Vec2{-2 * kStep, 1 * kStep}, 0), 0.9f);
  AddLabel(page, "(-2,1)", Vec3(origin + Vec2{-2 * kStep - 1.6f, 1 * kStep}, 0), {.size = 6});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p18",
          .title = "Rescue Mission",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/rabbit", "stock/carrot"})},
                        {story::Paragraph(kNetHint), kit::PictureRow({"stock/goal-net", "→", "stock/hole"})},
                        {story::Paragraph(kCarrotHint), kit::PictureRow({"stock/carrot", "→", "stock/rabbit"})},
                        {story::Paragraph(kWrongMarkers), story::PointsPicture(kCatch, -kMissed)}},
          .theory = {{story::Lesson(kCoordinatesHeading, kCoordinatesLesson), GridExample}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/RescueMission");
  const auto game = kit::Minigame<CreatureSettings>(scene, Options());
  Field(scene);
  game->centerPos = kCentre;
  game->gap = kGap;
  game->rabbit = "stock/rabbit";
  game->mole = Picture::FromSvg(kMoleSvg);
  game->rabbitName = story::Paragraph(kRabbit);
  game->moleName = story::Paragraph(kMole);

  // The list of calls.
  const Ref<Object> list = NewObject(scene, "Calls", Vec3(kListPlace, 0));
  list->SetLayer(Layer::Hud);
  game->listCard = kit::Card(list, {}, kListSize);
  AddLabel(list, story::Paragraph(kCallsHeading), {0, 2.55f}, {.size = 7, .box = {kListSize.x - 0.6f, 1}});
  for (int row = 0; row < 3; ++row) {
    const float y = 1.2f - row * 1.75f;
    const Ref<Object> line = NewObject(list, fmt::format("Call{}", row), {0, y});
    game->questions[row] = {AddLabel(line, "", {-2.6f, 0}, {.size = 7, .box = {3.6, 1.2}, .name = "Name"}),
                            AddLabel(line, "", {0.6f, 0}, {.size = 6.5, .box = {2.2, 1.2}, .name = "Time"}),
                            AddLabel(line, "", {3.05f, 0}, {.size = 8, .box = {2.5, 1.2}, .name = "Hole"})};
  }

  // The tray that the nets and the carrot are taken from, and go back to.
  const Ref<Object> tray = NewObject(scene, "Tray", Vec3((kNetHomes[0] + kNetHomes[1]) / 2, 0));
  tray->SetLayer(Layer::Scenery);
  AddPanel(tray, {0, -1.5f, 0.1f}, {7.2, 6.2}, Hex(0xE9D6AE), 0.8f);
  game->nets = {Marker(scene, game, "Net1", "stock/goal-net", kNetHomes[0]),
                Marker(scene, game, "Net2", "stock/goal-net", kNetHomes[1])};
  game->carrot = Marker(scene, game, "Carrot", "stock/carrot", kCarrotHome);
  for (const auto& marker : {game->nets[0], game->nets[1], game->carrot}) game->controls.push_back(marker->object());

  game->cannon = NewObject(scene, "Cannon", kCannon);
  game->cannon->SetLayer(Layer::Front);
  // A barrel with a dark muzzle and a shine along it, on a wooden wheel with a gold hub. At rest it aims up, clear of
  // the field.
  constexpr float kRestAngle = 110;
  AddPanel(game->cannon, {0.9f, 0}, {2.2, 0.9}, Hex(0x4A4470), 0.4f);
  AddPanel(game->cannon, {1.95f, 0}, {0.45, 1.1}, kit::kInk, 0.18f);
  AddPanel(game->cannon, {0.95f, 0.2f}, {1.3, 0.18}, Hex(0x6E67A0), 0.09f);
  game->cannon->SetAngle(kRestAngle);
  const Vec3 wheel = kCannon - Vec3(0, 0.4f, 0);
  AddOval(scene, wheel, {1.3, 1.3}, Hex(0x8A5A3C))->SetOrder(5);
  AddOval(scene, wheel, {0.78, 0.78}, Hex(0x6B4229))->SetOrder(6);
  AddOval(scene, wheel, {0.32, 0.32}, kit::kAttention)->SetOrder(7);
  game->hand = NewObject(scene, "Hand", kCannon + Vec3(1.6f, 0, -0.1f));
  game->hand->SetLayer(Layer::Front);
  AddSprite(game->hand, "stock/raised-hand", {}, 1.2f);
  // The hand shows only while the cannon throws it out to fetch a net.
  game->hand->SetActive(false);
  kit::Vorby(scene, {29.9, 0.8}, 2.8f, {.facing = kit::Facing::Left});

  const auto tutorial = game->tut = kit::Tutorial(scene);
  // In the corner left of the board, in two lines of words a little smaller, which need not widen over the board.
  constexpr Rect kHintArea{{0.3, 0.2}, {10.7, 4.6}};
  constexpr float kHintWords = 6;
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kNetHint), kHintWords)});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kCarrotHint), kHintWords)});
}

const SceneEntry kScene("Levels/Reravezud/RescueMission/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::rescue_mission
