/*
 * Draws the Monkey Business level and hands its parts to the controller's components. Control
 * enters at Build, which adds the texts, makes the game from Options, then sets up the scenery,
 * the two figures, the instruction card, the slots, the keys and the tutorial, and links them by
 * references. FigureSvg makes a figure's four pictures as SVG text, and the help pages use it
 * again for the monkey. The numbers of Move index the icons, words, widths and animation names,
 * and those of Facing the pictures and directions, so these lists must keep the order of their
 * enums.
 */
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/monkey_business/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::monkey_business {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 22;

/// The paragraphs of the level's text table.
enum Text {
  // The values are positions in the table, counted from 0, so a name put in or taken out here
  // shifts the ones after it as far as the next explicit number.
  kMission,
  kGoal,
  kWatchHint,
  kButtonsHint,
  kClearHint,
  kSubmitHint,
  kPointsHint,
  kTurnsHeading,
  kQuarterTurn,
  kHalfTurn,
  kThreeQuarterTurn,
  kFullTurn,
  kLeftOrRightHeading,
  kLeftTurnWord,
  kRightTurnWord,
  kDanceWord,
  kJumpWord,
  kClapWord,
  // Leaves out 18 and 19: kClapWord is 17, and kSubmitWord becomes 21, just before kOutcome.
  kClearWord = 20,
  kSubmitWord,
};

// The squash turns the round mat into an ellipse 4.2 wide and 1.68 high, like a disc on the ground
// seen at a slant.
constexpr float kGround = 4.2f, kMatRadius = 2.1f, kMatSquash = 0.4f;
constexpr Vec3 kMonkey{9, kGround}, kVorby{23, kGround};
constexpr float kMonkeyHeight = 5.4f, kVorbyHeight = 4.8f;
constexpr Vec3 kInstruction{9, 11.2f};
constexpr float kButtonsY = 1.45f;
// Right of the instruction card, which ends at 9 + 13 / 2 = 15.5, and above Vorby, whose picture
// ends at 4.2 + 4.8 = 9.
constexpr Rect kHintArea{{16.2f, 9.7f}, {31.6f, 12.3f}};
/// The names of the facings and of the moves, from which the names of the moves' states are made.
const std::vector<std::string> kDirections = {"Front", "Left", "Back", "Right"};
const std::vector<std::string> kAnimations = {"Dance", "Jump", "Clap", "ToLeft", "ToRight"};
// In the order of Move. The turns go by the side to which the arrow curves, not the side it starts
// from.
constexpr const char* kIcons[kMoves] = {"stock/man-dancing", "stock/kangaroo", "stock/clapping-hands",
                                        "stock/right-arrow-curving-left", "stock/left-arrow-curving-right"};
// A lookup is needed because the text table has the turns before the emotes, at 13 to 17, while
// Move has them after.
constexpr int kMoveWords[kMoves] = {kDanceWord, kJumpWord, kClapWord, kLeftTurnWord, kRightTurnWord};

std::string Words(int paragraph) { return story::Paragraph(paragraph); }

// The figures, drawn from four sides.

struct Look {
  // The three are fill colours for the SVG; the flag picks which of FigureSvg's two drawings they
  // colour.
  const char *body, *dark, *light;
  bool monkey;
};
constexpr Look kMonkeyLook{"#8B5A2B", "#6E4420", "#E8C49A", true};
constexpr Look kVorbyLook{"#FF9A3C", "#E8772A", "#FFE1C4", false};

// Coordinates are in the 100 by 130 units of FigureSvg's viewBox, with y running down. The fill
// goes into the markup as it stands, so it must be a plain colour without quotes.
std::string Circle(float x, float y, float r, const char* fill) {
  return "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"" + std::to_string(r) +
         "\" fill=\"" + fill + "\"/>";
}
std::string Ellipse(float x, float y, float rx, float ry, const char* fill) {
  return "<ellipse cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" rx=\"" + std::to_string(rx) +
         "\" ry=\"" + std::to_string(ry) + "\" fill=\"" + fill + "\"/>";
}

/// Seen from the front, from behind, or from the side facing the pupil's right.
std::string FigureSvg(const Look& look, int view) {
  // Both side views share one drawing that looks to the right. For kLeft the group at the end maps
  // x to 100 - x, so the monkey's eye at 68 lands on 32.
  const bool front = view == kFront, back = view == kBack, side = !front && !back;
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 130">)";
  std::string body;
  if (look.monkey) {
    // From behind the tail swings out to the right of the picture; from the side it trails at the
    // left, as the figure looks right. SVG paints in order, so adding it first lets the body cover
    // its root. The front view has none.
    const char* tail = back ? "M58 104 Q96 104 86 72 Q80 56 92 50" : "M42 106 Q4 104 14 72 Q20 56 8 50";
    if (!front)
      body += std::string(R"(<path d=")") + tail + R"(" stroke=")" + look.dark +
              R"(" stroke-width="7" fill="none" stroke-linecap="round"/>)";
    body += Ellipse(38, 122, 10, 6, look.dark) + Ellipse(62, 122, 10, 6, look.dark);
    body += Ellipse(50, 92, 25, 28, look.body);
    if (front) body += Ellipse(50, 98, 15, 18, look.light);
    body += side ? Ellipse(62, 90, 7, 16, look.dark)
                 : Ellipse(24, 88, 7, 16, look.dark) + Ellipse(76, 88, 7, 16, look.dark);
    if (side) {
      body += Circle(34, 38, 10, look.body) + Circle(34, 38, 6, look.light) + Circle(50, 42, 27, look.body);
      body += Ellipse(66, 50, 15, 14, look.light) + Circle(68, 41, 4, "#24204A");
      body += R"(<path d="M66 58 Q73 61 79 55" stroke="#24204A" stroke-width="2.5" fill="none"/>)";
    } else {
      // The ears come before the head, which hides their inner part: the left one reaches in to
      // 32, and the head begins at 23.
      body += Circle(22, 40, 10, look.body) + Circle(78, 40, 10, look.body);
      if (front) body += Circle(22, 40, 6, look.light) + Circle(78, 40, 6, look.light);
      body += Circle(50, 42, 27, look.body);
      if (front) {
        body += Ellipse(50, 49, 19, 16, look.light) + Circle(42, 42, 4, "#24204A") + Circle(58, 42, 4, "#24204A");
        body += R"(<path d="M42 56 Q50 63 58 56" stroke="#24204A" stroke-width="2.5" fill="none"/>)";
      } else {
        body += Ellipse(50, 36, 14, 10, look.dark);
      }
    }
  } else {
    body += R"(<path d="M50 32 Q52 16 62 10" stroke="#3FA65A" stroke-width="4" fill="none"/>)";
    // The raw string needs its own delimiter: the bracket and quote that close the rotation would
    // end a plain one.
    body += R"svg(<ellipse cx="70" cy="10" rx="12" ry="6" fill="#3DDC97" transform="rotate(-20 70 10)"/>)svg";
    body += side ? Ellipse(46, 122, 12, 6, look.dark) + Ellipse(64, 122, 12, 6, look.dark)
                 : Ellipse(36, 122, 12, 6, look.dark) + Ellipse(64, 122, 12, 6, look.dark);
    body += Ellipse(50, 76, 34, 44, look.body);
    if (front) {
      body += Ellipse(50, 92, 20, 19, look.light);
      body += Circle(39, 62, 8, "#FFFFFF") + Circle(61, 62, 8, "#FFFFFF") + Circle(40, 63, 4, "#24204A") +
              Circle(60, 63, 4, "#24204A");
      body += R"(<path d="M42 76 Q50 83 58 76" stroke="#24204A" stroke-width="3" fill="none"/>)";
      body += Ellipse(17, 80, 6, 13, look.dark) + Ellipse(83, 80, 6, 13, look.dark);
    } else if (side) {
      body += Ellipse(62, 92, 14, 18, look.light) + Circle(68, 62, 8, "#FFFFFF") + Circle(71, 63, 4, "#24204A");
      body += R"(<path d="M70 78 Q77 81 82 75" stroke="#24204A" stroke-width="3" fill="none"/>)";
      body += Ellipse(50, 84, 7, 14, look.dark);
    } else {
      body += Ellipse(17, 80, 6, 13, look.dark) + Ellipse(83, 80, 6, 13, look.dark);
    }
  }
  // Facing the pupil's left is the mirror image of facing their right.
  if (view == kLeft) body = R"svg(<g transform="translate(100 0) scale(-1 1)">)svg" + body + "</g>";
  return svg + body + "</svg>";
}

