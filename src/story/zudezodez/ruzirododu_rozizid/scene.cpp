/*
 * Lays out a stage of three rooms with a patrolling figure and connects its taps to the game
 * object. Build makes that object first, because the rooms, the patrol and the HUD store
 * references in it or hand it to their tap handlers. The rooms come from a constant table with one
 * row for each, and the patrol is made before the HUD, which fills in its warning label and map
 * icon. The code here only builds and connects: a tap is passed to a method of HideoutSettings,
 * and the labels and panels are left in that object's fields.
 */
#include "engine/scene/scene.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/health.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/ruzirododu_rozizid/controller.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"
#include "topics/common/pictures/clocks.h"

namespace vorby::zudezodez::ruzirododu_rozizid {
namespace {

constexpr char kArt[] = "art/zudezodez/ruzirododu_rozizid/";
// The height at which doorways, chests, hiding places and both characters stand; the floor's
// boards and tap area are measured from it too.
constexpr float kFloor = 3.2f;
constexpr int kTimeBonus = 2;  ///< points for each second left

// Paragraphs of the table: file 0 is the level's, file 2 this scene's own words.
enum Text {
  // The values are positions in the text file and mostly follow by counting, so an entry added in
  // the middle shifts those after it, up to the next explicit value.
  kMission = 0,
  kObjective,
  kTapFloor,
  kTapArrow,
  kTapChest,
  kEnterTime,
  kNotice,
  kTapObjects,
  kAvoidHim,
  kMiniMap,
  kWaiting,
  kRomanHeading,
  kFirstNumeral,
  // The twelve numerals run from kFirstNumeral (12) to 23 and are reached by adding 0 to 11, so
  // the names resume at 24.
  kTellingHeading = 24,
  kTellingText,
  kAmPmHeading,
  kAmText,
  kPmText,
  kConvertHeading,
  kConvertText,
  kDayHeading,
  kMorning,
  kAfternoon,
  kEvening,
  kNight,
  kWaitWord,
  kSubmitWord,
  kStopHidingWord,
  // Counting on would give 39 here; the explicit 43 makes kStopSleeping 44, kStopWorking 45 and
  // kGoal 46.
  kComing = 43,
  kStopSleeping,
  kStopWorking,
  kGoal,
};

// Paragraph numbers passed here, such as kReturnsIn, index this scene's own file; a name from Text
// would fetch an unrelated paragraph.
std::string Own(int paragraph) { return story::Unwrapped(SceneText(kOwn, paragraph)); }

// Entries with the same index belong together: chestX[i], digital[i] and anyTime[i] describe one
// chest, hideX[i] and hiding[i] one hiding place.
struct Furniture {
  float chestX[2];
  bool digital[2];
  bool anyTime[2];
  float hideX[2];
  // Serves both as the picture's name under kArt and as the kind that Furnish compares with
  // "barrel"; another name gets the tall size.
  const char* hiding[2];
  Colour wall;
};
/// The middle room, where play begins with a chest's question up, keeps its barrel wholly behind the question's card.
constexpr Furniture kRoomsFurniture[kRooms] = {
    {{12, 20}, {false, true}, {true, false}, {5, 26}, {"barrel", "wardrobe"}, Hex(0xD9A27A)},
    {{6, 24}, {true, false}, {true, false}, {10, 26.9f}, {"wardrobe", "barrel"}, Hex(0xE0B08A)},
    {{9, 17}, {false, true}, {false, false}, {5, 27}, {"barrel", "wardrobe"}, Hex(0xCF9A78)},
};

Ref<Object> RoomShell(Ref<Node> parent, int index, const Furniture& furniture) {
  const Ref<Object> room = NewObject(parent, fmt::format("Room{}", index));
  kit::StoneWall(room, kFullestScreen, furniture.wall);
  // The boards reach 0.6 above kFloor, to y = 3.8, so what stands at kFloor has boards behind its
  // foot and not the edge of the wall.
  kit::PlankFloor(room, {{kFullestScreen.min.x, kFullestScreen.min.y}, {kFullestScreen.max.x, kFloor + 0.6f}});
  // What hangs on the walls: a different pair in each room, and candles that flicker.
  constexpr const char* kWallThings[kRooms][2] = {{"stock/world-map", "stock/shield"},
                                                  {"stock/framed-picture", "stock/window"},
                                                  {"stock/crossed-swords", "stock/scroll"}};
  kit::Prop(room, kWallThings[index][0], {11, 9.4}, 2.6f);
  kit::Prop(room, kWallThings[index][1], {21, 9.4}, 2.6f);
  for (const float x : {6.f, 16.f, 26.f}) kit::Prop(room, "stock/candle", {x, 7.6}, 1.2f, kit::Motion::Sway);
  return room;
}

// Joins a room to its neighbours only: room 0 gets just a right doorway, room 2 just a left one,
// and room 1 both. Each startX lies 1.5 in from the doorway that leads back. Going left from room
// 1 carries 28.5, beside the right doorway of room 0 at x = 30; going right carries 3.5, beside
// the left doorway at x = 2.
void Doorways(Ref<Node> room, Ref<HideoutSettings> game, int index) {
  const auto doorway = [&](bool right, int to, float startX) {
    // Whole on the narrowest screen, clear of its sides.
    const float x = right ? 30.0f : 2.0f;
    kit::Prop(room, std::string(kArt) + "doorway", {x, kFloor}, 5.4f);
    const auto arrow = kit::IconButton(room, {x, 5.8}, right ? "ArrowRight" : "ArrowLeft", right ? "right" : "left",
                                       kit::kAttention, 1.8f);
    const auto way = arrow->Add<Doorway>();
    way->goToThisRoom = to;
    way->startX = startX;
    // The handler runs long after this function has returned, so it copies game and way, unlike
    // the enclosing lambda, which may hold references because it is called at once.
    arrow->OnTap([game, way] { game->TapDoorway(way); });
  };
  if (index > 0) doorway(false, index - 1, 28.5f);
  if (index < kRooms - 1) doorway(true, index + 1, 3.5f);
}

// Places one piece of scenery chosen by the room's index, which gets no tap handler here, then the
// two hiding places and the two chests of its table row.
void Furnish(Ref<Node> room, Ref<HideoutSettings> game, int index, const Furniture& furniture) {
  if (index == 1) kit::Prop(room, "stock/bed", {16, kFloor + 0.9f}, 3.2f);
  if (index == 2) kit::Prop(room, "stock/bucket", {23.5, kFloor + 0.6f}, 1.2f);
  if (index == 0) kit::Prop(room, "stock/gem-stone", {9, kFloor + 0.5f}, 1, kit::Motion::Bob);
  for (int i = 0; i < 2; ++i) {
    const float x = furniture.hideX[i];
    // The kind sets both the picture's height and the tap area: 2.6 for a barrel and 4.4 for
    // anything else. The two must change together.
    const bool barrel = std::string(furniture.hiding[i]) == "barrel";
    const Ref<Object> holder = NewObject(room, "hiding", {x, kFloor});
    const Ref<Sprite> body = AddSprite(holder, std::string(kArt) + furniture.hiding[i], {}, barrel ? 2.6f : 4.4f);
    // With the pivot at the bottom centre the picture rises from kFloor. The tap area is placed by
    // its middle, so it is raised by half the height: 2.2 for a wardrobe of 4.4.
    body->pivot = {0.5, 0};
    const auto place = holder->Add<HidingPlace>();
    kit::MakeTappable(holder, {2.6, barrel ? 2.6f : 4.4f}, {0, barrel ? 1.3f : 2.2f})->OnTap([game, place] {
      game->TapHidingPlace(place);
    });
  }
  for (int i = 0; i < 2; ++i) {
    const Ref<Object> holder = NewObject(room, "chest", {furniture.chestX[i], kFloor});
    const auto chest = holder->Add<Chest>();
    chest->digital = furniture.digital[i];
    chest->anyTime = furniture.anyTime[i];
    // Both lids are drawn at the same spot and the chest keeps both, so opening it means swapping
    // which one is active; it starts closed.
    chest->closedLid = AddSprite(holder, std::string(kArt) + "chest", {0, 0.8f}, 1.7f);
    chest->openLid = AddSprite(holder, std::string(kArt) + "chest-open", {0, 0.8f}, 1.7f);
    chest->openLid->SetActive(false);
    kit::MakeTappable(holder, {2.4, 2}, {0, 0.8f})->OnTap([game, chest] { game->TapChest(chest); });
  }
}

// The rooms share the same coordinates instead of lying side by side. They are stored by the same
// index that a doorway carries in goToThisRoom.
void AddRooms(Scene& scene, Ref<HideoutSettings> game) {
  const Ref<Object> rooms = NewObject(scene, "Rooms");
  for (int i = 0; i < kRooms; ++i) {
    const Ref<Object> room = game->rooms[i] = RoomShell(rooms, i, kRoomsFurniture[i]);
    const Ref<Object> floor = NewObject(room, "Floor", {16, kFloor - 1});
    // The tap area is centred at y = 2.2 and is 4.4 high, so it covers 0 to 4.4 across the widest
    // screen, including the strip just above kFloor.
    kit::MakeTappable(floor, {kFullestScreen.size().x, 4.4f})->OnTap([game, floor] {
      // Only the horizontal position is passed on; how high on the floor the tap fell makes no
      // difference.
      game->TapFloor(PointerAt(floor).x);
    });
    Doorways(room, game, i);
    Furnish(room, game, i, kRoomsFurniture[i]);
  }
}

// Makes the patrol with what it shows in its different states: gem, sleep letters and sponge are
// its children, so they move along with the figure. The texts and faces are looked up once here
// and stored. Its warning label and map icon are still unset when this returns; AddHud supplies
// them.
Ref<Patrol> AddVezizodav(Scene& scene, Ref<HideoutSettings> game) {
  const auto patrol = NewObject(scene, "Vezizodav", {26, kFloor})->Add<Patrol>();
  patrol->settings = game;
  patrol->figure = kit::Vezizodav(patrol, {}, 3.6f, {.facing = kit::Facing::Left});
  patrol->gems = NewObject(patrol, "Counting");
  AddSprite(patrol->gems, "stock/gem-stone", {0.9, 1.6}, 0.9f);
  patrol->sleeping = NewObject(patrol, "Sleeping");
  AddLabel(patrol->sleeping, "Z z z", {1.2, 4.2}, {.size = 9, .colour = kit::kPaper});
  patrol->mop = NewObject(patrol, "Scrubbing");
  AddSprite(patrol->mop, "stock/sponge", {1, 1}, 0.9f);
  patrol->returnText = Own(kReturnsIn);
  patrol->distractedText = Own(kStopDistracted);
  // The order is by position, not by size: many, one, two, few. Swapping two entries would show
  // the wrong form of the word.
  patrol->secondsWords = {Own(kManySeconds), Own(kOneSecond), Own(kTwoSeconds), Own(kFewSeconds)};
  patrol->sleepingText = SceneText(0, kStopSleeping);
  patrol->scrubbingText = SceneText(0, kStopWorking);
  // The two pictures meant for the map icon; AddMiniMap starts the icon with the same art as
  // lookingFace.
  patrol->busyFace = Picture("stock/sleeping-face");
  patrol->lookingFace = Picture("art/characters/vezizodav");
  return patrol;
}

/// The three rooms side by side, and where Vezizodav is.
void AddMiniMap(Ref<Node> hud, Ref<HideoutSettings> game, Ref<Patrol> patrol) {
  // A small dark board of the hideout rather than a pill: the top bar's row has no room for a fifth. It keeps between
  // the bar and the clock's card, clear of both.
  const Ref<Panel> map = kit::Card(hud, {27.4, 14.85}, {5.6, 1.45}, kit::kInk);
  map->SetName("MiniMap");
  for (int i = 0; i < kRooms; ++i) {
    // Subtracting 1 centres three cells on the card, at x = -1.7, 0 and 1.7. Being 1.5 wide they
    // leave gaps of 0.2, and the outer edges at 2.45 stay inside the card's half width of 2.8.
    // Another number of rooms would need a new middle.
    game->mapRooms[i] = AddPanel(map, {1.7f * static_cast<float>(i - 1), 0}, {1.5, 1.05}, kit::kCalm, 0.2f);
  }
  // This marker and the patrol's icon are children of the map, so they are placed in the cells'
  // coordinates and not in the room's.
  game->mapVorby = NewObject(map, "Vorby");
  AddSprite(game->mapVorby, "art/characters/vorby", {}, 0.8f);
  patrol->radarIcon = NewObject(map, "Icon");
  patrol->radarFace = AddSprite(patrol->radarIcon, "art/characters/vezizodav", {}, 0.8f);
}

/// A number with a button above and below.
Ref<Label> Stepper(Ref<Node> parent, Vec2 at, const char* name, std::function<void()> up, std::function<void()> down) {
  // Wide enough that two digits keep a margin on each side.
  AddPanel(parent, at, {3.1, 2.4}, Hex(0xF1E4CC), 0.35f);
  // The "00" only fills the place: the stepper never changes its number, and the caller keeps the
  // returned label to write the real value.
  const Ref<Label> number = AddLabel(parent, "00", at, {.size = 16, .name = name});
  // The keys' names are built from the stepper's, as in "HourUp" and "HourDown", so two steppers
  // on one panel need different names. At 2.3 from the middle, a key of 1.7 leaves 0.25 between
  // itself and the number's panel.
  kit::IconButton(parent, at + Vec2{0, 2.3f}, std::string(name) + "Up", "up", kit::kCalm, 1.7f)->OnTap(std::move(up));
  kit::IconButton(parent, at - Vec2{0, 2.3f}, std::string(name) + "Down", "down", kit::kCalm, 1.7f)
      ->OnTap(std::move(down));
  return number;
}

/// High on the wall, above its picture and window and below the bar, clear of the code's boxes.
constexpr Rect kHintArea{{6, 12.9f}, {24.4f, 15.3f}};

void AddQuestionPanel(Ref<Node> hud, Ref<HideoutSettings> game) {
  // The question across the card's head, the close key in its corner, the clock and the answer side by side below.
  const Ref<Object> panel = game->questionPanel = NewObject(hud, "Question", {16, 8});
  kit::Card(panel, {}, {24, 11.8});
  // Gives the whole card a tap area with its handlers emptied, so that a tap between the keys is
  // met by the card and starts nothing.
  kit::MakeTappable(panel, {24, 11.8})->clicked.clear();
  // Shifted left to leave room for the close key: the box ends at x = 8.6 and the key begins at
  // 9.7.
  AddLabel(panel, Own(kIn24Hours), {-0.4f, 4.75f}, {.size = 8.5, .box = {18, 1.5}, .name = "Asked"});
  kit::IconButton(panel, {10.5, 4.7}, "Back", "close", kit::kStop, 1.6f)->OnTap(game, &HideoutSettings::Back);
  // Only an empty holder on the left half of the card; no clock face is made here.
  game->questionClock = NewObject(panel, "Clock", {-6.6, 0.3});
  // ClockHalf takes an hour of the 24-hour day, so 0 gives the label the morning half to start
  // with.
  game->periodText = AddLabel(panel, ClockHalf(0), {-6.6, -4.6}, {.size = 11, .box = {8.4, 1.8}, .name = "Period"});
  game->hourText = Stepper(panel, {1.6, 0.3}, "Hour", Call(game, &HideoutSettings::PlusHour),
                           Call(game, &HideoutSettings::MinusHour));
  AddLabel(panel, ":", {3.6, 0.4}, {.size = 17});
  game->minText = Stepper(panel, {5.6, 0.3}, "Minute", Call(game, &HideoutSettings::PlusMinute),
                          Call(game, &HideoutSettings::MinusMinute));
  kit::Button(panel, {3.6, -4.6}, SceneText(0, kSubmitWord), {.size = {5.6, 1.9}, .colour = kit::kGo, .name = "Submit"})
      ->OnTap(game, &HideoutSettings::Submit);
}

void AddHidePanel(Ref<Node> hud, Ref<HideoutSettings> game) {
  const Ref<Object> panel = game->hidePanel = NewObject(hud, "HidePanel", {16, 8.4});
  kit::Card(panel, {}, {20, 10.6});
  kit::MakeTappable(panel, {20, 10.6})->clicked.clear();
  AddLabel(panel, Own(kWaitUntil), {-4, 4.3}, {.size = 7});
  // The wording is kept apart from the label, which starts empty, so the text can be put together
  // again whenever the time changes.
  game->timeIsNowWord = Own(kTimeIsNow);
  game->timeIsNow = AddLabel(panel, "", {4.5, 4.3}, {.size = 6.5, .colour = kit::kInk, .name = "TimeIsNow"});
  game->hideHourText = Stepper(panel, {-6, 0.6}, "WaitHour", Call(game, &HideoutSettings::PlusWaitHour),
                               Call(game, &HideoutSettings::MinusWaitHour));
  AddLabel(panel, ":", {-4, 0.7}, {.size = 17});
  game->hideMinText = Stepper(panel, {-2, 0.6}, "WaitMinute", Call(game, &HideoutSettings::PlusWaitMinute),
                              Call(game, &HideoutSettings::MinusWaitMinute));
  kit::Button(panel, {5.2, 1.6}, SceneText(0, kWaitWord), {.size = {6.6, 2}, .colour = kit::kGo, .name = "Wait"})
      ->OnTap(game, &HideoutSettings::Wait);
  kit::Button(panel, {5.2, -1.4}, SceneText(0, kStopHidingWord),
              {.size = {6.6, 2}, .colour = kit::kAttention, .name = "StopHiding"})
      ->OnTap(game, &HideoutSettings::StopHiding);
}

// Needs a finished patrol, since its warning label and map icon are stored here. The awareness
// gauge and the day clock hang on the game's top bar, the rest on a new HUD node that is also
// listed among the game's controls.
void AddHud(Scene& scene, Ref<HideoutSettings> game, Ref<Patrol> patrol) {
  const Ref<Object> hud = NewObject(scene, "Hud");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  const Ref<Panel> gauge = kit::Pill(game->topBar, kit::kLivesPlace, kit::kLivesSize);
  gauge->SetName("Awareness");
  AddSprite(gauge, "stock/eye", {-1.6, 0}, 1.1f);
  game->meter = kit::Bar(gauge, {0.5, 0}, {2.8, 0.6}, kit::kStop);
  // The time of day in the house, by a sun, so that it is not read as a second clock of the game's time.
  game->dayClock = kit::Counter(game->topBar, {21.2, 16.75}, 4.4f, "stock/sun", "12:00", "DayClock");
  AddMiniMap(hud, game, patrol);
  const Ref<Panel> strip = kit::Pill(hud, {12.5, 14.4}, {18, 1.4});
  patrol->warningText =
      AddLabel(strip, "", {}, {.size = 6.5, .colour = kit::kPaper, .box = {17.4, 1.3}, .name = "Warning"});
  game->headsUpText = kit::Sign(hud, {16, 12}, {17, 2}, "", 8);
  game->headsUpText->SetName("Notice");
  AddQuestionPanel(hud, game);
  AddHidePanel(hud, game);
}

// Pairs each page's text with its picture. The numeral page shows the first and last paragraph of
// three runs: 12 and 15, 16 and 20, 21 and 23. The midday page uses ClockHalf(12) and ClockHalf(0)
// to contrast the two readings of 12:10, which become 12:10 and 00:10. The initialisers must keep
// the order in which MinigameOptions declares its fields.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_c15",
      .title = "Ruzirododu Rozizid",
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission),
                     kit::PictureRow({"art/characters/vorby", std::string(kArt) + "chest", "stock/gem-stone"})},
                    {story::Paragraphs({kTapFloor, kTapArrow}),
                     kit::PictureRow({"art/ui/hand", "art/ui/left", "art/ui/right"})},
                    {story::Paragraph(kTapChest), kit::PictureRow({"art/ui/hand", std::string(kArt) + "chest"})},
                    {story::Paragraphs({kNotice, kWaiting}),
                     kit::PictureRow({std::string(kArt) + "barrel", "art/ui/clock"})},
                    {story::Paragraphs({kTapObjects, kAvoidHim}),
                     kit::PictureRow({"art/characters/vezizodav", "→", std::string(kArt) + "wardrobe"})},
                    {story::Paragraph(kMiniMap), kit::PictureRow({"art/characters/vezizodav", "stock/sleeping-face"})},
                    {story::Paragraph(kEnterTime), story::PointsPicture(125, 10)}},
      .theory = {{story::Paragraph(kRomanHeading),
                  story::Workings({SceneText(0, kFirstNumeral) + "\n" + SceneText(0, kFirstNumeral + 3),
                                   SceneText(0, kFirstNumeral + 4) + "\n" + SceneText(0, kFirstNumeral + 8),
                                   SceneText(0, kFirstNumeral + 9) + "\n" + SceneText(0, kFirstNumeral + 11)})},
                 {story::Lesson(kTellingHeading, kTellingText),
                  story::WorkedFigure(topics::pictures::AnalogueClock(4, 20), "4:20")},
                 {story::Lesson(kAmPmHeading, kAmText) + "\n" + story::Paragraph(kPmText),
                  story::PictureRowOnBlue(
                      {"art/scenery/sun", ClockHalfName(false), "art/scenery/moon", ClockHalfName(true)})},
                 {story::Lesson(kConvertHeading, kConvertText),
                  story::Workings({"3:25 " + ClockHalf(15) + " = 15:25", "9:40 " + ClockHalf(9) + " = 09:40"})},
                 {Own(kMiddayRule),
                  story::Workings({"12:10 " + ClockHalf(12) + " = 12:10", "12:10 " + ClockHalf(0) + " = 00:10"})},
                 {story::Lesson(kDayHeading, kMorning) + "\n" + story::Paragraphs({kAfternoon, kEvening, kNight}),
                  story::PictureRowOnBlue(
                      {"stock/sunrise", "art/scenery/sun", "stock/sunset", "stock/crescent-moon"})}},
      .seconds = 300};
}

