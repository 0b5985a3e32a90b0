/*
 * Builds the Slithery Snake scene: the jungle, the field with its snake and its pages of bugs, the
 * stick and the desk. Snake and bugs lie under the field, so they share coordinates whose origin
 * is its middle. The lawn, the snake's limits and the bugs' cells all derive from kColumns, kRows
 * and kCellSize, so they change together.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/meso/common/place_words.h"
#include "story/meso/slithery_snake/controller.h"
#include "topics/common/pictures/models.h"

namespace vorby::meso::slithery_snake {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  // Unnumbered names count on from the one above, so kUseNumbers is row 11.
  kMission = 1,
  kWhyHeading = 4,
  kHowHeading,
  kWhyLesson = 7,
  kHowLesson,
  kHoldToSteer,
  kPlaceButtons,
  kUseNumbers,
  kEatHint = 14,
  kPlaceHint,
  kDragHint,
  kOutOfNumber = 18,
  kGoal = 60
};

constexpr char kHeadPicture[] = "art/meso/slithery_snake/head";
constexpr Vec2 kFieldSize = Vec2{kColumns, kRows} * kCellSize;
/// A bug is wider than its cell: the lawn runs on this far past the outer cells, so that a bug there, legs and
/// antennae too, stays on the grass, clear of the frame.
constexpr float kBugSize = 2, kLawnBorder = 0.4f;
constexpr Vec2 kBugBack{1.5, 1.3};
constexpr int kSegments = 12;
constexpr Colour kLawn = Hex(0x8AD36B), kScales = Hex(0xFF9F43), kStripes = Hex(0xE67E22);

void Jungle(Scene& scene) {
  const kit::PlanetColours& colours = kit::kMesoColours;
  kit::Sky(scene, colours);
  kit::KeepSceneryWhole(kit::Clouds(scene, 3, 15, 17.5f));
  kit::TreeLine(scene, 16, colours.middle, {.shift = 3});
  kit::TreeLine(scene, 13, colours.near, {.shift = 11});
  kit::Grass(scene, 10, colours.near.Darker(0.15f));
  kit::Prop(scene, "art/scenery/rock", {29.7, 8.6}, 2.2f);
  for (float x : {0.4f, 31.6f}) kit::Prop(scene, "art/scenery/fern", {x, -0.2}, 3.4f, kit::Motion::Sway);
}

Ref<Object> Field(Scene& scene) {
  const Ref<Object> field = NewObject(scene, "Field", W6L2Settings::kFieldCentre);
  // In the outer column a bug reaches 4 × 1.55 + 1 = 7.2 from the middle. The cells end at 6.975,
  // the lawn with its border at 7.375.
  const Vec2 lawn = kFieldSize + Vec2{2 * kLawnBorder, 2 * kLawnBorder};
  kit::Card(field, {}, lawn + Vec2{0.7, 0.7}, Hex(0xCDBA90));
  AddPanel(field, {}, lawn, kLawn);
  // Every second cell makes a chequered lawn only because kColumns is odd: row 0 ends with cell 8,
  // and the next, 10, is in column 1 of row 1. An even count would give stripes.
  for (int cell = 0; cell < kColumns * kRows; cell += 2) {
    const Vec2 place{cell % kColumns - kColumns / 2, cell / kColumns - kRows / 2};
    AddPanel(field, place * kCellSize, {kCellSize, kCellSize}, kLawn.Darker(0.06f));
  }
  // The box lets the pointer hit the field; Snake is added to this same object and handles the
  // drag.
  AddBox(field, kFieldSize);
  return field;
}

Ref<Object> Bug(Ref<Node> parent, int digit, int page) {
  const Ref<Object> bug = NewObject(parent, "Pellet");
  // Only the bare digit is kept here; the label shows its worth, so 4 on page 2 reads 400.
  bug->Add<Pellet>()->digit = digit;
  kit::KeepMoving(AddSprite(bug, "art/meso/slithery_snake/bug", {}, kBugSize), kit::Motion::Sway);
  AddOval(bug, {0, -0.1}, kBugBack, kPlaceColours[page]);
  // A hundred's three digits shrink to keep a margin inside the round back.
  AddLabel(bug, std::to_string(digit * PlaceValue(page)), {0, -0.1},
           {.size = 9.5f - 1.4f * page, .box = kBugBack - Vec2{0.5, 0.3}})
      ->wrap = false;
  return bug;
}

Ref<Snake> AddSnake(Ref<Object> field) {
  const auto snake = field->Add<Snake>();
  // The head's centre may go 6.355 to either side, just past the outer cells' centres at 6.2, so a
  // bug there can be reached.
  snake->limits = Rect::Around({}, kFieldSize - Vec2{kCellSize, kCellSize} * 0.8f);
  snake->segments.resize(kSegments);
  // Adds the tail first and the head last, so that each part is drawn over the one behind it.
  for (int i = kSegments - 1; i >= 0; --i) {
    // Squaring i keeps the front thick and thins the tail: 1.15 at i = 0, 1.0 at 6 and about 0.65
    // at 11.
    const float width = Lerp(1.15f, 0.55f, static_cast<float>(i * i) / (kSegments * kSegments));
    snake->segments[i] = AddOval(field, {}, {width, width}, i % 2 ? kStripes : kScales);
  }
  snake->head = AddSprite(field, kHeadPicture, {}, 2.4f);
  return snake;
}

/// A help picture: the same digit on each page.
void BugsByPlace(Ref<Node> page) {
  for (int place = 0; place < kPages; ++place) {
    // Ones stand on the right at 6, tens at 0 and hundreds on the left at -6, as in a written
    // number.
    const float x = 6.f * (1 - place);
    const Ref<Object> bug = Bug(page, 4, place);
    bug->SetLocalPosition({x, 1.2});
    bug->SetLocalScale(1.8f);
    kit::Sign(page, {x, -1.9}, {4, 1.7}, PlaceName(place), 9, kPlaceColours[place]);
  }
}

/// A help picture: the snake on its way to a bug.
void Hunt(Ref<Node> page) {
  for (int i = 0; i < kSegments; ++i) {
    // The sine runs through 11 × 0.6 = 6.6 radians, a little over one full wave, and the body ends
    // at x = -1.4, just behind the head.
    AddOval(page, {-8 + 0.6f * i, 0.7f * std::sin(0.6f * i)}, {1.7, 1.7}, i % 2 ? kScales : kStripes);
  }
  AddSprite(page, kHeadPicture, {-0.6, 0.4}, 3.8f);
  const Ref<Object> bug = Bug(page, 6, 0);
  bug->SetLocalPosition({5.5, 0.6});
  bug->SetLocalScale(1.8f);
  AddSprite(page, "art/ui/hand", {7, -1.4}, 2.6f);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_m04",
          .title = "Slithery Snake",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vezizodav", kHeadPicture})},
                        {story::Paragraphs({kHoldToSteer, kUseNumbers}), Hunt},
                        {story::Paragraph(kPlaceButtons), BugsByPlace},
                        {story::Paragraph(kDragHint), WorkedExamples({ShortMethod(47, 3), CompactMethod(47, 3)})}},
          .theory = {{story::Lesson(kWhyHeading, kWhyLesson),
                      story::WorkedFigure(topics::pictures::PartWhole("43", {"40", "3"}),
                                          "40 × 2 = 80\n3 × 2 = 6\n43 × 2 = 86")},
                     {story::Lesson(kHowHeading, kHowLesson)},
                     {"43 x 2 = 3 x 2 + 40 x 2 = 6 + 80 = 86", WorkedExamples({ExpandedMethod(43, 2)})}},
          .seconds = 600};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/Snakes");
  const auto game = kit::Minigame<W6L2Settings>(scene, Options());
  game->baseScore = 75;
  game->warnsOnce = true;
  Jungle(scene);
  game->villain = kit::Vezizodav(scene, {29.7, 10.4}, 4.6f, {.facing = kit::Facing::Left, .shadow = false});

  const Ref<Object> field = Field(scene);
  game->snake = AddSnake(field);
  // The holders go in by page number, the index that ShowPage and update use.
  for (int page = 0; page < kPages; ++page) {
    const Ref<Object> holder = game->pelletHolder.emplace_back(NewObject(field, "Bugs"));
    for (int digit = 1; digit <= 9; ++digit) Bug(holder, digit, page);
  }
  // It keeps to the right edge of any screen, beside the thumb.
  const Ref<Joystick> stick = KeepToEdges(kit::Stick(scene, {29.6, 5.8}), {1, 0});
  stick->SetLocalScale(0.85f);
  // PhysicsStep reads the stick at every step, so it must be set before play starts.
  game->snake->joystick = stick;
  game->controls.push_back(stick);
  // The last argument captures the local stick by reference, so it may be called only while Build
  // runs.
  game->AddDesk(scene, kPages,
                {story::Paragraph(kEatHint), story::Paragraph(kPlaceHint), story::Paragraph(kDragHint),
                 SceneText(0, kOutOfNumber)},
                [&](Ref<GennericTutorial> tut) { return kit::StickHand(tut, stick->knob, 1); });
}

const SceneEntry kScene("Levels/Meso/SlitherySnake/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::slithery_snake