/// A figure standing on its mat, whose arrow shows the way that it faces, seen from above.
Ref<Performer> Figure(Scene& scene, const char* name, Vec3 feet, float height, const Look& look) {
  const Ref<Object> figure = NewObject(scene, name, feet);
  const Ref<Object> mat = NewObject(figure, "Mat");
  // The squash is on the mat, the arrow's parent, so the arrow turns in a true circle and is
  // flattened afterwards. Its tip is 1.45 from the middle when it points sideways, but only 1.45 *
  // 0.4 = 0.58 when it points at the pupil.
  mat->SetLocalScale(Vec3{1, kMatSquash, 1});
  const Ref<Drawing> ground = AddDrawing(mat);
  ground->Circle({}, kMatRadius, kPath);
  ground->Circle({}, kMatRadius - 0.25f, kPath.Lighter(0.3f));
  // Four notches, one for each facing, from radius 1.5 out to 1.85, the rim of the lighter disc.
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * 90 * kRadiansPerDegree;
    ground->Line(Vec2{std::cos(a), std::sin(a)} * (kMatRadius - 0.6f),
                 Vec2{std::cos(a), std::sin(a)} * (kMatRadius - 0.25f), {kBark, 0.12f});
  }
  // Drawn pointing along +x, which is 0 in the degrees of FacingDegrees, so that such an angle can
  // be set on it without an offset.
  const Ref<Object> arrow = NewObject(mat, "Arrow", {0, 0, -0.01f});
  for (const std::vector<Vec3>& points : {std::vector<Vec3>{{-0.6f, 0, 0}, {1.45f, 0, 0}},
                                          std::vector<Vec3>{{1, 0.42f, 0}, {1.45f, 0, 0}, {1, -0.42f, 0}}}) {
    const Ref<Line> line = NewObject(arrow, "Stroke")->Add<Line>();
    // The points are in the arrow's own space, so the strokes turn and flatten with it.
    line->inWorld = false;
    line->width = 0.2f;
    line->colour = kit::kStop;
    line->points = points;
  }
  const auto performer = figure->Add<Performer>();
  // All four views are made beforehand, at the index of their Facing, so a turn needs only a
  // change of picture.
  for (int view = 0; view < 4; ++view) performer->views[view] = Picture::FromSvg(FigureSvg(look, view));
  performer->look = AddSprite(figure, performer->views[kFront], {0, 0, -0.1f}, height);
  // The bottom middle of the picture sits on the figure's origin, so the place given as feet is
  // where it stands, whatever its height.
  performer->look->pivot = {0.5f, 0};
  performer->arrow = arrow;
  return performer;
}

