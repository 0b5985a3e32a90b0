/*
 * Builds the level's scene and hands its parts to W1L10S1Settings, which runs the game. Build sets
 * up the text table, the controller, the harbour, the boat and crate templates, the two control
 * cards and the tutorial, and stores in the controller what it needs to reach during play. The
 * same Deck values shape the boat and go to the controller, so that drawing and judging agree.
 * Depth orders the layers: a smaller z lies nearer the viewer, from the mast through the hull to
 * the front water. The remaining functions draw the help and theory pages, which use the crates'
 * shapes and colours but no game state.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/balancing_boxes/controller.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/common/shape_picture.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::balancing_boxes {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  // The values are paragraph numbers and count on from the last explicit one: kPickPrompt is 4 and
  // kOctagon 20. A name put in the middle shifts those after it, up to the next explicit number.
  kMission = 1,
  kGoal = 3,
  kPickPrompt,
  kSteerPrompt,
  kDropWord,
  kEquilateral,
  kIsosceles,
  kScalene,
  kRightAngled,
  kSquare,
  kOblong,
  kRhombus,
  kParallelogram,
  kTrapezium,
  kKite,
  kPentagon,
  kHexagon,
  kHeptagon,
  kOctagon,
  kIsALine,
  kIsNotALine,
  kShapesHeading,
  kSymmetryHeading,
  // The count restarts here, since kSymmetryHeading is 24 and paragraph 25 has no name.
  kInstructions = 26,
  kTapAShape,
  kTapDrop,
  kUseArrows,
  kBalanceHint,
  kPickHint,
  kSteerWhenShown,
  kShortGoal,
};

// Both the boat's drawing and the controller's `deck` come from this one value; a different deck
// in either would put crates beside their places.
constexpr Deck kDeck;
constexpr float kCrateSize = 1.5f, kPictureSize = 1.16f, kOfferScale = 1.3f;
constexpr Vec3 kPanel{26.4f, 10.9f};  // clear above Vorby on the pier
constexpr Vec2 kPanelSize{10.6f, 5.2f};
// The prompt keeps a margin to the card's sides and takes a second line in longer words, above the shapes or keys.
constexpr Vec2 kPromptPlace{0, 1.45f}, kPromptBox{8.8f, 1.9f};
// Measured from the card's centre. Keys 2.4 high reach up to -0.85 + 1.2 = 0.35, just under the
// prompt's box, which starts at 1.45 - 0.95 = 0.5.
constexpr float kControlsY = -0.85f;
constexpr float kOfferGap = 3.3f;
/// Under the ship's hull, beside the offered crates.
constexpr Rect kHintArea{{0.3f, 0.1f}, {26, 2.45f}};
constexpr Colour kSea = Hex(0x2FA8E0), kWood = Hex(0xC98B4E), kHull = Hex(0xE8655A), kPlank = Hex(0xB07A46);

/// The colour of each shape's picture, so that a crate is bright; the shape, not the colour, is what must match.
constexpr Colour kShapeColours[kShapes] = {Hex(0xFF6B6B), Hex(0xFF9F43), Hex(0xFFD23F), Hex(0x3DDC97), Hex(0x2EC4B6),
                                           Hex(0x4D96FF), Hex(0x9B5DE5), Hex(0xF15BB5), Hex(0xA3D65C), Hex(0x8C93B8)};
std::string Words(int paragraph) { return story::Paragraph(paragraph); }

// Handed to each crate as its `paint`. The id indexes the colours directly, so it must be 0 to 9,
// although ShapeCorners would clamp it.
void PaintCrate(Ref<W1L10S1AnswerBoxes> crate, bool mirrored) {
  // The look is found by position, so it has to stay the first child that CrateTemplate makes.
  const Ref<Object> look = crate->object()->children().at(0);
  for (const Ref<Object>& old : look->children()) {
    if (old->name() == "Shape") DestroyNow(old);
  }
  const Ref<Object> picture =
      ShapePicture(look, ShapeCorners(crate->id),
                   {.size = kPictureSize, .fill = kShapeColours[crate->id], .outline = 0.07f}, {0, 0, -0.01f});
  // The reflection is drawn as the mirror shows it.
  if (mirrored) picture->SetLocalScale(Vec3{-1, 1, 1});
}

// The collider covers the full wooden square, so a press counts on the rim as well as on the
// picture. The component knows only a paint function; colours and drawing stay in this scene.
Ref<Object> CrateTemplate() {
  const Ref<Object> crate = NewTemplate("Crate");
  const Ref<Object> look = NewObject(crate, "Look");
  const Ref<Drawing> box = AddDrawing(look);
  const float half = kCrateSize / 2;
  box->Box({{-half, -half}, {half, half}}, kWood, {}, 0.16f);
  box->Box({{-half + 0.1f, -half + 0.1f}, {half - 0.1f, half - 0.1f}}, kWood.Lighter(0.45f), {}, 0.1f);
  AddBox(crate, {kCrateSize, kCrateSize});
  crate->Add<W1L10S1AnswerBoxes>()->paint = PaintCrate;
  return crate;
}

// x is measured from the mast, so the deck's crate area runs from -6.6 to 6.6 (4 × 1.65). Heights
// are already stage heights, so the boat must stand at y 0 for its planks to meet `Deck::top`.
Ref<Object> BoatTemplate() {
  const Ref<Object> boat = NewTemplate("Boat");
  const float deck = kDeck.top, left = -kColumns * kDeck.cell, right = kColumns * kDeck.cell;
  // The mast is the mirror line: the pattern stands on its left, the reflection is built on its right.
  const Ref<Drawing> mast = AddDrawing(boat, {0, 0, 0.5f});
  // The mast outreaches the falling crates, so the mirror line shows all the way: a crate starts
  // with its bottom at 4.4 + 5 × 1.65 = 12.65.
  mast->Box({{-0.14f, deck}, {0.14f, 14.6f}}, kBark, {}, 0.1f);
  mast->Line({0, deck + 0.2f}, {0, 14.2f}, {kWhite.WithAlpha(0.55f), 0.05f, 0.3f});
  kit::Prop(boat, "stock/triangular-flag", {0.45f, 14.1f}, 1.3f, kit::Motion::Sway);
  const Ref<Drawing> hull = AddDrawing(boat, {0, 0, -0.5f});
  hull->Polygon({{left - 3, deck + 0.5f},
                 {left - 2.6f, 3.2f},
                 {left - 1.2f, 2.2f},
                 {right - 1.6f, 2.2f},
                 {right - 0.3f, 3.3f},
                 {right, deck}},
                kHull);
  hull->Polygon({{left - 1.2f, 2.2f}, {right - 1.6f, 2.2f}, {right - 1.05f, 2.65f}, {left - 1.75f, 2.65f}},
                kHull.Darker(0.3f));
  hull->Box({{left - 2.9f, deck - 0.5f}, {right - 0.1f, deck - 0.2f}}, kWhite);
  // Six portholes, at x = -7.2, -4.8, -2.4, 0, 2.4 and 4.8; the next, 7.2, would lie beyond the
  // bow.
  for (float x = left - 0.6f; x < right - 1; x += 2.4f) hull->Circle({x, 3.35f}, 0.26f, kit::kCalm, {kWhite, 0.08f});
  hull->Box({{left - 2.9f, deck - 0.12f}, {right, deck + 0.08f}}, kPlank, {}, 0.05f);
  // The cabin at the stern, where the goods do not go.
  hull->Box({{left - 2.7f, deck}, {left - 0.25f, deck + 1.5f}}, kit::kPaper, {}, 0.2f);
  // The roof ends 0.05 short of the outermost pattern column, so a wider cabin would run into the
  // crates.
  hull->Box({{left - 2.9f, deck + 1.4f}, {left - 0.05f, deck + 1.75f}}, kHull.Darker(0.15f), {}, 0.12f);
  // The ring buoy hangs on the cabin beside its window, and the anchor at the bow, both clear of the sea in front.
  hull->Circle({left - 1.9f, deck + 0.75f}, 0.38f, kit::kCalm, {kBark, 0.08f});
  // At z -0.6 the buoy and the anchor lie just in front of the hull's drawing at -0.5, which would
  // otherwise cover them.
  kit::Prop(boat, "stock/ring-buoy", {left - 0.95f, deck + 0.4f, -0.6f}, 0.75f);
  kit::Prop(boat, "stock/anchor", {right - 0.75f, kDeck.water, -0.6f}, 0.7f);
  return boat;
}

void Harbour(Scene& scene) {
  const Ref<Object> coast =
      Meadow(scene, {.hills = 8.6f, .shift = 21, .ground = 5.4f, .windmill = {-1, 0}, .sheep = false});
  // Beyond the boat's cabin, where only a wide screen shows it, and whole.
  kit::Prop(coast, "stock/desert-island", {-2.2f, 4.6f}, 2.6f);
  kit::Prop(coast, "stock/sailboat", {19.6f, 4.7f}, 1.5f, kit::Motion::Bob);
  kit::Water(coast, 5.0f, kSea, {.left = kFullestScreen.min.x, .right = kFullestScreen.max.x});
  // The jetty on which Vorby waits for his goods, out to the edge of the widest screen.
  const Ref<Drawing> jetty = AddDrawing(coast);
  // Piles are added until the widest screen is filled, so their number follows from its width.
  for (float x = 20.4f; x < kFullestScreen.max.x; x += 2.2f) jetty->Box({{x, 0.6f}, {x + 0.4f, 4.4f}}, kBark);
  // The jetty starts at 19.8, clear of the resting boat, whose bow ends at 12 + 6.6 = 18.6.
  jetty->Box({{19.8f, 4.1f}, {kFullestScreen.max.x, 4.7f}}, kPlank, {}, 0.1f);
  kit::Prop(coast, "stock/crab", {30.2f, 4.6f}, 0.9f, kit::Motion::Bob);
  kit::Prop(coast, "stock/package", {27.8f, 4.6f}, 1.2f);
}

/// Water in front of the boats, so that they float in it rather than on it.
void FrontWater(Scene& scene) {
  // At z -5 this water covers the hull's lower part: the bottom lies at 2.2 and the surface at
  // 3.2, so about one unit is under water.
  const Ref<Object> front = NewObject(scene, "Front Water", {0, 0, -5});
  kit::Water(front, 3.2f, kSea.Darker(0.05f),
             {.shift = 7, .left = kFullestScreen.min.x, .right = kFullestScreen.max.x});
  kit::Prop(front, "stock/dolphin", {1.6f, 1.4f}, 1.6f, kit::Motion::Bob);
}

// Creates three empty, enlarged places at x = -3.3, 0 and 3.3 and stores them in the controller
// from left to right. The scale sits on the place, so a crate needs no size of its own while on
// offer.
Ref<Object> OfferPanel(Ref<Node> parent, Ref<W1L10S1Settings> game) {
  const Ref<Panel> panel = kit::Card(parent, kPanel, kPanelSize);
  panel->SetName("Offer");
  AddLabel(panel, Words(kPickPrompt), kPromptPlace, {.size = 7, .box = kPromptBox});
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> place = NewObject(panel, "Place " + std::to_string(i + 1), {(i - 1) * kOfferGap, kControlsY});
    place->SetLocalScale(Vec3{kOfferScale, kOfferScale, 1});
    game->offerPlaces[i] = place;
  }
  return panel->object();
}

// Takes the same spot and size as the offer card, so the two are meant to take turns. The keys
// call the controller, which steers the crate held in its `shape`.
Ref<Object> SteeringPanel(Ref<Node> parent, Ref<W1L10S1Settings> game) {
  const Ref<Panel> panel = kit::Card(parent, kPanel, kPanelSize);
  panel->SetName("Steering");
  AddLabel(panel, Words(kSteerPrompt), kPromptPlace, {.size = 7, .box = kPromptBox});
  kit::IconButton(panel, {-kOfferGap, kControlsY}, "Left", "left", kit::kCalm, 2.4f)
      ->OnTap(game, &W1L10S1Settings::Left);
  kit::IconButton(panel, {kOfferGap, kControlsY}, "Right", "right", kit::kCalm, 2.4f)
      ->OnTap(game, &W1L10S1Settings::Right);
  // The object's name is fixed, because the word on the key comes from the text table.
  kit::Button(panel, {0, kControlsY}, Words(kDropWord),
              {.size = {3, 2.4f}, .colour = kit::kAttention, .fontSize = 8, .name = "Drop"})
      ->OnTap(game, &W1L10S1Settings::Drop);
  return panel->object();
}

// Help pictures.

void Crate(Ref<Node> page, int shape, Vec3 at, bool mirrored, float size = 1) {
  // A still picture with neither collider nor component, so nothing on a help page falls or
  // answers a press. It repeats the boxes of CrateTemplate, and a new look for the crates has to
  // be made in both.
  const Ref<Object> crate = NewObject(page, "Crate", at);
  crate->SetLocalScale(Vec3{size, size, 1});
  const float half = kCrateSize / 2;
  const Ref<Drawing> box = AddDrawing(crate);
  box->Box({{-half, -half}, {half, half}}, kWood, {}, 0.16f);
  box->Box({{-half + 0.1f, -half + 0.1f}, {half - 0.1f, half - 0.1f}}, kWood.Lighter(0.45f), {}, 0.1f);
  const Ref<Object> picture =
      ShapePicture(crate, ShapeCorners(shape), {.size = kPictureSize, .fill = kShapeColours[shape], .outline = 0.07f});
  if (mirrored) picture->SetLocalScale(Vec3{-1, 1, 1});
}

/// A mast with crates on its left and their reflection on its right.
void MirrorExample(Ref<Node> page) {
  // Slightly less than the crate's 1.5, so neighbours overlap by 0.05 and the stack looks closed.
  constexpr float kCell = 1.45f;
  const Ref<Drawing> deck = AddDrawing(page);
  deck->Box({{-6, -2.6f}, {6, -2.2f}}, kPlank, {}, 0.1f);
  deck->Line({0, -2.2f}, {0, 2.9f}, {kBark, 0.2f});
  deck->Line({0, -2.2f}, {0, 2.9f}, {kWhite, 0.06f, 0.3f});
  struct Cell {
    int column, row, shape;
  };
  // Like a real pattern, this one has no gaps: both crates of row 1 stand on one of row 0.
  constexpr Cell kCells[] = {{0, 0, 0}, {1, 0, 4}, {2, 0, 2}, {0, 1, 5}, {1, 1, 7}};
  for (const Cell& cell : kCells) {
    // Column 2 of row 0 gives x = 2.5 × 1.45 = 3.625 and y = -1.5; the same distance is used on
    // both sides of the mast, negated on the left.
    const float x = (static_cast<float>(cell.column) + 0.5f) * kCell, y = -1.5f + static_cast<float>(cell.row) * kCell;
    Crate(page, cell.shape, {-x, y}, false);
    Crate(page, cell.shape, {x, y}, true);
  }
}

void OfferExample(Ref<Node> page) {
  // Shows shapes 1, 4 and 7; the hand below points at the third.
  for (int i = 0; i < 3; ++i) Crate(page, i * 3 + 1, {(i - 1) * 3.4f, 0}, true, 1.6f);
  AddSprite(page, "art/ui/hand", {3.8f, -1.4f}, 1.8f);
}

void ArrowsExample(Ref<Node> page) {
  Crate(page, 4, {0, 1.6f}, true, 1.2f);
  // No tap handler is attached, so these keys only illustrate.
  kit::IconButton(page, {-3.2f, -1.2f}, "Left", "left", kit::kCalm, 2.2f);
  kit::IconButton(page, {3.2f, -1.2f}, "Right", "right", kit::kCalm, 2.2f);
  // A crate at scale 1.2 is 0.9 wide on each side of its centre, so arrows that start at 1 stay
  // clear of it.
  AddDrawing(page)->Arrow({-1, 1.6f}, {-2.6f, 1.6f}, {kit::kInk, 0.12f});
  AddDrawing(page)->Arrow({1, 1.6f}, {2.6f, 1.6f}, {kit::kInk, 0.12f});
}

void DropExample(Ref<Node> page) {
  Crate(page, 7, {-2.4f, 1.3f}, true, 1.2f);
  AddDrawing(page)->Arrow({-2.4f, 0.2f}, {-2.4f, -2}, {kit::kInk, 0.14f});
  kit::Button(page, {2.4f, -0.2f}, Words(kDropWord), {.size = {3, 2.2f}, .colour = kit::kAttention, .fontSize = 8});
}

// Carries its own corners instead of a shape number, since the theory also shows figures that no
// crate has, such as the rhombus and the heptagon.
struct NamedShape {
  // A paragraph number from Text.
  int name;
  std::vector<Vec2> corners;
  // An index into kShapeColours, which need not be the shape's own number.
  int colour;
};

void ShapeRow(Ref<Node> page, const std::vector<NamedShape>& shapes, int perRow = 4) {
  // Rounds up: six shapes at three a row make two rows, and five at four a row make two as well.
  const int rows = (static_cast<int>(shapes.size()) + perRow - 1) / perRow;
  for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
    // A short last row is centred by its own count: the fifth shape of five, at four a row, gets x
    // = 0.
    const int row = i / perRow, inRow = std::min(perRow, static_cast<int>(shapes.size()) - row * perRow);
    const float x = (static_cast<float>(i % perRow) - (static_cast<float>(inRow) - 1) / 2) * 5.4f;
    const float y = rows == 1 ? 0.4f : 1.5f - static_cast<float>(row) * 3.1f;
    ShapePicture(page, shapes[i].corners, {.size = 1.7f, .fill = kShapeColours[shapes[i].colour], .outline = 0.07f},
                 {x, y + 0.5f});
    AddLabel(page, SceneText(0, shapes[i].name), {x, y - 1.15f}, {.size = 5.6f, .box = {5.2f, 1.75f}});
  }
}

// The base is 0.9 long at y = -0.39, and only the top moves. At 0.39 the height is 0.78, which
// makes the sides about equal; at 0.5 two sides grow to about 1.0 and the base stays 0.9.
std::vector<Vec2> Triangle(Vec2 top) { return {{-0.45f, -0.39f}, {0.45f, -0.39f}, top}; }

void Triangles(Ref<Node> page) {
  ShapeRow(page, {{kEquilateral, Triangle({0, 0.39f}), 5},
                  {kIsosceles, Triangle({0, 0.5f}), 3},
                  {kScalene, ShapeCorners(1), 1},
                  {kRightAngled, ShapeCorners(0), 0}});
}

// Three a row, so that the six captions keep their width of 5.2 in two rows.
void Quadrilaterals(Ref<Node> page) {
  ShapeRow(page,
           {{kSquare, ShapeCorners(2), 2},
            {kOblong, ShapeCorners(3), 3},
            {kRhombus, {{0, -0.48f}, {0.32f, 0}, {0, 0.48f}, {-0.32f, 0}}, 7},
            {kParallelogram, ShapeCorners(4), 4},
            {kTrapezium, ShapeCorners(5), 5},
            {kKite, ShapeCorners(6), 6}},
           3);
}

// Always puts a corner on top, so the hexagon and octagon here are turned against those on the
// crates, which have flat tops.
std::vector<Vec2> Regular(int sides) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const float a = (90 + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * kRadiansPerDegree;
    corners.push_back({0.46f * std::cos(a), 0.46f * std::sin(a)});
  }
  return corners;
}

void Polygons(Ref<Node> page) {
  ShapeRow(
      page,
      {{kPentagon, Regular(5), 7}, {kHexagon, Regular(6), 8}, {kHeptagon, Regular(7), 9}, {kOctagon, Regular(8), 0}});
}

// The kite's upright line is a true mirror line. The slanting one through the parallelogram's
// centre also halves it, but the halves are not mirror images, which is the point of the pair.
void SymmetryExample(Ref<Node> page) {
  const struct {
    int shape;
    float x;
    int caption;
    Vec2 from, to;
  } kExamples[] = {{6, -5, kIsALine, {0, -1.35f}, {0, 1.35f}}, {4, 5, kIsNotALine, {-1.2f, -1}, {1.2f, 1}}};
  for (const auto& example : kExamples) {
    ShapePicture(page, ShapeCorners(example.shape),
                 {.size = 2.6f, .fill = kShapeColours[example.shape], .outline = 0.07f}, {example.x, 0.7f});
    // The line is placed at the picture's centre, so its ends are relative to that, and slightly
    // nearer the viewer so that the shape does not hide it.
    AddDrawing(page, {example.x, 0.7f, -0.1f})->Line(example.from, example.to, {kit::kInk, 0.09f, 0.25f});
    AddLabel(page, Words(example.caption), {example.x, -1.7f}, {.size = 6, .box = {9.6f, 1.4f}});
  }
}

// Reads the paragraphs at once, so the text table has to be in place before the call. The example
// functions are passed uncalled and draw on the page they are given.
kit::MinigameOptions Options() {
  return {.level = "Lvl_p01",
          .title = "Balancing Boxes",
          .goal = story::Paragraph(kShortGoal),
          .howToPlay = {{Words(kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/package", "→", "stock/sailboat"})},
                        {Words(kInstructions), MirrorExample},
                        {Words(kTapAShape), OfferExample},
                        {Words(kUseArrows), ArrowsExample},
                        {Words(kTapDrop), DropExample},
                        {Words(kGoal), story::PointsPicture(10, 2)}},
          .theory = {{Words(kShapesHeading), Triangles},
                     {Words(kShapesHeading), Quadrilaterals},
                     {Words(kShapesHeading), Polygons},
                     {Words(kSymmetryHeading), SymmetryExample}},
          .seconds = 360};
}

void Build(Scene& scene) {
  // Must come before Options(), which reads its paragraphs while the controller is being made.
  scene.camera()->Add<TextReader>("Reravezud/Balance");
  const auto game = kit::Minigame<W1L10S1Settings>(scene, Options());
  game->deck = kDeck;
  Harbour(scene);
  game->vorby = kit::Vorby(scene, {23.2f, 4.6f, -0.5f}, 2.8f, {.facing = kit::Facing::Left});
  game->vorby->SetName("Vorby");
  game->ShipPrefab = BoatTemplate();
  game->shapePrefab = CrateTemplate();
  // One mark serves whichever crate is falling; it starts hidden, as nothing falls yet.
  game->landingMark = AddOval(scene, {}, {kCrateSize, 0.34f}, kit::kInk.WithAlpha(0.28f))->object();
  game->landingMark->SetName("Landing");
  game->landingMark->SetActive(false);
  FrontWater(scene);

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  game->controlers[0] = OfferPanel(controls, game);
  game->controlers[1] = SteeringPanel(controls, game);
  // Both cards start hidden; they share one spot and would cover each other if shown together.
  game->controlers[0]->SetActive(false);
  game->controlers[1]->SetActive(false);

  // The stages follow the order of a turn: the aim, picking, steering, dropping.
  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kBalanceHint))});
  // The hand points at (26.4, 9.9), on the middle crate on offer, whose centre is at 10.9 - 0.85 =
  // 10.05.
  tut->AddStage(
      {story::FittedHint(tut, kHintArea, Words(kPickHint)), kit::PointingHand(tut, kPanel.xy() + Vec2{0, -1})});
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kUseArrows))});
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kTapDrop))});
}

// Ties the scene's path to Build; a caller that loads the level has to use this exact path.
const SceneEntry kScene("Levels/Reravezud/BalancingBoxes/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::balancing_boxes