void Build(Scene& scene) {
  // The reader is in place before Options() is evaluated on the next line, as that already asks
  // for paragraphs.
  scene.camera()->Add<TextReader>("Zudezodez/VezizodavsHideout");
  const auto game = kit::Minigame<HideoutSettings>(scene, Options());
  game->timeToScore = game->Add<GenericTimeToScore>();
  // With the 300 seconds set in Options, 2 points a second come to 600 at most.
  game->timeToScore->scoreIncreaseAmount = kTimeBonus;
  AddRooms(scene, game);
  game->vorby = kit::Vorby(scene, {16, kFloor}, 3);
  const Ref<Patrol> patrol = game->vezizodav = AddVezizodav(scene, game);
  AddHud(scene, game, patrol);
  const auto tut = game->tut = kit::Tutorial(scene);
  // The hand points at the first chest of the middle room, at x = 6 and y = 4, which is the middle
  // of that chest's picture. Taking both from the table and kFloor keeps the hand right when the
  // chest is moved.
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kTapChest)),
                 kit::PointingHand(tut, {kRoomsFurniture[1].chestX[0], kFloor + 0.8f})});
  // An empty last stage, so that moving on from the first leaves no hint or hand on the screen.
  tut->AddStage({});
}

// Ties the scene's path to Build; nothing else here calls it.
const SceneEntry kScene("Levels/Zudezodez/RuzirododuRozizid/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::ruzirododu_rozizid