void Jungle(Scene& scene) {
  const Ref<Object> meadow =
      Meadow(scene, {.hills = 10.2f, .shift = 27, .ground = kGround + 1.4f, .windmill = {-1, 0}});
  // The sun and the clouds show whole or not at all behind the cards; the palms' crowns keep below the cards.
  kit::KeepSceneryWhole(meadow);
  for (const Vec2 at : {Vec2{1.6f, 5.4f}, Vec2{15.8f, 5.8f}, Vec2{30.2f, 5.3f}}) {
    kit::Prop(meadow, "stock/palm-tree", at, 4.4f, kit::Motion::Sway);
  }
  kit::Prop(meadow, "stock/banana", {13.6f, kGround + 0.6f}, 1.2f);
  // The parrot pecks in the grass by the banana, clear of the cards above.
  kit::Prop(meadow, "stock/parrot", {11.6f, kGround + 0.75f}, 1.2f, kit::Motion::Bob);
  Flowers(meadow, 0.8f);
}

// Help pictures.

/// A mat seen from above with its arrow turned by that many quarter turns, and the turn marked.
void TurnPicture(Ref<Node> page, Vec3 at, int quarters, bool left, int caption = -1) {
  const Ref<Drawing> dial = AddDrawing(page, at);
  dial->Circle({}, 1.3f, kPath, {kBark, 0.06f});
  // The figure starts facing the pupil, at -90. Its own left is the pupil's right, so a left turn
  // adds 90 and ends at 0, just as Turned takes kFront to kRight. Four quarters end at 270, a full
  // circle.
  const float from = -90, to = from + (left ? 90.f : -90.f) * static_cast<float>(quarters);
  // The smaller angle goes first, and a right turn runs downwards: one quarter covers -180 to -90.
  // Without a turn there is no sector to draw.
  if (quarters > 0) dial->Sector({}, 1.1f, std::min(from, to), std::max(from, to), kit::kAttention.WithAlpha(0.7f));
  // The faint arrow is the starting direction and the strong one the end; after a full turn the
  // second lies over the first.
  dial->Arrow({}, Vec2{0, -1.2f}, {kit::kInk.WithAlpha(0.35f), 0.1f});
  const float a = to * kRadiansPerDegree;
  dial->Arrow({}, Vec2{std::cos(a), std::sin(a)} * 1.2f, {kit::kStop, 0.14f});
  // No caption has to be a negative number, since 0 is a real paragraph.
  if (caption >= 0) {
    AddLabel(page, Words(caption), at + Vec3{5.8f, 0}, {.size = 6, .box = {8.6f, 2.4f}, .align = Align::Left});
  }
}

