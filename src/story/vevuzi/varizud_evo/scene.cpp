// A cave in the side of the volcano, three ledges high, lit by torches: seven unfinished paintings on its walls, a rope
// from the lowest ledge to the middle one and a steep rock bridge from there to the top. Vorby starts at the bottom,
// Yunna waits on the middle ledge, and bats hang about the roof. A painting's question opens in a card over the cave.
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/varizud_evo/controller.h"
#include "texts/text_reader.h"
#include "topics/common/figure.h"
#include "topics/common/pictures/number_line.h"

namespace vorby::vevuzi::varizud_evo {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

// Paragraphs of the level's table.
constexpr int kMission = 1, kControls = 10, kGoal = 11, kLineHelp = 12, kCountHelp = 13, kPaintHelp = 15;
// Options passes each of these with the number after it, so 17 and 19 are taken too, though they
// have no name here.
constexpr int kLineLesson = 16, kWorthLesson = 18;
constexpr int kSubmit = 26, kFirstPlaceName = 27, kWalkHint = 30, kTapHint = 31;

constexpr Colour kRock = Hex(0x5B4A6E), kDarkRock = Hex(0x3E3152), kLedge = Hex(0x7A6488), kLedgeTop = Hex(0x9A84A6);
constexpr Colour kSlab = Hex(0xE9D3B0), kPaint = Hex(0xD9652B), kPaintLine = Hex(0x8C3A14), kRope = Hex(0xC9A36A);
constexpr Colour kTorchLight = Hex(0xFFB347, 0.3f);

// Paintings hang 2.2 above their ledge, which must stay above 0 and below the 4 that
// Movement::StandsAt allows.
constexpr float kLedgeDepth = 0.8f, kVorbyHeight = 2.1f, kPaintingAbove = 2.2f;
// Height, left end and right end of the stretch where Vorby's feet may go, lowest ledge first.
// Spot::ledge and the props of AddCave index into this list, and AddCave knows the lowest ledge by
// a height below 3, so a change of order or height reaches further than the walking.
constexpr Ledge kLedges[] = {{2.9f, 6.5f, 24.5f}, {7.6f, 4.5f, 24.5f}, {12.2f, 10, 23}};
// Each end has to lie at the height of a ledge and within its ends: StartClimb compares heights to
// 0.05, and after the carry Vorby can walk on only where LedgeHere finds a ledge. The rope joins
// 2.9 and 7.6 at x 24.5, the right end of both ledges.
constexpr Climb kClimbs[] = {{{24.5f, 2.9f, 0}, {24.5f, 7.6f, 0}, false}, {{4.5f, 7.6f, 0}, {10, 12.2f, 0}, true}};

enum class Kind { Line, Count, Paint };
struct Spot {
  Kind kind;
  float x;
  int ledge;
  const char* picture;  ///< what the painting shows once it is finished
};
// Neighbours on a ledge are at least 5.5 apart, more than twice the reach of 1.7, so Vorby stands
// at one painting at most. The list must hold kPaintings full rows: with one missing it would
// still compile, but leave a null picture.
constexpr Spot kPlaces[kPaintings] = {
    {Kind::Line, 9, 0, "stock/mammoth"},        {Kind::Count, 14.5f, 0, "art/vevuzi/sauropod"},
    {Kind::Paint, 20, 0, "stock/t-rex"},        {Kind::Count, 12, 1, "stock/hand-with-fingers-splayed"},
    {Kind::Line, 18.5f, 1, "stock/lizard"},     {Kind::Paint, 13.5f, 2, "stock/bat"},
    {Kind::Count, 19.5f, 2, "stock/footprints"}};
constexpr Vec2 kPaintingSize{3.4f, 2.3f};
constexpr Vec2 kCardSize{27.5f, 12.4f};
/// The first hints along the foot of the cave, below Vorby's way between the arrows, and the next question in the top
/// right corner, above the end of the top ledge.
constexpr Rect kHintArea{{6.3f, 0.2f}, {27.8f, 2.15f}};
constexpr float kHintFont = 6.2f;
constexpr Vec3 kNextQuestionAt{27, 14.05f, 0};
constexpr Vec2 kNextQuestionSize{8.8f, 2.5f};
/// Of a painting worth 1, in units: a ten is ten of them tall, and a hundred ten by ten.
constexpr float kBlock = 0.25f;

// The paintings worth 1, 10 and 100, drawn as blocks of squares so that each shows what it is worth.

Ref<Object> DrawWorth(Ref<Node> parent, Worth worth, Vec3 centre, float block = kBlock) {
  // PaintPotPanel::Drop tells a mark's worth by this name, so the two have to change together.
  const Ref<Object> drawn = NewObject(parent,
                                      worth == Worth::Hundred ? "100p"
                                      : worth == Worth::Ten   ? "10p"
                                                              : "1p",
                                      centre);
  // With the usual block a hundred is 2.5 by 2.5 units and a ten 0.25 by 2.5. Worth::None must not
  // be passed, for it would come out as a column of ten named "1p"; AddCountCard skips empty
  // slots, and Drop returns before drawing for the sponge.
  const int across = worth == Worth::Hundred ? 10 : 1, down = worth == Worth::One ? 1 : 10;
  const Vec2 size{block * across, block * down};
  AddPanel(drawn, {}, size, kPaint, block * 0.3f);
  const float rule = block * 0.16f;
  for (int i = 1; i < down; ++i) {
    AddPanel(drawn, {0, -size.y / 2 + block * i, 0}, {size.x, rule}, kPaintLine)->SetOrder(1);
  }
  for (int i = 1; i < across; ++i) {
    AddPanel(drawn, {-size.x / 2 + block * i, 0, 0}, {rule, size.y}, kPaintLine)->SetOrder(1);
  }
  return drawn;
}

// The cave.

void AddCave(Scene& scene) {
  const Ref<Object> cave = NewObject(scene, "Cave");
  cave->SetLayer(Layer::Backdrop);
  kit::Sky(cave, kDarkRock, kRock);
  for (const auto& [x, y, size] : {std::tuple{3.f, 10.f, 9.f}, {28, 4, 10}, {16, 14, 8}, {30, 13, 7}}) {
    kit::Glow(cave, {x, y, 0}, size, kRock.Lighter(0.12f));
  }
  for (const Ledge& ledge : kLedges) {
    // The lowest ledge becomes the cave's floor: it runs from -6 to 38 and down to -4. The others
    // are drawn 2 units further left and 1.5 further right than Vorby can walk, so that at an end
    // he still stands on rock.
    const float left = ledge.y < 3 ? -6.f : ledge.left - 2, right = ledge.y < 3 ? 38.f : ledge.right + 1.5f;
    const float depth = ledge.y < 3 ? ledge.y + 4 : kLedgeDepth;
    AddPanel(cave, {(left + right) / 2, ledge.y - depth / 2, 0}, {right - left, depth}, kLedge, 0.35f);
    AddPanel(cave, {(left + right) / 2, ledge.y - 0.12f, 0}, {right - left, 0.24f}, kLedgeTop, 0.12f);
  }
  // The rope, and the rock bridge with its steps.
  const Climb& rope = kClimbs[0];
  AddPanel(cave, (rope.foot + rope.top) / 2 + Vec3{0, 0.4f, 0}, {0.22f, rope.top.y - rope.foot.y + 0.8f}, kRope);
  for (float y = rope.foot.y + 0.6f; y < rope.top.y; y += 0.9f)
    AddOval(cave, {rope.foot.x, y, 0}, {0.42f, 0.3f}, kRope);
  const Climb& bridge = kClimbs[1];
  const Ref<Line> ramp = cave->Add<Line>();
  // Lowered by half the ramp's width, so that its upper edge lies about where the feet pass on
  // their straight way from foot to top.
  ramp->points = {bridge.foot + Vec3{-0.6f, -0.35f, 0}, bridge.top + Vec3{0.4f, -0.35f, 0}};
  ramp->inWorld = false;
  ramp->width = 0.7f;
  ramp->colour = kLedgeTop;
  kit::CaveFrame(cave, Hex(0x2A2140));
  kit::Prop(cave, "art/scenery/crystals", {29.4f, kLedges[1].y + 1, 0}, 1.8f, kit::Motion::Twinkle);
  kit::Prop(cave, "stock/mushroom", {7.2f, kLedges[1].y - 0.1f, 0}, 0.9f);
  kit::Prop(cave, "stock/rock", {11.2f, kLedges[2].y - 0.1f, 0}, 1);
  // Torches between the paintings.
  for (const Vec2 torch :
       {Vec2{6.6f, 5.4f}, {17.2f, 5.4f}, {22.4f, 5.4f}, {15.3f, 10.1f}, {21.4f, 10.1f}, {16.5f, 14.5f}}) {
    kit::Glow(cave, {torch.x, torch.y, 0}, 3.2f, kTorchLight);
    AddPanel(cave, {torch.x, torch.y - 0.45f, 0}, {0.2f, 0.9f}, kBark);
    kit::Prop(cave, "stock/fire", {torch.x, torch.y + 0.25f, 0}, 0.75f, kit::Motion::Twinkle);
  }
  // The top right corner is kept for the next question.
  for (const auto& [x, y] : {std::pair{4.5f, 14.6f}, {2.4f, 11.2f}}) {
    kit::Prop(cave, "stock/bat", {x, y, 0}, 1.2f, kit::Motion::Bob);
  }
}

// Leaves the sketch shown and the finished picture hidden, which PaintingSettings::Right later
// swaps. The painting's `panel` is still empty: Build has to set it before the first tap or
// update, since both read through it.
Ref<Painting> AddPainting(Scene& scene, const Spot& place) {
  const Ref<Object> object = NewObject(scene, "Painting", {place.x, kLedges[place.ledge].y + kPaintingAbove, 0});
  const Ref<Painting> painting = object->Add<Painting>();
  painting->glow = kit::Glow(object, {}, 5, kit::kAttention.WithAlpha(0.55f))->object();
  painting->glow->SetActive(false);
  AddPanel(object, {0, -0.08f, 0}, kPaintingSize + Vec2{0.3f, 0.3f}, kBark, 0.3f);
  AddPanel(object, {}, kPaintingSize, kSlab, 0.25f);
  painting->sketch = NewObject(object, "Sketch");
  kit::Prop(painting->sketch, place.picture, {0, -0.9f, 0}, 1.8f)->colour = kWhite.WithAlpha(0.28f);
  AddLabel(painting->sketch, "?", {0, 0, 0}, {.size = 12, .colour = kPaintLine});
  painting->finished = NewObject(object, "Finished");
  kit::Prop(painting->finished, place.picture, {-0.4f, -0.9f, 0}, 1.8f);
  AddSprite(painting->finished, "art/ui/tick", {1.1f, 0.5f, 0}, 0.9f)->colour = kit::kGoText;
  painting->finished->SetActive(false);
  AddBox(object, kPaintingSize);
  return painting;
}

// The cards of the questions.

/// A card over the cave with the question at its top and a button that closes it. The top bar stays uncovered.
Ref<Object> AddCard(Ref<PaintingPanel> panel, const std::string& prompt) {
  const kit::Dialog dialog = kit::Popup(panel, "Question", prompt, kCardSize, Layer::Hud);
  // The shade is cut to run from -4 up to the foot of the top bar: its height is the bar's foot
  // plus 4, and its centre lies midway. The collider takes the same size, or the area that meets
  // the pointer would differ from the one drawn.
  const Ref<Panel> shade = dialog.root->FindChild("Shade")->Get<Panel>();
  shade->size = {46, kit::kTopBarFoot + 4};
  shade->SetLocalPosition({16, (kit::kTopBarFoot - 4) / 2, 0});
  shade->Get<BoxCollider>()->size = Vec3(shade->size, 1);
  dialog.title->SetName("Prompt");
  // The same room on both sides of the question, clear of the close button in the corner.
  dialog.title->box.x = kCardSize.x - 6;
  kit::IconButton(dialog.card, {kCardSize.x / 2 - 1.3f, kCardSize.y / 2 - 1.3f}, "Close", "close")
      ->OnTap([game = panel->game] { game->Close(); });
  // PaintingSettings::Open takes a set `root` as the sign that the card is built. Left empty, each
  // opening would build another.
  panel->root = dialog.root;
  panel->card = dialog.card;
  return dialog.card;
}

/// Taps on the painted line mark it.
class LineTaps : public Component {
 public:
  Ref<NumberLinePanel> panel;
  void OnTap() override { panel->Mark(PointerAt(this)); }
};

// Drawn upwards from the origin, because Mark puts the copy's origin on the line at the marked
// place.
Ref<Object> Marker(bool right) {
  const Ref<Object> marker = NewTemplate(right ? "Right mark" : "Wrong mark");
  if (right) {
    AddPanel(marker, {0, 0.55f, 0}, {0.14f, 1.1f}, kit::kGoText)->SetOrder(3);
    AddOval(marker, {0, 1.25f, 0}, {0.8f, 0.8f}, kit::kGo)->SetOrder(3);
    AddSprite(marker, "art/ui/tick", {0, 1.25f, 0}, 0.5f)->SetOrder(4);
  } else {
    AddSprite(marker, "art/ui/wrong-mark", {0, 0.9f, 0}, 0.75f)->SetOrder(3);
  }
  return marker;
}

void AddLineCard(Ref<NumberLinePanel> panel) {
  const Ref<Object> card = AddCard(panel, panel->prompt);
  kit::Prop(card, "stock/paintbrush", {-11.6f, -4.2f, 0}, 1.6f);
  panel->line = NewObject(card, "Line", {-kLineLength / 2, -1, 0});
  const Ref<Line> stroke = panel->line->Add<Line>();
  stroke->points = {{-0.3f, 0, 0}, {kLineLength + 0.3f, 0, 0}};
  stroke->inWorld = false;
  stroke->width = 0.16f;
  stroke->colour = kit::kInk;
  for (int n = 0; n <= kLineTop; ++n) {
    const float height = n % 10 == 0 ? 0.9f : n % 5 == 0 ? 0.55f : 0.28f;
    // This is the inverse of MarkedValue: 47 comes at 9.4 units. The multiplication by the float
    // has to come first, since n / kLineTop in whole numbers would be 0 for every n below 100.
    const float x = kLineLength * n / kLineTop;
    AddPanel(panel->line, {x, 0, 0}, {n % 10 == 0 ? 0.1f : 0.06f, height}, kit::kInk)->SetOrder(1);
    if (n % 10 == 0) AddLabel(panel->line, std::to_string(n), {x, -1.25f, 0}, {.size = 8});
  }
  // Reaches half a unit past both ends, from -0.5 to 20.5, so that a tap meant for 0 or 100 that
  // lands just outside still counts; Mark clamps it to the end.
  AddBox(panel->line, {kLineLength + 1, 3.2f}, {kLineLength / 2, 0.3f});
  panel->line->Add<LineTaps>()->panel = panel;
  panel->rightMarker = Marker(true);
  panel->wrongMarker = Marker(false);
}

void AddCountCard(Ref<PictureCountPanel> panel) {
  const Ref<Object> card = AddCard(panel, panel->prompt);
  constexpr float kSlotPitch = 3.05f;
  for (int i = 0; i < kSlots; ++i) {
    // The row is centred on the card: the eight centres run from -10.675 to 10.675. The float 2
    // matters, since 7 / 2 in whole numbers is 3 and would shift the row by half a slot.
    const Vec3 centre{kSlotPitch * (i - (kSlots - 1) / 2.f), 2, 0};
    AddPanel(card, centre, {2.85f, 3}, kSlab, 0.3f);
    if (panel->slots[i] != Worth::None) DrawWorth(card, panel->slots[i], centre);
  }
  // These three lists share one order, hundreds first, which `shown` and the paragraphs from
  // kFirstPlaceName follow too. With one of them reordered, a button would step a digit other than
  // the one beside it.
  constexpr float kColumnXs[] = {-8.5f, -2, 4.5f};
  constexpr Place kPlacesOf[] = {Place::Hundreds, Place::Tens, Place::Ones};
  constexpr const char* kNames[] = {"Hundreds", "Tens", "Ones"};
  for (int i = 0; i < 3; ++i) {
    const float x = kColumnXs[i];
    AddLabel(card, SceneText(0, kFirstPlaceName + i), {x, -0.8f, 0}, {.size = 6.5f, .box = {6, 1}});
    const Ref<Label> digit = kit::AnswerBox(card, {x, -3.2f, 0}, {2.4f, 2.4f});
    digit->object()->SetName(kNames[i]);
    panel->shown[i] = digit;
    const Place place = kPlacesOf[i];
    kit::IconButton(card, {x - 2.2f, -3.2f, 0}, std::string("Minus") + kNames[i], "minus", kit::kCalm)
        ->OnTap([panel, place] { panel->Step(place, -1); });
    kit::IconButton(card, {x + 2.2f, -3.2f, 0}, std::string("Plus") + kNames[i], "plus", kit::kCalm)
        ->OnTap([panel, place] { panel->Step(place, 1); });
  }
  // Step writes the labels only after a change, so the 0 that the digits start from is put here.
  panel->shown[2]->text = "0";
  kit::Button(card, {10.6f, -3.2f, 0}, SceneText(0, kSubmit), {.colour = kit::kGo, .name = "Submit"})
      ->OnTap(panel, &PictureCountPanel::Submit);
}

void AddPaintCard(Ref<PaintPotPanel> panel) {
  const Ref<Object> card = AddCard(panel, panel->prompt);
  // Drop reads this size to test whether a pot landed on the rock and to keep marks off its edge,
  // so it has to match the panel drawn below.
  panel->canvasSize = {19, 8.4f};
  panel->canvas = NewObject(card, "Rock", {-3.3f, -1.4f, 0});
  AddPanel(panel->canvas, {}, panel->canvasSize, kSlab, 0.5f);
  panel->drawMark = [](Ref<Node> canvas, Worth worth, Vec3 at) {
    const Ref<Object> mark = DrawWorth(canvas, worth, at);
    mark->SetOrder(2);
    return mark;
  };
  struct Item {
    Worth worth;
    Vec3 place;
  };
  constexpr Item kItems[] = {{Worth::One, {8.7f, 1.9f, 0}},
                             {Worth::Ten, {11.9f, 1.9f, 0}},
                             {Worth::Hundred, {8.7f, -1.4f, 0}},
                             {Worth::None, {11.9f, -1.4f, 0}}};
  for (const Item& item : kItems) {
    const bool sponge = item.worth == Worth::None;
    const Ref<Object> object =
        NewObject(card, sponge ? "Sponge" : "Pot " + std::to_string(ValueOf(item.worth)), item.place);
    // Above the marks' order of 2, so that a pot dragged over the rock lies in front of them.
    object->SetOrder(5);
    if (sponge) {
      kit::Prop(object, "stock/sponge", {0, -1, 0}, 2);
    } else {
      AddPanel(object, {0, -0.35f, 0}, {2.3f, 1.9f}, kBark, 0.5f);
      AddOval(object, {0, 0.55f, 0}, {2.3f, 0.7f}, kPaint);
      kit::Sign(object, {0, -0.45f, 0}, {1.8f, 0.95f}, std::to_string(ValueOf(item.worth)), 7.5f);
    }
    AddBox(object, {2.6f, 2.6f}, {0, -0.2f});
    const Ref<PaintPot> pot = object->Add<PaintPot>();
    pot->panel = panel;
    pot->worth = item.worth;
  }
  kit::Button(card, {10.3f, -4.5f, 0}, SceneText(0, kSubmit), {.colour = kit::kGo, .name = "Submit"})
      ->OnTap(panel, &PaintPotPanel::Submit);
}

// The help pages.

std::function<void(Ref<Node>)> LinePicture() {
  // The figure is made once and kept in the returned function, which can then draw it after this
  // call has ended. The pointer's 4.7 is counted in steps between labels: 47 lies 4.7 tens along.
  topics::pictures::NumberLineParts line;
  for (int n = 0; n <= kLineTop; n += 10) line.labels.push_back(std::to_string(n));
  line.pointers = {{4.7f, "47"}};
  return [figure = topics::pictures::NumberLine(line)](Ref<Node> page) {
    topics::DrawFigure(page, figure, {{-11, -3}, {11, 3}});
  };
}

void WorthPicture(Ref<Node> page) {
  constexpr Worth kWorths[] = {Worth::One, Worth::Ten, Worth::Hundred};
  for (int i = 0; i < 3; ++i) {
    const float x = -7 + 7.f * i;
    DrawWorth(page, kWorths[i], {x, 0.6f, 0}, 0.36f);
    AddLabel(page, std::to_string(ValueOf(kWorths[i])), {x, -3, 0}, {.size = 9});
  }
}

/// A painting's question, with its number drawn now and its card made when it first opens.
Ref<PaintingPanel> NewPanel(Scene& scene, Kind kind) {
  switch (kind) {
    case Kind::Line: {
      const auto line = NewObject(scene, "Number line")->Add<NumberLinePanel>();
      line->number = NewLineNumber(Random());
      // The prompt is filled in now and not with the card, because ShowNextQuestion shows it
      // before the card has been opened.
      line->prompt = Replace(SceneText(0, kLinePrompt), "NumX", std::to_string(line->number));
      line->build = [line] { AddLineCard(line); };
      return line;
    }
    case Kind::Count: {
      const auto count = NewObject(scene, "Picture count")->Add<PictureCountPanel>();
      count->slots = NewSlots(Random());
      // Counted from the slots just drawn, so that answer and picture agree. Eight slots give 0 to
      // 800, which three digits can hold.
      count->number = Total(count->slots);
      count->prompt = SceneText(0, kCountPrompt);
      count->build = [count] { AddCountCard(count); };
      return count;
    }
    case Kind::Paint:
      break;
  }
  const auto paint = NewObject(scene, "Paint pots")->Add<PaintPotPanel>();
  paint->number = NewPaintNumber(Random());
  paint->prompt = Replace(SceneText(0, kPaintPrompt), "xNum", std::to_string(paint->number));
  paint->build = [paint] { AddPaintCard(paint); };
  return paint;
}

// The points picture gets 100 and 25: kWrongPoints is negative, so its sign is turned.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_pr05",
      .title = "Varizud Evo",
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kGoal),
      .howToPlay =
          {{story::Paragraph(kMission), kit::PictureRow({"stock/framed-picture", "art/characters/vorby", "?"})},
           {story::Paragraph(kControls), kit::PictureRow({"art/ui/left", "art/ui/right", "art/ui/up", "art/ui/down"})},
           {story::Paragraph(kLineHelp), LinePicture()},
           {story::Paragraph(kPaintHelp), kit::PictureRow({"stock/paintbrush", "100", "10", "1", "stock/sponge"})},
           {story::Paragraph(kCountHelp),
            story::PointsPicture(PaintingSettings::kRightPoints, -PaintingSettings::kWrongPoints)}},
      .theory = {{story::Lesson(kLineLesson, kLineLesson + 1), LinePicture()},
                 {story::Lesson(kWorthLesson, kWorthLesson + 1), WorthPicture}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/VarizudEvo");
  const auto game = kit::Minigame<PaintingSettings>(scene, Options());
  game->Add<GenericTimeToScore>()->scoreIncreaseAmount = 2;
  AddCave(scene);

  for (const Spot& place : kPlaces) game->paintings.push_back(AddPainting(scene, place));
  game->yunna = kit::Yunna(scene, {27.2f, kLedges[1].y, 0}, 1.9f, {.facing = kit::Facing::Left});
  // Added to the game's own object, because Movement::Update finds the game with Get.
  // PaintingSettings::update calls `movement` directly, so it has to be set before the first
  // update.
  const Ref<Movement> movement = game->Add<Movement>();
  game->movement = movement;
  // He starts exactly on the left end of the lowest ledge. At a height off the ledges LedgeHere
  // would find nothing, and he could not walk.
  movement->vorby = kit::Vorby(scene, {kLedges[0].left, kLedges[0].y, 0}, kVorbyHeight);
  movement->ledges.assign(std::begin(kLedges), std::end(kLedges));
  movement->climbs.assign(std::begin(kClimbs), std::end(kClimbs));

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  movement->walking = KeepToEdges(kit::Arrows(controls, {3.2f, 1.5f}, kit::Axes::Horizontal, 2.6f), {-1, -1});
  movement->climbing = KeepToEdges(kit::Arrows(controls, {29.6f, 2.9f}, kit::Axes::Vertical, 2.6f), {1, -1});

  // An object of its own keeps the sign apart from the arrows: ShowNextQuestion switches the
  // label's parent off and on, and the arrows must not go with it.
  const Ref<Object> next = NewObject(controls, "Next question");
  game->nextQuestion = kit::Sign(next, kNextQuestionAt, kNextQuestionSize, "", 6.5f);

  game->tutorial = kit::Tutorial(scene);
  // The order counts: PaintingSettings::update goes from stage 0, the walking, to stage 1, the
  // tap, once Vorby stands at an unfinished painting, and Open finishes the tutorial.
  game->tutorial->AddStage({story::FittedHint(game->tutorial, kHintArea, story::Paragraph(kWalkHint), kHintFont),
                            KeepToEdges(kit::PointingHand(game->tutorial, {4.5f, 1.5f}), {-1, -1})});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, kHintArea, story::Paragraph(kTapHint), kHintFont)});

  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    // The links run both ways: a tap goes from the painting through its panel to the game, and a
    // right answer from the panel back to the painting. Both lists are in the order of kPlaces, so
    // one index serves them.
    const Ref<PaintingPanel> panel = NewPanel(scene, kPlaces[i].kind);
    panel->game = game;
    panel->painting = game->paintings[i];
    game->paintings[i]->panel = panel;
  }
}

// Build is reached only through this entry, for the unnamed namespace hides its name from other
// files.
const SceneEntry kScene("Levels/Vevuzi/VarizudEvo/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::varizud_evo
