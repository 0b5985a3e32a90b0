#include "engine/scene/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/health.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/props_on_stage.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/zivovidev_ezivi/controller.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"
#include "topics/common/figure.h"
#include "topics/common/pictures/clocks.h"

namespace vorby::zudezodez::zivovidev_ezivi {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kArt[] = "art/zudezodez/zivovidev_ezivi/";
constexpr float kGround = 2.4f;
constexpr float kSegment = 16;
/// A segment asks for the next one as its front passes here, so that the road always runs past the widest screen.
constexpr float kEndMarker = 27;
/// A segment goes when its front reaches here, once all of it has passed the left edge of the widest screen.
constexpr float kGrinderX = -22;
constexpr float kVorbyX = 7, kVezizodavX = 22;
constexpr int kLives = 5;
constexpr Vec2 kJumpPlace{28.6, 1.4};
constexpr Vec2 kDefuseAt{28.3, 6.9};

/// A trigger that things meet, which the pointer passes through.
void Sensor(Ref<Node> node, Vec2 size, Vec2 centre = {}) { AddTriggerBox(node, size, centre)->pickable = false; }

std::string Own(int paragraph) { return story::Unwrapped(SceneText(kOwn, paragraph)); }

/// Rome's colours: marble, sandstone and terracotta.
constexpr Colour kMarble = Hex(0xFFF3E0), kTerracotta = Hex(0xD9825F), kPaving = Hex(0xD9B48A), kKerb = Hex(0xB98B68);

struct BuildingKind {
  const char* picture;
  float height;
  Colour colour;
};
constexpr BuildingKind kTemple{"temple", 4.4f, kMarble}, kInsula{"insula", 5.2f, kSandstone},
    kArch{"arch", 4.2f, Hex(0xF5D2B0)}, kRedInsula{"insula", 4.6f, kTerracotta};

/// A building behind the road, with the mark at its foot that tells Vezizodav where a bomb can go.
/// A prop of the street shows whole or not at all as it passes a side of the screen: one that stands still near a side
/// stays at full strength.
void FadeAtTheSides(Ref<Object> prop) {
  const Ref<story::FadesAtTheSides> fade = prop->Add<story::FadesAtTheSides>();
  fade->asOne = true;
  fade->fadeUnits = 0.4f;
}

void Building(Ref<Node> segment, float x, const BuildingKind& kind) {
  const Ref<Object> building = NewObject(segment, "Building", {x, kGround + 0.35f});
  const Ref<Sprite> standing =
      AddSprite(NewObject(building, "Standing"), std::string(kArt) + kind.picture, {}, kind.height);
  standing->pivot = {0.5, 0};
  standing->colour = kind.colour;
  const Ref<Object> rubble = NewObject(building, "Rubble");
  const Ref<Sprite> stones = AddSprite(rubble, std::string(kArt) + "rubble", {}, 1.3f);
  stones->pivot = {0.5, 0};
  stones->colour = kind.colour.Darker(0.15f);
  rubble->SetActive(false);
  const Ref<Object> mark = NewObject(building, "BombTrigger", {0, -0.35f});
  Sensor(mark, {0.4f, 1}, {0, 0.5f});
  // The bomb's card covers the tops of the street: a building shows whole or not at all. As the street scrolls, one
  // fades in and out at the screen's sides rather than show cut by an edge.
  kit::KeepSceneryWhole(building);
  FadeAtTheSides(building);
}

Ref<Object> Segment(std::vector<BuildingKind> kinds, bool cypress) {
  const Ref<Object> segment = NewTemplate("Street");
  segment->Add<Road>();
  NewObject(segment, "RoadEnd", {kSegment, 0});
  const Ref<Object> start = NewObject(segment, "Start");
  start->Add<RoadStart>();
  Sensor(start, {0.5f, 3}, {0, 1.5f});

  if (cypress) {
    const Ref<Object> trees = NewObject(segment, "Trees");
    kit::Prop(trees, "art/scenery/pine", {8, kGround + 0.3f}, 3.6f)->colour = Hex(0x5F9E5F);
    kit::KeepSceneryWhole(trees);
    FadeAtTheSides(trees);
  }
  // Low things along the pavement, between the buildings' bomb marks and below the bomb's card: amphorae, a bush and
  // a fountain, so that the street is a street even while the card hides the buildings' tops.
  const Ref<Object> street = NewObject(segment, "Street things");
  kit::Prop(street, "stock/amphora", {1.4f, kGround + 0.2f}, 1.1f);
  kit::Prop(street, "stock/amphora", {2.2f, kGround + 0.2f}, 0.8f);
  kit::Prop(street, "art/scenery/bush", {6.6f, kGround + 0.2f}, 1.2f)->colour = Hex(0x7FA85A);
  kit::Prop(street, "stock/fountain", {14.2f, kGround + 0.2f}, 1.7f);
  kit::KeepSceneryWhole(street);
  FadeAtTheSides(street);
  const float spacing = kSegment / static_cast<float>(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) Building(segment, spacing * (static_cast<float>(i) + 0.5f), kinds[i]);

  // The paving, with its kerb and the joints between its slabs.
  // Deep enough to reach the foot of the tallest screen.
  constexpr float kBelowStage = 4;
  AddPanel(segment, {kSegment / 2, (kGround - kBelowStage) / 2}, {kSegment + 0.04f, kGround + kBelowStage}, kPaving);
  AddPanel(segment, {kSegment / 2, kGround - 0.1f}, {kSegment + 0.04f, 0.3f}, kKerb);
  for (float x = 1; x < kSegment; x += 2) {
    AddPanel(segment, {x, kGround / 2 - 0.3f}, {0.08f, kGround - 0.8f}, kKerb.WithAlpha(0.5f));
    AddPanel(segment, {x + 1, -1.4f}, {0.08f, 2}, kKerb.WithAlpha(0.5f));
  }
  return segment;
}

Ref<BombRoad> AddRoad(Scene& scene) {
  const auto road = NewObject(scene, "TerrainGenerator")->Add<BombRoad>();
  road->roadsToGenerate = {Segment({kTemple, kInsula}, false), Segment({kArch, kRedInsula}, true),
                           Segment({kInsula, kTemple}, true)};
  // From beyond the left edge of the widest screen to the end marker.
  for (int i = -3; i <= 0; ++i) {
    const Ref<Object> kind = road->roadsToGenerate.at((i + 3) % road->roadsToGenerate.size());
    road->currentRoad = InstantiateAt(kind, {kEndMarker + kSegment * i, 0}, road)->Get<Road>();
    road->roads.push_back(road->currentRoad);
  }
  Sensor(NewObject(scene, "End", {kEndMarker, 0}), {0.5f, 3}, {0, 1.5f});
  Sensor(NewObject(scene, "Grinder", {kGrinderX, 0})->Add<Grinder>(), {1, 20});
  return road;
}

Ref<Bomb> BombTemplate(Scene& scene) {
  const auto bomb = NewObject(scene, "Bomb")->Add<Bomb>();
  bomb->SetTag("Bomb");
  constexpr float kHeight = 1.7f;
  AddSprite(NewObject(bomb, "Body"), std::string(kArt) + "bomb", {0, kHeight / 2}, kHeight);
  // The white dial on its front, where its time is drawn.
  bomb->face = NewObject(bomb, "Face", {-0.05f, kHeight / 2 - 0.14f, -0.01f});
  const Ref<Object> bricks = NewObject(bomb, "Bricks");
  AddSprite(bricks, std::string(kArt) + "wall", {0, 1}, 2);
  bricks->SetActive(false);
  Sensor(bomb, {1.2f, 1.6f}, {0, 0.8f});
  // Reaching back towards Vorby, so that he stops beside the bomb, not inside it.
  Sensor(NewObject(bomb, "Reach"), {0.9f, 1.6f}, {-1.05f, 0.8f});
  return AsTemplate(bomb);
}

void AddScenery(Scene& scene) {
  // The bomb's card covers the sky: what it would leave in scraps goes while it is up.
  kit::KeepSceneryWhole(Desert(scene, {.shift = -2, .groundTop = kGround + 1.2f, .right = 40}));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  ClockTower(props, {3, kGround + 2}, 7);
  kit::Prop(props, "stock/classical-building", {27.5, kGround + 2.6f}, 3);
  kit::KeepSceneryWhole(props);
}

Ref<Runner> AddVorby(Scene& scene) {
  const auto runner = NewObject(scene, "Vorby", {kVorbyX, kGround})->Add<Runner>();
  runner->figure = kit::Vorby(runner, {}, 2.8f);
  Sensor(runner, {1.2f, 2.2f}, {0, 1.1f});
  return runner;
}

Ref<Bomber> AddVezizodav(Scene& scene, Ref<Runner> vorby, Ref<BombRoad> road, Ref<Bomb> bomb) {
  const auto bomber = NewObject(scene, "Vezizodav", {kVezizodavX, kGround})->Add<Bomber>();
  bomber->figure = kit::Vezizodav(bomber, {}, 3.2f);
  bomber->vorby = vorby;
  bomber->road = road->object();
  bomber->bomb = bomb;
  bomber->offset = {kVezizodavX - 1, kGround, 0};
  Sensor(bomber, {1, 2}, {0, 1});
  return bomber;
}

/// The analogue face of a bomb, with the sun or the moon beside it for a.m. or p.m.
Ref<Object> AnalogueDisplay(Ref<Node> panel, Ref<Clock> clock) {
  const Ref<Object> display = NewObject(panel, "AnalogueClock", {7, 10.9});
  NewObject(display, "Face");
  clock->faceArea = Rect::Around({}, {7.6, 7.6});
  // The sun in a day sky for a.m., the moon in a night sky for p.m.
  constexpr Vec3 kBeside{4.7, 2.5, 0};
  clock->sun = NewObject(display, "Sun", kBeside);
  AddOval(clock->sun, {}, {2.6, 2.6}, kit::kCalm);
  AddSprite(clock->sun, "art/scenery/sun", {0, 0, -0.01f}, 2.1f);
  clock->moon = NewObject(display, "Moon", kBeside);
  AddOval(clock->moon, {}, {2.6, 2.6}, kit::kSpaceDark);
  AddSprite(clock->moon, "art/scenery/moon", {0, 0, -0.01f}, 1.8f);
  return display;
}

/// A digital bomb's 24-hour time on a dark screen, narrow enough to leave room for three faces to pick from.
Ref<Object> DigitalDisplay(Ref<Node> panel, int stage) {
  const Ref<Object> display = NewObject(panel, "DigitalClock", {6.2, 10.9});
  AddPanel(display, {}, {9.4, 5.4}, Hex(0x5A3FB5), 0.8f);
  AddPanel(display, {}, {8.4, 4.4}, kit::kSpaceDark, 0.5f);
  AddLabel(display, "00:00", {0, 0}, {.size = 24, .colour = kit::kGo, .name = "bombText"});
  // Where the hands answer it, the caption asks for them.
  const std::string caption = Own(stage == 1 ? kShowOnTheClock : kTwentyFourHourCaption);
  AddLabel(display, caption, {0, 3.4}, {.size = 6, .box = {9.4, 1.2}, .name = "Format"});
  return display;
}

/// Digits with an arrow above and below each, and a.m. and p.m. for the 12-hour entry.
void AddDigitEntry(Ref<Node> panel, Ref<DefuseKit> kit) {
  const Ref<Object> entry = kit->digitsPanel = NewObject(panel, "DigitEntry", {21, 10.4});
  kit->format = AddLabel(entry, "", {0, 4.2}, {.size = 6.5, .name = "EntryFormat"});
  constexpr float kColumns[] = {-4.4f, -2.2f, -0.8f, 0.6f, 2.8f};
  constexpr const char* kNames[] = {"HourTens", "HourUnits", "", "MinuteTens", "MinuteUnits"};
  // As large as a digit can stand on its tile with a margin of the tile on either side.
  constexpr float kDigitSize = 17;
  for (int i = 0; i < 5; ++i) {
    const float x = kColumns[i];
    if (i == 2) {
      kit->digits[i] = AddLabel(entry, ":", {x, 0.1f}, {.size = kDigitSize, .name = "Colon"});
      continue;
    }
    AddPanel(entry, {x, 0}, {2, 2.6}, Hex(0xF1E4CC), 0.35f);
    kit->digits[i] = AddLabel(entry, "0", {x, 0}, {.size = kDigitSize, .name = "Digit"});
    const std::string name = kNames[i];
    kit::IconButton(entry, {x, 2.5f}, name + "Up", "up", kit::kCalm, 1.7f)->OnTap(kit, &DefuseKit::PlusDigit, i);
    kit::IconButton(entry, {x, -2.5f}, name + "Down", "down", kit::kCalm, 1.7f)->OnTap(kit, &DefuseKit::MinusDigit, i);
  }
  kit->periodButtons = NewObject(entry, "Period", {7.3, 0});
  // A sign of two or three letters stands large; words such as "после полудня" take two lines at a smaller size.
  const float periodFont = ClockHalfName(true).size() > 6 ? 7.f : 9.f;
  kit->am = kit::Button(kit->periodButtons, {0, 1.2f}, ClockHalfName(false),
                        {.size = {4.6, 2.2}, .fontSize = periodFont, .name = "AM"})
                ->OnTap(kit, &DefuseKit::AMPM, false);
  kit->pm = kit::Button(kit->periodButtons, {0, -1.2f}, ClockHalfName(true),
                        {.size = {4.6, 2.2}, .fontSize = periodFont, .name = "PM"})
                ->OnTap(kit, &DefuseKit::AMPM, true);
  kit::Button(entry, Vec3(kDefuseAt - Vec2{21, 10.4}, 0), SceneText(0, kDefuseWord),
              {.size = {5, 1.9}, .colour = kit::kGo, .fontSize = 9, .name = "Defuse"})
      ->OnTap(kit, &DefuseKit::Defuse);
}

/// A clock whose hands the pupil sets, by dragging them or with the buttons beside it.
void AddHandEntry(Ref<Node> panel, Ref<DefuseKit> kit) {
  const Ref<Object> entry = kit->handsPanel = NewObject(panel, "HandEntry", {21, 10.4});
  const Ref<Object> face =
      topics::DrawFigure(entry, topics::pictures::AnalogueClock(12, 0), Rect::Around({-2.2, 0}, {8.4, 8.4}));
  face->SetName("AnswerClock");
  const auto hand = [&](const char* name, bool hour, Vec2 size, Vec2 centre) {
    const Ref<ClockHand> dial = face->Child(name)->Add<ClockHand>();
    dial->hourHand = hour;
    dial->kit = kit;
    for (int k = 0; k < 12; ++k) dial->numbers.push_back(hour ? 12 - k : (60 - 5 * k) % 60);
    AddTriggerBox(dial, size, centre);  // the one trigger that a finger presses
    return dial;
  };
  // Each hand takes a finger along its own stretch from the middle, the hour hand's as long as it is and the minute
  // hand's beyond it, so that where the two point the same way, as at twelve o'clock, neither lies over the other.
  kit->hourHand = hand("HourHand", true, {1.9, 1.65}, {0, 0.825});
  kit->minuteHand = hand("MinuteHand", false, {1.9, 1.75}, {0, 2.525});

  const auto row = [&](float y, std::string word, const char* name, void (DefuseKit::*down)(),
                       void (DefuseKit::*up)()) {
    AddLabel(entry, std::move(word), {5.9, y + 1.35f}, {.size = 6.5});
    kit::IconButton(entry, {4.8, y}, std::string(name) + "Down", "minus", kit::kCalm, 1.7f)->OnTap(kit, down);
    kit::IconButton(entry, {7, y}, std::string(name) + "Up", "plus", kit::kCalm, 1.7f)->OnTap(kit, up);
  };
  row(2.1f, Own(kHourWord), "Hour", &DefuseKit::MinusClockHour, &DefuseKit::PlusClockHour);
  row(-1.1f, Own(kMinutesWord), "Minute", &DefuseKit::MinusClockMinute, &DefuseKit::PlusClockMinute);
  kit::Button(entry, Vec3(kDefuseAt - Vec2{21, 10.4}, 0), SceneText(0, kDefuseWord),
              {.size = {5, 1.9}, .colour = kit::kGo, .fontSize = 9, .name = "DefuseHands"})
      ->OnTap(kit, &DefuseKit::DefuseAnalogueAnswer);
}

constexpr Vec2 kKitCentre{21.5f, 10.4f};
constexpr float kChoicePitch = 4.7f;
/// Faces large enough for their numbers to read, at 22 px on a laptop's screen.
constexpr float kFacePitch = 6.5f;
constexpr Vec2 kFaceSize{5.9f, 5.9f}, kShownFaceSize{6, 6};

/// A clock face that can be drawn anew, with the sun or the moon beside it when `daylight`.
Ref<Object> FaceHolder(Ref<Node> parent, std::string name, Vec3 at) {
  const Ref<Object> holder = NewObject(parent, std::move(name), at);
  NewObject(holder, "Face");
  return holder;
}

/// Stage 2: three times to pick from, as digits for a clock face or as faces for digits.
void AddPickKit(Ref<Node> panel, Ref<DefuseKit> kit) {
  const Ref<Object> entry = kit->stage2Kit = NewObject(panel, "PickKit", {kKitCentre, 0});
  AddLabel(entry, Own(kWhichIsTheSame), {0, 3.9f}, {.size = 7, .box = {14, 1.2f}, .name = "KitQuestion"});
  kit->faceArea = Rect::Around({}, kFaceSize);
  for (int i = 0; i < 3; ++i) {
    const float step = static_cast<float>(i - 1);
    const Vec3 at{kChoicePitch * step, -0.3f, 0};
    kit->choices[i] = kit::Button(entry, at, "00:00",
                                  {.size = {4.3f, 2.4f}, .fontSize = 12, .name = "Choice" + std::to_string(i + 1)});
    kit->choices[i]->OnTap(kit, &DefuseKit::Choose, i);
    const Ref<Object> face = kit->faceChoices[i] =
        FaceHolder(entry, "FaceChoice" + std::to_string(i + 1), {kFacePitch * step - 0.5f, -0.3f, 0});
    AddPanel(face, {0, 0, 0.05f}, kFaceSize + Vec2{0.3f, 0.3f}, kit::kCalm, 0.6f);
    kit::MakeTappable(face, kFaceSize + Vec2{0.3f, 0.3f})->OnTap(kit, &DefuseKit::Choose, i);
  }
  entry->SetActive(false);
}

/// Stage 3: a time beside the bomb's, the other way round, and a tick and a cross for the same time or not.
void AddJudgeKit(Ref<Node> panel, Ref<DefuseKit> kit) {
  const Ref<Object> entry = kit->stage3Kit = NewObject(panel, "JudgeKit", {kKitCentre, 0});
  AddLabel(entry, Own(kIsItTheSame), {0, 3.9f}, {.size = 7, .box = {14, 1.2f}, .name = "KitQuestion"});
  kit->shownDigits = NewObject(entry, "ShownDigits", {-2.6f, -0.3f, 0});
  AddPanel(kit->shownDigits, {}, {7.4f, 4.2f}, kit::kSpaceDark, 0.5f);
  kit->shownTime =
      AddLabel(kit->shownDigits, "00:00", {0, 0, -0.01f}, {.size = 22, .colour = kit::kGo, .name = "ShownTime"});
  kit->faceArea = Rect::Around({}, kShownFaceSize);
  kit->shownFace = FaceHolder(entry, "ShownFace", {-4, -0.3f, 0});
  kit->shownSun = NewObject(kit->shownFace, "Sun", {4, 2, 0});
  AddOval(kit->shownSun, {}, {1.9f, 1.9f}, kit::kCalm);
  AddSprite(kit->shownSun, "art/scenery/sun", {0, 0, -0.01f}, 1.5f);
  kit->shownMoon = NewObject(kit->shownFace, "Moon", {4, 2, 0});
  AddOval(kit->shownMoon, {}, {1.9f, 1.9f}, kit::kSpaceDark);
  AddSprite(kit->shownMoon, "art/scenery/moon", {0, 0, -0.01f}, 1.3f);
  kit::IconButton(entry, {4.3f, 1, 0}, "Same", "tick", kit::kGo, 2.4f)->OnTap(kit, &DefuseKit::Judge, true);
  kit::IconButton(entry, {4.3f, -1.9f, 0}, "NotSame", "cross", kit::kStop, 2.4f)->OnTap(kit, &DefuseKit::Judge, false);
  entry->SetActive(false);
}

Ref<Clock> AddDefusing(Scene& scene, Ref<Runner> vorby, int stage) {
  const Ref<Object> panel = NewObject(scene, "Defusing");
  panel->SetLayer(Layer::Hud);
  kit::Card(panel, {16, 10.4}, {30, 9.8});
  // On an object of their own, which stays on when the panel is put away.
  const Ref<Object> holder = NewObject(scene, "DefuseKit");
  const auto clock = holder->Add<Clock>();
  const auto kit = holder->Add<DefuseKit>();
  clock->panel = panel;
  clock->kit = kit;
  clock->vorby = vorby;
  kit->clock = clock;
  kit->vorby = vorby;
  kit->twelveHourWord = Own(kWriteInTwelve);
  kit->twentyFourHourWord = Own(kWriteInTwentyFour);

  clock->analogueClock = AnalogueDisplay(panel, clock);
  clock->digitalClock = DigitalDisplay(panel, stage);
  // The fuse burns from the right towards the bomb at its left.
  constexpr float kFuseLength = 8.4f;
  AddSprite(panel, std::string(kArt) + "bomb", {2.4, 6.4}, 1.3f);
  clock->fuse = kit::Bar(panel, {7.6, 6.3}, {kFuseLength, 0.4f}, Hex(0xC9925C), kit::kLilac.WithAlpha(0.6f));
  clock->fuse->SetName("Fuse");
  clock->fuseLength = kFuseLength;
  clock->spark = NewObject(clock->fuse, "Spark", {kFuseLength / 2, 0, -0.1f});
  AddSprite(clock->spark, std::string(kArt) + "spark", {}, 1.1f);
  kit::KeepMoving(clock->spark, kit::Motion::Bob);

  AddDigitEntry(panel, kit);
  AddHandEntry(panel, kit);
  kit->stage = stage;
  if (stage == 2) AddPickKit(panel, kit);
  if (stage == 3) AddJudgeKit(panel, kit);
  vorby->clock = clock;
  return clock;
}

/// A help picture: a time on the clock, and what it is in digits.
std::function<void(Ref<Node>)> TimeOnTheClock(int hour, int minute, std::string working) {
  return story::WorkedFigure(topics::pictures::AnalogueClock(hour, minute), std::move(working));
}

kit::MinigameOptions Options(int stage) {
  kit::MinigameOptions options{
      .level = stage == 1 ? std::string("Lvl_c02") : "Lvl_c02_" + std::to_string(stage),
      .title = story::StageTitle("Zivovidev Ezivi", stage),
      .outcome = story::Paragraph(kOutcome),
      .goal = stage == 1 ? Own(kRunAndConvert) : Own(stage == 2 ? kPickGoal : kJudgeGoal),
      .howToPlay = {{story::Paragraph(kMission),
                     kit::PictureRow({"art/characters/vorby", "art/characters/vezizodav", std::string(kArt) + "bomb"})},
                    {story::Paragraphs({kTouchToDefuse, kConvert}),
                     TimeOnTheClock(19, 45, "07:45 " + ClockHalf(19) + " = 19:45")},
                    {story::Paragraphs({kArrows, kPeriodButtons}),
                     kit::PictureRow({"art/ui/up", "0 7 : 4 5", "art/ui/down", ClockHalfName(true)})},
                    {story::Paragraph(kDragHands), TimeOnTheClock(15, 40, "15:40")},
                    {story::Paragraphs({kBothKinds, kJumpWalls}), story::PointsPicture(75, 50)}},
      .theory = {{story::Lesson(kTwelveHourHeading, kAnalogueClocks), TimeOnTheClock(10, 10, "10:10")},
                 {story::Lesson(kTimesHeading, kNumbersOnTheClock), TimeOnTheClock(2, 25, "2:25")},
                 {story::Paragraphs({kFirstHalf, kSecondHalf, kDigitalClocks}),
                  story::PictureRowOnBlue(
                      {"art/scenery/sun", ClockHalfName(false), "art/scenery/moon", ClockHalfName(true)})},
                 {story::Paragraph(kConversionRule) + "\n" + Own(kMiddayRule),
                  // One block of three lines, their signs in a column, so that a half of the day written in words
                  // ("de l'après-midi") still leaves the times large.
                  story::Workings({"7:45 " + ClockHalf(19) + " = 19:45\n12:10 " + ClockHalf(12) + " = 12:10\n12:10 " +
                                   ClockHalf(0) + " = 00:10"})}},
      .seconds = 300};
  if (stage > 1) {
    // The later stages pick or judge a time in place of setting digits and hands.
    options.howToPlay.erase(options.howToPlay.begin() + 2, options.howToPlay.begin() + 4);
    options.howToPlay.insert(options.howToPlay.begin() + 1,
                             {Own(stage == 2 ? kPickGoal : kJudgeGoal),
                              stage == 2 ? TimeOnTheClock(7, 45, "07:45") : TimeOnTheClock(19, 45, "19:45 ?")});
  }
  return options;
}

void AddControls(Scene& scene, Ref<GenericSettings> game, Ref<Runner> vorby) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  vorby->jumpButton = kit::Button(controls, kJumpPlace, SceneText(0, kJumpWord),
                                  {.size = {5.4, 2.2}, .colour = kit::kAttention, .fontSize = 11, .name = "Jump"});
  vorby->jumpButton->hotkey = "space";
  vorby->jumpButton->actsOnPress = true;
  vorby->jumpButton->OnTap(vorby, &Runner::Jump);
  KeepToEdges(vorby->jumpButton->object(), {1, -1});
}