void TurnsExample(Ref<Node> page) {
  const int captions[] = {kQuarterTurn, kHalfTurn, kThreeQuarterTurn, kFullTurn};
  for (int i = 0; i < 4; ++i) {
    // Two by two, read along the rows: a quarter and a half turn above, three quarters and a full
    // turn below.
    TurnPicture(page, {i % 2 == 0 ? -9.4f : 1.6f, i < 2 ? 1.55f : -1.65f}, i + 1, true, captions[i]);
  }
}

void LeftRightExample(Ref<Node> page) {
  // From the same start the left turn ends pointing right on the page and the right turn pointing
  // left, which is the mix-up that this page clears up.
  TurnPicture(page, {-8, 0.4f}, 1, true, kLeftTurnWord);
  TurnPicture(page, {3, 0.4f}, 1, false, kRightTurnWord);
}

/// Clapping and the turns take the room that the short words of dancing and jumping leave, for "Applaudir" and "A la
/// izquierda" and the like.
constexpr float kKeyWidths[kMoves] = {3.95f, 3.95f, 4.92f, 4.99f, 4.99f};
constexpr float kKeyGap = 0.06f;

/// The row of move keys as the game lays them out, centred.
void ButtonsExample(Ref<Node> page) {
  // Half of the whole row to the left of the middle: the widths add up to 22.8 and the four gaps
  // to 0.24, so the row runs from -11.52 to 11.52.
  float left = -kKeyGap * (kMoves - 1) / 2;
  for (const float width : kKeyWidths) left -= width / 2;
  for (int move = 0; move < kMoves; ++move) {
    // A key is placed by its middle, hence the half width, while left stays on its edge.
    kit::Button(page, {left + kKeyWidths[move] / 2, 0}, Words(kMoveWords[move]),
                {.size = {kKeyWidths[move], 2.3f}, .icon = kIcons[move], .fontSize = 6.5f});
    left += kKeyWidths[move] + kKeyGap;
  }
}

void ViewsExample(Ref<Node> page) {
  for (int view = 0; view < 4; ++view) {
    // The subtraction centres the four views, at x = -6, -2, 2 and 6.
    AddSprite(page, Picture::FromSvg(FigureSvg(kMonkeyLook, view)), {(static_cast<float>(view) - 1.5f) * 4, -1.6f},
              3.6f);
  }
}

// The workings for the points show five matches in a row: the run goes 1, 2, 3, 4, 5, the running
// bonus 1, 3, 6, 10, 15, and each match earns three times that bonus. A change to ReplayPoints
// must be matched here.
kit::MinigameOptions Options() {
  return {.level = "Lvl_p13",
          .title = "Monkey Business",
          .outcome = story::Paragraph(kOutcome),
          .goal = Words(kGoal),
          .howToPlay = {{Words(kMission), kit::PictureRow({"art/characters/vorby", "stock/monkey", "stock/gem-stone"})},
                        {Words(kWatchHint), ViewsExample},
                        {Words(kButtonsHint), ButtonsExample},
                        {Words(kClearHint),
                         [](Ref<Node> page) {
                           // Only a picture of the key: no OnTap is connected to it.
                           kit::Button(page, {}, Words(kClearWord), {.size = {4.4f, 2.2f}, .colour = kit::kStop});
                         }},
                        {Words(kSubmitHint),
                         [](Ref<Node> page) {
                           kit::Button(page, {}, Words(kSubmitWord), {.size = {4.8f, 2.2f}, .colour = kit::kGo});
                         }},
                        {Words(kPointsHint), story::Workings({"3 + 9 + 18 + 30 + 45", "= 105"})}},
          .theory = {{Words(kTurnsHeading), TurnsExample}, {Words(kLeftOrRightHeading), LeftRightExample}},
          .seconds = 240};
}

