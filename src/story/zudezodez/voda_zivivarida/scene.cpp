/*
 * Builds the stage: land and sky, machine, Vorby, gem and obstacles, the two sets of controls, and
 * the advice. Build makes the objects first and then ties them together, since FatherTime, the
 * Traveller and the TimeMachine each hold references to one another. The control panels come after
 * that, as their buttons call methods of the machine and of Vorby. Positions, jump height and
 * trigger sizes depend on each other, so a change to one needs the others checked.
 */
#include "engine/scene/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/voda_zivivarida/controller.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::voda_zivivarida {
namespace {

constexpr char kArt[] = "art/zudezodez/voda_zivivarida/";
constexpr float kGround = 3.2f;
constexpr float kMachineX = 4;
// Takes the place of FatherTime's default and is shown on the help page. With the 15 points for
// the journey, a full round brings 60.
constexpr int kGemScore = 45;

// Paragraphs of the table.
enum Text {
  kMission = 1,
  // Names without a number count on from the one before, so this run ends with kEnterAgain at 13.
  // A name put in between moves those after it, up to the next one with its own number.
  kPressScan = 4,
  kYunnaSays,
  kPressUnit,
  kUseKeypad,
  kPressDirection,
  kGemThere,
  kMoveVorby,
  kJumpObstacles,
  kCollectGem,
  kEnterAgain,
  kSelectUnit = 15,
  kConvertQuestion = 20,
  kDirectionsQuestion,
  kYearFact,
  kHourFact,
  kMinuteFact,
  kWeekFact,
  kForwardsFact,
  kBackwardsFact,
  kInstructions,
  // The first of seven, one for each TimeType in order, which fill 36 to 42. The controller holds
  // the same number for its sentences.
  kPluralWords = 36,
  kBackwardsWord = 43,
  kForwardsWord,
  kScanWord,
  kLeaveWord,
  kJumpWord,
  kEnterWord,
};
// Places in the texts read with kOwn as SceneText's first argument; the paragraphs above are read
// with 0.
enum OwnText { kDayFact, kClearWord };
constexpr int kOwn = 2;

/// A trigger that things meet, which the pointer passes through.
void Sensor(Ref<Node> node, Vec2 size, Vec2 centre = {}) { AddTriggerBox(node, size, centre)->pickable = false; }

Ref<SkyClock> AddLand(Scene& scene) {
  // The clouds, and the sun on its way across the sky, go while the machine's panel or a hint would leave them in
  // scraps.
  kit::KeepSceneryWhole(Desert(scene, {.shift = 5, .groundTop = kGround + 0.4f, .right = 40, .sun = false}));
  const auto sky = NewObject(scene, "Bug")->Add<SkyClock>();
  sky->SetLayer(Layer::Backdrop);
  sky->SetOrder(1);
  // With this radius the sun runs from x = 3 to x = 29 and climbs to 8 + 13 * 0.45 = 13.85.
  sky->centre = {16, 8};
  sky->radius = 13;
  // Hangs on the clock's node and so moves with it. The desert is asked to leave out its own sun,
  // or there would be two.
  kit::Sun(sky, {}, 2.6f);
  kit::KeepSceneryWhole(sky->object());
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  ClockTower(props, {29.5, kGround + 1.6f}, 6);
  // Between the time machine and the panel, wholly in sight.
  DesertPlant(props, {7.1f, kGround + 0.8f}, 2.6f);
  Scatter(props, 8, 32, 0.7f);
  return sky;
}

std::vector<Ref<Obstacle>> AddObstacles(Scene& scene) {
  std::vector<Ref<Obstacle>> obstacles;
  // The places are 7 units apart, more than the 6 that a jump covers, and each gem position lies
  // 3.5 units beyond one of them.
  const struct {
    float x;
    bool hourglass;
  } kPlaces[] = {{10.5f, false}, {17.5f, true}, {24.5f, false}};
  for (const auto& place : kPlaces) {
    // The hourglass rests 0.6 below the ground line and rises 0.9, so its foot ends 0.3 above it.
    const auto obstacle =
        NewObject(scene, "Obstacle", {place.x, kGround - (place.hourglass ? 0.6f : 0)})->Add<Obstacle>();
    if (place.hourglass) {
      AddSprite(obstacle, std::string(kArt) + "hourglass", {0, 0.9f}, 1.8f);
      // Only the hourglass gets a limit above 0, which is what makes OnEnable start its motion;
      // the cactuses stand still.
      obstacle->upperLimit = 0.9f;
      // Smaller than the picture, here and for the cactus, so that brushing past an edge doesn't
      // send Vorby back.
      Sensor(obstacle, {0.9f, 1.6f}, {0, 0.9f});
    } else {
      AddSprite(obstacle, "stock/cactus", {0, 0.8f}, 1.6f);
      Sensor(obstacle, {0.8f, 1.4f}, {0, 0.7f});
    }
    obstacles.push_back(obstacle);
  }
  return obstacles;
}

Ref<TimeGem> GemTemplate(Scene& scene) {
  const auto gem = NewObject(scene, "Gem")->Add<TimeGem>();
  AddSprite(gem, std::string(kArt) + "gem", {}, 1.3f);
  kit::KeepMoving(gem, kit::Motion::Bob);
  // Placed 1 unit above the ground, the gem's trigger reaches from 0.4 to 1.6 over it, so Vorby
  // meets it by walking and needn't jump.
  Sensor(gem, {1.2f, 1.2f});
  return AsTemplate(gem);
}

/// The unit keys lie in two rows, four over three, so that each is wide enough for the longest unit in any language.
constexpr int kUnitsInTopRow = 4;
constexpr float kUnitFontSize = 6.5f;
constexpr Vec2 kUnitKey{5, 1.6};

Vec3 UnitKeyAt(int unit) {
  const bool top = unit < kUnitsInTopRow;
  const int inRow = top ? kUnitsInTopRow : kTimeTypes - kUnitsInTopRow;
  const int slot = top ? unit : unit - kUnitsInTopRow;
  constexpr float kPitch = 5.3f;
  const float x = 20.1f + kPitch * (static_cast<float>(slot) - static_cast<float>(inRow - 1) / 2);
  return {x, top ? 9.1f : 7.35f, 0};
}

Ref<GenericMenus> PanelButton(Ref<Node> parent, Vec3 at, int paragraph, const char* name, Vec2 size, Colour colour,
                              float fontSize = 7.5f) {
  return kit::Button(parent, at, SceneText(0, paragraph),
                     {.size = size, .colour = colour, .fontSize = fontSize, .name = name});
}

/// Turns a sign into what Yunna says: flat and outlined, so that it is not taken for a key, with a tail towards her.
void SpeechFromTheLeft(Ref<Panel> bubble, Vec2 size) {
  constexpr Colour kOutline = Hex(0x8FC3E8);
  constexpr float kOutlineWidth = 0.08f;
  bubble->lip = 0;
  bubble->borderWidth = kOutlineWidth;
  bubble->borderColour = kOutline;
  const Ref<Drawing> tail = AddDrawing(NewObject(bubble, "Tail", {-size.x / 2, 0, -0.01f}));
  tail->Polygon({{0.05f, 0.45f}, {0.05f, -0.45f}, {-0.75f, -0.05f}}, kOutline);
  // The smaller white shape is drawn second, so the blue one shows round it as an outline. It also
  // starts further inside the bubble, to cover the border where the tail joins.
  tail->Polygon({{0.2f, 0.33f}, {0.2f, -0.33f}, {-0.55f, -0.07f}}, kWhite);
}

/// The controls inside the machine: Yunna's scan, the units, the display, the keypad and the ways through time.
Ref<Object> AddInsidePanel(Ref<Node> controls, Ref<TimeMachine> machine) {
  // A little above the foot of the stage, so that its card's rounded foot shows on every screen.
  const Ref<Object> panel = NewObject(controls, "InsidePanel", {0, 0.3f, 0});
  kit::Card(panel, {20.1, 6.2}, {22.6, 12.2});
  // Her feet stand clear above the top row of unit keys.
  machine->yunna = kit::Yunna(panel, {11, 10.25}, 1.95f);
  machine->yunnaText = kit::Sign(panel, {19.2, 11.3}, {13, 2.0}, "", 7, kWhite);
  machine->yunnaText->SetName("scantext");
  // The sign gives back its label, so the panel is looked for among its parents. The size repeats
  // the sign's, because the tail hangs at half that width to the left.
  SpeechFromTheLeft(machine->yunnaText->GetInParents<Panel>(), {13, 2.0});
  PanelButton(panel, {28.5, 11.3}, kScanWord, "Scan", {5, 1.9}, kit::kAttention)
      ->OnTap(machine, &TimeMachine::ScanForNextGem);
  for (int i = 0; i < kTimeTypes; ++i) {
    const auto unit = static_cast<TimeType>(i);
    // One number serves as the key's place, its paragraph, its index in buttons and its TimeType.
    // For 3 that is the last key of the top row, paragraph 39, and Days. ChangeCurrentType relies
    // on this when it lights the chosen key.
    machine->buttons[i] = PanelButton(panel, UnitKeyAt(i), kPluralWords + i, "", kUnitKey, kit::kCalm, kUnitFontSize);
    machine->buttons[i]->SetName("Unit" + std::to_string(i));
    machine->buttons[i]->OnTap(machine, &TimeMachine::ChangeCurrentType, unit);
  }
  const Ref<Label> display = kit::AnswerBox(panel, {14.6, 5.5}, {9.6, 1.8});
  display->SetName("Counter");
  machine->counter = display;
  machine->forwardButton = PanelButton(panel, {14.6, 3.45}, kForwardsWord, "Forwards", {9.6, 1.7}, kit::kGo);
  machine->forwardButton->OnTap(machine, &TimeMachine::TimeTravel, true);
  machine->backwardsButton = PanelButton(panel, {14.6, 1.5}, kBackwardsWord, "Backwards", {9.6, 1.7}, kit::kGo);
  machine->backwardsButton->OnTap(machine, &TimeMachine::TimeTravel, false);
  for (int digit = 0; digit < 10; ++digit) {
    // The keys run 1 to 5 above and 6 to 9 then 0 below. The digit 7 has slot 6, so it stands in
    // the second column of the lower row, at x = 23.2 and y = 3.8.
    const int slot = digit == 0 ? 9 : digit - 1;
    const Vec3 at{21.4f + 1.8f * static_cast<float>(slot % 5), 5.55f - 1.75f * static_cast<float>(slot / 5), 0};
    // Blue keys, so that their faces stand out from the paper of the machine's panel.
    const auto key =
        kit::Button(panel, at, std::to_string(digit), {.size = {1.65, 1.65}, .colour = kit::kCalm, .fontSize = 9});
    key->SetName("Key" + std::to_string(digit));
    key->OnTap(machine, &TimeMachine::InputValue, digit);
  }
  const auto del = kit::IconButton(panel, {22.3, 2.05}, "Delete", "delete", kit::kStop, 1.65f);
  del->OnTap(machine, &TimeMachine::DeleteValue);
  // Beside the key that takes one digit back, the one that takes them all says so in words.
  kit::Button(panel, {24.9, 2.05}, SceneText(kOwn, kClearWord),
              {.size = {3.1, 1.65}, .colour = kit::kCalm, .fontSize = 6.5f, .name = "Clear"})
      ->OnTap(machine, &TimeMachine::ClearValue);
  // Its tap is connected in Build, because Vorby isn't known here.
  machine->exitButton = PanelButton(panel, {28.7, 2.05}, kLeaveWord, "Leave", {4, 1.8}, kit::kAttention);
  return panel;
}

Ref<Object> AddOutsidePanel(Ref<Node> controls, Ref<Traveller> vorby) {
  const Ref<Object> panel = NewObject(controls, "OutsidePanel");
  for (const int direction : {-1, 1}) {
    const auto walk = kit::IconButton(panel, {direction < 0 ? 1.9f : 4.5f, 1.6}, direction < 0 ? "Left" : "Right",
                                      direction < 0 ? "left" : "right", kit::kPaper, 2.2f);
    // Walking lasts as long as the button is held: the press sets the direction and the release
    // sets it back to 0. Acting on the release instead would leave him standing while it is held.
    walk->actsOnPress = true;
    walk->OnTap([vorby, direction] { vorby->Walk(direction); });
    walk->onRelease = [vorby] { vorby->Walk(0); };
  }
  PanelButton(panel, {23.6, 1.6}, kEnterWord, "Enter", {4.4, 2}, kit::kCalm)->OnTap(vorby, &Traveller::EnterMachine);
  PanelButton(panel, {28.6, 1.6}, kJumpWord, "Jump", {4.6, 2}, kit::kAttention)->OnTap(vorby, &Traveller::Jump);
  return panel;
}

// The help pages pair paragraphs of the table with pictures and workings. The "+15" is written out
// and has to match FatherTime's rightPoints, while the gem's points come from kGemScore. The
// example, 3 days as 72 hours, agrees with the conversion table.
kit::MinigameOptions Options() {
  const std::string gem = std::string(kArt) + "gem";
  return {
      .level = "Lvl_c13",
      .title = "Voda Zivivarida",
      .goal = story::Paragraph(kInstructions),
      .howToPlay = {{story::Paragraph(kMission),
                     kit::PictureRow({"art/characters/vorby", std::string(kArt) + "machine", gem})},
                    {story::Paragraphs({kPressScan, kYunnaSays}),
                     kit::PictureRow({"art/characters/yunna", "3 days ahead"})},
                    {story::Paragraphs({kSelectUnit, kUseKeypad, kPressDirection}),
                     story::Workings({"3 days = 72 hours", "72 hours →"})},
                    {story::Paragraphs({kGemThere, kMoveVorby, kJumpObstacles}),
                     kit::PictureRow({"art/ui/left", "art/ui/right", "stock/cactus", gem})},
                    {story::Paragraphs({kCollectGem, kEnterAgain}),
                     kit::PictureRow({"art/ui/right-mark", "+15", gem, "+" + std::to_string(kGemScore)})}},
      .theory = {{story::Paragraph(kConvertQuestion) + "\n" + story::Paragraphs({kYearFact, kHourFact, kMinuteFact}),
                  story::Workings(
                      {"1 year = 12 months\n1 hour = 60 minutes", "1 minute = 60 seconds\n1 week = 7 days"})},
                 {story::Paragraph(kWeekFact) + "\n" + story::Unwrapped(SceneText(kOwn, kDayFact)),
                  story::Workings({"1 day = 24 hours", "3 days = 3 × 24\n= 72 hours"})},
                 {story::Paragraph(kDirectionsQuestion) + "\n" + story::Paragraphs({kForwardsFact, kBackwardsFact}),
                  kit::PictureRow({"art/ui/left", "behind", std::string(kArt) + "machine", "ahead", "art/ui/right"})}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTable);
  const auto game = kit::Minigame<TimeMachineSettings>(scene, Options());
  game->sky = AddLand(scene);
  const Ref<Object> machineBody = NewObject(scene, "Time Machine", {kMachineX, kGround});
  AddSprite(machineBody, std::string(kArt) + "machine", {0, 3}, 6);
  const auto father = NewObject(scene, "FatherTime")->Add<FatherTime>();
  father->gem = GemTemplate(scene);
  father->gemScore = kGemScore;
  // Between the obstacles, which stand far enough apart to land between them.
  father->gemPositions = {{14, kGround + 1}, {21, kGround + 1}, {28, kGround + 1}};
  father->obstacles = AddObstacles(scene);

  // TimeGem knows him by this name, so a new name would leave the gems lying. His figure is a
  // child of this object: hiding it in the machine or during a teleport leaves the Traveller and
  // its routines running.
  const auto vorby = NewObject(scene, "Vorby", {kMachineX + 2, kGround})->Add<Traveller>();
  vorby->figure = kit::Vorby(vorby, {}, 2.6f);
  vorby->figure->SetName("Figure");
  // Must be the place where the machine stands, as EnterMachine measures his distance from it.
  vorby->machineX = kMachineX;
  vorby->doorX = kMachineX + 2;
  // Gives a jump 6 units long. His feet are above a cactus's trigger, 1.4 high, from about 0.93 to
  // 5.07 units along it. The two triggers overlap sideways for only 0.8 + 1.1 = 1.9 units, which
  // leaves room for a jump begun early or late.
  vorby->jumpHeight = 3;
  // Reaches from his feet up to 2.2, so the height of his feet decides whether he clears an
  // obstacle.
  Sensor(vorby, {1.1f, 2.2f}, {0, 1.1f});
  vorby->father = father;
  father->vorby = vorby;

  const auto machine = machineBody->Add<TimeMachine>();
  machine->father = father;
  machine->vorby = vorby;
  machine->sky = game->sky;
  machine->body = machineBody;
  vorby->machine = machine;
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  vorby->insidePanel = AddInsidePanel(controls, machine);
  vorby->outsidePanel = AddOutsidePanel(controls, vorby);
  // Vorby starts with insideTimemachine true, so the outer controls and his figure are hidden to
  // match. ExitMachine turns round exactly these and the inside panel.
  vorby->outsidePanel->SetActive(false);
  vorby->figure->SetActive(false);
  machine->exitButton->OnTap(vorby, &Traveller::ExitMachine);

  game->bubble = NewObject(scene, "TimeStop", {kMachineX, kGround + 3});
  // One unit across, so that the scale StopTime gives the bubble is also its width in units.
  AddOval(game->bubble, {}, {1, 1}, kit::kCalm);
  game->bubble->SetActive(false);

  const Ref<Object> hints = NewObject(scene, "Hints");
  hints->SetLayer(Layer::Hud);
  // Shares its place with the return hint. PickupGem hides this one as it shows the other, so they
  // don't cover each other.
  father->collectHint = story::FittedHint(hints, {{8, 10.5}, {24, 14.5}}, story::Paragraph(kCollectGem));
  father->returnHint = story::FittedHint(hints, {{8, 10.5}, {24, 14.5}}, story::Paragraph(kEnterAgain));
  // Advice on the machine's controls, which goes when Vorby leaves them.
  const auto tut = machine->tutorial = kit::Tutorial(vorby->insidePanel);
  // Starts at a height of 12.6, clear of the panel's card, whose top is at 6.2 + 12.2 / 2 = 12.3.
  const Rect above{{9, 12.6}, {31, 15.6}};
  // The order matters: the machine asks for stages by number, 1 after a scan, 2 after a unit, 3
  // after a digit and 4 after setting off.
  tut->AddStage({story::FittedHint(tut, above, story::Paragraph(kPressScan))});
  tut->AddStage({story::FittedHint(tut, above, story::Paragraph(kSelectUnit))});
  tut->AddStage({story::FittedHint(tut, above, story::Paragraph(kUseKeypad))});
  tut->AddStage({story::FittedHint(tut, above, story::Paragraph(kPressDirection))});
  // Stage 4 has no hint, so the advice is gone once the pupil travels.
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/VodaZivivarida/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::voda_zivivarida
