/*
 * Builds the scene in which animals with signs walk along a path past a question to a jetty. Build
 * adds the text reader, makes the minigame from Options, draws the shore and then fills the game's
 * settings with the path, an animal template per picture, a drawing callback and the question
 * lines. DrawCircle serves both the signs in play and the help pages, so a change to it shows in
 * both. The points in kWalk likewise shape both the drawn path and the route handed to the game.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/sneaky_vezlings/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::reravezud::sneaky_vezlings {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  // The values count up from 0 and are used as paragraph numbers, so their order must match the
  // table: a name put in the middle moves every later one on by one.
  kMission,
  kGoal,
  kCircumferenceQuestion,
  kDiameterQuestion,
  kRadiusQuestion,
  kHalfQuestion,
  kSignsHelp,
  kPointsHelp,
  kPartsHeading,
  kCircumferenceLesson,
  kDiameterLesson,
  kRadiusLesson,
  kHalfHeading,
  kHalfLesson,
  kReadHint,
  kWellDoneHint,
  kCircumferenceWord,
  kDiameterWord,
  kRadiusWord,
};

constexpr Vec3 kWalk[] = {{-7, 3.4f}, {9, 3.4f}, {16.5f, 6.2f}, {25.6f, 6.2f}};
constexpr Vec3 kQuestion{16, 13.5f};
/// Along the foot, below the animals' path, so that it hides neither the way they come nor the volcano.
constexpr Rect kHintArea{{5.5f, 0.1f}, {23.5f, 2.6f}};
// A sign's circle is 1.8 across, which leaves room for the thick marked rim on a card 2.6 high.
constexpr float kSignRadius = 0.9f, kWalkSpeed = 2.4f;
constexpr Colour kSea = Hex(0x2FA8E0), kMarked = Hex(0xFF6B6B), kLava = Hex(0xFF7A2F);
constexpr char kBoat[] = "art/reravezud/sneaky_vezlings/boat";
// Each picture becomes one template in Build, and SignsExample shows the first three, so the list
// needs at least three.
constexpr const char* kAnimals[] = {"stock/rabbit",   "stock/pig", "stock/ewe",
                                    "stock/hedgehog", "stock/fox", "stock/goat"};

std::string Words(int paragraph) { return story::Paragraph(paragraph); }

/// A circle with one part marked in red, each a line of its own so that what is drawn can be read back: the rim in
/// ink, and the marked part.
void DrawCircle(Ref<Node> holder, int part, float radius = kSignRadius) {
  // Clearing the holder first lets the same sign be drawn again without the old part staying
  // beneath the new. A part that matches none of the three, such as -1, leaves a plain rim with
  // its centre dot.
  holder->DestroyChildren();
  constexpr int kCorners = 48;
  std::vector<Vec3> rim;
  // 48 corners stand 7.5° apart. The first is not repeated at the end, because the rim is drawn as
  // a loop that closes itself.
  for (int i = 0; i < kCorners; ++i) {
    const float a = static_cast<float>(i) * 360.f / kCorners * kRadiansPerDegree;
    rim.push_back({radius * std::cos(a), radius * std::sin(a), 0});
  }
  // The points come by value: the rim is needed twice for a circumference, so each call works on a
  // copy of its own.
  const auto line = [&](const char* name, std::vector<Vec3> points, Colour colour, float width, bool loop) {
    const Ref<Line> drawn = NewObject(holder, name, {0, 0, -0.01f})->Add<Line>();
    drawn->inWorld = false;
    drawn->loop = loop;
    drawn->width = width;
    drawn->colour = colour;
    drawn->points = std::move(points);
  };
  line("Rim", rim, kit::kInk, 0.07f, true);
  if (part == kCircumference) line("Part", rim, kMarked, 0.2f, true);
  if (part == kDiameter) line("Part", {{-radius, 0, 0}, {radius, 0, 0}}, kMarked, 0.16f, false);
  // The radius is drawn at 45°, where both coordinates are the radius times the root of a half.
  // For 0.9 that is about 0.64 each way, which ends exactly on the rim.
  const float slant = radius * std::sqrt(0.5f);
  if (part == kRadius) line("Part", {{0, 0, 0}, {slant, slant, 0}}, kMarked, 0.16f, false);
  // The dot marks the centre, set nearer than the lines so that a diameter or radius does not
  // cover it.
  AddOval(holder, {0, 0, -0.02f}, {0.18f, 0.18f}, kit::kInk);
}

// One template serves both kinds of answer, so its sign holds an empty picture holder as well as
// an empty label.
Ref<Object> AnimalTemplate(const char* picture) {
  const Ref<Object> animal = NewTemplate("Animal");
  AddSprite(animal, picture, {0, 0.9f}, 1.8f)->SetName("Look");
  const Ref<Panel> sign = kit::Card(animal, {0, 3.2f, -0.1f}, {2.8f, 2.6f});
  sign->SetName("Sign");
  // The post's top, at -1.6 + 0.3 = -1.3, meets the lower edge of a card 2.6 high. A change to the
  // card's height must move the post too.
  AddDrawing(sign, {0, -1.6f, 0.01f})->Box({{-0.08f, -0.4f}, {0.08f, 0.3f}}, kBark);
  NewObject(sign, "Picture");
  AddLabel(sign, "", {0, 0, -0.01f}, {.size = 8, .box = {2.3f, 1.4f}});
  // The box reaches from -0.1 to 4.3, over the animal and nearly all of its sign, so either can be
  // hit.
  AddBox(animal, {2.6f, 4.4f}, {0, 2.1f});
  animal->Add<SneakyVezlingsAnimal>()->speed = kWalkSpeed;
  return animal;
}

void Shore(Scene& scene) {
  const Ref<Object> meadow = Meadow(
      scene, {.hills = 9.8f, .shift = 33, .ground = 7.4f, .windmill = {-1, 0}, .sun = {28.2f, 12.8f}, .sheep = false});
  // The clouds show whole or not at all behind the question.
  kit::KeepSceneryWhole(meadow);
  // Far enough to the left that its smoke rises clear of the question, with the sun over the sea.
  const Ref<Sprite> volcano = kit::Prop(meadow, "art/scenery/volcano", {3.2f, 7.2f}, 6.5f);
  // Smoke and glow start from the same point by the crater; if the volcano moves, both must move
  // with it.
  kit::Smoke(meadow, {3.3f, 13.2f}, 1, kWhite.WithAlpha(0.6f))->Add<kit::RisesOutOf>(volcano);
  kit::Glow(meadow, {3.3f, 13.2f, 0.1f}, 3, kLava.WithAlpha(0.5f))->object()->Add<kit::RisesOutOf>(volcano);
  FruitTree(meadow, {12.6f, 7.2f}, 3.6f, true);
  // The sea at the right, with the jetty and the boat that takes the animals away.
  kit::Water(meadow, 7, kSea, {.left = 23, .right = kFullestScreen.max.x});
  const Ref<Drawing> land = AddDrawing(meadow);
  const float foot = kFullestScreen.min.y, left = kFullestScreen.min.x;
  // The bank slopes down into the sea under the jetty, with a strip of sand along the water.
  land->Polygon({{left, foot}, {left, 7.4f}, {24, 7.4f}, {25, 6.6f}, {25.7f, 3.8f}, {26.9f, foot}}, kColours.ground);
  // These are the last three corners of the bank above, so the sand stays on the water's edge only
  // while the two lists agree.
  land->Polyline({{25, 6.6f}, {25.7f, 3.8f}, {26.9f, foot}}, {kPath, 0.5f});
  // The path along which the animals walk.
  std::vector<Vec2> path;
  for (const Vec3& point : kWalk) path.push_back(point.xy());
  land->Polyline(path, {kPath.Darker(0.05f), 1.2f});
  // The top, at 6.3, is also the height at which Build stands Vorby.
  land->Box({{24.4f, 5.6f}, {28.6f, 6.3f}}, kBark, {}, 0.1f);
  // Its hull sits on the sea, its stern clear of the screen's right edge.
  kit::Prop(meadow, kBoat, {29.5f, 4.9f}, 5.7f, kit::Motion::Bob);
}

// Help pictures.

void PartExample(Ref<Node> page, int part) {
  const Ref<Object> picture = NewObject(page, "Circle", {0, 0.4f});
  DrawCircle(picture, part, 2.2f);
}

void PartsExample(Ref<Node> page) {
  // In the order of Part, since the loop uses one number for both the marked part and its word.
  const int words[] = {kCircumferenceWord, kDiameterWord, kRadiusWord};
  for (int part = 0; part < kParts; ++part) {
    const float x = (static_cast<float>(part) - 1) * 6.5f;
    DrawCircle(NewObject(page, "Circle", {x, 0.9f}), part, 1.8f);
    AddLabel(page, Words(words[part]), {x, -1.9f}, {.size = 6.5f, .box = {6.2f, 1.2f}});
  }
}

// Both circles are drawn the same size, so that the only change from 14cm to 7cm is the part
// marked.
void HalfExample(Ref<Node> page) {
  const Ref<Object> circle = NewObject(page, "Circle", {-3, 0.4f});
  DrawCircle(circle, kDiameter, 2.2f);
  AddLabel(page, Units("14cm"), {-3, 3}, {.size = 7});
  const Ref<Object> half = NewObject(page, "Half", {4, 0.4f});
  DrawCircle(half, kRadius, 2.2f);
  AddLabel(page, Units("7cm"), {4, 3}, {.size = 7});
}

void SignsExample(Ref<Node> page) {
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * 4.2f;
    AddSprite(page, kAnimals[i], {x, -2}, 1.8f);
    const Ref<Panel> sign = kit::Card(page, {x, 0.9f}, {2.6f, 2.6f}, kit::kCalm);
    // The middle animal carries a length and the outer two carry pictures, so the page shows both
    // kinds of sign.
    if (i == 1) {
      AddLabel(sign, Units("7cm"), {0, 0, -0.01f}, {.size = 8});
    } else {
      DrawCircle(NewObject(sign, "Picture"), i == 0 ? kCircumference : kRadius);
    }
  }
}

// The paragraphs are read at once, as the options are made, while the example pictures are
// functions that draw when given a page.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_p20",
      .title = "Sneaky Vezlings",
      .goal = Words(kGoal),
      .howToPlay = {{Words(kMission), kit::PictureRow({"art/scenery/volcano", "stock/rabbit", "→", kBoat})},
                    {Words(kSignsHelp), SignsExample},
                    {Words(kPointsHelp), story::PointsPicture(10, 10)}},
      .theory = {{story::Lesson(kPartsHeading, kCircumferenceLesson),
                  [](Ref<Node> page) { PartExample(page, kCircumference); }},
                 {story::Lesson(kPartsHeading, kDiameterLesson), [](Ref<Node> page) { PartExample(page, kDiameter); }},
                 {story::Lesson(kPartsHeading, kRadiusLesson), [](Ref<Node> page) { PartExample(page, kRadius); }},
                 {story::Lesson(kHalfHeading, kHalfLesson), HalfExample},
                 {Words(kPartsHeading), PartsExample}}};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/SneakyVezlings");
  const auto game = kit::Minigame<SneakyVezlingsSettings>(scene, Options());
  Shore(scene);
  const Ref<Object> path = NewObject(scene, "Path");
  // The points lie one unit nearer than the drawn path, so that the walkers pass in front of the
  // scenery.
  for (const Vec3& point : kWalk) NewObject(path, "Point", point + Vec3{0, 0, -1});
  game->spawnPoint = path;
  for (const char* picture : kAnimals) game->animal.push_back(AnimalTemplate(picture));
  // The lambda is needed for the default radius: a default argument is lost when a function is
  // passed on as a value.
  game->drawCircle = [](Ref<Node> sign, int part) { DrawCircle(sign, part); };
  // NewQuestion uses one number as both index and Part, so the first three lines must keep Part's
  // order. The fourth is the one it treats as a radius to work out.
  game->questionLines = {SceneText(0, kCircumferenceQuestion), SceneText(0, kDiameterQuestion),
                         SceneText(0, kRadiusQuestion), SceneText(0, kHalfQuestion)};
  kit::Vorby(scene, {27.2f, 6.3f, 0.5f}, 2.6f, {.facing = kit::Facing::Left})->SetName("Vorby");

  const Ref<Object> hud = NewObject(scene, "Question");
  hud->SetLayer(Layer::Hud);
  kit::Card(hud, kQuestion, {18, 2.2f});
  // The label is 0.6 narrower and 0.3 lower than its card, which keeps long questions off the
  // border.
  game->questionText = AddLabel(hud, "", kQuestion + Vec3{0, 0, -0.01f}, {.size = 9, .box = {17.4f, 1.9f}});
  game->controls.push_back(hud);

  const auto tut = game->tut = kit::Tutorial(scene);
  // The stages are kept in the order they are added: the reading hint is first and the praise
  // second.
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kReadHint))});
  const Ref<Object> wellDone = story::FittedHint(tut, kHintArea, Words(kWellDoneHint));
  wellDone->Add<TutorialOverTime>()->timer = 5;
  tut->AddStage({wellDone});
}

// Nothing refers to this by name; constructing it is what ties the scene's path to Build.
const SceneEntry kScene("Levels/Reravezud/SneakyVezlings/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::sneaky_vezlings