void Build(Scene& scene) {
  // Comes first, because Options and the rest of Build ask for paragraphs of this level's table.
  scene.camera()->Add<TextReader>("Reravezud/MovinMonkey");
  const auto game = kit::Minigame<MovinMonkeySettings>(scene, Options());
  Jungle(scene);
  const Ref<Performer> monkey = Figure(scene, "Monkey", kMonkey, kMonkeyHeight, kMonkeyLook);
  // Both figures use the same names for directions and moves, so the prefix is what tells their
  // states apart.
  monkey->prefix = "Monkey";
  game->vorby = Figure(scene, "Vorby", kVorby, kVorbyHeight, kVorbyLook);
  game->vorby->prefix = "Vorby";
  game->Direction = kDirections;
  game->Animation = kAnimations;

  const Ref<Panel> instruction = kit::Card(scene, kInstruction, {13, 2});
  instruction->SetName("Question");  // what the monkey is told to do, for the child to copy
  // The sequence sits on the monkey's own object. It and the game hold references to each other,
  // and both get the same two lists of names.
  const auto sequence = monkey->object()->Add<MonkeySequence>();
  sequence->sequenceText = AddLabel(instruction, "", {0, 0, -0.01f}, {.size = 8, .box = {12.4f, 1.7f}});
  sequence->settings = game;
  sequence->performer = monkey;
  sequence->Direction = kDirections;
  sequence->Animation = kAnimations;
  game->ms = sequence;

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  for (int i = 0; i < kMoves; ++i) {
    // The middles are at 10, 13, 16, 19 and 22, with 0.6 between the cards. The names count from
    // 1, the game's array from 0.
    const Ref<Panel> slot = kit::Card(controls, {10 + 3 * static_cast<float>(i), 14.35f}, {2.4f, 1.9f}, kit::kCalm);
    slot->SetName("Slot " + std::to_string(i + 1));
    game->slots[i] = slot;
  }
  // The keys have a parent of their own inside the controls, so they can be switched without the
  // slots; the game and the sequence both hold it.
  const Ref<Object> buttons = NewObject(controls, "Buttons");
  game->buttons = sequence->buttons = buttons;
  // The five keys end at 0.57 + 22.8 + 0.24 = 23.61. Clear begins at 25.6 - 1.75 = 23.85 and
  // Submit at 27.4, so wider move keys would run into them.
  float left = 0.57f;
  std::vector<Ref<GenericMenus>> row;
  for (int move = 0; move < kMoves; ++move) {
    const float width = kKeyWidths[move];
    const auto button = kit::Button(buttons, {left + width / 2, kButtonsY}, Words(kMoveWords[move]),
                                    {.size = {width, 2.3f}, .icon = kIcons[move], .fontSize = 6.5f});
    left += width + kKeyGap;
    row.push_back(button);
    const auto emote = button->object()->Add<MovingMonkeyEmote>();
    emote->settings = game;
    // The number of the Move. The hotkey is one more, so that the keys 1 to 5 follow the row from
    // left to right.
    emote->EmoteValue = move;
    emote->icon = kIcons[move];
    button->OnTap(emote, &MovingMonkeyEmote::Press)->hotkey = std::to_string(move + 1);
  }
  const auto clear = kit::Button(buttons, {25.6f, kButtonsY}, Words(kClearWord),
                                 {.size = {3.5f, 2.3f}, .colour = kit::kStop, .fontSize = 7, .name = "Clear"});
  clear->OnTap(game, &MovinMonkeySettings::Clear)->hotkey = "backspace";
  const auto submit = kit::Button(buttons, {29.45f, kButtonsY}, Words(kSubmitWord),
                                  {.size = {4.1f, 2.3f}, .colour = kit::kGo, .fontSize = 7, .name = "Submit"});
  submit->OnTap(game, &MovinMonkeySettings::Submit)->hotkey = "enter";
  sequence->submit = submit->object();
  row.insert(row.end(), {clear, submit});
  // Has to wait until the row is complete: it takes all seven keys together, the moves asking for
  // size 6.5 and these two for 7.
  kit::OneWordSize(row);

  const auto tut = game->tutorial = kit::Tutorial(scene);
  // Stages follow one another in the order they are added: watching, the keys, submitting, then
  // the points.
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kWatchHint))});
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kButtonsHint))});
  tut->AddStage({story::FittedHint(tut, kHintArea, Words(kSubmitHint))});
  const Ref<Object> points = story::FittedHint(tut, kHintArea, Words(kPointsHint));
  // Of the four hints only this one carries a timer.
  points->Add<TutorialOverTime>()->timer = 8;
  tut->AddStage({points});
}

// Nothing else here refers to Build, so the level is reached by this path alone.
const SceneEntry kScene("Levels/Reravezud/MonkeyBusiness/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::monkey_business