Ref<GennericTutorial> AddHints(Scene& scene, int stage) {
  const auto tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, {{9, 8.5}, {23, 14.5}}, story::Paragraphs({kChases, kJumpWalls})),
                      KeepToEdges(kit::PointingHand(tutorial, kJumpPlace + Vec2{1.5, 0}), {1, -1})});
  // At the first bomb: along the foot of the street, below Vorby and the bombs and short of Vezizodav. In the later
  // stages the card's own question says what to do, and no hint repeats it.
  constexpr float kFootFont = 6;
  if (stage == 1) {
    tutorial->AddStage(
        {story::FittedHint(tutorial, {{8.2f, 0.1f}, {20.2f, 2}}, story::Paragraph(kConvert), kFootFont)});
  } else {
    tutorial->AddStage({});
  }
  tutorial->AddStage({});
  return tutorial;
}

void Build(Scene& scene, int stage) {
  scene.camera()->Add<TextReader>("Zudezodez/Bombs");
  const auto game = kit::Minigame<GenericSettings>(scene, Options(stage));
  // Five hearts say how many lives are left.
  kit::Lives(game->topBar, kLives);
  AddScenery(scene);
  const Ref<BombRoad> road = AddRoad(scene);
  const Ref<Bomb> bomb = BombTemplate(scene);
  const Ref<Runner> vorby = road->vorby = AddVorby(scene);
  AddVezizodav(scene, vorby, road, bomb);
  AddControls(scene, game, vorby);
  const Ref<Clock> clock = AddDefusing(scene, vorby, stage);
  clock->kit->tutorial = AddHints(scene, stage);
}

const SceneEntry kScene("Levels/Zudezodez/ZivovidevEzivi/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kPickScene("Levels/Zudezodez/ZivovidevEzivi/Stage2", [](Scene& scene) { Build(scene, 2); });
const SceneEntry kJudgeScene("Levels/Zudezodez/ZivovidevEzivi/Stage3", [](Scene& scene) { Build(scene, 3); });

}  // namespace
}  // namespace vorby::zudezodez::zivovidev_ezivi
