/*
 * Lays out the Snap level and connects it to its controller, SnapSettings. Build is the way in: it
 * starts the minigame with the pages from Options, draws the meadow and the table, then fills the
 * controller's fields with the piles, the card template, the buttons and the tutorial. The
 * controller also receives WriteStatement and DrawShape as functions, which put the contents on a
 * card. Shapes go by their place in CardShapes, here and in the help pages, so its order matters
 * to both.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/common/shape_picture.h"
#include "story/reravezud/snap/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::snap {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  // The values are paragraph numbers, and a name without one follows on from the name above, so
  // kLookHint is 42. A name put in the middle shifts those after it, up to the next explicit
  // number.
  kMission = 1,
  kGoal = 3,
  kShapesHeading = 5,
  kRegularHeading,
  kNumbersHeading,
  kSymmetryHeading,
  kParallelHeading,
  kAnglesHeading,
  kIsALine = 26,
  kIsNotALine,
  kAreParallel,
  kAcute,
  kObtuse,
  kRightAngle,
  kRegularWords,
  kIrregularWords,
  kAreNotParallel = 40,
  kBluffWord,
  kLookHint,
  kSnapWord,
  kThinkHint,
  kBluffHint,
  kSnapFirst = 73,
};

/// Wide enough for the longest word of a statement, the Russian "четырёхугольник", at a readable size.
constexpr Vec2 kCardSize{5.8f, 4.2f};
constexpr Vec3 kVorbyPile{6.6f, 4.9f}, kVezizodavPile{25.1f, 4.9f}, kStatementPile{12.2f, 8.9f},
    kShapePile{19.8f, 8.9f};
constexpr Vec3 kSnapButton{16, 1.5f}, kBluffButton{16, 4.7f};
constexpr Rect kHintArea{{4.4f, 12.1f}, {27.6f, 15.3f}};
constexpr Colour kTable = Hex(0xC98B4E), kCardBack = Hex(0x5A3FB5);
// The mood bubble opens with the first face, and Build passes the list on in this order.
constexpr const char* kFaces[] = {"art/reravezud/snap/confident", "stock/thinking-face", "stock/worried-face",
                                  "stock/face-with-steam-from-nose", "stock/grinning-squinting-face"};

std::string Words(int paragraph) { return story::Paragraph(paragraph); }

void CardBack(Ref<Node> parent, Vec3 at = {}) {
  const Ref<Panel> back = kit::Card(parent, at, kCardSize, kCardBack);
  back->SetName("Back");
  AddOval(back, {0, 0, -0.01f}, {2.6f, 2.6f}, kCardBack.Lighter(0.25f));
  AddSprite(back, "stock/star", {0, -0.8f, -0.02f}, 1.6f);
}

// Back and Face lie on the same spot. WriteStatement and DrawShape find their panel by the name
// "Face", so a change of name must be made there too.
Ref<Object> CardTemplate() {
  const Ref<Object> card = NewTemplate("Card");
  CardBack(card);
  const Ref<Panel> face = kit::Card(card, {}, kCardSize);
  face->SetName("Face");
  return card;
}

// Each call adds a label and removes none, so a card should be written only once. The box keeps a
// margin of 0.35 on each side: 5.1 by 3.5 on a card of 5.8 by 4.2.
void WriteStatement(Ref<Object> card, const std::string& words) {
  AddLabel(card->Child("Face"), words, {0, 0, -0.01f}, {.size = 6.6f, .box = kCardSize - Vec2{0.7f, 0.7f}});
}

// The shape is a place in CardShapes, 0 to 16; at() throws for a number outside the list.
void DrawShape(Ref<Object> card, int shape) {
  ShapePicture(card->Child("Face"), CardShapes().at(shape).corners, {.size = 1.7f, .outline = 0.09f}, {0, 0, -0.01f});
}

/// A pile of cards face down, with how many there are.
Ref<Label> Pile(Scene& scene, Vec3 at, const char* name) {
  const Ref<Object> pile = NewObject(scene, name, at);
  const Ref<Object> backs = NewObject(pile, "Backs");
  backs->SetLocalScale(Vec3{0.62f, 0.62f, 1});
  // The backs are shifted by (0.3, -0.24), (0.15, -0.12) and nothing, so that edges of the lower
  // cards show.
  for (int i = 2; i >= 0; --i) CardBack(backs, {0.15f * static_cast<float>(i), -0.12f * static_cast<float>(i), 0.1f});
  // The pill hangs on the pile and not on the shrunken backs, so the count keeps its full size.
  const Ref<Panel> pill = kit::Pill(pile, {0, -1.9f, -0.3f}, {2.4f, 1.1f});
  return AddLabel(pill, "30", {0, 0, -0.01f}, {.size = 7, .colour = kWhite});
}

void Clearing(Scene& scene) {
  // The sun, the tree and the windmill stand clear of the hint and the table; the clouds show whole or not at all
  // behind the cards.
  const Ref<Object> meadow =
      Meadow(scene, {.hills = 11, .shift = 14, .ground = 9.6f, .windmill = {30.4f, 10.4f}, .sun = {5.3f, 14.5f}});
  kit::KeepSceneryWhole(meadow);
  // Far enough left that its crown leaves the whole sun in sight.
  FruitTree(meadow, {1.3f, 9.4f}, 5.5f, true);
  Flowers(meadow, 0.9f);
  // The table on which the cards are played, seen from in front.
  const Ref<Drawing> table = AddDrawing(scene, {0, 0, 2});
  // The top is 25.2 wide at the near edge and 20.8 at the far one, which gives it depth.
  table->Polygon({{3.4f, 3.2f}, {28.6f, 3.2f}, {26.4f, 12}, {5.6f, 12}}, kTable);
  table->Polygon({{3.4f, 2.4f}, {28.6f, 2.4f}, {28.6f, 3.2f}, {3.4f, 3.2f}}, kTable.Darker(0.25f));
  for (const float x : {5.f, 26.4f}) table->Box({{x, -1}, {x + 0.8f, 2.4f}}, kTable.Darker(0.35f));
  table->Polygon({{7, 4.2f}, {25, 4.2f}, {23.8f, 11.2f}, {8.2f, 11.2f}}, kTable.Lighter(0.15f));
}

void Bugs(Scene& scene) {
  const Ref<Object> ladybird = NewObject(scene, "Ladybird", {26.2f, 11.2f, 1});
  AddSprite(ladybird, "stock/lady-beetle", {}, 1);
  AddBox(ladybird, {1.8f, 1.8f}, {0, 0.5f});
  ladybird->Add<BugMove>()->bugType = 1;
  const Ref<Object> caterpillar = NewObject(scene, "Caterpillar", {20, 2.85f, 1});
  // The ovals are 0.5 wide but only 0.36 apart, so they overlap into one body, with the darker one
  // at the left end. The height of 2.85 sets it on the table's front edge, which runs from 2.4 to
  // 3.2.
  for (int i = 0; i < 5; ++i) {
    AddOval(caterpillar, {0.36f * static_cast<float>(i), 0, -0.01f * static_cast<float>(i)}, {0.5f, 0.5f},
            i == 0 ? kLeaf.Darker(0.2f) : kLeaf);
  }
  const auto crawl = caterpillar->Add<BugMove>();
  crawl->leftEnd = 3.4f;
  crawl->rightEnd = 28;
}

// Help pictures.

void PairExample(Ref<Node> page) {
  kit::Card(page, {0, 0.2f}, {14, 5.2f}, kTable.Lighter(0.2f));
  const Ref<Panel> statement = kit::Card(page, {-3.2f, 0.2f, -0.1f}, kCardSize * 0.9f);
  // The words say square and the picture is shape 4, the square, so the two cards make a true
  // pair. Reordering the shapes or the statements would spoil the example.
  AddLabel(statement, SceneText(0, kFirstStatement + kSquare), {0, 0, -0.01f}, {.size = 6, .box = {4.4f, 3}});
  const Ref<Panel> shape = kit::Card(page, {3.2f, 0.2f, -0.1f}, kCardSize * 0.9f);
  ShapePicture(shape, CardShapes()[4].corners, {.size = 1.4f, .outline = 0.09f}, {0, 0, -0.01f});
}

void SnapExample(Ref<Node> page) {
  // Only a picture of the button: it gets no tap handler here, unlike the real one in Build.
  kit::Button(page, {0, 0}, Words(kSnapWord), {.size = {6, 2.2f}, .colour = kit::kAttention, .fontSize = 10});
  AddSprite(page, "stock/palm-down-hand", {2.4f, 1.3f}, 1.8f);
}

void BluffExample(Ref<Node> page) {
  kit::Button(page, {-2.2f, 0}, Words(kBluffWord), {.size = {5, 2}, .colour = kit::kStop, .fontSize = 9});
  AddSprite(page, "art/characters/vezizodav", {3.4f, -2}, 4);
}

void ShapesExample(Ref<Node> page) {
  // Places in CardShapes: equilateral triangle, square, oblong, rhombus, trapezium, kite, regular
  // pentagon and heptagon. Each caption comes from the shape itself, so picture and name can't
  // drift apart.
  const int shown[] = {0, 4, 5, 6, 8, 10, 11, 15};
  for (int i = 0; i < 8; ++i) {
    // Four columns 5.2 apart about the middle, at x = -7.8, -2.6, 2.6 and 7.8; the first four
    // shapes take the upper row.
    const float x = (static_cast<float>(i % 4) - 1.5f) * 5.2f, y = i < 4 ? 1.6f : -1.6f;
    const CardShape& shape = CardShapes()[shown[i]];
    ShapePicture(page, shape.corners, {.size = 0.8f, .outline = 0.09f}, {x, y + 0.45f});
    AddLabel(page, SceneText(0, shape.name), {x, y - 1.1f}, {.size = 5.6f, .box = {5.1f, 1.65f}});
  }
}

// Half of a two-column page. Callers use x = -5 and 5, and captions 9.6 wide then leave a gap of
// 0.4 between them.
void Captioned(Ref<Node> page, float x, int caption, const std::vector<Vec2>& corners) {
  ShapePicture(page, corners, {.size = 1.5f, .outline = 0.09f}, {x, 0.8f});
  AddLabel(page, Words(caption), {x, -1.8f}, {.size = 6, .box = {9.6f, 1.4f}});
}

void RegularExample(Ref<Node> page) {
  // Shapes 13 and 14 are both hexagons, so the number of sides is not what sets the two apart.
  Captioned(page, -5, kRegularWords, CardShapes()[13].corners);
  Captioned(page, 5, kIrregularWords, CardShapes()[14].corners);
}

void SymmetryExample(Ref<Node> page) {
  Captioned(page, -5, kIsALine, CardShapes()[10].corners);
  AddDrawing(page, {-5, 0.8f, -0.1f})->Line({0, -1.7f}, {0, 1.4f}, {kit::kInk, 0.09f, 0.25f});
  Captioned(page, 5, kIsNotALine, CardShapes()[7].corners);
  // This line runs close to the parallelogram's long diagonal. It cuts the shape into equal
  // halves, yet folding along it would not make them meet.
  AddDrawing(page, {5, 0.8f, -0.1f})->Line({-1.6f, -1}, {1.6f, 1}, {kit::kInk, 0.09f, 0.25f});
}

void LinePair(Ref<Node> page, float x, int caption, Vec2 tilt) {
  const Ref<Drawing> lines = AddDrawing(page, {x, 0.8f});
  lines->Line({-2, -0.7f}, {2, -0.7f}, {kit::kInk, 0.14f});
  // The tilt lowers the left end and raises the right one. With {0, 0.6} the line climbs from 0.1
  // to 1.3 above a level line at -0.7, so the gap grows from 0.8 to 2; with no tilt it stays 1.4.
  lines->Line(Vec2{-2, 0.7f} - tilt, Vec2{2, 0.7f} + tilt, {kit::kInk, 0.14f});
  AddLabel(page, Words(caption), {x, -1.8f}, {.size = 6, .box = {9.6f, 1.4f}});
}

void ParallelExample(Ref<Node> page) {
  LinePair(page, -5, kAreParallel, {});
  LinePair(page, 5, kAreNotParallel, {0, 0.6f});
}

void AnglesExample(Ref<Node> page) {
  const struct {
    float degrees;
    int caption;
  } kAngles[] = {{50, kAcute}, {90, kRightAngle}, {135, kObtuse}};
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * 7;
    const Ref<Drawing> angle = AddDrawing(page, {x - 1, -0.2f});
    // Cosine and sine need radians, while Sector below takes the degrees as they are. For 135
    // degrees the second arm ends near (-1.7, 1.7), left of the corner.
    const float a = kAngles[i].degrees * kRadiansPerDegree;
    angle->Sector({}, 0.8f, 0, kAngles[i].degrees, kit::kAttention.WithAlpha(0.6f));
    angle->Line({}, {2.4f, 0}, {kit::kInk, 0.12f});
    angle->Line({}, {2.4f * std::cos(a), 2.4f * std::sin(a)}, {kit::kInk, 0.12f});
    AddLabel(page, Words(kAngles[i].caption), {x, -1.4f}, {.size = 6, .box = {6.6f, 1.4f}});
  }
}

// Each page pairs its words with a picture: a function that draws on the page it is given, or one
// made by a kit or story helper. The short goal is kSnapFirst; kGoal is the text of the last
// how-to page.
kit::MinigameOptions Options() {
  return {.level = "Lvl_p16",
          .title = "Snap",
          .goal = story::Paragraph(kSnapFirst),
          .howToPlay = {{Words(kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/joker", "art/characters/vezizodav"})},
                        {Words(kLookHint), PairExample},
                        {Words(kThinkHint), SnapExample},
                        {Words(kBluffHint), BluffExample},
                        {Words(kGoal), story::PointsPicture(14, 14)}},
          .theory = {{Words(kShapesHeading), ShapesExample},
                     {Words(kRegularHeading), RegularExample},
                     {Words(kSymmetryHeading), SymmetryExample},
                     {Words(kParallelHeading), ParallelExample},
                     {Words(kAnglesHeading), AnglesExample}}};
}

void Build(Scene& scene) {
  // The text reader goes in ahead of Options(), which already asks for paragraphs.
  scene.camera()->Add<TextReader>("Reravezud/Snap");
  const auto game = kit::Minigame<SnapSettings>(scene, Options());
  Clearing(scene);
  game->vorby = kit::Vorby(scene, {2.2f, 2.6f}, 5);
  game->vezizodav = kit::Vezizodav(scene, {29.3f, 2.6f}, 5.1f, {.facing = kit::Facing::Left});
  game->vezizodav->SetName("Vezizodav");
  // What the Vezizodav feels, in a bubble beside his head.
  const Ref<Object> bubble = NewObject(scene, "Mood", {26.9f, 9.3f, -0.5f});
  AddOval(bubble, {0.9f, -1.2f}, {0.35f, 0.35f}, kWhite);
  AddOval(bubble, {0.55f, -0.85f}, {0.5f, 0.5f}, kWhite);
  AddOval(bubble, {}, {2.3f, 2.3f}, kWhite);
  game->emoticon = AddSprite(bubble, kFaces[0], {0, 0, -0.01f}, 1.6f);
  game->emoticon->SetName("Face");
  for (const char* face : kFaces) game->emotions.push_back(face);
  Bugs(scene);

  game->qCount = Pile(scene, kVorbyPile, "Vorby's Pile");
  game->aCount = Pile(scene, kVezizodavPile, "Vezizodav's Pile");
  // Pile returns only the count's label, so the piles themselves are looked up by name. This has
  // to come after both are made, and the names must match those given above.
  game->qStack = Find("Vorby's Pile");
  game->aStack = Find("Vezizodav's Pile");
  game->qDeck = NewObject(scene, "Statements", kStatementPile);
  game->aDeck = NewObject(scene, "Shapes", kShapePile);
  game->exampleCard = CardTemplate();
  game->writeStatement = WriteStatement;
  game->drawShape = DrawShape;
  // A statement's place in qCards is its number, and its list holds the shapes it is true for: the
  // entry for kTriangle gets 0, 1, 2 and 3.
  for (int statement = 0; statement < kStatements; ++statement) game->qCards.push_back({"", TrueFor(statement)});
  // A count, unlike qCards, which is a list.
  game->aCards = static_cast<int>(CardShapes().size());
  game->timeToScore = game->Add<GenericTimeToScore>();
  game->timeToScore->scoreIncreaseAmount = 2;
  game->vorbyHand = AddSprite(scene, "stock/palm-down-hand", {9.4f, 4.2f, -4}, 1.9f)->object();
  // The same picture as the other hand, mirrored and tinted. The two stand 6.6 to either side of
  // the table's middle at x = 16.
  const Ref<Sprite> claw = AddSprite(scene, "stock/palm-down-hand", {22.6f, 4.2f, -4}, 1.9f);
  claw->flipX = true;
  claw->colour = Hex(0xB69CFF);
  game->vezizodavHand = claw->object();

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  // Both buttons hang under this one node, so the controller holds them as a single entry.
  game->controls.push_back(controls);
  const auto snap = kit::Button(controls, kSnapButton, Words(kSnapWord),
                                {.size = {7, 2.3f}, .colour = kit::kAttention, .fontSize = 10, .name = "Snap"});
  snap->OnTap(game, &SnapSettings::Submit)->hotkey = "space";
  const auto bluff = kit::Button(controls, kBluffButton, Words(kBluffWord),
                                 {.size = {5.6f, 2}, .colour = kit::kStop, .fontSize = 9, .name = "Bluff"});
  bluff->OnTap(game, &SnapSettings::Bluff)->hotkey = "b";
  game->bluffButton = bluff->object();

  const auto tut = game->tutorial = kit::Tutorial(scene);
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kLookHint))});
  // The second stage is the only one whose hint carries a timer. Stages follow the order of these
  // AddStage calls, so moving one renumbers the others.
  const Ref<Object> thinkHint = story::FittedHint(tut, kHintArea, Words(kThinkHint));
  thinkHint->Add<TutorialOverTime>()->timer = 10;
  tut->AddStage({thinkHint});
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kBluffHint))});
  // The closing stage lists no hint.
  tut->AddStage({});
}

// Constructed during static initialisation, this ties the scene's path to Build. Nothing else in
// the unnamed namespace is reachable by name from outside, so without this entry the level could
// not be opened.
const SceneEntry kScene("Levels/Reravezud/Snap/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::snap
